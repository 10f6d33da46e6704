// The image-print dialog against simulated printers served in this process: the real Tintlink and
// ktxusb carry the job, and the tests read what the printer received and what the page was told.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "TiffFiles.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SystemClock.h"
#include "platform/ui/WinApp.h"
#include "print/BinReader.h"
#include "print/DlgPrintImageGLN.h"
#include "print/DlgPrintImageXQ.h"
#include "print/DlgPrintImageZK.h"
#include "print/TiffReader.h"
#include "printersim/SimPrinter.h"
#include "printersim/SimServer.h"
#include "res/print_ids.h"

namespace {

// Sleeps cost nothing and are remembered; waits are real.
class SkippingClock final : public CClock {
public:
    // Skipped time is added to the real time, so code that sleeps 1000 ms sees the tick count move
    // on by at least 1000 although no real time passed.
    uint64_t GetTickCount64() override { return m_real.GetTickCount64() + m_skipped; }
    int64_t GetSystemTimeMs() override { return m_real.GetSystemTimeMs() + static_cast<int64_t>(m_skipped); }
    void Sleep(uint32_t ms) override {
        // The hook is copied under the lock and called after the lock is released, so a hook can
        // itself call OnSleep or TakeSleeps without a deadlock. The clock has already moved on by
        // ms when the hook runs.
        std::function<void(uint32_t)> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sleeps.push_back(ms);
            m_skipped += ms;
            hook = m_onSleep;
        }
        if (hook) hook(ms);
    }
    // Runs on the sleeping thread before the sleep returns.
    void OnSleep(std::function<void(uint32_t)> hook) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_onSleep = std::move(hook);
    }
    // The timeout runs on the real clock: a wait of 300 ms can take 300 ms, and time skipped by
    // Sleep does not shorten it.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_real.WaitUntil(lock, cv, ms, ready);
    }
    std::vector<uint32_t> TakeSleeps() {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The exchange leaves an empty list behind, so each call returns just the sleeps made
        // since the call before.
        return std::exchange(m_sleeps, {});
    }

private:
    CSystemClock m_real;
    std::mutex m_mutex;
    std::vector<uint32_t> m_sleeps;
    // Atomic because the two time functions read it without taking m_mutex, while another thread
    // may be in Sleep.
    std::atomic<uint64_t> m_skipped{0};
    std::function<void(uint32_t)> m_onSleep;
};

// The order matters: SetUp below pairs entry i with families[i] and models[i].
constexpr const char* kSerials[] = {"GLN00001", "XQ000001", "ZW000001"};

// Sets up one server with three printers for the whole test run. The members are static so that
// fixtures and tests reach the server, the clock and the device numbers without an instance. State
// left in a printer therefore carries over from one test to the next unless something resets it.
class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        UiEnsureApplication();
        s_dir = tifftest::TempFolder("printjob");
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        const char* families[] = {"GLN", "XQ", "ZW"};
        const char* models[] = {"VRQKT-1600", "VRQKT-4100", "VRQKT-2200"};
        for (int i = 0; i < 3; ++i) {
            printersim::DeviceOptions o;
            o.family = families[i];
            o.model = models[i];
            o.serial = kSerials[i];
            engines.push_back(printersim::makeSimPrinter(o));
            // The last number is the printing time in milliseconds, as the test with 600000 shows.
            // At 0 a print does not hold up the end of its job.
            engines.back()->control({"timing", "0", "0"});
        }
        s_server = std::make_unique<printersim::SimServer>(s_dir, std::move(engines));
        // The variables are set before the printer list is read below, and the folder is the one
        // the server was given. The final 1 replaces a value already in the environment, so a
        // developer's own setting cannot redirect the tests.
        setenv("ORVANT_USB_SIM", s_dir.c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
        // The old clock is kept because TearDown has to put it back.
        s_pOldClock = SetClock(&s_clock);
        theApp.m_TraceLog.Init(1000);
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        const int n = usb.GetConnectPrinterList(entries);
        // Printers are found by serial number from here on. The position in the list is not used
        // as the device index, since the entry carries its own.
        for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i].deviceIndex;
    }
    void TearDown() override {
        // The server goes first because it was set up on s_dir, which is deleted last.
        s_server.reset();
        SetClock(s_pOldClock);
        std::filesystem::remove_all(s_dir);
    }

    static inline std::filesystem::path s_dir;
    static inline std::unique_ptr<printersim::SimServer> s_server;
    static inline SkippingClock s_clock;
    static inline CClock* s_pOldClock = nullptr;
    static inline std::map<std::string, int> s_devices;
};

