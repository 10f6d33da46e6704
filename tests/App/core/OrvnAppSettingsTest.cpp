#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "OrvnAppTestEnv.h"
#include "TestSupport.h"
#include "core/PasswordHash.h"
#include "platform/res/Resources.h"
#include "platform/sys/ProgramEnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedMessageBoxes.h"

using namespace orvn_test;
namespace fs = std::filesystem;

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new Sandbox);

class Settings : public ::testing::Test {
protected:
    void SetUp() override { ProvisionKey(); }
};

TEST_F(Settings, DefaultsAndTypesOfTheBootRead) {
    SubKey("Setting").SetStringValue("TraceLogCnt", L"500");  // wrong type reads as missing
    SubKey("Current").SetDWORDValue("Mode", 2);               // the maintenance view is never restored
    theApp.LoadSettings();
    EXPECT_EQ(theApp.m_nDebug, 0);
    EXPECT_EQ(theApp.m_bIsBackColor, 1);
    EXPECT_EQ(theApp.m_clrBackColor, 0u);
    EXPECT_EQ(theApp.m_clrTransparentColor, 0xFF00FFu);
    EXPECT_EQ(theApp.m_nTraceLogCnt, 1000);
    EXPECT_EQ(theApp.m_nAcceptZK, 0);
    EXPECT_EQ(theApp.m_nViewMode, 1);
    EXPECT_EQ(theApp.m_nFrameShow, 0);
    EXPECT_EQ(std::vector<int>(theApp.m_rcFrame, theApp.m_rcFrame + 4),
              (std::vector<int>{100, 100, 1240, 800}));
    // An empty data path means the user's data folder here.
    EXPECT_EQ(theApp.m_strDataPath, W(SandboxDir() / "data" / "Orvant") + L"/");

    SubKey("Setting").SetStringValue("BackColor", L"1,2,3");
    SubKey("Setting").SetStringValue("DataPath", L"/data/orvant");
    SubKey("Current").SetStringValue("FrameRect", L"5,6,700,800");
    SubKey("Current").SetDWORDValue("Mode", 0);
    theApp.LoadSettings();
    EXPECT_EQ(theApp.m_clrBackColor, 0x030201u);
    EXPECT_EQ(theApp.m_strDataPath, L"/data/orvant/");
    EXPECT_EQ(theApp.m_nViewMode, 0);
    EXPECT_EQ(std::vector<int>(theApp.m_rcFrame, theApp.m_rcFrame + 4), (std::vector<int>{5, 6, 700, 800}));
}

TEST_F(Settings, AccessorsWithAndWithoutTheProgramKey) {
    theApp.SetSettingInt(L"Debug", 7);
    theApp.SetSettingString(L"NotifyMailAddress", L"ops@example.org");
    EXPECT_EQ(theApp.GetSettingInt(L"Debug"), 7);
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailAddress"), L"ops@example.org");
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailAddress"), 0);
    EXPECT_EQ(theApp.GetSettingString(L"Debug"), L"");

    uint8_t table[16];
    for (int i = 0; i < 16; ++i) table[i] = static_cast<uint8_t>(i * 3);
    theApp.SetHeaterTimerSetting(table);
    int size = -1;
    auto back = theApp.GetHeaterTimerSetting(size);
    ASSERT_EQ(size, 16);
    EXPECT_EQ(std::memcmp(back.get(), table, 16), 0);

    // Without the program key (a store the installation never provisioned) readers give their
    // defaults, the boot read its listed ones, and writers write nothing.
    std::string saved = std::getenv("ORVANT_REGISTRY");
    setenv("ORVANT_REGISTRY", (SandboxDir() / "unprovisioned.db").c_str(), 1);
    theApp.SetSettingInt(L"Debug", 9);
    EXPECT_EQ(theApp.GetSettingInt(L"Debug"), 0);
    EXPECT_EQ(theApp.GetSettingColor(L"BackColor", 0x123456), 0x123456u);
    size = -1;
    EXPECT_EQ(theApp.GetHeaterTimerSetting(size), nullptr);
    EXPECT_EQ(size, 0);
    theApp.LoadSettings();
    EXPECT_EQ(theApp.m_bIsBackColor, 1);
    EXPECT_EQ(theApp.m_nTraceLogCnt, 1000);
    CRegKey key;
    EXPECT_FALSE(key.Open(kOrvantKey));
    setenv("ORVANT_REGISTRY", saved.c_str(), 1);
}

