// The printer state the record checks read, reset for every test, and the trace records they wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OrvnApp.h"

struct TraceEntry {
    std::string name;
    int value1;
    int value2;
    bool operator==(const TraceEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TraceEntry& e) {
    return os << e.name << "," << e.value1 << "," << e.value2;
}

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (theApp.m_TraceLog.GetCapacity() == 0) theApp.m_TraceLog.Init(4000);
        theApp.m_TraceLog.Clear();
        theApp.m_bDemo = 0;
        theApp.m_dwCapability = 0;
        theApp.m_nInkSlots = 8;
        theApp.m_nInkColors = 8;
        theApp.m_nLaguage = 1;
        theApp.m_strCurDevice = L"VRQKT-4100";
        theApp.TrafficSignModeUnlocked = 0;
        theApp.TrafficSignModeOn = 0;
    }

    // The records written since the test began, oldest first.
    static std::vector<TraceEntry> Traces() {
        std::vector<TraceEntry> out;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        for (int i = 0; i < theApp.m_TraceLog.GetNext(); ++i) {
            std::string name;
            for (const char16_t* p = ring[i].szName; *p; ++p) name += static_cast<char>(*p);
            out.push_back({name, ring[i].nValue1, ring[i].nValue2});
        }
        return out;
    }
};