// The test-print page as the worker sees it: a window that keeps every log line.
class LogPage : public CDialog {
public:
    LogPage() : CDialog(IDD_PRINT_IMAGE) {}
    // Each entry holds the text and the message's wParam. The list grows until a test clears it,
    // so a test that prints twice must clear it to look at the second run alone.
    std::vector<std::pair<std::string, int>> m_lines;
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& l : m_lines) out.push_back(l.first);
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The text is copied while the message is being handled, so the kept line does not depend
        // on the sender's buffer afterwards.
        if (message == WM_PRINT_LOG_LINE) {
            m_lines.emplace_back(reinterpret_cast<const char*>(lParam), static_cast<int>(wParam));
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

// A family dialog that keeps the count and remaining-time texts the worker shows.
template <class Base>
class WatchedDialog : public Base {
public:
    using Base::Base;
    std::vector<std::string> m_counts, m_remains;
    std::vector<int> m_progress;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Both kinds of message are recorded and then still passed to Base, so the dialog goes on
        // showing its progress and texts as it would without the recording.
        if (message == CDlgPrintImage::kMsgSetProgress) m_progress.push_back(static_cast<int>(wParam));
        if (message == CDlgPrintImage::kMsgSetText) {
            // lParam carries a pointer to a std::string here, unlike the log line message above,
            // which carries a plain character pointer.
            const auto& text = *reinterpret_cast<const std::string*>(lParam);
            if (wParam == IDC_PRINT_IMAGE_COUNT) m_counts.push_back(text);
            if (wParam == IDC_PRINT_IMAGE_REMAIN) m_remains.push_back(text);
        }
        return Base::WindowProc(message, wParam, lParam);
    }
};

// A family dialog that counts the chunk writes that have returned: a step of the reader, which runs
// ahead of the sender by one chunk, waits on it to act between two given bands.
template <class Base>
class CountedWrites : public Base {
public:
    using Base::Base;
    // Atomic because the sending side raises it while the reader's step polls it.
    std::atomic<int> m_nWritten{0};
    // Polls (bounded) until n writes have returned.
    bool AwaitWrites(int n) {
        // At most 2000 polls of 5 ms, about ten seconds. The sleep is the standard library's, so
        // it takes real time and leaves no entry in the skipping clock's list.
        for (int i = 0; i < 2000 && m_nWritten < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return m_nWritten >= n;
    }

protected:
    int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) override {
        const int r = Base::WriteLines(job, nLines, nLineBytes, pData);
        // Counted after the base call and whatever its result, so a failed write counts too. A
        // count of 1 means the first chunk is finished with, not merely started.
        ++m_nWritten;
        return r;
    }
};

// The GLN dialog whose job open first waits (bounded) for the reader's first line, and can refuse.
class WatchedOpenGln final : public WatchedDialog<CDlgPrintImageGLN> {
public:
    using WatchedDialog<CDlgPrintImageGLN>::WatchedDialog;
    // Set by the reader's step and polled by StartJob, hence atomic. The two plain flags are not
    // shared in that way: m_bRefuse is set before DoModal, and m_bReadBeforeOpen is read after it.
    std::atomic<bool> m_bLineRead{false};
    bool m_bReadBeforeOpen = false;
    bool m_bRefuse = false;

protected:
    bool StartJob(CUsbIf& job) override {
        // At most 1000 polls of 5 ms, about five seconds. If no line is read by then, the run goes
        // on and m_bReadBeforeOpen stays false, so the test fails instead of hanging.
        for (int i = 0; i < 1000 && !m_bLineRead; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_bReadBeforeOpen = m_bLineRead;
        // A refusal returns without calling the base, so this job is not opened at the printer at
        // all.
        return m_bRefuse ? false : CDlgPrintImageGLN::StartJob(job);
    }
};

// A reader that runs a step after a given number of lines (press Abort, break the printer).
class HookedReader : public CImageReader {
public:
    // The inner reader is held by reference and must outlive this one. Tests set the image's size
    // and colours on the wrapper, and Open hands them down.
    explicit HookedReader(CImageReader& inner) : m_inner(inner) {}
    bool Open() override {
        // The order matters: the inner reader needs the size and colours before it opens, and its
        // bit depth and message are taken back afterwards, since opening may change them.
        Sync();
        const bool b = m_inner.Open();
        m_nBitsPerPixel = m_inner.m_nBitsPerPixel;
        m_strMessage = m_inner.m_strMessage;
        return b;
    }
    // m_nRead is not reset here, so the count runs on over repeated passes and the step does not
    // run again in a later pass.
    void Rewind() override { m_inner.Rewind(); }
    bool ReadLine(uint8_t* p) override {
        // The step runs before the line is fetched: with m_nAt at 300, 299 lines have been read
        // when it starts. Counting begins at 1, so the default m_nAt of 0 leaves the step out.
        if (++m_nRead == m_nAt && m_step) m_step();
        return m_inner.ReadLine(p);
    }
    uint32_t GetLineBytes() override { return m_inner.GetLineBytes(); }
    uint64_t CheckFiles() override { return m_inner.CheckFiles(); }
    void Close() override { m_inner.Close(); }
    void Sync() {
        m_inner.m_nWidth = m_nWidth;
        m_inner.m_nHeight = m_nHeight;
        m_inner.m_nColorMask = m_nColorMask;
        m_inner.m_nColorCount = m_nColorCount;
        m_inner.m_nBitsPerPixel = m_nBitsPerPixel;
    }

