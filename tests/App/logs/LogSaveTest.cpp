// Saving the logs of simulated printers served in this process: the files each family writes, the
// skip rule of the automatic save, a full file system, the archive, and the ZW log-save dialog.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TextFit.h"
#include "core/DatedSet.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/DlgLogSave.h"
#include "logs/DlgMainteLog.h"
#include "logs/Log.h"
#include "logs/LogKinds.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"
#include "logs/SaveAllLogs.h"
#include "platform/registry/RegKey.h"
#include "platform/res/Resources.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SystemClock.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "records/InfoSetHead.h"
#include "res/logs_ids.h"

namespace fs = std::filesystem;

namespace {

// Each row becomes one simulated engine. The serial is how the tests address it: Use looks it up
// in s_devices, and the server's control call takes it to choose the printer.
struct Printer {
    const char* serial;
    const char* family;
    const char* model;
    uint32_t capability;
};
// The three XQ rows share family and model, so only the capability can make their saves differ in
// layout and head-exchange form.
constexpr Printer kPrinters[] = {
    {"GLN00001", "GLN", "VRQKT-1600", 0x00000002},
    {"XQ000001", "XQ", "VRQKT-4100", 0x00000001},  // later layout, first head-exchange form
    {"XQ000002", "XQ", "VRQKT-4100", 0x01000002},  // later layout, second form
    {"XQREV000", "XQ", "VRQKT-4100", 0x01000000},  // low 24 bits zero: the first layout
    {"ZW000001", "ZW", "VRQKT-2200", 0x00000004},
};

// Builds the one simulated bus that all tests share: environment variables, temporary folder,
// engines, server, then the device list. The order matters, because the list can only be read once
// the server runs and the USB variables point to it.
class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        // mkdtemp replaces the X letters inside the string itself, so it needs a writable buffer,
        // and s_dir is taken from the string only afterwards.
        std::string tmpl = (fs::temp_directory_path() / "logsave-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        s_dir = tmpl;
        // Settings and runtime files go below the temporary folder, so a run leaves the user's own
        // alone and TearDown removes them with the rest.
        setenv("ORVANT_REGISTRY", (s_dir / "registry.db").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (s_dir / "run").c_str(), 1);
        // Qt reads this when the application object is made, so it has to be set before any test
        // calls UiEnsureApplication. The dialogs then need no display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        CRegKey key;
        ASSERT_TRUE(key.Create(kOrvantKey));
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        for (const Printer& p : kPrinters) {
            printersim::DeviceOptions o;
            o.family = p.family;
            o.model = p.model;
            o.serial = p.serial;
            o.capability = p.capability;
            o.hasCapability = true;
            engines.push_back(printersim::makeEngine(o));
        }
        // Sent while this vector still owns the engines; the next line moves them into the server.
        for (auto& e : engines) e->control({"timing", "0", "0"});
        s_server = std::make_unique<printersim::SimServer>(s_dir / "sim", std::move(engines));
        // The same path the server was given, so the USB layer finds these engines.
        setenv("ORVANT_USB_SIM", (s_dir / "sim").c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "2000", 1);
        theApp.m_TraceLog.Init(1000);
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        // The list is read once for the whole run; the five printers fit its sixteen places. Tests
        // later take device index, model and capability from this map.
        const int n = usb.GetConnectPrinterList(entries);
        for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i];
    }
    void TearDown() override {
        // The server works in a folder below s_dir, so it is stopped before the folder is removed.
        s_server.reset();
        fs::remove_all(s_dir);
    }
    // Static, because the framework holds the environment object and the tests reach this state
    // through the class name.
    static inline fs::path s_dir;
    static inline std::unique_ptr<printersim::SimServer> s_server;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
};
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// The dated copy of a file is this prefix followed by the working copy's name. It is plain ASCII,
// so its length is the same in wide characters and in UTF-8, and the report prints it as
// 2026/01/01 12:00:00.
const std::wstring kPrefix = L"20260101120000_";

// Every test starts outside demonstration mode and with the real file writer. Both are globals, so
// a test that stops at a failed assertion would otherwise pass its changes on to the next one.
class LogSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_bDemo = 0;
        g_pfnWriteLogFile = &WriteLogFile;
    }
    void TearDown() override { g_pfnWriteLogFile = &WriteLogFile; }

    // The application set to the printer with a fresh log folder.
    static fs::path Use(const char* serial, const fs::path& root = {}) {
        // at throws when the printer was not listed at start-up, so a test cannot go on with
        // another printer's data.
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(serial);
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        // The serial is a field of eight bytes that may be full and without a terminator; strnlen
        // keeps the read inside it.
        theApp.m_strCurSerial = orvn::FromUtf8(std::string(e.serial, strnlen(e.serial, 8)));
        theApp.m_dwCapability = e.capability;
        const fs::path base = root.empty() ? SimEnvironment::s_dir / "data" : root;
        const fs::path folder = base / "LOG" / e.model / serial;
        // Tests compare the complete folder content, so files of an earlier test with the same
        // printer must go first.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Both folder strings end in a slash, the form ResetDataPath also produces.
        theApp.m_strModelLogFolder = orvn::FromUtf8((base / "LOG" / e.model).string() + "/");
        theApp.m_strLogFolder = orvn::FromUtf8(folder.string() + "/");
        // Drops field values an earlier test has set. It is no substitute for restoring the error
        // log, which the test that changes it writes back itself.
        SimEnvironment::s_server->control(serial, {"field-clear"});
        return folder;
    }
    static void Control(const char* serial, std::vector<std::string> args) {
        SimEnvironment::s_server->control(serial, args);
    }
    // Maps each name to its size. Comparing two such maps finds missing, extra and wrongly sized
    // files in one step.
    static std::map<std::string, uintmax_t> Files(const fs::path& folder) {
        std::map<std::string, uintmax_t> out;
        for (const auto& f : fs::directory_iterator(folder))
            out[f.path().filename().string()] = f.file_size();
        return out;
    }
    // A file that does not exist reads as an empty string, so a test that needs the file has to
    // check for it separately.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The ending of the setting names. Model and serial are part of it, so each printer has its
    // own last firmware and error time; it is only right after Use has chosen the printer.
    static std::wstring Identity() { return L"_" + theApp.m_strCurDevice + L"_" + theApp.m_strCurSerial; }
};

// The arguments of save are: forced or automatic, the prefix of the dated set, and a plotter for
// the report, or null for none.
struct FamilyCase {
    const char* serial;
    int (*save)(bool, std::wstring, CLogStringPlotter*);
    std::map<std::string, uintmax_t> bins;  // working copies with their sizes
    std::vector<std::string> csvs;
};

