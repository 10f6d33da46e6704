// The ink-history record: the ink cartridges used per slot (GLN 5056 bytes, XQ and ZW 5560 bytes).
#pragma once

#include "records/InfoData.h"

class CInfoInkHis : public CInfoData {
protected:
    // XQ and ZW: two counters, then per block its flag and its 20 entries (32 bytes from 264).
    void CheckHistory(int nBlocks, std::span<const int32_t> colorCodes, std::span<const int32_t> typeCodes);
};