    CImageReader& m_inner;
    uint32_t m_nAt = 0, m_nRead = 0;
    std::function<void()> m_step;
};

struct Band {
    uint32_t lines, width;
    bool operator==(const Band&) const = default;
};
// Lets a failed comparison print its bands as {256,1024} instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Band& b) {
    return os << "{" << b.lines << "," << b.width << "}";
}

// Most significant byte first: 00 00 01 00 gives 256. The caller must make sure that four bytes
// exist from i on.
uint32_t Be32(const std::vector<uint8_t>& b, size_t i) {
    return uint32_t{b[i]} << 24 | uint32_t{b[i + 1]} << 16 | uint32_t{b[i + 2]} << 8 | b[i + 3];
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_bDemo = 0;
        theApp.m_TraceLog.Clear();
        for (const char* s : kSerials) {
            // The byte log belongs to the printer, not to the test, so it is emptied before each
            // test. The status goes back to automatic because a test may leave a forced one
            // behind, as the fatal-code test does.
            Server().clearLog(s);
            Server().control(s, {"status", "auto"});
        }
        // Drops the sleeps of earlier tests, so that a later TakeSleeps starts from this test.
        SimEnvironment::s_clock.TakeSleeps();
        m_page.Create(IDD_PRINT_IMAGE, nullptr);
    }
    void TearDown() override {
        m_page.DestroyWindow();
        // Messages still queued are handled here, before the next test creates its own page.
        UiPumpEvents();
    }
    static printersim::SimServer& Server() { return *SimEnvironment::s_server; }
    // at() throws when the serial was not found at start-up, so the test fails there instead of
    // printing on some other device.
    static void UsePrinter(const char* serial) { theApp.m_nCurDevice = SimEnvironment::s_devices.at(serial); }
    static std::vector<printersim::ReceivedJob> Jobs(const char* serial) {
        return dynamic_cast<printersim::SimPrinter*>(Server().engine(serial))->receivedJobs();
    }
    // The band headers (pipe 1: lines and width) and whether the job end (01 06 00 00) was sent.
    static std::vector<Band> Bands(const char* serial, bool* pJobEnd = nullptr) {
        std::vector<Band> out;
        // Cleared first, so the caller's starting value has no effect on the answer.
        if (pJobEnd) *pJobEnd = false;
        for (auto& e : Server().byteLog(serial)) {
            if (!e.toPrinter || e.pipe != 1 || e.bytes.size() < 4) continue;
            const auto& b = e.bytes;
            // The length is checked before byte 4 and the numbers are read: the last number ends
            // at byte 19. A band of 256 lines by 1024 pixels has 00 00 01 00 at byte 8 and 00 00
            // 04 00 at byte 16.
            if (b[0] == 0x01 && b[1] == 0x02 && b.size() >= 20 && b[4] == 0x02)
                out.push_back({Be32(b, 8), Be32(b, 16)});
            // The length must be exactly 4, so a longer request that starts with the same bytes is
            // not taken for the job end.
            if (pJobEnd && b.size() == 4 && b[0] == 0x01 && b[1] == 0x06 && b[2] == 0 && b[3] == 0)
                *pJobEnd = true;
        }
        return out;
    }
    std::filesystem::path WriteBin(const std::string& name, size_t nBytes) {
        const auto path = SimEnvironment::s_dir / name;
        std::vector<char> data(nBytes);
        // 31 is odd, so each block of 256 bytes holds all 256 values, and i / 256 shifts each
        // following block by one: byte 0 is 00, byte 256 is 01. Exchanged or shifted lines then
        // show up in a comparison. The pattern repeats after 65536 bytes.
        for (size_t i = 0; i < nBytes; ++i) data[i] = static_cast<char>(i * 31 + i / 256);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(nBytes));
        return path;
    }
    static std::vector<uint8_t> FileBytes(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // A one-colour image of 128 pixels by nRows for the reader.
    static void MonoImage(CImageReader& reader, int nRows) {
        // 128 pixels of one colour at one bit make 16 bytes a line, which is why the tests write
        // files of 16 bytes times the number of rows.
        reader.m_nWidth = 128;
        reader.m_nHeight = nRows;
        reader.m_nColorMask = 0x01;
        reader.m_nColorCount = 1;
    }
    // The GLN dialog printing the reader at one bit a pixel, without an interval.
    template <class Dlg>
    static void MonoGlnPrint(Dlg& dlg, CImageReader& reader) {
        dlg.m_PrintMode = GlnStandard();
        // Must follow the copy of the block, which sets 2 bits. With 2 bits a line would need 32
        // bytes and the 16-byte rows of the test files would no longer fit.
        dlg.m_PrintMode.bitsPerPixel = 1;
        dlg.m_nInterval = 0;
        // The dialog gets a plain pointer, so the reader has to live until DoModal has returned.
        dlg.m_pReader = &reader;
    }
    static PrintModeBlock GlnStandard() {
        PrintModeBlock m;
        m.xDpi = 540;
        m.yDpi = 540;
        m.bitsPerPixel = 2;
        m.dotLevel = 2;
        m.modeCode = 3;
        m.smartPass = 1;
        m.imageWidthScan = 1;
        m.jobFlags = 0x30;
        return m;
    }
    bool Has(const std::string& line) const {
        // Compares whole lines: a line with extra text around the wanted one does not count.
        for (auto& l : m_page.m_lines)
            if (l.first == line) return true;
        return false;
    }

    LogPage m_page;
};

