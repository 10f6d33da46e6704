// Printer discovery against scripted printers: this program defines the Tintlink exports the
// discovery uses, so it can be given what no simulated printer shows (no printer at all, a name read
// that fails, a printer information record without serial number).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/sys/Clock.h"
#include "platform/sys/VirtualClock.h"

namespace {

struct FakePrinter {
    std::string name;
    int nameFailures = 0;          // name reads that fail before one succeeds
    int infoFailures = 0;          // printer information reads without serial number before a good one
    uint8_t byte28 = 0;            // XQ/ZW ink set
    uint32_t plainCapability = 1;  // the word at 8 of the plain-protocol record
};

std::vector<FakePrinter> g_printers;
int g_deviceInfoCalls = 0;
int g_emptyScans = 0;  // scans that find nothing before the printers appear

FakePrinter* Printer(int32_t device) {
    return device >= 1 && device <= static_cast<int>(g_printers.size())
               ? &g_printers[static_cast<size_t>(device - 1)]
               : nullptr;
}

void FillInfo(const FakePrinter& p, uint8_t* b) {
    std::memset(b, 0, 512);
    const uint32_t capability = 0x00000001;
    std::memcpy(b + 8, &capability, 4);
    std::memcpy(b + 12, "SN", 2);
    b[14] = static_cast<uint8_t>('0' + (&p - g_printers.data()));
    b[28] = p.byte28;
    b[31] = 3;  // language
    b[32] = 1;  // size unit
    b[33] = 0;  // temperature unit
    b[51] = 2;  // ZW date format
    b[58] = 6;  // GLN slots
    b[59] = 4;  // GLN colours
    b[45] = 2;  // GLN colour variant
    b[22] = 5;  // GLN language
}

}  // namespace

extern "C" {
int32_t USBLibGetDeviceInfo(int32_t indices[16]) {
    ++g_deviceInfoCalls;
    if (g_emptyScans > 0) {
        --g_emptyScans;
        return 0;
    }
    for (size_t i = 0; i < g_printers.size(); ++i) indices[i] = static_cast<int32_t>(i + 1);
    return static_cast<int32_t>(g_printers.size());
}
int32_t USBLibGetDeviceName(int32_t device, char name[32]) {
    FakePrinter* p = Printer(device);
    if (!p) return 0;
    if (p->nameFailures > 0) {
        --p->nameFailures;
        return 0;
    }
    std::strncpy(name, p->name.c_str(), 31);
    return 1;
}
int32_t pcUSB_Open(int32_t device, UsbStatusRecord* status) {
    *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
    return Printer(device) ? device : -1;
}
int32_t USB_Open(int32_t device, UsbStatusRecord* status) { return pcUSB_Open(device, status); }
int32_t pcUSB_Close(int32_t) { return 1; }
int32_t USB_Close(int32_t) { return 1; }
int32_t pcUSB_GetPrinterInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                             UsbStatusRecord* status) {
    FakePrinter* p = Printer(device);
    if (!p || size < 512) return -1;
    auto* b = static_cast<uint8_t*>(buffer);
    FillInfo(*p, b);
    if (p->infoFailures > 0) {
        --p->infoFailures;
        b[12] = 0;  // no serial number
    }
    *outSize = 512;
    *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
    return 1;
}
int32_t USB_GetPrinterInfo(int32_t device, void* buffer, int32_t size, int32_t* outSize,
                           UsbStatusRecord* status) {
    FakePrinter* p = Printer(device);
    if (!p || size < 512) return -1;
    auto* b = static_cast<uint8_t*>(buffer);
    FillInfo(*p, b);
    std::memcpy(b + 8, &p->plainCapability, 4);  // the plain protocol sends it big-endian; 0 is 0 either way
    *outSize = 512;
    *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
    return 1;
}
}

namespace {

struct TraceEntry {
    std::string name;
    int value1, value2;
    bool operator==(const TraceEntry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TraceEntry& e) {
    return os << e.name << "," << e.value1 << "," << e.value2;
}

class UsbIfDiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pOld = SetClock(&m_clock);
        if (theApp.m_TraceLog.GetCapacity() == 0) theApp.m_TraceLog.Init(100);
        theApp.m_TraceLog.Clear();
        g_printers.clear();
        g_deviceInfoCalls = 0;
        g_emptyScans = 0;
    }
    void TearDown() override { SetClock(m_pOld); }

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
    int Discover(SharedPrinterEntry (&entries)[16]) {
        CUsbIf usb;
        usb.m_nDevice = 42;  // used as scratch and put back
        const uint64_t before = m_clock.GetTickCount64();
        const int n = usb.GetConnectPrinterList(entries);
        m_nPaused = m_clock.GetTickCount64() - before;
        EXPECT_EQ(usb.m_nDevice, 42);
        return n;
    }