// Forces a save for each family and compares the folder with a map of everything that should be
// there: each file once under its plain name and once with the prefix.
TEST_F(LogSaveTest, EveryFamilyWritesItsFilesTwiceAtTheirSizes) {
    const std::map<std::string, uintmax_t> xqLater = {
        {"OV_ERROR.BIN", 65024},      {"OV_MAINTE.BIN", 24064}, {"OV_PRINTER.BIN", 512},
        {"OV_INKLOG.BIN", 5560},      {"OV_HEAD.BIN", 676},     {"OV_HEADREPLACEMENT.BIN", 8196},
        {"OV_TOTALMAINTE.BIN", 21000}};
    const std::vector<std::string> xqLaterCsv = {"OV_ERROR.CSV", "OV_MAINTE.CSV", "OV_PRINTER.CSV",
                                                 "OV_HEADREPLACEMENT.CSV", "OV_TOTALMAINTE.CSV"};
    const FamilyCase cases[] = {
        {"GLN00001",
         &SaveAllLogsGLN,
         {{"OV_ERROR.BIN", 45056},
          {"OV_MAINTE.BIN", 8192},
          {"OV_PRINTER.BIN", 512},
          {"OV_HEADMAINTE.BIN", 364},
          {"OV_INKLOG.BIN", 5056},
          {"OV_HEAD.BIN", 508}},
         {"OV_ERROR.CSV", "OV_MAINTE.CSV", "OV_PRINTER.CSV"}},
        {"XQ000001", &SaveAllLogsXQ, xqLater, xqLaterCsv},
        {"XQREV000",
         &SaveAllLogsXQ,
         {{"OV_ERROR.BIN", 45056},
          {"OV_MAINTE.BIN", 8192},
          {"OV_PRINTER.BIN", 512},
          {"OV_INKLOG.BIN", 5560},
          {"OV_HEAD.BIN", 676}},
         {"OV_ERROR.CSV", "OV_MAINTE.CSV", "OV_PRINTER.CSV"}},
        {"ZW000001",
         &SaveAllLogsZW,
         {{"ERROR.BIN", 65024},
          {"MAINTE.BIN", 24064},
          {"PRINTER.BIN", 512},
          {"HEADREP.BIN", 8196},
          {"INKLOG.BIN", 5560},
          {"HEADINFO.BIN", 676}},
         {"ERROR.CSV", "MAINTE.CSV", "PRINTER.CSV", "HEADREP.CSV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        const fs::path folder = Use(c.serial);
        ASSERT_EQ(c.save(true, kPrefix, nullptr), 0);
        std::map<std::string, uintmax_t> want;
        for (const auto& [name, size] : c.bins) {
            want[name] = size;
            want[orvn::ToUtf8(kPrefix) + name] = size;
        }
        const auto got = Files(folder);
        for (const auto& name : c.csvs) {
            // A CSV file's size depends on what the printer holds, so it is taken from the result.
            // What is checked is that the file exists and that both copies have the same bytes.
            ASSERT_TRUE(got.count(name)) << name;
            want[name] = got.at(name);
            want[orvn::ToUtf8(kPrefix) + name] = got.at(name);
            EXPECT_EQ(Read(folder / name), Read(folder / (orvn::ToUtf8(kPrefix) + name)));
        }
        // Equality of the whole maps also fails on a file nobody expected, such as a temporary one
        // left behind.
        EXPECT_EQ(got, want);
        // The error log in the printer's byte order: its head counts the entries it holds.
        const std::string error = Read(folder / (c.serial[0] == 'Z' ? "ERROR.BIN" : "OV_ERROR.BIN"));
        // The length is given because the text holds zero bytes; without it the string would end
        // at the first one. The four bytes are the count 4, most significant byte first.
        EXPECT_EQ(error.substr(0, 4), std::string("\0\0\0\4", 4));
        // The settings remember the firmware and entry 0's time.
        EXPECT_FALSE(theApp.GetSettingString(L"LastLogFwVersion" + Identity()).empty());
        // Entry 0 starts after the four-byte count, and its first four bytes are its time.
        const auto* e0 = reinterpret_cast<const uint8_t*>(error.data()) + 4;
        // The setting is a signed integer, so the time is compared after a cast back to unsigned;
        // a time past 2038 would otherwise look negative.
        EXPECT_EQ(static_cast<uint32_t>(theApp.GetSettingInt(L"LastLogErrorTime" + Identity())),
                  (uint32_t{e0[0]} << 24) | (uint32_t{e0[1]} << 16) | (uint32_t{e0[2]} << 8) | e0[3]);
    }
    // The ZW printer-information line carries its ink system as the last column.
    const fs::path zw = Use("ZW000001");
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    EXPECT_EQ(Read(zw / "PRINTER.CSV").substr(0, 12), "VRQKT-2200, ");
}

TEST_F(LogSaveTest, HeadExchangeFormFollowsTheCapabilityLevel) {
    const fs::path first = Use("XQ000001");
    ASSERT_EQ(SaveAllLogsXQ(true, kPrefix, nullptr), 0);
    const fs::path second = Use("XQ000002");
    ASSERT_EQ(SaveAllLogsXQ(true, kPrefix, nullptr), 0);
    // Counts the commas of the first line and adds one. The line must end in a newline, since its
    // position closes the counted range.
    auto columns = [&](const fs::path& p) {
        const std::string line = Read(p / "OV_HEADREPLACEMENT.CSV");
        return std::count(line.begin(), line.begin() + static_cast<long>(line.find('\n')), ',') + 1;
    };
    // The first form ends with the exchange time; the second adds four columns, which makes ten.
    EXPECT_EQ(columns(first), 6);
    EXPECT_EQ(columns(second), 10);
}

TEST_F(LogSaveTest, HeadExchangeOnThePrinterAddsALine) {
    const fs::path folder = Use("ZW000001");
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    const std::string before = Read(folder / "HEADREP.CSV");
    CInfoSetHeadZW head;
    CUsbIf usb(theApp.m_nCurDevice);
    // Registers a head on the printer between two saves, so the second save reads one more
    // exchange entry than the first.
    ASSERT_TRUE(usb.SetHeadInfo(head));
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    const std::string after = Read(folder / "HEADREP.CSV");
    ASSERT_GT(after.size(), before.size());
    // The earlier text must be the exact tail of the new one: the new line stands in front and no
    // old line has changed.
    EXPECT_EQ(after.substr(after.size() - before.size()), before);  // the newest first
    // The 29 characters end just before the exchange time, which is not compared.
    EXPECT_EQ(after.substr(0, 29), "25/06/01, SIM, B, 2, 200001, ");
}

// The automatic save skips unless the firmware changed or at least 500 newer errors arrived.
TEST_F(LogSaveTest, AutomaticSaveSkipsBelowFiveHundredNewerErrors) {
    const uint32_t stored = 0x90000000u;  // top bit set: stored as a negative integer, compared unsigned
    // The first case has 499 newer entries and 3 at the stored time, 502 together, and must still
    // skip: equal times do not count. One more newer entry reaches the limit, and a changed
    // firmware saves even with none. A skipped save returns 3.
    struct Case {
        int nNewer;
        int nEqual;  // entries at exactly the stored time never count
        bool bSameFirmware;
        int nResult;
    } cases[] = {{499, 3, true, 3}, {500, 0, true, 0}, {0, 0, false, 0}};
    // The printer keeps what is poked: its own log goes back at the end.
    Use("ZW000001");
    CInfoErrorLogZW original;
    ASSERT_TRUE(CUsbIf(theApp.m_nCurDevice).GetErrorLog(original));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nNewer);
        const fs::path folder = Use("ZW000001");
        std::string hex;
        char buf[16];
        // Builds all 1477 entries of 44 bytes: eight hex digits of time, then 80 zeros for the
        // other 40 bytes. The newer entries come first, then the equal ones, then old ones with
        // time 1000.
        for (int i = 0; i < 1477; ++i) {
            const uint32_t t = i < c.nNewer              ? stored + 1 + static_cast<uint32_t>(i)
                               : i < c.nNewer + c.nEqual ? stored
                                                         : 1000u;
            std::snprintf(buf, sizeof buf, "%08x", t);
            hex += buf + std::string(80, '0');
        }
        // Written from byte 4 on, so the count at the start of the log stays as it was.
        Control("ZW000001", {"field", "errorlog", "4", hex});
        CInfoPrinterZW info;
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_GE(usb.GetPrinterInfo(info), 0);
        // Firmware text as the printer reports it now. Storing the same text leaves the number of
        // newer errors to decide; any other text forces a save.
        const std::wstring fw = CLogStringPlotter::CharsToString(info.GetData() + 260, 16);
        theApp.SetSettingString(L"LastLogFwVersion" + Identity(), c.bSameFirmware ? fw : L"0.01");
        theApp.SetSettingInt(L"LastLogErrorTime" + Identity(), static_cast<int>(stored));
        EXPECT_EQ(SaveAllLogsZW(false, kPrefix, nullptr), c.nResult);
        if (c.nResult == 3) {
            // A skipped save leaves the folder empty and the stored time as it was, so later
            // errors keep adding up towards the 500.
            EXPECT_TRUE(Files(folder).empty());
            EXPECT_EQ(static_cast<uint32_t>(theApp.GetSettingInt(L"LastLogErrorTime" + Identity())), stored);
        } else {
            // Six BIN and four CSV files, each as working copy and dated copy.
            EXPECT_EQ(Files(folder).size(), 20u);
            EXPECT_EQ(theApp.GetSettingString(L"LastLogFwVersion" + Identity()), fw);
        }
    }
    std::string back;
    char hexByte[4];
    // Two hex digits for each byte, count included, which is why this goes back to offset 0 while
    // the test data went to offset 4.
    for (int i = 0; i < original.GetSize(); ++i) {
        std::snprintf(hexByte, sizeof hexByte, "%02x", original.GetData()[i]);
        back += hexByte;
    }
    Control("ZW000001", {"field", "errorlog", "0", back});
}

