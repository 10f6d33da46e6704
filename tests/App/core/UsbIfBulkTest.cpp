// The bulk-data download against a scripted printer: this program defines the three Tintlink exports
// the download uses, so the gateway linked into it talks to the script instead of a device and a
// printer can send pages no simulator would (wrong sizes, endless new objects).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/sys/Clock.h"
#include "platform/sys/VirtualClock.h"

namespace {

struct Page {
    int32_t total;
    int32_t chunk;
    int32_t sequence;
    int32_t replyBytes = -1;  // -1: the whole page
    bool fails = false;       // the export reports a failed exchange
};

std::deque<Page> g_script;
std::vector<uint32_t> g_offsets;  // the offset of every page request
int g_opens = 0;
int g_closes = 0;
// Threaded runs: every request gets a one-page object, and opens that overlap are counted.
std::atomic<bool> g_bOnePageObjects{false};
std::atomic<int> g_nOpenNow{0};
std::atomic<int> g_nOverlaps{0};

// The data byte at position i of object `sequence`.
uint8_t Byte(int32_t sequence, size_t i) {
    return static_cast<uint8_t>(i * 7 + static_cast<size_t>(sequence));
}

}  // namespace

extern "C" {
int32_t pcUSB_Open(int32_t device, UsbStatusRecord* status) {
    if (g_bOnePageObjects) {
        if (g_nOpenNow.fetch_add(1) != 0) ++g_nOverlaps;
        *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
        return device;
    }
    ++g_opens;
    *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
    return device;
}
int32_t pcUSB_Close(int32_t) {
    if (g_bOnePageObjects) {
        g_nOpenNow.fetch_sub(1);
        return 1;
    }
    ++g_closes;
    return 1;
}
int32_t pcUSB_GetBulkData(int32_t, void* buffer, int32_t size, uint16_t, uint32_t offset, int32_t* outSize,
                          UsbStatusRecord* status) {
    if (g_bOnePageObjects) {
        // Long enough for another thread to come in, were the gateway not serialising.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        auto* b = static_cast<uint8_t*>(buffer);
        const int32_t total = 100, chunk = 100, sequence = 1;
        std::memcpy(b, &total, 4);
        std::memcpy(b + 4, &chunk, 4);
        std::memcpy(b + 8, &sequence, 4);
        *outSize = size;
        *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
        return 1;
    }
    g_offsets.push_back(offset);
    if (g_script.empty() || size != 65012) return -1;
    const Page p = g_script.front();
    g_script.pop_front();
    if (p.fails) {
        *status = UsbStatusRecord{0x20, 0, 0, 14, 0, 0};
        return -6;
    }
    auto* b = static_cast<uint8_t*>(buffer);
    std::memcpy(b, &p.total, 4);
    std::memcpy(b + 4, &p.chunk, 4);
    std::memcpy(b + 8, &p.sequence, 4);
    const int32_t n = std::clamp(p.chunk, 0, 65000);
    for (int32_t i = 0; i < n; ++i) b[12 + i] = Byte(p.sequence, offset + static_cast<size_t>(i));
    *outSize = p.replyBytes < 0 ? 65012 : p.replyBytes;
    *status = UsbStatusRecord{1, 0, 0, 0, 0, 0};
    return 1;
}
}

namespace {

class UsbIfBulkTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pOld = SetClock(&m_clock);
        if (theApp.m_TraceLog.GetCapacity() == 0) theApp.m_TraceLog.Init(100);
        theApp.m_TraceLog.Clear();
        theApp.m_bDemo = 0;
        g_script.clear();
        g_offsets.clear();
        g_opens = g_closes = 0;
    }
    void TearDown() override {
        g_bOnePageObjects = false;
        SetClock(m_pOld);
    }

    CVirtualClock m_clock;
    CClock* m_pOld = nullptr;
};