TEST_F(PrintJobTest, GlnBinJobSendsBandsOf256And44LinesAndNoJobEnd) {
    UsePrinter("GLN00001");
    // 1024 pixels, K and C at 2 bits: 512 bytes per line.
    const auto bin = WriteBin("gln_1024_300.bin", 512 * 300);
    CBinReader reader;
    reader.m_strFile = orvn::FromUtf8(bin.string());
    reader.m_nWidth = 1024;
    reader.m_nHeight = 300;
    reader.m_nColorMask = 0x03;
    reader.m_nColorCount = 2;
    CDlgPrintImageGLN dlg(&m_page);
    dlg.m_PrintMode = GlnStandard();
    dlg.m_nCopies = 1;
    dlg.m_nInterval = 0;
    dlg.m_pReader = &reader;
    dlg.DoModal();

    // Starts as true so that the check below also shows that Bands really cleared it.
    bool bJobEnd = true;
    EXPECT_EQ(Bands("GLN00001", &bJobEnd), (std::vector<Band>{{256, 1024}, {44, 1024}}));
    EXPECT_FALSE(bJobEnd);
    const auto jobs = Jobs("GLN00001");
    // There is no count taken beforehand here, unlike in the later tests, so the list must hold no
    // job from an earlier print on this printer.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].complete);
    EXPECT_EQ(jobs[0].totalLines, 300u);
    EXPECT_EQ(jobs[0].width, 1024u);
    EXPECT_EQ(jobs[0].lineSize, 512u);
    EXPECT_EQ(jobs[0].colorMask, 0x03);
    // 1024 pixels at 2 bits fill 256 bytes for each colour with nothing left over, so the
    // printer's raster equals the file byte for byte.
    EXPECT_EQ(jobs[0].raster, FileBytes(bin));
    const auto texts = m_page.Texts();
    ASSERT_GE(texts.size(), 3u);
    // rfind with position 0 tests whether the text starts with the word, because what follows it
    // is not fixed.
    EXPECT_EQ(texts[0].rfind("Start ", 0), 0u);
    EXPECT_EQ(texts[1], "Print Start !");
    EXPECT_EQ(texts.back().rfind("End ", 0), 0u);
    // The number sent with a log line is 1 for the first line of a run and 0 for the last.
    EXPECT_EQ(m_page.m_lines.front().second, 1);
    EXPECT_EQ(m_page.m_lines.back().second, 0);
    EXPECT_FALSE(Has("Error Occurred."));
    EXPECT_EQ(theApp.m_bImagePrintActive, 0);
}