// In demonstration mode an unforced save returns 0 like a successful one but writes nothing, so
// only the folder shows the difference. A forced save writes its files without touching the
// remembered firmware.
TEST_F(LogSaveTest, DemonstrationModeSavesOnlyWhenForcedAndKeepsTheSettings) {
    const fs::path folder = Use("ZW000001");
    theApp.SetSettingString(L"LastLogFwVersion" + Identity(), L"kept");
    theApp.m_bDemo = 1;
    EXPECT_EQ(SaveAllLogsZW(false, kPrefix, nullptr), 0);
    EXPECT_TRUE(Files(folder).empty());
    EXPECT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    // Switched off before the checks, which may stop the test early through at.
    theApp.m_bDemo = 0;
    const auto files = Files(folder);
    EXPECT_EQ(files.at("ERROR.BIN"), 65024u);
    EXPECT_EQ(files.at("ERROR.CSV"), 0u);    // all entries empty
    EXPECT_GT(files.at("PRINTER.CSV"), 0u);  // always its one line
    EXPECT_EQ(theApp.GetSettingString(L"LastLogFwVersion" + Identity()), L"kept");
}

TEST_F(LogSaveTest, FailedPrinterReadWritesNothingAndKeepsTheWorkingCopy) {
    const fs::path folder = Use("ZW000001");
    CLogMainteZW mainte;
    // Save and Load of one log return 1 for success and 0 for failure, the reverse of the
    // SaveAllLogs functions, where 0 is success.
    ASSERT_EQ(mainte.Save(kPrefix), 1);
    const std::string before = Read(folder / "MAINTE.BIN");
    Control("ZW000001", {"refuse", "10"});  // the read and its retry
    EXPECT_EQ(mainte.Save(L"20270101000000_"), 0);
    Control("ZW000001", {"refuse", "0"});
    // A refused read must end before any file is opened for writing: the working copy keeps its
    // old bytes, and no dated copy appears under the new prefix.
    EXPECT_EQ(Read(folder / "MAINTE.BIN"), before);
    EXPECT_FALSE(fs::exists(folder / "20270101000000_MAINTE.BIN"));
    // Load gives the block back; a shorter file does not load.
    CLogMainteZW loaded;
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ(std::memcmp(loaded.m_Info.GetData(), before.data(), before.size()), 0);
    // One byte less than the 24064 of this log, the smallest shortfall there can be.
    fs::resize_file(folder / "MAINTE.BIN", 24063);
    EXPECT_EQ(loaded.Load(), 0);
    // This function chooses the family from the current model name. A name it does not know gives
    // 1, the failure result.
    EXPECT_EQ(SaveAllLogs(kPrefix, nullptr), 0);
    theApp.m_strCurDevice = L"VRQKT-9999";
    EXPECT_EQ(SaveAllLogs(kPrefix, nullptr), 1);
}

// The wait cursor is the user-interface thread's: a save on the log-save worker shows none.
TEST_F(LogSaveTest, WaitCursorOnlyOnTheUserInterfaceThread) {
    // Makes this thread the user-interface thread, which the first half of the test depends on.
    UiEnsureApplication();
    Use("ZW000001");
    // Static, because the write hook is a plain function pointer and its lambda cannot capture. It
    // starts at -1, a value that would show the hook was not called.
    static int s_depth = -1;
    g_pfnWriteLogFile = [](const std::string& path, const std::string& data) {
        s_depth = CWaitCursor::Depth();
        return WriteLogFile(path, data);
    };
    CLogPrinterZW printer;
    ASSERT_EQ(printer.Save(kPrefix), 1);
    EXPECT_EQ(s_depth, 1);
    // The same save on another thread. join comes before the value is read, so the worker's write
    // is finished and visible by then.
    std::thread worker([&] { EXPECT_EQ(printer.Save(kPrefix), 1); });
    worker.join();
    EXPECT_EQ(s_depth, 0);
}