TEST_F(Settings, ProtectedStringsRoundTripAndForeignBlobsReadEmpty) {
    theApp.SetProtectedString(L"päss-ワード", L"NotifyMailPass");
    std::vector<uint8_t> blob;
    ASSERT_TRUE(SubKey("Setting").QueryBinaryValue("NotifyMailPass", blob));
    std::string raw(blob.begin(), blob.end());
    EXPECT_EQ(raw.find(std::string("p\0\xe4\0s\0s\0", 8)), std::string::npos) << "stored in the clear";
    EXPECT_EQ(theApp.GetProtectedString(L"NotifyMailPass"), L"päss-ワード");

    blob[blob.size() / 2] ^= 0x55;  // damaged, or made on another machine
    SubKey("Setting").SetBinaryValue("NotifyMailPass", blob);
    EXPECT_EQ(theApp.GetProtectedString(L"NotifyMailPass"), L"");
    EXPECT_EQ(theApp.GetProtectedString(L"Missing"), L"");
}

TEST_F(Settings, SaveCurrentKeepsTheLastNormalRectangle) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_strCurSerial = L"DEMO";
    theApp.m_nFrameShow = 0;
    int rc[4] = {1, 2, 300, 400};
    std::memcpy(theApp.m_rcFrame, rc, sizeof rc);
    theApp.SaveCurrent();
    theApp.m_nFrameShow = 2;
    theApp.m_rcFrame[0] = 99;
    theApp.SaveCurrent();
    std::wstring text;
    ASSERT_TRUE(SubKey("Current").QueryStringValue("FrameRect", text));
    EXPECT_EQ(text, L"1,2,300,400");
    uint32_t show = 0;
    SubKey("Current").QueryDWORDValue("FrameShow", show);
    EXPECT_EQ(show, 2u);
    ASSERT_TRUE(SubKey("Current").QueryStringValue("LastConnSerial", text));
    EXPECT_EQ(text, L"DEMO");
}