TEST_F(UsbIfBulkTest, PagesThatDoNotAddUpEndTheDownload) {
    struct Case {
        const char* what;
        std::vector<Page> pages;
        bool result;
        size_t bytes;  // what the vector holds afterwards
    };
    const Case cases[] = {
        {"one page holds the whole object", {{1000, 1000, 1}}, true, 1000},
        {"three pages", {{150000, 65000, 1}, {150000, 65000, 1}, {150000, 20000, 1}}, true, 150000},
        {"no such object", {{0, 0, 1}}, false, 0},
        {"negative total", {{-5, 10, 1}}, false, 0},
        {"an empty chunk", {{1000, 0, 1}}, false, 0},
        {"a chunk larger than the page", {{200000, 70000, 1}}, false, 0},
        {"a chunk larger than what arrived", {{1000, 1000, 1, 500}}, false, 0},
        {"a chunk past the total", {{100000, 65000, 1}, {100000, 65000, 1}}, false, 65000},
        {"an object larger than any document", {{0x7FFFFFFF, 65000, 1}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_script.assign(c.pages.begin(), c.pages.end());
        g_offsets.clear();
        CUsbIf usb(1);
        std::vector<uint8_t> data;
        EXPECT_EQ(usb.GetBulkData(data, 16), c.result);
        EXPECT_EQ(data.size(), c.bytes);
        for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(data[i], Byte(1, i)) << i;
        EXPECT_TRUE(g_script.empty());
        EXPECT_EQ(usb.m_nOpenHandle, -1);
    }
    EXPECT_EQ(g_opens, g_closes);
}

TEST_F(UsbIfBulkTest, ANewObjectRestartsFromTheBeginning) {
    // Two pages of object 1, then the printer answers the third request with object 2: that page is
    // dropped and the download begins again at offset 0.
    g_script = {
        {150000, 65000, 1}, {150000, 65000, 1}, {120000, 65000, 2}, {120000, 65000, 2}, {120000, 55000, 2}};
    CUsbIf usb(1);
    std::vector<uint8_t> data;
    ASSERT_TRUE(usb.GetBulkData(data, 512));
    ASSERT_EQ(data.size(), 120000u);
    for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(data[i], Byte(2, i)) << i;
    EXPECT_EQ(g_offsets, (std::vector<uint32_t>{0, 65000, 130000, 0, 65000}));
}

TEST_F(UsbIfBulkTest, APrinterThatKeepsStartingNewObjectsIsGivenUp) {
    for (int32_t s = 1; s <= 100; ++s) g_script.push_back({150000, 65000, s});
    CUsbIf usb(1);
    std::vector<uint8_t> data;
    EXPECT_FALSE(usb.GetBulkData(data, 16));
    EXPECT_LT(g_offsets.size(), 20u);  // a few restarts, not a hundred pages
}

TEST_F(UsbIfBulkTest, AFailedPageIsAskedForOnceMore) {
    g_script = {{70000, 65000, 1}, {0, 0, 0, -1, true}, {70000, 5000, 1}};
    CUsbIf usb(1);
    std::vector<uint8_t> data;
    const uint64_t before = m_clock.GetTickCount64();
    ASSERT_TRUE(usb.GetBulkData(data, 16));
    EXPECT_EQ(data.size(), 70000u);
    EXPECT_EQ(g_offsets, (std::vector<uint32_t>{0, 65000, 65000}));
    EXPECT_GE(m_clock.GetTickCount64() - before, 300u);
    const TraceRecord& r = theApp.m_TraceLog.GetRing()[0];
    EXPECT_EQ(std::u16string(r.szName), u"CUsbIf::GetBulkData");
    EXPECT_EQ(r.nValue1, 1403);
    EXPECT_EQ(r.nValue2, 1);
    EXPECT_EQ(theApp.m_TraceLog.GetNext(), 1);
}

TEST_F(UsbIfBulkTest, ThreadsNeverTalkToThePrinterAtOnce) {
    g_bOnePageObjects = true;
    g_nOverlaps = 0;
    std::atomic<int> nDone{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&nDone] {
            for (int i = 0; i < 25; ++i) {
                CUsbIf usb(1);
                std::vector<uint8_t> data;
                if (usb.GetBulkData(data, 16) && data.size() == 100) ++nDone;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(nDone, 100);
    EXPECT_EQ(g_nOverlaps, 0);
}

}  // namespace