// A save onto a full file system fails and leaves no file half written. The small file system is a
// tmpfs in a mount namespace of this process; without the right to make one, a write failure is
// injected after the first files instead.
TEST_F(LogSaveTest, FullFileSystemFailsAndLeavesOnlyWholeFiles) {
    const fs::path mountPoint = SimEnvironment::s_dir / "small";
    fs::create_directories(mountPoint);
    // The order matters: a mount namespace of its own first, then all mounts made private so
    // nothing spreads to the rest of the system, and only then the tmpfs. The chain stops at the
    // first step that is refused, and the test goes on with the injected failure. 160k is too
    // small for two copies each of ERROR.BIN and MAINTE.BIN, which take 128 and 48 KiB.
    const bool tmpfs = unshare(CLONE_NEWNS) == 0 &&
                       mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=160k") == 0;
    std::printf("small file system: %s\n", tmpfs ? "tmpfs" : "injected failure");
    static int s_writes = 0;
    s_writes = 0;
    if (!tmpfs) {
        g_pfnWriteLogFile = [](const std::string& path, const std::string& data) {
            // Three writes succeed and every later one fails, so the save ends with some files
            // complete.
            return ++s_writes <= 3 && WriteLogFile(path, data);
        };
    }
    // Called after the mount, because it creates the log folder, which has to lie on the small
    // file system.
    const fs::path folder = Use("ZW000001", mountPoint);
    theApp.SetSettingString(L"LastLogFwVersion" + Identity(), L"before");
    EXPECT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 1);
    const std::map<std::string, uintmax_t> whole = {{"ERROR.BIN", 65024}, {"MAINTE.BIN", 24064}};
    for (const auto& [name, size] : Files(folder)) {
        // Takes the prefix off a dated name, so that both copies are checked against the same
        // size.
        const std::string base = name.starts_with(orvn::ToUtf8(kPrefix)) ? name.substr(kPrefix.size()) : name;
        // A file under another ending would be a write that was begun and not finished.
        ASSERT_TRUE(base.ends_with(".BIN") || base.ends_with(".CSV")) << name << " is a left-over";
        if (whole.count(base)) {
            EXPECT_EQ(size, whole.at(base)) << name;
        }
    }
    // The firmware is remembered only by a save that succeeds, so the next automatic save is not
    // measured against this failed one.
    EXPECT_EQ(theApp.GetSettingString(L"LastLogFwVersion" + Identity()), L"before");
    // Unmounted so that the folder can be removed with the rest of the temporary files.
    if (tmpfs) umount(mountPoint.c_str());
}

// The printer unplugged half way through a save: what the save had already written of its dated set is
// gone, so the next archive holds only whole sets.
TEST_F(LogSaveTest, AnUnplugHalfWayLeavesNoPartOfTheDatedSet) {
    const fs::path folder = Use("ZW000001");
    static int s_writes = 0;
    s_writes = 0;
    g_pfnWriteLogFile = [](const std::string& path, const std::string& data) {
        // At the fourth write some files of the set are already on disk, and the reads that follow
        // fail.
        if (++s_writes == 4) SimEnvironment::s_server->control("ZW000001", {"unplug"});
        return WriteLogFile(path, data);
    };
    EXPECT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 1);
    // Plugged in again before the checks, since later tests use the same printer.
    Control("ZW000001", {"replug"});
    ASSERT_GE(s_writes, 4) << "the save had begun writing its set";
    // Only names with the prefix are looked at; working copies written before the unplug may stay.
    for (const auto& [name, size] : Files(folder))
        EXPECT_FALSE(name.starts_with(orvn::ToUtf8(kPrefix)))
            << name << " is part of a set that never completed";
}

TEST_F(LogSaveTest, ArchiveHoldsTheSavedFilesAndReadersAcceptIt) {
    const fs::path folder = Use("ZW000001");
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    TaskZip zip;
    ASSERT_EQ(zip.Run(), 1);
    fs::path archive;
    // The archive lies in the model's folder, one level above the printer's, and its entries begin
    // with the serial.
    for (const auto& f : fs::directory_iterator(folder.parent_path()))
        if (f.path().extension() == ".zip") archive = f.path();
    ASSERT_FALSE(archive.empty());
    EXPECT_EQ(std::system(("unzip -tq '" + archive.string() + "' >/dev/null").c_str()), 0);
    // A second, independent reader. testzip returns None when every entry's checksum is right;
    // then one working copy and one dated copy are looked up by name.
    const std::string py =
        "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; "
        "n = z.namelist(); assert 'ZW000001/ERROR.BIN' in n and 'ZW000001/" +
        orvn::ToUtf8(kPrefix) + "ERROR.CSV' in n, n";
    EXPECT_EQ(std::system(("python3 -c \"" + py + "\" '" + archive.string() + "'").c_str()), 0);
}