TEST_F(PrintJobTest, TiffJobFromLittleAndBigEndianFilesSendsTheSameLines) {
    UsePrinter("XQ000001");
    const auto raster =
        tifftest::Raster(200, 40, [](uint32_t r, uint32_t i) { return static_cast<uint8_t>(r + i); });
    std::vector<uint8_t> first;
    for (const char* order : {"-L", "-B"}) {
        SCOPED_TRACE(order);
        Server().clearLog("XQ000001");
        CTiffReader reader;
        // The file index follows the colour's bit in the mask: 0 is K (0x01) and 2 is M (0x04).
        // Index 1 is left empty, which makes C a colour that is asked for but has no file.
        reader.m_strFile[0] = orvn::FromUtf8(
            tifftest::WriteTiff(SimEnvironment::s_dir, std::string("k") + order, 200, 40, raster, order)
                .string());
        reader.m_strFile[2] = orvn::FromUtf8(
            tifftest::WriteTiff(SimEnvironment::s_dir, std::string("m") + order, 200, 40, raster, order)
                .string());
        reader.m_nWidth = 200;
        reader.m_nHeight = 40;
        reader.m_nColorMask = 0x07;  // K, C without a file, M
        reader.m_nColorCount = 3;
        CDlgPrintImageXQ dlg(&m_page);
        dlg.m_PrintMode.xDpi = 720;
        dlg.m_PrintMode.yDpi = 720;
        dlg.m_PrintMode.bitsPerPixel = 1;
        dlg.m_PrintMode.modeCode = 8;
        dlg.m_nInterval = 0;
        dlg.m_pReader = &reader;
        const size_t nBefore = Jobs("XQ000001").size();
        dlg.DoModal();
        const auto jobs = Jobs("XQ000001");
        ASSERT_EQ(jobs.size(), nBefore + 1);
        const auto& job = jobs.back();
        EXPECT_TRUE(job.complete);
        // 200 pixels at one bit are 25 bytes, padded to 32 for each colour, so three colours make
        // 96 bytes and the width becomes 256 pixels.
        EXPECT_EQ(job.lineSize, 96u);
        EXPECT_EQ(job.width, 256u);
        ASSERT_EQ(job.raster.size(), 96u * 40);
        for (uint32_t r = 0; r < 40; ++r) {
            const uint8_t* line = job.raster.data() + size_t{r} * 96;
            for (uint32_t i = 0; i < 32; ++i) {
                // Bytes 0 to 24 carry the picture and 25 to 31 are padding that must be zero. In
                // row 10, byte 5 is 15 and byte 25 is 0.
                const uint8_t want = i < 25 ? static_cast<uint8_t>(r + i) : 0;
                ASSERT_EQ(line[i], want) << "K row " << r;
                ASSERT_EQ(line[32 + i], 0) << "C row " << r;
                ASSERT_EQ(line[64 + i], want) << "M row " << r;
            }
        }
        // The first byte order leaves its raster for the second to be compared with.
        if (first.empty())
            first = job.raster;
        else
            EXPECT_EQ(job.raster, first);
    }
}