TEST(Nickname, CutTo15AndSectionFromModelAndSerial) {
    fs::path dir = SandboxDir() / "ini";
    fs::create_directories(dir);
    theApp.m_strIniFolder = W(dir) + L"/";
    theApp.m_strCurDevice = L"VRQKT-4100";
    theApp.m_strCurSerial = L"AB123";
    std::ofstream(dir / "DeviceInfo.ini") << "[VRQKT-4100 AB123]\r\nName=ABCDEFGHIJKLMNOPQRST\r\n";
    wchar_t name[16];
    EXPECT_EQ(theApp.GetNickname(name), 15);
    EXPECT_STREQ(name, L"ABCDEFGHIJKLMNO");
    EXPECT_TRUE(theApp.SetNickname(L"Line 2"));
    EXPECT_EQ(theApp.GetNickname(name), 6);
    EXPECT_STREQ(name, L"Line 2");
    // A serial number that tries to address another section or file is neutralised.
    theApp.m_strCurSerial = L"../x]";
    EXPECT_TRUE(theApp.SetNickname(L"Evil"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x]"));
    EXPECT_NE(ReadFile(dir / "DeviceInfo.ini").find("[VRQKT-4100 ..%2Fx_]"), std::string::npos);
}

TEST(DataFolders, TrailingSlashAndUnsafeNames) {
    ProvisionKey();
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_strCurSerial = L"S1";
    fs::path root = SandboxDir() / "data";
    for (std::wstring r : {W(root), W(root) + L"/"}) {
        theApp.ResetDataPath(r);
        EXPECT_EQ(theApp.m_strLogFolder, W(root) + L"/LOG/VRQKT-2200/S1/");
        EXPECT_EQ(theApp.m_strModelLogFolder, W(root) + L"/LOG/VRQKT-2200/");
        EXPECT_EQ(theApp.m_strMediaFolder, W(root) + L"/MEDIA/VRQKT-2200/S1/");
        EXPECT_EQ(theApp.GetSettingString(L"DataPath"), W(root) + L"/");
    }
    EXPECT_TRUE(fs::is_directory(root / "LOG" / "VRQKT-2200" / "S1"));
    EXPECT_TRUE(fs::is_directory(root / "MEDIA" / "VRQKT-2200" / "S1"));

    theApp.m_strCurSerial = L"..";
    theApp.ResetDataPath(W(root));
    EXPECT_EQ(theApp.m_strLogFolder, W(root) + L"/LOG/VRQKT-2200/%2E%2E/");

    // A file where a folder must be fails; a folder beside the program is taken instead, or (here the
    // program file "Orvant" stands in its place) the user's data folder, made with its sub-folders.
    std::ofstream(root / "blocker") << "x";
    theApp.ResetDataPath(W(root / "blocker"));
    const fs::path taken = orvn::ToUtf8(theApp.m_strDataPath);
    EXPECT_NE(taken, root / "blocker" / "");
    EXPECT_TRUE(fs::is_directory(taken / "LOG" / "VRQKT-2200" / "%2E%2E")) << taken;
    EXPECT_TRUE(fs::is_directory(taken / "MEDIA" / "VRQKT-2200" / "%2E%2E")) << taken;
    EXPECT_FALSE(theApp.CreateAllDirectory(W(root / "blocker" / "sub")));
    EXPECT_FALSE(theApp.CreateAllDirectory(L""));
    EXPECT_TRUE(theApp.CreateAllDirectory(W(root / "a" / "b" / "c")));
}

// When not one data folder can be made, the box says so once a run, in the language of the pack in use.
TEST(DataFolders, NoFolderAtAllIsToldOnceInThePacksLanguage) {
    ProvisionKey();
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    // the folder beside the program cannot be made where the program file "Orvant" stands
    if (!fs::is_regular_file(bin / "Orvant")) GTEST_SKIP() << "the program is not built beside the test";
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_strCurSerial = L"S1";
    const fs::path blocker = SandboxDir() / "no-folders";
    std::ofstream(blocker) << "x";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", blocker.c_str(), 1);  // the user's data folder cannot be made either
    const std::string root = (blocker / "data").string();
    struct Case {
        const char* pack;  // nullptr: the built-in Japanese
        std::string text;
    };
    const Case cases[] = {
        {nullptr,
         "データ保存フォルダー「" + root +
             "」を作成できません。\n今回の実行では、ログ、トレース、メディアファイルは保存されません。"},
        {"Orvant_ENG.DLL",
         "Can't make the data folder " + root + ".\nLogs, traces and media files of this run are not kept."},
    };
    for (const Case& c : cases) {
        if (c.pack) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack((bin / "DLL" / c.pack).string()));
        }
        theApp.m_bToldNoDataFolder = false;
        CScriptedMessageBoxes boxes;
        theApp.ResetDataPath(W(fs::path(root)));
        theApp.ResetDataPath(W(fs::path(root)));
        ASSERT_EQ(boxes.Shown().size(), 1u) << (c.pack ? c.pack : "built-in");
        EXPECT_EQ(boxes.Shown()[0].text, c.text);
        EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        res::Resources::UnloadLanguagePack();
    }
    if (savedXdg.empty()) {
        ::unsetenv("XDG_DATA_HOME");
    } else {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    theApp.m_bToldNoDataFolder = false;
}