// A save killed half way (SIGKILL at its ninth file) leaves part of its dated set and the set's marker:
// the next archive takes no part of that set, and the next start removes it; the working copies stay.
// A set that is being written is left out of an archive but kept.
TEST_F(LogSaveTest, ASaveKilledHalfWayIsNeverTakenForAWholeOne) {
    const fs::path folder = Use("XQ000001");
    const fs::path base = SimEnvironment::s_dir / "data";
    // Runs the save in a child process, so the kill ends only the child while this process goes on
    // serving the simulated printer. It is true only if the child died of SIGKILL; a save that
    // returned, or the alarm, gives false.
    auto killedSave = [](const std::wstring& prefix) {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(120);  // a child that hangs ends by another signal, and the test says so
            g_pfnWriteLogFile = [](const std::string& path, const std::string& data) {
                static int s_writes = 0;
                // The counter is the child's own copy and starts at 0 for each fork. The signal
                // comes before the write, so eight files are written and the ninth is not.
                if (++s_writes == 9) raise(SIGKILL);
                return WriteLogFile(path, data);
            };
            SaveAllLogsXQ(true, prefix, nullptr);
            // Leaves without destructors or test clean-up, which would otherwise act on the folder
            // and server that the parent still uses.
            _exit(0);
        }
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    };
    // Lists every name with the prefix, the set's marker file included.
    auto dated = [&](const std::wstring& prefix) {
        std::vector<std::string> out;
        for (const auto& [name, size] : Files(folder))
            if (name.starts_with(orvn::ToUtf8(prefix))) out.push_back(name);
        return out;
    };
    // Removes older archives first, so the one found afterwards is the one just made. On failure
    // it returns a text without any file name; the checks that expect a name then fail, even where
    // a check for absence would pass.
    auto archived = [&] {
        for (const auto& f : fs::directory_iterator(folder.parent_path()))
            if (f.path().extension() == ".zip") fs::remove(f.path());
        if (theApp.CompressLog() != 1) return std::string("no archive");
        fs::path archive;
        for (const auto& f : fs::directory_iterator(folder.parent_path()))
            if (f.path().extension() == ".zip") archive = f.path();
        const fs::path list = SimEnvironment::s_dir / "names.txt";
        const std::string cmd =
            "python3 -c \"import sys, zipfile; print(*zipfile.ZipFile(sys.argv[1]).namelist())\" '" +
            archive.string() + "' > '" + list.string() + "'";
        return std::system(cmd.c_str()) == 0 ? Read(list) : std::string("unreadable");
    };

    const std::wstring first = L"20260101120000_";
    ASSERT_TRUE(killedSave(first));
    const auto left = dated(first);
    // The marker alone would be one file, so more than one proves that log files were written too.
    ASSERT_GT(left.size(), 1u) << "the save had written a part of its set";
    std::string names = archived();
    EXPECT_EQ(names.find(orvn::ToUtf8(first)), std::string::npos) << names;
    EXPECT_NE(names.find("XQ000001/OV_ERROR.BIN"), std::string::npos) << names;
    // Making the archive did more than pass over the unfinished set: its files are gone from the
    // folder as well.
    EXPECT_TRUE(dated(first).empty());

    const std::wstring second = L"20260101120100_";
    ASSERT_TRUE(killedSave(second));
    ASSERT_GT(dated(second).size(), 1u);
    // No archive is made this time, so the removal checked below is the work of ResetDataPath
    // alone.
    theApp.ResetDataPath(orvn::FromUtf8(base.string()));  // the next start
    EXPECT_EQ(theApp.m_strLogFolder, orvn::FromUtf8(folder.string() + "/"));
    EXPECT_TRUE(dated(second).empty());
    EXPECT_TRUE(fs::exists(folder / "OV_ERROR.BIN"));

    const std::string writing = "20260101120200_";
    CDatedSetMarker marker;
    // The marker object stays alive in this process, which makes the set one that is being written
    // and not one left by a dead process.
    ASSERT_TRUE(marker.Begin(folder.string() + "/", writing));
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the next call looks at the folder.
    std::ofstream(folder / (writing + "OV_ERROR.BIN")) << "part";
    theApp.ResetDataPath(orvn::FromUtf8(base.string()));
    names = archived();
    EXPECT_EQ(names.find(writing), std::string::npos) << names;
    EXPECT_TRUE(fs::exists(folder / (writing + "OV_ERROR.BIN"))) << "a set being written is kept";
    // After Complete the same files count as a whole set, and the next archive takes them.
    marker.Complete();
    EXPECT_NE(archived().find(writing + "OV_ERROR.BIN"), std::string::npos);

    // a whole save leaves no marker
    ASSERT_EQ(SaveAllLogsXQ(true, L"20260101120300_", nullptr), 0);
    for (const auto& [name, size] : Files(folder)) EXPECT_FALSE(name.ends_with("INCOMPLETE")) << name;
}

// ---- the analysed-log report ----

std::string Output(const std::string& command) {
    std::string out;
    // Only standard output is read and the exit status is dropped. A command that cannot start
    // gives an empty string, so the callers judge by the text.
    FILE* f = popen(command.c_str(), "r");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    return out;
}

// Loads the English texts for as long as the object lives and unloads them even when an assertion
// ends the test early. A constructor returns nothing, so the caller has to check ok.
struct EnglishPack {
    EnglishPack() {
        // The pack is found from the place of the running program, so the working directory does
        // not matter.
        const fs::path exe = fs::read_symlink("/proc/self/exe");
        ok = res::Resources::LoadLanguagePack((exe.parent_path() / "DLL" / "Orvant_ENG.DLL").string());
    }
    ~EnglishPack() { res::Resources::UnloadLanguagePack(); }
    bool ok;
};

// make returns a new plotter that the caller owns. A fresh one for each case matters because a
// plotter loads its files only once.
struct ReportCase {
    const char* serial;
    int (*save)(bool, std::wstring, CLogStringPlotter*);
    CLogStringPlotter* (*make)();
    std::vector<std::string> texts;  // lines the report's text holds
};