TEST_F(PrintJobTest, RepeatsShareOneJobAndCopiesCountDownBetweenJobs) {
    UsePrinter("GLN00001");
    const auto bin = WriteBin("rep.bin", 16 * 100);
    {
        CBinReader reader;
        reader.m_strFile = orvn::FromUtf8(bin.string());
        MonoImage(reader, 100);
        WatchedDialog<CDlgPrintImageGLN> dlg(&m_page);
        dlg.m_PrintMode = GlnStandard();
        dlg.m_PrintMode.bitsPerPixel = 1;
        // Three passes over 100 rows form one job of 300 lines. The bands ignore the pass borders:
        // the first 256 lines are passes one and two and 56 lines of the third, which leaves 44.
        dlg.m_nRepeat = 3;
        dlg.m_nCopies = 0;
        dlg.m_nInterval = 0;
        dlg.m_pReader = &reader;
        dlg.DoModal();
        EXPECT_EQ(Bands("GLN00001"), (std::vector<Band>{{256, 128}, {44, 128}}));
        EXPECT_EQ(dlg.m_counts, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
        // Each pass climbs from 0 through the line fractions to 100.
        EXPECT_NE(std::find(dlg.m_progress.begin(), dlg.m_progress.end(), 50), dlg.m_progress.end());
        EXPECT_EQ(dlg.m_progress.back(), 100);
        ASSERT_EQ(Jobs("GLN00001").back().totalLines, 300u);
        EXPECT_TRUE(Jobs("GLN00001").back().complete);
    }
    Server().clearLog("GLN00001");
    SimEnvironment::s_clock.TakeSleeps();
    {
        CBinReader reader;
        reader.m_strFile = orvn::FromUtf8(bin.string());
        MonoImage(reader, 100);
        WatchedDialog<CDlgPrintImageGLN> dlg(&m_page);
        dlg.m_PrintMode = GlnStandard();
        dlg.m_PrintMode.bitsPerPixel = 1;
        // Copies, unlike repeats, each become a job of their own, so the printer's job count rises
        // by two.
        dlg.m_nCopies = 2;
        dlg.m_nInterval = 5;
        dlg.m_pReader = &reader;
        const size_t nBefore = Jobs("GLN00001").size();
        dlg.DoModal();
        EXPECT_EQ(Jobs("GLN00001").size(), nBefore + 2);
        EXPECT_EQ(dlg.m_counts, (std::vector<std::string>{"1/2", "2/2"}));
        // One countdown for two copies: the pause lies between the jobs and none follows the last.
        // The empty text at the end clears the display.
        EXPECT_EQ(dlg.m_remains, (std::vector<std::string>{"Remain 5[s]", "Remain 4[s]", "Remain 3[s]",
                                                           "Remain 2[s]", "Remain 1[s]", ""}));
        const auto sleeps = SimEnvironment::s_clock.TakeSleeps();
        ASSERT_FALSE(sleeps.empty());
        EXPECT_EQ(sleeps.front(), 2000u);  // before the first job, as an interval is set
        // Five seconds of interval are slept as five single seconds, which gives the countdown its
        // steps. The skipping clock lets them pass at once.
        EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1000u), 5);
    }
}

// The reader starts while the job opens, so the first chunk is ready when the job is; the bar waits
// for the open, and an open that fails stops the reader, sends nothing and shows nothing read.
TEST_F(PrintJobTest, TheFirstLinesAreReadWhileTheJobOpensAndARefusedOpenStopsTheReader) {
    UsePrinter("GLN00001");
    const auto bin = WriteBin("early.bin", 16 * 600);
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "opened");
        Server().clearLog("GLN00001");
        m_page.m_lines.clear();
        CBinReader inner;
        inner.m_strFile = orvn::FromUtf8(bin.string());
        HookedReader reader(inner);
        MonoImage(reader, 600);
        WatchedOpenGln dlg(&m_page);
        MonoGlnPrint(static_cast<CDlgPrintImageGLN&>(dlg), reader);
        dlg.m_nCopies = 1;
        dlg.m_bRefuse = refuse;
        // A refused open comes once half the image is read: a bar that moved would stand at 50.
        reader.m_nAt = refuse ? 300 : 1;
        // Setting the flag releases StartJob, which is waiting for it, so reading and opening must
        // overlap for this test to succeed.
        reader.m_step = [&] { dlg.m_bLineRead = true; };
        const size_t nJobs = Jobs("GLN00001").size();
        dlg.DoModal();
        EXPECT_TRUE(dlg.m_bReadBeforeOpen);
        if (refuse) {
            EXPECT_TRUE(Bands("GLN00001").empty());
            EXPECT_EQ(Jobs("GLN00001").size(), nJobs);
            EXPECT_TRUE(Has("Send Data Error.(0)"));
            EXPECT_FALSE(Has("Print Start !"));
            // The single 0 shows that the bar was reset and did not move, although half of the
            // image had already been read.
            EXPECT_EQ(dlg.m_progress, std::vector<int>{0});
        } else {
            EXPECT_EQ(Bands("GLN00001"), (std::vector<Band>{{256, 128}, {256, 128}, {88, 128}}));
            ASSERT_EQ(Jobs("GLN00001").size(), nJobs + 1);
            EXPECT_TRUE(Jobs("GLN00001").back().complete);
            EXPECT_EQ(Jobs("GLN00001").back().raster, FileBytes(bin));
            // With one pass the bar may stand still but must not go back.
            EXPECT_TRUE(std::is_sorted(dlg.m_progress.begin(), dlg.m_progress.end()));
            EXPECT_EQ(dlg.m_progress.back(), 100);
        }
        EXPECT_EQ(theApp.m_bImagePrintActive, 0);
    }
}

