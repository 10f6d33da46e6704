/*
 * Fixes the GLN offline-print record at 16 bytes and declares its text conversions; the direction
 * test is inherited.
 */
#pragma once

#include "records/InfoOfflinePrint.h"

class CInfoOfflinePrintGLN : public CInfoImage<CInfoOfflinePrint, 16> {
public:
    int32_t PrintModeFromText(const std::wstring& strText) override;
    int LevelFromText(const std::wstring& strText) override;
    bool DensityFromText(const std::wstring& strText) override;
};
