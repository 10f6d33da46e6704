/*
 * Tests of the application object theApp: date text, printer family ranking, choosing and claiming
 * an entry in the shared printer list, command line parsing, printer status snapshots and log
 * archives. Most state lives in theApp and in the stored settings, which outlast a single test, so
 * the tests write settings first, call LoadSettings, then query. The SharedList fixture builds the
 * mutex and the mapped list that claims work on, and threads with an open message port stand in
 * for other running instances. The Archives fixture builds a log folder whose zips are then read
 * back with external tools.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "OrvnAppTestEnv.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/RuntimeFolder.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/Thread.h"
#include "platform/sys/ThreadMessagePort.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WinApp.h"

using namespace orvn_test;
namespace fs = std::filesystem;

namespace {

// Registered during static initialisation, so the sandbox is in place before the first test
// starts. googletest takes ownership of the pointer, so it must not be deleted here.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new Sandbox);

// Writes the two settings that mark a family as installed, its accept flag and its version. The
// callers run LoadSettings afterwards and test the result of that reload.
void Install(const wchar_t* acceptName, const wchar_t* versionName) {
    theApp.SetSettingInt(acceptName, 1);
    theApp.SetSettingString(versionName, L"4.2.0.0");
}

// The zone is nine hours ahead of UTC so that the two kinds of formatter give different text for
// the same moment: FormatDateTime keeps 00:00, FormatLocalDateTime gives 09:00.
TEST(Dates, OrdersZonesAndDashes) {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    std::wstring s;
    // One second rather than zero, because a time of 0 means "no date" and comes out as dashes.
    const uint32_t t = 1;  // 1970-01-01 00:00:01 UTC
    struct Case {
        int order;
        const wchar_t *date, *dateTime, *seconds, *dashDate, *yearMonth;
    } cases[] = {
        {0, L"1970/01/01", L"1970/01/01 00:00", L"1970/01/01 00:00:01", L"----/--/--", L"1970/01"},
        {1, L"01/01/1970", L"01/01/1970 00:00", L"01/01/1970 00:00:01", L"--/--/----", L"01/1970"},
        {2, L"01/01/1970", L"01/01/1970 00:00", L"01/01/1970 00:00:01", L"--/--/----", L"01/1970"},
        {5, L"01/01/1970", L"01/01/1970 00:00", L"01/01/1970 00:00:01", L"--/--/----", L"01/1970"},
    };
    // The string is reused across the calls, so each formatter has to replace the old text rather
    // than append to it. Order 0 puts the year first; 1, 2 and also 5 give the same text for this
    // date, as day and month are both 01.
    for (const auto& c : cases) {
        theApp.FormatDate(c.order, t, s);
        EXPECT_EQ(s, c.date);
        theApp.FormatDateTime(c.order, t, false, s);
        EXPECT_EQ(s, c.dateTime);
        theApp.FormatDateTime(c.order, t, true, s);
        EXPECT_EQ(s, c.seconds);
        theApp.FormatDate(c.order, 0, s);
        EXPECT_EQ(s, c.dashDate);
        // The year-month form is asked for with 0 or 1 alone, so orders 1, 2 and 5 all pass 1
        // here.
        theApp.FormatYearMonth(c.order == 0 ? 0 : 1, t, s);
        EXPECT_EQ(s, c.yearMonth);
    }
    theApp.FormatLocalDateTime(0, t, s);
    EXPECT_EQ(s, L"1970/01/01 09:00");
    theApp.FormatDateTime(1, 0, true, s);
    EXPECT_EQ(s, L"--/--/---- --:--:--");
    theApp.FormatYearMonth(0, 0, s);
    EXPECT_EQ(s, L"----/--");
    // The stamp depends on the current time, so just its length and its closing underscore are
    // fixed.
    theApp.GetTimeStamp(s);
    EXPECT_EQ(s.size(), 15u);
    EXPECT_EQ(s.back(), L'_');
}

TEST(Families, PriorityAddInAndDateOrder) {
    ProvisionKey();
    theApp.LoadSettings();
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-2200"), 0);  // no family installed: the mixed order
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-1500"), 6);
    // A model that no order lists gets 255 instead of an error.
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-9999"), 255);
    // With this one family installed the order changes: the 1600 moves to 0 and the 4300 stands at
    // 6.
    Install(L"AcceptGL", L"GLVersion");
    theApp.LoadSettings();
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-1600"), 0);
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-4300"), 6);
    // The accept flag of GL stays 1 while its version changes, and XR is added before the single
    // reload. The order that results is headed by the 4100-2x.
    theApp.SetSettingString(L"GLVersion", L"4.2.0.1");
    Install(L"AcceptXR", L"XRVersion");
    theApp.LoadSettings();
    EXPECT_EQ(theApp.GetModelPriority(L"VRQKT-4100-2x"), 0);

    // The capability word counts as well as the name: the 4100-2x is installed with 0 but not with
    // 0x20000000. An empty model name is answered with false.
    struct Case {
        const wchar_t* model;
        uint32_t cap;
        bool installed;
    } cases[] = {
        {L"VRQKT-4300", 0, true},  {L"VRQKT-4100-2x", 0, true}, {L"VRQKT-4100-2x", 0x20000000u, false},
        {L"VRQKT-1500", 0, false}, {L"VRQKT-2200", 0, false},   {L"", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(theApp.IsAddInInstalled(c.model, c.cap), c.installed) << orvn::ToUtf8(c.model) << c.cap;

    // The setting holds 3 and the printer field 2. The 2200 yields the printer's 2 and the 4300-2x
    // yields 0, so the stored 3 is returned in neither case.
    theApp.SetSettingInt(L"DateFormat", 3);
    theApp.m_nPrinterDateFormat = 2;
    theApp.m_strCurDevice = L"VRQKT-2200";
    EXPECT_EQ(theApp.GetDateFormat(), 2);
    theApp.m_strCurDevice = L"VRQKT-4300-2x";
    EXPECT_EQ(theApp.GetDateFormat(), 0);
    // With this bit the current model counts as XQ3 and no longer as XQ2, yet it stays in the XQ
    // family.
    theApp.m_dwCapability = 0x20000000u;
    EXPECT_TRUE(theApp.IsModelXQ3());
    EXPECT_FALSE(theApp.IsModelXQ2());
    EXPECT_TRUE(theApp.IsFamilyXQ());
}

// The shared list of this test process, set up as the boot does.
class SharedList : public ::testing::Test {
protected:
    // The settings are loaded before any list exists, because choosing a printer depends on which
    // families are installed. A failed ASSERT here ends the set-up and googletest then skips the
    // test body.
    void SetUp() override {
        ProvisionKey();
        Install(L"AcceptZK", L"ZKVersion");
        Install(L"AcceptXR", L"XRVersion");
        theApp.LoadSettings();
        theApp.m_pSharedMutex = new CMutex(false, "OrvnSharedMutex");
        ASSERT_TRUE(theApp.m_pSharedMutex->IsValid());
        theApp.m_hSharedMapping = new CSharedMemory;
        ASSERT_TRUE(theApp.m_hSharedMapping->Create("OrvnShared", sizeof(SharedPrinterList)));
        theApp.m_pSharedList = static_cast<SharedPrinterList*>(theApp.m_hSharedMapping->MapView());
        ASSERT_NE(theApp.m_pSharedList, nullptr);
        // Zeroing makes the count 0 and every entry free, since owner 0 means unowned. Add relies
        // on it for its first index and for the string terminators.
        std::memset(theApp.m_pSharedList, 0, sizeof(SharedPrinterList));
        // -1 stands for no printer held, both for the list index and for the device number.
        theApp.m_nCurPrnIdx = -1;
        theApp.m_nCurDevice = -1;
    }
    // The list pointer points into the mapping, so it is cleared along with it and no later test
    // can reach unmapped memory.
    void TearDown() override {
        theApp.m_hSharedMapping->Close();
        delete theApp.m_hSharedMapping;
        delete theApp.m_pSharedMutex;
        theApp.m_hSharedMapping = nullptr;
        theApp.m_pSharedMutex = nullptr;
        theApp.m_pSharedList = nullptr;
        theApp.m_nCurPrnIdx = -1;
    }
    // Appends an entry, free unless an owner is given. The device number is the list index plus
    // one, so entry 0 has device 1. inkSlots is left at 0, which makes a claim derive the slots
    // from the colour count.
    void Add(const char* model, const char* serial, uint32_t owner = 0, int colors = 4) {
        SharedPrinterList& l = *theApp.m_pSharedList;
        SharedPrinterEntry& e = l.entries[l.count];
        e.owner = owner;
        e.deviceIndex = l.count + 1;
        e.language = 1;
        e.inkColors = colors;
        // One byte less than the field is copied, so the last byte keeps its zero from the set-up
        // and ends the string.
        std::strncpy(e.model, model, sizeof e.model - 1);
        std::strncpy(e.serial, serial, sizeof e.serial - 1);
        // Raised last, because the index and the device number above are taken from the old count.
        ++l.count;
    }
};

TEST_F(SharedList, InitialConnectChoosesOwnLastThenBestInstalled) {
    // A free unsupported family (GLN not installed) never wins over a supported one.
    Add("VRQKT-1600", "G0001");
    Add("VRQKT-4100", "X0002");
    Add("VRQKT-4100", "X0001");
    // Entries 1 and 2 are the same model, so the serial decides: X0001 at index 2 comes before
    // X0002 at index 1.
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurPrnIdx, 2) << "same priority: the smaller serial";
    EXPECT_EQ(theApp.m_strCurDevice, L"VRQKT-4100");
    EXPECT_EQ(theApp.m_strCurSerial, L"X0001");
    EXPECT_EQ(theApp.m_pSharedList->entries[2].owner, GetCurrentThreadId());

    // The last connected printer wins over priority; an entry owned by this thread over both.
    theApp.m_pSharedList->entries[2].owner = 0;
    // The claim is undone by hand, in the entry and in theApp, so that the next call chooses
    // afresh.
    theApp.m_nCurPrnIdx = -1;
    theApp.m_strLastConnDevice = L"VRQKT-4100";
    theApp.m_strLastConnSerial = L"X0002";
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurPrnIdx, 1);
    theApp.m_pSharedList->entries[1].owner = 0;
    // Entry 1 is free again and still named as the last connection, so it is a real rival. Index 0
    // can win through its owner field.
    theApp.m_pSharedList->entries[0].owner = GetCurrentThreadId();
    theApp.m_nCurPrnIdx = -1;
    Install(L"AcceptGL", L"GLVersion");
    theApp.LoadSettings();
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurPrnIdx, 0);

    // Everything taken by other live instances (their message ports are open): nothing is claimed.
    CThreadMessagePort others[3];
    // An open port is what makes an owner count as alive. The ports stay open to the end of the
    // test, so entries 0 and 2 remain taken in the last step too.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(others[i].Open(0x7FFFFFF0u + static_cast<uint32_t>(i)));
        theApp.m_pSharedList->entries[i].owner = 0x7FFFFFF0u + static_cast<uint32_t>(i);
    }
    theApp.m_nCurPrnIdx = -1;
    theApp.m_nCurDevice = -1;
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurDevice, -1);

    // An owner that was killed left its port file behind and nobody reads it: its printer is free
    // again and the file goes.
    const fs::path stale = GetRuntimeFolder() / "msg-2147483640.sock";
    {
        // Binding creates the socket file and closing the descriptor does not remove it, so the
        // file remains with no reader behind it.
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, stale.c_str(), sizeof addr.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);  // as a killed process leaves it
    }
    theApp.m_pSharedList->entries[1].owner = 0x7FFFFFF8u;
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurPrnIdx, 1);
    EXPECT_EQ(theApp.m_pSharedList->entries[1].owner, GetCurrentThreadId());
    EXPECT_EQ(theApp.m_pSharedList->entries[0].owner, 0x7FFFFFF0u) << "live owners keep theirs";
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(SharedList, AnUninstalledFamilyIsTakenOnlyWhenNothingElseIsFree) {
    Add("VRQKT-1600", "G0001");
    CThreadMessagePort other;  // the live instance that has the XQ
    ASSERT_TRUE(other.Open(0x7FFFFFF0u));
    Add("VRQKT-4100", "X0001", 0x7FFFFFF0u);
    // Index 1 belongs to a live owner, which leaves the 1600. It is claimed although its family is
    // not installed, as the last check confirms.
    theApp.InitialConnect();
    EXPECT_EQ(theApp.m_nCurPrnIdx, 0);
    EXPECT_FALSE(theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability));
}

TEST_F(SharedList, PrinterListLabelsAndTheOwnEntrySelectedByIndex) {
    UiEnsureApplication();
    fs::path ini = SandboxDir() / "list-ini";
    fs::create_directories(ini);
    theApp.m_strIniFolder = W(ini) + L"/";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the list is refreshed.
    std::ofstream(ini / "DeviceInfo.ini")
        << "[VRQKT-2200 Z2]\r\nName=Same\r\n[VRQKT-2200 Z3]\r\nName=Same\r\n"
           "[VRQKT-4100 X1]\r\nName=A very long nickname\r\n";
    Add("VRQKT-2200", "Z1");
    Add("VRQKT-2200", "Z2");
    Add("VRQKT-2200", "Z3");
    Add("VRQKT-1600", "G1");
    Add("VRQKT-4100", "X1");
    Add("VRQKT-4300", "X9", 0x7FFFFFF0u);  // another instance's printer is not listed
    // Z3 at index 2 is claimed because its nickname equals that of Z2; a selection by label text
    // would stop at index 1.
    ASSERT_TRUE(theApp.ClaimSharedEntry(2, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create("ComboBox", "", CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), nullptr, 1));
    // The combo box is a local object, so theApp holds its address just for the duration of the
    // refresh.
    theApp.m_pPrinterCombo = &combo;
    theApp.RefreshPrinterList();
    theApp.m_pPrinterCombo = nullptr;
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i)
        items.push_back(combo.GetLBText(i) + "|" + std::to_string(combo.GetItemData(i)));
    // Z1 has no nickname and shows model and serial. The question mark stands before the model
    // whose family is not installed, and the long nickname is cut to 15 characters. The item data
    // is the list index.
    EXPECT_EQ(items, (std::vector<std::string>{"VRQKT-2200 Z1|0", "Same|1", "Same|2", "? VRQKT-1600|3",
                                               "A very long nic|4"}));
    EXPECT_EQ(combo.GetCurSel(), 2) << "two labels are alike; the own entry is found by its index";
}

// Touching a mapped page beyond the end of its file raises SIGBUS on Linux, which would end the
// process. The test claims entry 0, cuts the file to 100 bytes and then goes through the calls
// that use the list.
TEST_F(SharedList, AListCutShortUnderARunningInstanceEndsItsUseWithoutAFault) {
    Add("VRQKT-4100", "X0001");
    Add("VRQKT-4100", "X0002", 0x7FFFFFF0u);
    ASSERT_TRUE(theApp.ClaimSharedEntry(0, nullptr));
    ASSERT_EQ(theApp.m_nCurPrnIdx, 0);
    // Someone cuts the block's file while the instance runs.
    ASSERT_EQ(::truncate((GetRuntimeFolder() / "OrvnShared.shm").c_str(), 100), 0);

    // What the instance does with the list while it runs and at its exit: nothing faults, nothing is
    // listed, claimed or freed, and the instance keeps its printer.
    EXPECT_FALSE(theApp.ClaimSharedEntry(1, nullptr));
    // The model was listed twice before the cut. Now neither that nor the entry held by this
    // instance can be looked up in the list.
    EXPECT_FALSE(theApp.IsModelListedTwice(L"VRQKT-4100", 1));
    EXPECT_FALSE(theApp.IsAddInInstalledForEntry(0));
    theApp.NotifyOtherInstances(WM_PRINTER_LIST_CHANGED);
    theApp.FreeEntriesOfGoneOwners();
    theApp.InitialConnect();
    // The index and device number are kept in theApp itself, so they survive the loss of the list.
    // The device is 1 because entry 0 was added with that number.
    EXPECT_EQ(theApp.m_nCurPrnIdx, 0);
    EXPECT_EQ(theApp.m_nCurDevice, 1);
    EXPECT_EQ(theApp.m_pSharedList->entries[15].owner, 0u);  // the exit's own-entry write has memory
    EXPECT_TRUE(theApp.m_hSharedMapping->WasCut());
}

TEST_F(SharedList, ClaimReportsChangeAndClampsInkSlots) {
    Add("VRQKT-2200", "Z1", 0, 12);
    Add("VRQKT-2200", "Z2", 0, 7);
    // Starts at 5 so that both possible results, 1 and 0, prove that the call wrote the value.
    int changed = 5;
    ASSERT_TRUE(theApp.ClaimSharedEntry(0, &changed));
    EXPECT_EQ(changed, 1);
    // The entry has 12 colours and no slot count of its own, so the number is taken from the
    // colours and limited to 8. The second entry's 7 passes unchanged.
    EXPECT_EQ(theApp.m_nInkSlots, 8);
    ASSERT_TRUE(theApp.ClaimSharedEntry(0, &changed));
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(theApp.ClaimSharedEntry(1, &changed));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(theApp.m_nInkSlots, 7);
    // Claiming entry 1 released entry 0, so one instance does not hold two printers.
    EXPECT_EQ(theApp.m_pSharedList->entries[0].owner, 0u);
    // the slot count the probe gave the own entry, by its family's rule, not its colour count
    theApp.m_pSharedList->entries[0].inkSlots = 8;
    theApp.m_pSharedList->entries[0].inkColors = 4;
    // The second argument may be null when the caller does not need to know about a change.
    ASSERT_TRUE(theApp.ClaimSharedEntry(0, nullptr));
    EXPECT_EQ(theApp.m_nInkSlots, 8);
    EXPECT_EQ(theApp.m_nInkColors, 4);
    ASSERT_TRUE(theApp.ClaimSharedEntry(1, nullptr));
    // The list has two entries, so index 2 is the first one past the end. It is refused like -1.
    EXPECT_FALSE(theApp.ClaimSharedEntry(2, nullptr));
    EXPECT_FALSE(theApp.ClaimSharedEntry(-1, nullptr));
    EXPECT_TRUE(theApp.IsModelListedTwice(L"VRQKT-2200", 1));
    EXPECT_FALSE(theApp.IsModelListedTwice(L"VRQKT-4100", 1));
    EXPECT_TRUE(theApp.IsAddInInstalledForEntry(1));
    EXPECT_FALSE(theApp.IsAddInInstalledForEntry(5));
}

// The number must follow the switch directly and be decimal throughout: "/x" between them or "3x"
// gives 0. The switch is case sensitive, may start with a slash or a dash, and may come after
// other arguments. 0 means no handle.
TEST(CommandLine, OnlyRebootWithADecimalHandle) {
    struct Case {
        std::vector<std::string> args;
        int handle;
    } cases[] = {
        {{"/Reboot", "12"}, 12},
        {{"-Reboot", "7"}, 7},
        {{"/Reboot"}, 0},
        {{"/Reboot", "0"}, 0},
        {{"/reboot", "12"}, 0},
        {{"/Reboot", "/x", "5"}, 0},
        {{"file.txt", "/Reboot", "3"}, 3},
        {{"/Reboot", "3x"}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        // A new object for each case, so a handle from an earlier case cannot carry over.
        CMyCommandLine cmd;
        cmd.Parse(c.args);
        EXPECT_EQ(cmd.m_nEventHandle, c.handle) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(Snapshots, PrinterInfoCacheAndUnitStatus) {
    uint8_t image[512];
    // Each byte holds the low byte of its own offset, so a copied value shows where it came from.
    // For example, c[18] is 154 and c[19] is 160, so the copy jumps between them.
    for (int i = 0; i < 512; ++i) image[i] = static_cast<uint8_t>(i & 0xFF);
    theApp.SetPrinterInfoCache(image);
    const uint8_t* c = theApp.m_PrinterInfoCache.bytes;
    EXPECT_EQ(c[0], 128);
    EXPECT_EQ(c[14], 142);
    EXPECT_EQ(c[15], 0);
    EXPECT_EQ(c[16], 152);
    EXPECT_EQ(c[18], 154);
    // The values 160 to 191 and 192 to 223 mark the ends of two runs of 32 bytes that follow each
    // other.
    EXPECT_EQ(c[19], 160);
    EXPECT_EQ(c[50], 191);
    EXPECT_EQ(c[51], 192);
    EXPECT_EQ(c[82], 223);
    EXPECT_EQ(c[85], 10);
    EXPECT_EQ(c[88], 122);
    EXPECT_EQ(c[93], 127);
    EXPECT_EQ(c[94], 0);

    theApp.m_bDemo = 0;
    theApp.m_strCurDevice = L"VRQKT-2200";
    UsbStatusRecord st{};
    st.DEVICE_STATUS = 0x10;
    st.WARNING = 0x04;
    theApp.UpdateUnitStatusZW(image, st);
    uint8_t u[16];
    theApp.GetUnitStatusZW(u);
    // Bytes 4 to 13 are copied from image offsets whose low bytes are 160 to 169. The first byte
    // and the last two come from the status record, not from the image.
    const uint8_t want[16] = {1, 0, 0, 0, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 1, 0};
    EXPECT_EQ(std::memcmp(u, want, 16), 0);
    // With a cleared record the first byte drops to 0 and the last becomes 1, so the last byte
    // reports the absence of a condition.
    st = UsbStatusRecord{};
    theApp.UpdateUnitStatusZW(image, st);
    theApp.GetUnitStatusZW(u);
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[15], 1);
}

class Archives : public ::testing::Test {
protected:
    // Model and serial are set before ResetDataPath, which builds the folder names from them and
    // creates the folders. The files can be written after that, as a stream does not create
    // missing folders.
    void SetUp() override {
        ProvisionKey();
        theApp.m_strCurDevice = L"VRQKT-2200";
        theApp.m_strCurSerial = L"ZS0001";
        root = SandboxDir() /
               ("arch-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is named after the test and emptied first, so archives from an earlier run
        // are not counted.
        fs::remove_all(root);
        theApp.ResetDataPath(W(root));
        fs::path log = root / "LOG" / "VRQKT-2200" / "ZS0001";
        std::ofstream(log / "OV_MAINTE.CSV") << "a,b\n";
        std::ofstream(log / "OV_ERROR.BIN") << "\x01\x02";
        std::ofstream(log / "report.pdf") << "%PDF";
        std::ofstream(log / "UPPER.PDF") << "%PDF";
        std::ofstream(log / "notes.txt") << "x";
    }
    // The directory order is unspecified, so callers check that there is exactly one archive
    // before they use the first element.
    std::vector<fs::path> Zips(const fs::path& dir) {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".zip") out.push_back(e.path());
        return out;
    }
    // Lists an archive with Python's zipfile as an independent reader. testzip prints None when
    // every checksum is right, which is why the expected texts begin with it. The names are
    // sorted, so the order inside the archive does not matter.
    std::string List(const fs::path& zip) {
        fs::path out = root / "list.txt";
        std::string cmd =
            "python3 -c \"import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
            "print(z.testzip()); [print(n) for n in sorted(z.namelist())]\" '" +
            zip.string() + "' > '" + out.string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        return ReadFile(out);
    }
    fs::path root;
};

TEST_F(Archives, CompressLogPacksCsvBinAndLowerPdf) {
    ASSERT_EQ(theApp.CompressLog(), 1);
    auto zips = Zips(root / "LOG" / "VRQKT-2200");
    ASSERT_EQ(zips.size(), 1u);
    // A reverse search limited to position 0 finds the text at the very start or not at all, so
    // this tests the prefix.
    EXPECT_EQ(zips[0].filename().string().rfind("VRQKT-2200-ZS0001-", 0), 0u);
    EXPECT_EQ(List(zips[0]), "None\nZS0001/\nZS0001/OV_ERROR.BIN\nZS0001/OV_MAINTE.CSV\nZS0001/report.pdf\n");
    // A second reader tests the archive and reports a fault through its exit status.
    std::string cmd = "unzip -tq '" + zips[0].string() + "' >/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);

    // Without the serial's log folder there is nothing to pack and the result is 0. The first
    // archive is deleted as well, so any archive found afterwards would come from this second
    // call.
    fs::remove_all(root / "LOG" / "VRQKT-2200" / "ZS0001");
    fs::remove(zips[0]);
    EXPECT_EQ(theApp.CompressLog(), 0);
    EXPECT_TRUE(Zips(root / "LOG" / "VRQKT-2200").empty()) << "no half-written archive is left";
}

TEST_F(Archives, ClickChargeArchiveHoldsLogsAndBothRecords) {
    fs::path target = root / "out";
    fs::create_directories(target);
    std::string job(1024, 'J'), total(64, 'T');
    ASSERT_TRUE(theApp.SaveClickChargeLog(W(target), job.data(), job.size(), total.data(), total.size()));
    auto zips = Zips(target);
    ASSERT_EQ(zips.size(), 1u);
    EXPECT_NE(zips[0].filename().string().find("-ClickCharge-"), std::string::npos);
    // The PDF that CompressLog packs is left out here. No password is stored yet, and Python can
    // test the entries without one.
    EXPECT_EQ(List(zips[0]),
              "None\nZS0001/\nZS0001/CLICKCHARGEJOB.BIN\nZS0001/CLICKCHARGETOTAL.BIN\n"
              "ZS0001/OV_ERROR.BIN\nZS0001/OV_MAINTE.CSV\n");
    EXPECT_GT(theApp.GetSettingInt(L"LastLogTime"), 0);
    EXPECT_FALSE(
        theApp.SaveClickChargeLog(W(root / "missing"), job.data(), job.size(), total.data(), total.size()));

    // a stored password that cannot be opened stops the save instead of dropping the protection
    theApp.SetProtectedString(L"secret", L"ClickChargeLogPassword");
    // The value comes first and the setting's name second in the call above. One changed byte in
    // the middle of the stored data is enough to make it unreadable.
    std::vector<uint8_t> blob;
    ASSERT_TRUE(SubKey("Setting").QueryBinaryValue("ClickChargeLogPassword", blob));
    blob[blob.size() / 2] ^= 0x55;
    SubKey("Setting").SetBinaryValue("ClickChargeLogPassword", blob);
    // The archive of the first save has to go, or the check for an empty folder would find it.
    for (const auto& z : Zips(target)) fs::remove(z);
    EXPECT_FALSE(theApp.SaveClickChargeLog(W(target), job.data(), job.size(), total.data(), total.size()));
    EXPECT_TRUE(Zips(target).empty()) << "no archive without its password";
}

}  // namespace