TEST_F(PrintJobTest, AbortWhileSendingAbortsTheJobOnTheWire) {
    UsePrinter("GLN00001");
    const auto bin = WriteBin("cancel.bin", 16 * 600);
    CBinReader inner;
    inner.m_strFile = orvn::FromUtf8(bin.string());
    HookedReader reader(inner);
    MonoImage(reader, 600);
    CDlgPrintImageGLN dlg(&m_page);
    MonoGlnPrint(dlg, reader);
    reader.m_nAt = 300;  // during the second band
    // The close request is served by the UI thread; the reader goes on once it has been taken.
    reader.m_step = [&] {
        // PostMessage returns at once, so the step waits until the cancel flag is set. Without
        // that wait the reader could deliver the remaining lines first and the job might finish
        // before the abort. The wait ends after about ten seconds at the latest.
        dlg.PostMessage(WM_CLOSE);
        for (int i = 0; i < 2000 && !dlg.m_bCancel; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    dlg.DoModal();
    EXPECT_TRUE(Has("Cancel"));
    EXPECT_TRUE(Has("Aborted"));
    EXPECT_FALSE(Has("Error Occurred."));
    bool bJobEnd = false;
    Bands("GLN00001", &bJobEnd);
    // An undisturbed GLN job sends no job end, as the first test checks, so its presence here
    // comes from the abort.
    EXPECT_TRUE(bJobEnd);
    EXPECT_TRUE(Jobs("GLN00001").back().aborted);
}

TEST_F(PrintJobTest, ABandRefusedWithAFatalCodeStopsTheJob) {
    UsePrinter("GLN00001");
    const auto bin = WriteBin("fatal.bin", 16 * 600);
    CBinReader inner;
    inner.m_strFile = orvn::FromUtf8(bin.string());
    HookedReader reader(inner);
    MonoImage(reader, 600);
    CountedWrites<CDlgPrintImageGLN> dlg(&m_page);
    MonoGlnPrint(dlg, reader);
    reader.m_nAt = 300;
    // The printer turns fatal after the first band went through.
    reader.m_step = [&] {
        EXPECT_TRUE(dlg.AwaitWrites(1));
        // The 0x21 set here is the code expected in the page's Fatal line below.
        Server().control("GLN00001", {"status", "0x10", "0", "0x21", "0", "0", "0"});
    };
    dlg.DoModal();
    EXPECT_EQ(Bands("GLN00001").size(), 2u);  // the second band header was refused, no third was tried
    EXPECT_TRUE(Has("Send Data Error.(0)"));
    EXPECT_TRUE(Has("Fatal(0x 21)"));
    EXPECT_TRUE(Has("Error Occurred."));
    EXPECT_FALSE(Jobs("GLN00001").back().complete);
}

TEST_F(PrintJobTest, AbortWhileThePrinterStillPrintsEndsTheWait) {
    UsePrinter("GLN00001");
    Server().control("GLN00001", {"timing", "0", "600000"});  // the printer prints for ten minutes
    const auto bin = WriteBin("long.bin", 16 * 10);
    CBinReader reader;
    reader.m_strFile = orvn::FromUtf8(bin.string());
    MonoImage(reader, 10);
    CDlgPrintImageGLN dlg(&m_page);
    MonoGlnPrint(dlg, reader);
    // Abort at the tenth half-second poll of the end wait.
    std::atomic<int> nPolls{0};
    SimEnvironment::s_clock.OnSleep([&](uint32_t ms) {
        // Other pauses also pass through the hook, so sleeps of other lengths are left out of the
        // count. The flag is set directly, without a close message, on the thread that is waiting.
        if (ms == 500 && ++nPolls == 10) dlg.m_bCancel = 1;
    });
    dlg.DoModal();
    // The clock outlives the test, and the hook refers to nPolls and dlg, which do not, so it has
    // to be removed before they go.
    SimEnvironment::s_clock.OnSleep(nullptr);
    // SetUp resets the status but not the timing, so the ten-minute print would otherwise slow the
    // tests that follow.
    Server().control("GLN00001", {"timing", "0", "0"});
    EXPECT_GE(nPolls.load(), 10);
    EXPECT_TRUE(Has("Aborted"));
    bool bJobEnd = false;
    Bands("GLN00001", &bJobEnd);
    EXPECT_TRUE(bJobEnd);  // the abort reached the printer
}

TEST_F(PrintJobTest, ZwJobCarriesItsTextsAndDemonstrationReadsTheWholeImage) {
    UsePrinter("ZW000001");
    // Two colours of 32 bytes for each of 10 rows: 128 pixels at 2 bits are 32 bytes. The mask
    // 0x11 has two bits set, matching the colour count of 2.
    const auto bin = WriteBin("zw.bin", 2 * 32 * 10);
    CBinReader reader;
    reader.m_strFile = orvn::FromUtf8(bin.string());
    reader.m_nWidth = 128;
    reader.m_nHeight = 10;
    reader.m_nColorMask = 0x11;
    reader.m_nColorCount = 2;
    CDlgPrintImageZK dlg(&m_page);
    dlg.m_PrintMode.xDpi = 540;
    dlg.m_PrintMode.yDpi = 360;
    dlg.m_PrintMode.bitsPerPixel = 2;
    dlg.m_PrintMode.modeCode = 6;
    dlg.m_nInterval = 0;
    dlg.m_pReader = &reader;
    dlg.DoModal();
    const auto jobs = Jobs("ZW000001");
    ASSERT_FALSE(jobs.empty());
    EXPECT_TRUE(jobs.back().complete);
    EXPECT_EQ(jobs.back().raster, FileBytes(bin));
    EXPECT_EQ(jobs.back().texts, (std::vector<std::string>{"QMZ", "Orvant", "TestJob", "Note"}));

    // Demonstration: nothing reaches a printer, the run still ends with its end line.
    Server().clearLog("ZW000001");
    theApp.m_bDemo = 1;
    // Without this the End line of the first run could satisfy the check on the demonstration.
    m_page.m_lines.clear();
    CDlgPrintImageZK demo(&m_page);
    demo.m_PrintMode = dlg.m_PrintMode;
    demo.m_nInterval = 0;
    demo.m_pReader = &reader;
    demo.DoModal();
    theApp.m_bDemo = 0;
    EXPECT_TRUE(Server().byteLog("ZW000001").empty());
    EXPECT_EQ(m_page.Texts().back().rfind("End ", 0), 0u);
    EXPECT_FALSE(Has("Error Occurred."));
}

}  // namespace

// The test defined after this function still runs, because tests register themselves during static
// initialisation, before main. The environment must be added before RUN_ALL_TESTS, and the test
// library then owns and deletes it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SimEnvironment);
    return RUN_ALL_TESTS();
}