    CVirtualClock m_clock;
    CClock* m_pOld = nullptr;
    uint64_t m_nPaused = 0;
};

TEST_F(UsbIfDiscoveryTest, NoPrinterAsksTwiceWithOneTrace) {
    g_emptyScans = 5;
    SharedPrinterEntry entries[16] = {};
    EXPECT_EQ(Discover(entries), 0);
    EXPECT_EQ(g_deviceInfoCalls, 2);
    EXPECT_EQ(m_nPaused, 300u);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CUsbIf::GetConnectPrinterList", 719, 1}}));
}

TEST_F(UsbIfDiscoveryTest, FailuresAreRetriedOnceAndTwiceFailedPrintersLeftOut) {
    g_printers = {
        {"VRQKT-4100-2x", 1, 0, 1},  // the first name read fails: read again
        {"VRQKT-2200", 0, 2, 1},     // no serial number twice: left out
        {"VRQKT-9999", 0, 0, 0},     // not a supported model: not probed
        {"VRQKT-1600", 0, 1, 0},     // no serial number once: the second probe fills it
        {"VRQKT-4300", 0, 0, 0, 0},  // plain KT-4300 without capability word
    };
    SharedPrinterEntry entries[16] = {};
    ASSERT_EQ(Discover(entries), 2);
    EXPECT_STREQ(entries[0].model, "VRQKT-4100-2x");
    EXPECT_EQ(entries[0].deviceIndex, 1);
    EXPECT_EQ(entries[0].inkColors, 4);  // byte 28 is 1: the four-colour set
    EXPECT_EQ(entries[0].language, 3);
    EXPECT_STREQ(entries[0].serial, "SN0");
    EXPECT_STREQ(entries[1].model, "VRQKT-1600");
    EXPECT_EQ(entries[1].deviceIndex, 4);
    EXPECT_EQ(entries[1].inkColors, 4);
    EXPECT_EQ(entries[1].colorVariant, 2);
    EXPECT_EQ(entries[1].language, 5);
    EXPECT_EQ(entries[2].deviceIndex, 0);  // nothing more filled
    // The last printer probed sets the application's ink counts (GLN: bytes 58 and 59).
    EXPECT_EQ(theApp.m_nInkSlots, 6);
    EXPECT_EQ(theApp.m_nInkColors, 4);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CUsbIf::GetConnectPrinterList", 733, 1},
                                                 {"CUsbIf::GetConnectPrinterList", 755, 1},
                                                 {"CUsbIf::GetConnectPrinterList", 755, 1},
                                                 {"CUsbIf::GetConnectPrinterList", 755, 1}}));
    EXPECT_EQ(m_nPaused, 4 * 300u);
}

TEST_F(UsbIfDiscoveryTest, FamilyProbesFillTheInkConfiguration) {
    struct Case {
        const char* name;
        uint8_t byte28;
        int colors, slots, dateFormat;
    };
    for (const Case& c : {Case{"VRQKT-4100", 1, 4, 8, 0}, Case{"VRQKT-4300-2x", 0, 8, 8, 0},
                          Case{"VRQKT-2200", 1, 7, 7, 2}, Case{"VRQKT-2200", 0, 6, 6, 2}}) {
        SCOPED_TRACE(testing::Message() << c.name << " " << int(c.byte28));
        g_printers = {{c.name, 0, 0, c.byte28}};
        SharedPrinterEntry entry{};
        CUsbIf usb;
        ASSERT_TRUE(usb.ProbePrinter(c.name, entry, 1));
        EXPECT_EQ(entry.inkColors, c.colors);
        EXPECT_EQ(theApp.m_nInkSlots, c.slots);
        EXPECT_EQ(entry.inkSlots, c.slots) << "kept in the entry for the instance that claims it";
        EXPECT_EQ(entry.dateFormat, c.dateFormat);
        EXPECT_EQ(entry.capability, 1u);
    }
    SharedPrinterEntry entry{};
    CUsbIf usb;
    EXPECT_FALSE(usb.ProbePrinter("VRQKT-9999", entry, 1));
    EXPECT_FALSE(usb.ProbePrinter(nullptr, entry, 1));
}

}  // namespace
