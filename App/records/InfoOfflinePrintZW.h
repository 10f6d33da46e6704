#pragma once

#include "records/InfoOfflinePrint.h"

class CInfoOfflinePrintZW : public CInfoImage<CInfoOfflinePrint, 28> {
public:
    int32_t PrintModeFromText(const std::wstring& strText) override;
    int LevelFromText(const std::wstring& strText) override;
    bool DensityFromText(const std::wstring& strText) override;
};