TEST(ServicePassword, OnlyAStoredHashMatches) {
    // PBKDF2-HMAC-SHA256 test vector (RFC 7914, section 11).
    auto dk = orvn::Pbkdf2Sha256("passwd", "salt", 1);
    const uint8_t want[8] = {0x55, 0xac, 0x04, 0x6e, 0x56, 0xe3, 0x08, 0x9f};
    EXPECT_EQ(std::memcmp(dk.data(), want, 8), 0);

    std::string stored = orvn::MakePasswordHash(L"open sesame", "NaCl-1234", 1000);
    theApp.m_strServicePassword = orvn::FromUtf8(stored);
    struct Case {
        const wchar_t* typed;
        bool ok;
    } cases[] = {{L"open sesame", true}, {L"open sesame ", false}, {L"", false}, {L"Open sesame", false}};
    for (const auto& c : cases)
        EXPECT_EQ(theApp.CheckServicePassword(c.typed), c.ok) << orvn::ToUtf8(c.typed);
    for (const wchar_t* bad : {L"", L"open sesame", L"pbkdf2-sha256$0$00$00", L"pbkdf2-sha256$1000$zz$00"}) {
        theApp.m_strServicePassword = bad;
        EXPECT_FALSE(theApp.CheckServicePassword(L"open sesame")) << orvn::ToUtf8(bad);
        EXPECT_FALSE(theApp.CheckServicePassword(L"")) << orvn::ToUtf8(bad);
    }
}

// A second instance's window opens one cascade step down and right of the saved place, one more for
// each further instance; the first keeps the saved place.
TEST(OrvnAppFrame, ASecondInstanceCascadesFromTheSavedPlace) {
    struct Case {
        int others;
        std::vector<int> want;
    };
    for (const Case& c :
         {Case{0, {5, 6, 700, 800}}, Case{1, {31, 32, 726, 826}}, Case{2, {57, 58, 752, 852}}}) {
        int rc[4] = {5, 6, 700, 800};
        COrvnApp::CascadeFrame(rc, c.others);
        EXPECT_EQ(std::vector<int>(rc, rc + 4), c.want) << c.others;
    }
}

// Another process in a write transaction on the store: the settings still read as stored (a read
// never waits for a writer), and a write that cannot wait its turn fails after a short wait with the
// store named, not silently.
TEST_F(Settings, AStoreHeldByAnotherProcessStillReadsAndAFailedWriteIsNamed) {
    theApp.SetSettingInt(L"AcceptZK", 1);
    ASSERT_EQ(theApp.TakeStoreFault(), L"");
    setenv("ORVANT_REGISTRY_WAIT_MS", "300", 1);
    {
        testsupport::StoreLockHolder holder(CRegKey::GetDatabasePath());
        ASSERT_TRUE(holder.Held());
        theApp.LoadSettings();
        EXPECT_EQ(theApp.m_nAcceptZK, 1);
        EXPECT_EQ(theApp.TakeStoreFault(), L"");
        theApp.SetSettingInt(L"Debug", 5);
        EXPECT_EQ(theApp.TakeStoreFault(), W(CRegKey::GetDatabasePath()) + L": locked by another process");
        EXPECT_FALSE(theApp.SaveCurrent());
    }
    unsetenv("ORVANT_REGISTRY_WAIT_MS");
    EXPECT_EQ(theApp.GetSettingInt(L"Debug"), 0);
    EXPECT_TRUE(theApp.SaveCurrent());
}

// SIGTERM in the moment between a start's opening of the store and its first wait for the lock: that
// wait, which begins after the end, gives up at once as well, since the start is over. In a child
// process: the end cannot be taken back.
TEST_F(Settings, AnEndRaisedWhileStartingCutsAWaitThatBeginsAfterIt) {
    theApp.SetSettingInt(L"AcceptZK", 1);
    ASSERT_EQ(theApp.TakeStoreFault(), L"");
    testsupport::StoreLockHolder holder(CRegKey::GetDatabasePath());
    ASSERT_TRUE(holder.Held());
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            setenv("ORVANT_REGISTRY_WAIT_MS", "20000", 1);
            SetProgramStarting(true);
            SignalProgramEnd();
            const auto t0 = std::chrono::steady_clock::now();
            theApp.SetSettingInt(L"Debug", 5);
            const bool told = !theApp.TakeStoreFault().empty();
            // a wait that ran out would have taken the 20 s
            const bool cut = std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10);
            _exit(told && cut ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
