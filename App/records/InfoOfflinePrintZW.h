#pragma once

#include "records/InfoOfflinePrint.h"

class CInfoOfflinePrintZW : public CInfoImage<CInfoOfflinePrint, 28> {
public:
    int32_t PrintModeFromText(const std::wstring& strText) override;
    int LevelFromText(const std::wstring& strText) override;
    bool DensityFromText(const std::wstring& strText) override;
    // The automatic nozzle map (print kind 101) of the heads in nHeadMask (the selection dialog's
    // own mask), over the image cleared first.
    void SetAutoNozzleMap(uint8_t nHeadMask);
    static constexpr uint16_t kAutoNozzleMap = 101;
};
