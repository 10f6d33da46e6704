// A copy of the ZW unit status the status poll keeps (COrvnApp::UpdateUnitStatusZW), taken whole
// under its lock, and the places of its fields.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/OrvnApp.h"

struct UnitStatusSnapshotZW {
    static constexpr int kRate = 4, kFlags = 8, kCleanLock = 12, kAllHeads = 13, kBusy = 14;

    uint8_t b[16];
    UnitStatusSnapshotZW() { theApp.GetUnitStatusZW(b); }
    int32_t Int32(int at) const {
        int32_t v;
        std::memcpy(&v, b + at, 4);
        return v;
    }
};