namespace {

// The printer failing while an image prints: refusing, silent, unplugged, or one reply cut short.
// Whatever happens, a print the page reports done is a whole job at the printer, no fault leaves the
// worker hanging, and the next print goes through once the fault has ended.
TEST_F(PrintJobTest, APrintUnderAPrinterFaultIsNeverReportedDoneWhenItWasNot) {
    struct Fault {
        const char* name;
        // Commands for the simulated printer, each a list of words: begin starts the fault and end
        // lifts it. The short reply has no end commands, as it concerns a single reply.
        std::vector<std::vector<std::string>> begin, end;
    };
    const Fault faults[] = {
        {"refusal", {{"refuse", "1000"}}, {{"refuse", "0"}}},
        {"no reply", {{"silent", "1000"}}, {{"silent", "0"}}},
        {"unplugged", {{"unplug"}}, {{"replug"}}},
        {"short reply", {{"short", "10"}}, {}},
    };
    UsePrinter("GLN00001");
    const auto bin = WriteBin("fault.bin", 16 * 300);
    // Runs one print with a fresh reader and dialog and returns two findings: whether the page saw
    // no error line, and whether the printer got the whole image.
    auto print = [&] {
        m_page.m_lines.clear();
        CBinReader reader;
        reader.m_strFile = orvn::FromUtf8(bin.string());
        MonoImage(reader, 300);
        CDlgPrintImageGLN dlg(&m_page);
        MonoGlnPrint(dlg, reader);
        const size_t before = Jobs("GLN00001").size();
        dlg.DoModal();
        const auto jobs = Jobs("GLN00001");
        // The job count must have grown first. Otherwise the last job of an earlier print, made
        // from the same file, would pass for this one.
        const bool whole =
            jobs.size() > before && jobs.back().complete && jobs.back().raster == FileBytes(bin);
        return std::pair{!Has("Error Occurred."), whole};
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        for (const auto& s : f.begin) Server().control("GLN00001", s);
        const auto [reportedDone, whole] = print();
        // Just one direction is checked: a print reported as failed is accepted whatever the
        // printer received, since a fault can also strike after the data has arrived.
        if (reportedDone) {
            EXPECT_TRUE(whole) << "a print reported done that the printer did not get whole";
        }
        for (const auto& s : f.end) Server().control("GLN00001", s);
        // The second print follows on the same printer and must succeed in both respects, which
        // shows that the failed run left nothing behind that blocks the next one.
        const auto [doneAfter, wholeAfter] = print();
        EXPECT_TRUE(doneAfter && wholeAfter) << "the next print goes through once the fault has ended";
    }
}

}  // namespace