TEST_F(LogSaveTest, SaveWithAPlotterWritesTheReportThatReadersAccept) {
    EnglishPack english;
    ASSERT_TRUE(english.ok);
    // Language 0 gives the report its _en ending; the words in it come from the English pack
    // loaded above.
    theApp.m_nLaguage = 0;
    const ReportCase cases[] = {
        {"ZW000001",
         &SaveAllLogsZW,
         [] { return static_cast<CLogStringPlotter*>(new CLogStringPlotterZW); },
         {"Printer information", "Ink system", "Head replacements", "Fatal errors",
          "0x4501 : Automatic SNM calculation timeout", "Illegal power-offs", "Skews and jams"}},
        {"XQ000001",
         &SaveAllLogsXQ,
         [] { return static_cast<CLogStringPlotter*>(new CLogStringPlotterXQ); },
         {"Aggregated maintenance log", "0x1906 : Power unit error (ACT P38VAR)", "Slot8"}},
        // The first layout keeps no head-exchange or total-maintenance file: those tables stay empty.
        {"XQREV000",
         &SaveAllLogsXQ,
         [] { return static_cast<CLogStringPlotter*>(new CLogStringPlotterXQ); },
         {"Aggregated maintenance log", "Head replacements"}},
        {"GLN00001",
         &SaveAllLogsGLN,
         [] { return static_cast<CLogStringPlotter*>(new CLogStringPlotterGLN); },
         {"Ink use marks", "0x1106 : Power supply error", "Slot6", "6 colours"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        const fs::path folder = Use(c.serial);
        const std::unique_ptr<CLogStringPlotter> plotter(c.make());
        // With a plotter the save also writes the report, next to the dated copies and under the
        // same prefix.
        ASSERT_EQ(c.save(true, kPrefix, plotter.get()), 0);
        const fs::path pdf = folder / (orvn::ToUtf8(kPrefix) + "Analyzed_Log_en.pdf");
        ASSERT_TRUE(fs::exists(pdf));
        // Checks the structure of the PDF with an outside tool; the page size and the text are
        // read by others below.
        EXPECT_EQ(std::system(("qpdf --check '" + pdf.string() + "' >/dev/null").c_str()), 0);
        EXPECT_NE(Output("pdfinfo '" + pdf.string() + "'").find("595.276 x 841.89 pts (A4)"),
                  std::string::npos);
        const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
        const std::string firstLine = text.substr(0, text.find('\n'));
        // The report's time comes from the prefix passed to the save, not from the clock, so the
        // expected text is fixed.
        EXPECT_EQ(firstLine.rfind("2026/01/01 12:00:00", 0), 0u) << firstLine;
        EXPECT_NE(firstLine.find(orvn::ToUtf8(theApp.m_strCurDevice) + " " + c.serial + " "),
                  std::string::npos)
            << firstLine;
        // Two page numbers show that the tables run over to a second page.
        EXPECT_NE(text.find("- 1 -"), std::string::npos);
        EXPECT_NE(text.find("- 2 -"), std::string::npos);
        for (const auto& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
    }
}

TEST_F(LogSaveTest, JapaneseReportUsesTheJapaneseFontAndName) {
    const fs::path folder = Use("ZW000001");
    theApp.m_nLaguage = 1;
    CLogStringPlotterZW plotter;
    // Does not stop the test on failure, so the language is set back to 0 for the tests after it.
    EXPECT_EQ(SaveAllLogsZW(true, kPrefix, &plotter), 0);
    theApp.m_nLaguage = 0;
    const fs::path pdf = folder / (orvn::ToUtf8(kPrefix) + "Analyzed_Log_ja.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(std::system(("qpdf --check '" + pdf.string() + "' >/dev/null").c_str()), 0);
    // Error output is included, so a failure message also shows why the tool gave no list.
    const std::string fonts = Output("pdffonts '" + pdf.string() + "' 2>&1");
    EXPECT_NE(fonts.find("MS-Gothic"), std::string::npos) << fonts;
    // The name of the Japanese encoding stands uncompressed in the file, so a search of the raw
    // bytes finds it.
    EXPECT_NE(Read(pdf).find("90ms-RKSJ-H"), std::string::npos);
    const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
    // The Japanese font's hyphen reads back as a non-breaking hyphen.
    for (const char* t :
         {"2026/01/01 12:00:00", "プリンター情報", "0x4501 : 自動SNM計算タイムアウト", "\u2011 1 \u2011"})
        EXPECT_NE(text.find(t), std::string::npos) << t;
}

TEST_F(LogSaveTest, PlotterLoadsOnceAndNeedsEveryFile) {
    const fs::path folder = Use("ZW000001");
    CLogStringPlotterZW missing;
    EXPECT_FALSE(missing.Load());  // nothing saved yet
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, nullptr), 0);
    // The files are there now, but this object has already tried. A new attempt needs a new
    // plotter, which is why each step below makes its own.
    EXPECT_FALSE(missing.Load());  // a failed load is final
    CLogStringPlotterZW loaded;
    EXPECT_TRUE(loaded.Load());
    // One byte short of the 8196 the file needs; a single short file makes the whole load fail.
    fs::resize_file(folder / "HEADREP.BIN", 8195);
    CLogStringPlotterZW shortFile;
    EXPECT_FALSE(shortFile.Load());
    fs::resize_file(folder / "HEADREP.BIN", 9000);  // a longer file loads
    CLogStringPlotterZW longFile;
    EXPECT_TRUE(longFile.Load());
    EXPECT_EQ(longFile.GetSlotCount(), 7);
}

// The maintenance-log dialog of a saved ZW printer: one heading per table, one page per ink slot, the
// scroll range over the whole report.
TEST_F(LogSaveTest, MainteLogDialogShowsEveryTableOfTheReport) {
    UiEnsureApplication();
    EnglishPack english;
    ASSERT_TRUE(english.ok);
    Use("ZW000001");
    // Declared before the dialog, which keeps using it, so it is destroyed after the dialog.
    CLogStringPlotterZW plotter;
    ASSERT_EQ(SaveAllLogsZW(true, kPrefix, &plotter), 0);
    CDlgMainteLogZW dlg;
    dlg.SetPlotter(&plotter);
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    UiPumpEvents();
    // A pair's index stands for a fixed table. A table the family does not have leaves a gap
    // without a window, as number 10 does here, and the others keep their numbers.
    EXPECT_EQ(dlg.m_pairs[1].title.GetWindowText(), "Printer information");
    EXPECT_EQ(dlg.m_pairs[13].title.GetWindowText(), "Illegal power-offs");
    EXPECT_FALSE(dlg.m_pairs[10].title.GetSafeHwnd()) << "ZW has no total-maintenance table";
    EXPECT_EQ(dlg.m_pagedTitle.GetWindowText(), "Ink exchanges");
    // Eight pages are provided for and this printer has seven slots, so the last page gets no
    // window.
    for (int p = 0; p < 8; ++p) EXPECT_EQ(dlg.m_pageTitles[p].GetSafeHwnd() != nullptr, p < 7) << p;
    EXPECT_EQ(dlg.m_pageTitles[6].GetWindowText(), "Slot7");
    // The key/value list: title, ":" and value.
    const CListStatic& info = dlg.m_pairs[1].grid;
    // Cells are stored row by row, so with three columns the indexes 0 to 2 are the first row.
    ASSERT_EQ(info.m_nColumns, 3);
    EXPECT_EQ(info.m_pstrCells[0], "Device ID");
    EXPECT_EQ(info.m_pstrCells[1], ":");
    EXPECT_EQ(info.m_pstrCells[2], "VRQKT-2200");
    EXPECT_EQ(info.m_pnColFormats[0], DT_RIGHT);
    const auto& s = dlg.GetScrollState();
    // One scroll unit is 50 pixels of the report.
    EXPECT_EQ(s.nMax, dlg.GetContentHeight() / 50);
    EXPECT_GT(s.nMax, s.nPage);
    testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), "mainte_log_zw");
    uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/mainte_log_zw.png");
    dlg.ScrollBy(-3);  // already at the top
    EXPECT_EQ(dlg.GetScrollState().nPos, 0);
    // A wheel notch towards the user over a grid moves the report two units (100 pixels) down.
    CRect before;
    dlg.m_pairs[2].title.GetWindowRect(&before);
    // One notch is 120, and turning towards the user is negative. The event goes to the grid and
    // not to the dialog, so this also checks that the grid passes it on.
    uitest::Wheel(dlg.m_pairs[1].grid.GetSafeHwnd(), -120);
    EXPECT_EQ(dlg.GetScrollState().nPos, 2);
    CRect after;
    dlg.m_pairs[2].title.GetWindowRect(&after);
    EXPECT_EQ(after.top, before.top - 100);
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(dlg.GetScrollInfo(SB_VERT, &bar));  // the window's scroll bar follows
    EXPECT_EQ(bar.nMax, s.nMax);
    EXPECT_EQ(static_cast<int>(bar.nPage), s.nPage);
    EXPECT_EQ(bar.nPos, 2);
    dlg.ScrollBy(100000);
    // The last position leaves the final page in view. A step far too large stops there.
    EXPECT_EQ(dlg.GetScrollState().nPos, s.nMax - s.nPage + 1);
    dlg.DestroyWindow();
    // A report shorter than the window scrolls nowhere.
    EXPECT_EQ(CDlgMainteLog::LimitStep({3, 8, 0}, 1), 0);
    // A report of 3 units against a page of 8 would put the last position at 3 - 8 + 1 = -4, so a
    // step is cut to 0 in both directions.
    EXPECT_EQ(CDlgMainteLog::LimitStep({3, 8, 0}, -1), 0);
}

