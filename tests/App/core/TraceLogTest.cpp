/*
 * Checks CTraceLog, which keeps a ring of trace records beside a bounded boot text and appends
 * both to a file on Save. Init sizes the ring, Add fills the next position and wraps at the end,
 * and Save lists the records oldest first and empties the ring only when the write succeeded. The
 * fixture freezes the log's clock and gives each test its own temporary directory, so saved files
 * can be compared as literal text.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/TraceLog.h"
#include "platform/sys/DenyWriteFile.h"

namespace {

// Month, day, hour, minute and second have one digit each, so the padding of the printed stamp
// shows: 03 for the month, a blank before the 4, then 05:06:07 and .89 for the milliseconds.
TraceTime FixedNow() { return TraceTime{2026, 3, 4, 5, 6, 7, 89}; }

class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock function is static and so applies to every log in the process; the previous
        // one is kept for TearDown to put back.
        m_pfnOld = CTraceLog::SetNowFunction(&FixedNow);
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, which
        // afterwards holds the name of the new directory.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tracelog-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        CTraceLog::SetNowFunction(m_pfnOld);
        std::filesystem::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // Binary mode keeps line ends as written. A file that cannot be opened reads as empty text.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The lines after the "Normal Log" header.
    static std::vector<std::string> RecordLines(const std::string& text) {
        const std::string marker = "*** Normal Log ***\n";
        std::vector<std::string> lines;
        // Saves append to one file, so the last marker is taken and only the records of the latest
        // save are returned; without a marker the list is empty.
        size_t pos = text.rfind(marker);
        if (pos == std::string::npos) return lines;
        std::istringstream in(text.substr(pos + marker.size()));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    CTraceLog::NowFunction m_pfnOld = nullptr;
    std::filesystem::path m_dir;
};

TEST_F(TraceLogTest, RecordLineHasTheFixedFormat) {
    TraceRecord r{};
    CTraceLog::TimeToFileTime(TraceTime{2026, 3, 4, 5, 6, 7, 89}, r.dwLowDateTime, r.dwHighDateTime);
    const std::u16string name = u"CUsbIf::GetCurrentInfo";
    // The copy writes no terminator; the zeroed record supplies it.
    std::copy(name.begin(), name.end(), r.szName);
    r.nValue1 = -1;
    r.nValue2 = 3;
    EXPECT_EQ(CTraceLog::FormatRecord(r), "2026/03/ 4 05:06:07.89 ,CUsbIf::GetCurrentInfo,-1,3\n");

    const TraceTime back = CTraceLog::FileTimeToTime(r.dwLowDateTime, r.dwHighDateTime);
    EXPECT_EQ(back.nYear, 2026);
    EXPECT_EQ(back.nDay, 4);
    EXPECT_EQ(back.nMilliseconds, 89);
}

TEST_F(TraceLogTest, NamesAreWrittenAsValidUtf8) {
    struct Case {
        std::u16string name;
        std::string text;
    };
    // An unpaired surrogate is written as U+FFFD, bytes EF BF BD. In the last case the low half
    // comes before the high half, so they form no pair and two replacements appear.
    const Case cases[] = {
        {u"CÜ::Größe", "CÜ::Größe"},
        {u"C\u65E5::\U0001F5A8", "C\xE6\x97\xA5::\xF0\x9F\x96\xA8"},  // a pair of surrogates is one character
        {u"C\xD800::x", "C\xEF\xBF\xBD::x"},                          // a lone one is no character
        {u"C\xDC00\xD800", "C\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        TraceRecord r{};
        std::copy(c.name.begin(), c.name.end(), r.szName);
        const std::string line = CTraceLog::FormatRecord(r);
        EXPECT_NE(line.find("," + c.text + ","), std::string::npos) << line;
    }
}

TEST_F(TraceLogTest, SaveListsTheRingOldestFirstAfterWrapping) {
    struct Case {
        int nAdded;
        int nFirst;  // value2 of the first line
    };
    // With 1001 adds into 1000 places, record 1 is overwritten and the list runs from 2 to 1001,
    // 1000 lines. With 3 adds it runs from 1 to 3, and the unused places are not listed.
    for (const Case c : {Case{1001, 2}, Case{3, 1}}) {
        SCOPED_TRACE(c.nAdded);
        CTraceLog log;
        ASSERT_TRUE(log.Init(1000));
        for (int i = 1; i <= c.nAdded; ++i) log.Add("CTest::Step", -1, i);
        const std::string path = Path(("wrap" + std::to_string(c.nAdded) + ".log").c_str());
        ASSERT_TRUE(log.Save(path));
        const auto lines = RecordLines(Read(path));
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.nAdded - c.nFirst + 1));
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k], "2026/03/ 4 05:06:07.89 ,CTest::Step,-1," +
                                    std::to_string(c.nFirst + static_cast<int>(k)));
        }
    }
}

TEST_F(TraceLogTest, NamesAreCutTo39Characters) {
    CTraceLog log;
    ASSERT_TRUE(log.Init(4));
    const std::string name50(50, 'n');
    log.Add(name50.c_str(), 1, 2);
    // The cast selects the narrow overload, since a bare nullptr would fit the wide one as well. A
    // null name is stored as an empty one and still takes a place, so the next name lands in
    // ring[2].
    log.Add(static_cast<const char*>(nullptr), 3, 4);
    log.Add(L"CWide::Name", 5, 6);
    const TraceRecord* ring = log.GetRing();
    EXPECT_EQ(std::u16string(ring[0].szName), std::u16string(39, u'n'));
    EXPECT_EQ(std::u16string(ring[1].szName), u"");
    EXPECT_EQ(std::u16string(ring[2].szName), u"CWide::Name");
}

TEST_F(TraceLogTest, SaveAppendsAndEmptiesTheRing) {
    const std::string path = Path("TRACELOG.LOG");
    { std::ofstream(path) << "earlier contents\n"; }
    CTraceLog log;
    // Boot text is accepted before Init has created the ring.
    log.BootLog(L"Start Boot sequence.\n\n");
    ASSERT_TRUE(log.Init(10));
    log.Add("CA::B", -1, 0);
    ASSERT_TRUE(log.Save(path));
    // The first save emptied the ring but kept the boot text, so this one repeats the boot text
    // and both headers without a record.
    ASSERT_TRUE(log.Save(path));
    const std::string text = Read(path);
    // Two of the three line breaks after the boot text are its own; Save adds the third.
    const std::string once = "*** Boot Log ***\nStart Boot sequence.\n\n\n*** Normal Log ***\n";
    EXPECT_EQ(text, "earlier contents\n" + once + "2026/03/ 4 05:06:07.89 ,CA::B,-1,0\n" + once);
}

TEST_F(TraceLogTest, WithoutRingAddIsDroppedAndSaveSaysSo) {
    CTraceLog log;
    EXPECT_FALSE(log.Init(0));
    EXPECT_FALSE(log.Init(-3));
    log.Add("CA::B", 1, 2);
    const std::string path = Path("none.log");
    // A log without a ring can still be saved: the call succeeds and a note stands where the
    // records would be.
    ASSERT_TRUE(log.Save(path));
    EXPECT_EQ(Read(path), "*** Boot Log ***\n\n*** Normal Log ***\nTraceLog not initialized.\n");
}

// A link planted at a trace file's name (the crash trace's fixed one, or an exit trace's) is never
// written through: the save fails, the file it points to stays as it was and the ring is kept.
TEST_F(TraceLogTest, ASaveNeverWritesThroughALink) {
    for (const char* name : {"TRACELOG.LOG", "TRACE_20260304050607089.LOG"}) {
        SCOPED_TRACE(name);
        const std::string outside = Path("outside.txt");
        { std::ofstream(outside) << "not a trace\n"; }
        std::filesystem::remove(Path(name));
        std::filesystem::create_symlink(outside, Path(name));
        CTraceLog log;
        ASSERT_TRUE(log.Init(2));
        log.Add("CA::B", 1, 2);
        EXPECT_FALSE(log.Save(Path(name)));
        EXPECT_EQ(Read(outside), "not a trace\n");
        EXPECT_EQ(log.GetNext(), 1);
    }
}

TEST_F(TraceLogTest, AFailedSaveKeepsTheRing) {
    const std::string held = Path("HELD.LOG");
    CDenyWriteFile other;  // another writer has the file open
    ASSERT_TRUE(other.Open(held, CDenyWriteFile::Mode::OpenAlways));
    // The save fails in two ways, on a directory it does not create and on a file held by another
    // writer. Either way the record and the next position must survive.
    for (const std::string& path : {Path("missing/TRACE.LOG"), held}) {
        SCOPED_TRACE(path);
        CTraceLog log;
        ASSERT_TRUE(log.Init(2));
        log.Add("CA::B", 1, 2);
        EXPECT_FALSE(log.Save(path));
        EXPECT_EQ(log.GetRing()[0].nValue2, 2);
        EXPECT_EQ(log.GetNext(), 1);
    }
    other.Close();
    EXPECT_EQ(Read(held), "");
}

TEST_F(TraceLogTest, BootLogFormatsWideTextAndClosesWhenFull) {
    CTraceLog log;
    const std::wstring folder = L"/opt/orvant/";
    log.BootLog(L" module: %s\n", folder.c_str());
    // Formats follow the Windows convention for wide text: %s takes a wide string and %S a narrow
    // one, where standard C reads %s as narrow.
    log.BootLog(L" printers: %d %S %02x\n", 2, "ab", 10);
    EXPECT_EQ(std::wstring(log.GetBootText()), L" module: /opt/orvant/\n printers: 2 ab 0a\n");

    // The text already holds 41 characters, so both chunks together would need 2241.
    const std::wstring chunk(1100, L'x');
    log.BootLog(L"%s", chunk.c_str());
    log.BootLog(L"%s", chunk.c_str());  // does not fit any more
    // A full log reports kBootChars as its length, one more than the characters it holds, because
    // the last place is the terminator's. Later text is dropped whole.
    EXPECT_EQ(log.GetBootLength(), CTraceLog::kBootChars);
    const size_t lengthFull = std::wstring(log.GetBootText()).size();
    EXPECT_EQ(lengthFull, static_cast<size_t>(CTraceLog::kBootChars - 1));
    log.BootLog(L"more");
    EXPECT_EQ(std::wstring(log.GetBootText()).size(), lengthFull);
}

TEST_F(TraceLogTest, ConcurrentAddsNeverShareARecord) {
    constexpr int kThreads = 8, kEach = 500;
    CTraceLog log;
    // The ring has exactly one place for each of the 4000 adds, so no record is overwritten and
    // the next position ends back at 0.
    ASSERT_TRUE(log.Init(kThreads * kEach));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < kEach; ++i) log.Add("CWorker::Run", t, i);
        });
    }
    // The ring is read directly below, so all writers must have finished first.
    for (auto& th : threads) th.join();
    EXPECT_EQ(log.GetNext(), 0);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < kThreads * kEach; ++i) {
        const TraceRecord& r = log.GetRing()[i];
        EXPECT_EQ(std::u16string(r.szName), u"CWorker::Run");
        // Each thread and step pair is added once. If two adds had shared a place, a pair would be
        // missing and the set would hold fewer than 4000.
        seen.insert({r.nValue1, r.nValue2});
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
}

}  // namespace