// The report on screen of every family in both languages, made from the save that writes the PDF:
// every cell shows whole where it stands (the fit check reads each cell of each grid), the GLN
// cartridge identifier as the PDF prints it.
template <class Plotter, class Dialog>
void ExpectEveryCellWhole(const char* serial, const fs::path& folder,
                          int (*save)(bool, std::wstring, CLogStringPlotter*), const std::string& name) {
    SCOPED_TRACE(name);
    Plotter plotter;
    // The save fills this plotter and prints the PDF from it. The dialog then shows the same data,
    // so screen and PDF can be compared.
    ASSERT_EQ(save(true, kPrefix, &plotter), 0);
    Dialog dlg;
    dlg.SetPlotter(&plotter);
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    UiPumpEvents();
    testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), name);
    if (std::string(serial) == "GLN00001") {
        // Page 0 of the ink exchanges: its first entry's identifier, 16 digits in a cell wide enough.
        const CListStatic& page = dlg.m_pages[0].grid;
        // Checked before indexing, so a grid with too few rows or columns fails here and is not
        // read outside its cells.
        ASSERT_GE(page.m_nRows, 2);
        ASSERT_GE(page.m_nColumns, 2);
        // Row 1, column 1 of the row-by-row list: one full row of cells, then one more.
        EXPECT_EQ(page.m_pstrCells[static_cast<size_t>(page.m_nColumns) + 1], "0123456789ABCDEF");
        // The bitmap is never shown. It only provides a drawing context in which the dialog's font
        // can be measured.
        CBitmap image;
        image.Create(1, 1);
        CDC dc(image);
        dc.SelectFont(*dlg.GetFont());
        EXPECT_GE(page.CellRect(1, 1, true).Width(), dc.GetTextExtent("0123456789ABCDEF").cx);
        // Use emptied the folder before the save, so a PDF found here comes from this run.
        for (const auto& f : fs::directory_iterator(folder))
            if (f.path().extension() == ".pdf") {
                const std::string text = Output("pdftotext -layout '" + f.path().string() + "' -");
                EXPECT_NE(text.find("0123456789ABCDEF"), std::string::npos) << f.path();
            }
    }
    uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
    dlg.DestroyWindow();
}

TEST_F(LogSaveTest, MainteLogDialogShowsEveryCellWholeInBothLanguages) {
    UiEnsureApplication();
    for (const bool english : {false, true}) {
        // The pack lives for one turn of the loop. The first turn runs without it and shows the
        // built-in Japanese texts.
        std::unique_ptr<EnglishPack> pack;
        if (english) {
            pack = std::make_unique<EnglishPack>();
            ASSERT_TRUE(pack->ok);
        }
        theApp.m_nLaguage = english ? 0 : 1;
        const std::string lang = english ? "_en" : "_ja";
        // Use is called while the arguments are evaluated, so the printer is chosen and its folder
        // empty before the function starts to save.
        ExpectEveryCellWhole<CLogStringPlotterGLN, CDlgMainteLogGLN>(
            "GLN00001", Use("GLN00001"), &SaveAllLogsGLN, "mainte_log_gln" + lang);
        ExpectEveryCellWhole<CLogStringPlotterXQ, CDlgMainteLogXQ>("XQ000001", Use("XQ000001"),
                                                                   &SaveAllLogsXQ, "mainte_log_xq" + lang);
        ExpectEveryCellWhole<CLogStringPlotterZW, CDlgMainteLogZW>("ZW000001", Use("ZW000001"),
                                                                   &SaveAllLogsZW, "mainte_log_zw" + lang);
    }
    theApp.m_nLaguage = 0;
}

// A sleep only counts (the waits of the printer's pipes stay real).
class CountingClock final : public CClock {
public:
    uint64_t GetTickCount64() override { return m_real.GetTickCount64(); }
    int64_t GetSystemTimeMs() override { return m_real.GetSystemTimeMs(); }
    // Returns at once and only adds up the time, so a wait of many polls costs the test nothing
    // and can be checked to the millisecond.
    void Sleep(uint32_t ms) override { m_slept += ms; }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_real.WaitUntil(lock, cv, ms, ready);
    }
    // Atomic, so that a sleep on another thread can be counted as well.
    std::atomic<uint64_t> m_slept{0};

private:
    CSystemClock m_real;
};

// A printer that never shows its document build running: the task gives up after its polls instead
// of waiting for ever, and a cancel ends the wait at the next poll.
TEST_F(LogSaveTest, MenuDocumentBuildWaitIsBounded) {
    Use("ZW000001");
    Control("ZW000001", {"field", "current", "170", "00"});
    CountingClock clock;
    // The former clock is kept and put back before this one goes out of scope. The checks in
    // between do not end the test, so that line is reached.
    CClock* old = SetClock(&clock);
    TaskSavePDF_ZK task;
    task.SetParam(1, kPrefix, false);
    EXPECT_EQ(task.Weight(), 8500);
    EXPECT_FALSE(task.Generate());
    // The task sleeps 500 ms between two polls, so there is one sleep fewer than there are polls.
    EXPECT_EQ(clock.m_slept.load(), 500u * (TaskSavePDF_ZK::kStartPolls - 1));
    clock.m_slept = 0;
    task.Cancel();
    // A cancel set beforehand is seen before the first sleep.
    EXPECT_FALSE(task.Generate());
    EXPECT_EQ(clock.m_slept.load(), 0u);
    SetClock(old);
    Control("ZW000001", {"field-clear"});
    // The automatic path builds nothing; a language outside 0..7 fetches "menu.pdf".
    TaskSavePDF_ZK fetch;
    fetch.SetParam(9, kPrefix, true);
    // Fetching without building weighs 1000, against 8500 for the built document above, so the
    // progress display allows for the shorter work.
    EXPECT_EQ(fetch.Weight(), 1000);
    EXPECT_EQ(fetch.m_strFileName, "menu.pdf");
}

// ---- the log-save dialog ----

class FakeTask : public LogSaveTask {
public:
    FakeTask(int nWeight, bool bOk) : m_nWeight(nWeight), m_bOk(bOk) {}
    int Run() override {
        // Long enough for the dialog's thread to handle progress and a cancel while the task is
        // still running.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return m_bOk;
    }
    int Weight() override { return m_nWeight; }

private:
    int m_nWeight;
    bool m_bOk;
};

// Fake steps, and a cancel pressed as soon as the dialog is up when asked.
class TestDlg : public CDlgLogSave {
public:
    TestDlg(std::vector<std::pair<int, bool>> tasks, bool bCancel)
        : m_tasks(std::move(tasks)), m_bPressCancel(bCancel) {}
    // Replaces the real job, so the dialog's own handling of progress, failure and cancel is
    // tested without a printer.
    void BuildTasks() override {
        for (auto [w, ok] : m_tasks) m_Tasks.push_back(std::make_unique<FakeTask>(w, ok));
    }
    BOOL OnInitDialog() override {
        const BOOL r = CDlgLogSave::OnInitDialog();
        if (m_bPressCancel) OnCancel();
        // The 40 is only for the picture. It changes the last percentage and adds to the list of
        // shown values, and both are undone below, so the tests see only real progress.
        const int shown = m_nLastPercent;
        OnProgress(40);  // as the dialog shows it halfway
        testsupport::ExpectTextsFit(GetSafeHwnd(), "log_save");
        uitest::Render(GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/log_save.png");
        m_vShown.pop_back();
        m_nLastPercent = shown;
        return r;
    }

private:
    std::vector<std::pair<int, bool>> m_tasks;
    bool m_bPressCancel;
};

TEST_F(LogSaveTest, DialogShowsTheShareDoneAndClosesByItself) {
    UiEnsureApplication();
    // The first job weighs 28200, and its sums 3000, 11500 and 26700 give 10, 40 and 94. The
    // second weighs 13000 and stops at its failed step, so it stays at 3000 of 13000, which is 23.
    struct Case {
        std::vector<std::pair<int, bool>> tasks;
        bool bCancel;
        int nPercent;
        std::vector<int> shown;
    } cases[] = {
        {{{3000, true}, {8500, true}, {15200, true}, {1500, true}}, false, 100, {0, 10, 40, 94, 100}},
        {{{3000, true}, {8500, false}, {1500, true}}, false, 23, {0, 23}},
        {{{3000, true}, {1500, true}}, true, 0, {0}},  // the running task ends, nothing more runs
    };
    for (const auto& c : cases) {
        TestDlg dlg(c.tasks, c.bCancel);
        // The dialog returns IDOK even after a failed or cancelled job. The outcome has to be read
        // from the percentage and the cancel flag.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetLastPercent(), c.nPercent);
        EXPECT_EQ(dlg.GetPercentsShown(), c.shown);
        EXPECT_EQ(dlg.IsCancelled(), c.bCancel);
    }
}

// Closed from its title bar while the first log is being written: the dialog says at once that it is
// cancelling, the save reads and writes no further log, and the dialog closes by itself.
CDlgLogSaveZK* g_pCancelled = nullptr;
// The write hook is a plain function pointer and cannot capture, so it shares its state with the
// test through these globals. It runs on the worker thread, hence the atomic counter.
std::atomic<int> g_nLogWrites{0};
std::string g_strCancelText;

TEST_F(LogSaveTest, ClosingDuringTheLogSaveStopsAtTheNextLogAndSaysSo) {
    UiEnsureApplication();
    EnglishPack english;
    ASSERT_TRUE(english.ok);
    Use("ZW000001");
    CDlgLogSaveZK dlg(nullptr);
    g_pCancelled = &dlg;
    g_nLogWrites = 0;
    g_strCancelText.clear();
    g_pfnWriteLogFile = [](const std::string& path, const std::string& data) {
        if (g_nLogWrites++ == 0) {
            // Closing the dialog belongs to its own thread, so the worker posts it. The text is
            // read straight after the click, which shows that it changes before the save has
            // ended.
            UiPost([] {
                uitest::CloseBox(g_pCancelled->GetSafeHwnd());
                g_strCancelText = g_pCancelled->GetDlgItemText(IDC_LOG_SAVE_TEXT);
            });
            // Holds the first write until the cancel has arrived, so the result does not depend on
            // timing. The wait ends after 2000 rounds of 5 ms, about 10 s, even if no cancel
            // comes.
            for (int i = 0; i < 2000 && !g_pCancelled->IsCancelled(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WriteLogFile(path, data);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    g_pfnWriteLogFile = &WriteLogFile;
    EXPECT_TRUE(dlg.IsCancelled());
    EXPECT_EQ(g_strCancelText, "Cancelling the save...");
    // The step that was interrupted adds nothing to the share done, so only the starting 0 was
    // shown.
    EXPECT_EQ(dlg.GetPercentsShown(), std::vector<int>{0});
    EXPECT_LE(g_nLogWrites.load(), 4);  // the BIN and CSV files of the log being written, each twice
}

// The real ZW job against the simulated printer: logs, the two menu documents of a Japanese or
// English printer (built first), the trace and the archive.
TEST_F(LogSaveTest, ZwJobSavesLogsMenusTraceAndArchive) {
    UiEnsureApplication();
    const fs::path folder = Use("ZW000001");
    Control("ZW000001", {"field", "printer", "31", "01"});
    Control("ZW000001", {"field", "printer", "57", "01"});
    uint8_t snap[16] = {};
    snap[15] = 1;  // no fatal error: the documents are built
    theApp.SetUnitStatusZW(snap);
    theApp.m_nLaguage = 0;
    CDlgLogSaveZK dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsCancelled());
    EXPECT_EQ(dlg.GetLastPercent(), 100);
    // Log save 3000, English 8500, Japanese 15200, trace 5000, archive 1500.
    EXPECT_EQ(dlg.GetPercentsShown(), (std::vector<int>{0, 9, 34, 80, 95, 100}));
    std::wstring prefix;
    const auto files = Files(folder);
    bool menuEn = false, menuJa = false, trace = false, menuDefault = false;
    // The dialog makes its own prefix, so dated files are recognised by how their names end.
    for (const auto& [name, size] : files) {
        menuEn = menuEn || (name.ends_with("_menu_en.pdf") && size > 0);
        menuJa = menuJa || (name.ends_with("_menu_ja.pdf") && size > 0);
        // A document under this name would mean that a language outside the known ones had been
        // asked for.
        menuDefault = menuDefault || name.ends_with("_menu.pdf");
        trace = trace || (name.ends_with("_TRACE.BIN") && size > 0);
    }
    EXPECT_TRUE(menuEn && menuJa && trace);
    EXPECT_FALSE(menuDefault);
    EXPECT_TRUE(files.count("TRACE.BIN"));
    // The missing file reads as an empty string.
    EXPECT_EQ(Read(folder / "menu_en.pdf"), "") << "menus have no working copy";
}

}  // namespace
