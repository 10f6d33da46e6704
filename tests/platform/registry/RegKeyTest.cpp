/*
 * Checks a registry-like store of keys and typed values in one database file, through CRegKey and
 * through the command-line tool. Each test points ORVANT_REGISTRY at a new path in a temporary
 * folder and so begins without a store. Keys below the program key can be made only once that key
 * exists, so tests that need values first call Provision, the tool or the script, and then work on
 * the handle from Setting. Helper processes find the same file through the environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/registry/RegKey.h"
#include "platform/sys/Process.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvreg-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        // Only the path is chosen here; the file appears when a key is first created.
        m_db = m_dir / "registry.db";
        ::setenv("ORVANT_REGISTRY", m_db.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ORVANT_REGISTRY");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // The installation step.
    void Provision() {
        // The same object serves for both subkeys, the second Create replacing the first key it
        // held. A failed ASSERT here ends only this helper, not the test that called it.
        CRegKey program, sub;
        ASSERT_TRUE(program.Create(kOrvantKey));
        ASSERT_TRUE(sub.Create(program, "Setting"));
        ASSERT_TRUE(sub.Create(program, "Current"));
    }
    // Uses EXPECT because ASSERT needs a function returning void. Create opens the subkey if it is
    // already there, and the returned key stays usable after the program key's object is gone.
    CRegKey Setting() {
        CRegKey program, setting;
        EXPECT_TRUE(program.Open(kOrvantKey));
        EXPECT_TRUE(setting.Create(program, "Setting"));
        return setting;
    }
    // Gives the program's exit code, or -1 if it did not start or did not end within 30 seconds.
    // Exit codes are never negative, so the two cannot be confused.
    int Run(const std::filesystem::path& program, const std::vector<std::string>& args) {
        CProcess p;
        if (!p.Start(program, args)) return -1;
        int code = -1;
        return p.Wait(30000, &code) ? code : -1;
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_db;
};

// The parentheses of this call protect the commas of a braced list, which the test macros would
// otherwise take as separate arguments.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> b) { return b; }

}  // namespace

TEST_F(RegistryTest, WithoutTheProgramKeyReadsFindNothingAndWritesDoNothing) {
    CRegKey program, setting;
    EXPECT_FALSE(program.Open(kOrvantKey));
    EXPECT_FALSE(setting.Create(program, "Setting"));  // not below a missing key
    // The key object holds no key after the failed Create, and its calls must fail quietly.
    EXPECT_FALSE(setting.SetDWORDValue("Debug", 1));
    uint32_t v = 0;
    EXPECT_FALSE(setting.QueryDWORDValue("Debug", v));
    EXPECT_FALSE(program.Open(std::string(kOrvantKey) + "\\Setting"));

    // A key elsewhere does not make the program key.
    CRegKey other;
    // This is the parent of the program key. Creating it makes the store file, but the key below
    // must still count as missing.
    ASSERT_TRUE(other.Create("SOFTWARE\\Varnholt"));
    EXPECT_FALSE(program.Open(kOrvantKey));
}

TEST_F(RegistryTest, TypedValuesRoundTripAndKeysAndNamesIgnoreCase) {
    Provision();
    CRegKey s = Setting();
    ASSERT_TRUE(s.SetDWORDValue("TraceLogCnt", 0xFFFFFFFFu));
    ASSERT_TRUE(s.SetStringValue("DataPath", L"D:\\データ\\"));
    const auto table = Bytes({1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_TRUE(s.SetBinaryValue("HeaterTimerSetting", table));

    CRegKey again;
    // Other letter case, a doubled separator and a trailing one must all lead to the same key.
    ASSERT_TRUE(again.Open("software\\VARNHOLT\\orvant\\\\setting\\"));
    uint32_t dw = 0;
    std::wstring text;
    std::vector<uint8_t> bin;
    EXPECT_TRUE(again.QueryDWORDValue("tracelogcnt", dw));
    EXPECT_EQ(dw, 0xFFFFFFFFu);
    EXPECT_TRUE(again.QueryStringValue("DATAPATH", text));
    EXPECT_EQ(text, L"D:\\データ\\");
    EXPECT_TRUE(again.QueryBinaryValue("HeaterTimerSetting", bin));
    EXPECT_EQ(bin, table);

    uint32_t type = 0;
    std::vector<uint8_t> raw;
    ASSERT_TRUE(again.QueryValue("DataPath", type, raw));
    EXPECT_EQ(type, REG_SZ);
    // The text has 7 characters, so with its terminator it takes 16 bytes.
    EXPECT_EQ(raw.size(), (7u + 1) * 2);  // (characters + 1) x 2
    ASSERT_TRUE(again.QueryValue("TraceLogCnt", type, raw));
    EXPECT_EQ(raw, Bytes({0xFF, 0xFF, 0xFF, 0xFF}));

    ASSERT_TRUE(s.SetDWORDValue("TRACELOGCNT", 5));  // same value, other spelling
    // The value written through one object is seen at once through the other, so neither may keep
    // a copy of its own.
    EXPECT_TRUE(again.QueryDWORDValue("TraceLogCnt", dw));
    EXPECT_EQ(dw, 5u);
    // Four writes but three names: the respelled one replaced the value instead of adding a
    // second.
    EXPECT_EQ(again.EnumValueNames().size(), 3u);
}

TEST_F(RegistryTest, AValueOfTheWrongTypeOrLengthReadsAsMissing) {
    Provision();
    CRegKey s = Setting();
    // SetValue stores any bytes under any type, which lets the test plant values that the typed
    // readers have to turn down. BinaryFour has the right length for a number but the wrong type.
    ASSERT_TRUE(s.SetValue("ShortDword", REG_DWORD, Bytes({1, 0, 0})));
    ASSERT_TRUE(s.SetValue("LongDword", REG_DWORD, Bytes({1, 0, 0, 0, 0})));
    ASSERT_TRUE(s.SetValue("BinaryFour", REG_BINARY, Bytes({1, 0, 0, 0})));
    ASSERT_TRUE(s.SetDWORDValue("DwordText", 7));
    ASSERT_TRUE(s.SetStringValue("TextBinary", L"x"));
    // These starting values must survive the failed reads below, so a caller can load its default
    // first and ignore the result.
    uint32_t dw = 99;
    std::wstring text = L"kept";
    std::vector<uint8_t> bin;
    for (const char* name : {"ShortDword", "LongDword", "BinaryFour", "Missing"})
        EXPECT_FALSE(s.QueryDWORDValue(name, dw)) << name;
    EXPECT_EQ(dw, 99u);
    EXPECT_FALSE(s.QueryStringValue("DwordText", text));
    EXPECT_EQ(text, L"kept");
    EXPECT_FALSE(s.QueryBinaryValue("TextBinary", bin));

    // A text stored without its terminator, or with bytes after it, reads up to the first zero.
    ASSERT_TRUE(s.SetValue("Unterminated", REG_SZ, Bytes({'A', 0, 'B', 0})));
    // Only the A before the zero unit counts; the Z after it is dropped.
    ASSERT_TRUE(s.SetValue("Trailing", REG_SZ, Bytes({'A', 0, 0, 0, 'Z', 0})));
    EXPECT_TRUE(s.QueryStringValue("Unterminated", text));
    EXPECT_EQ(text, L"AB");
    EXPECT_TRUE(s.QueryStringValue("Trailing", text));
    EXPECT_EQ(text, L"A");
}

TEST_F(RegistryTest, DeletedValuesAndSubkeysAreListedAsTheyAre) {
    Provision();
    CRegKey s = Setting();
    ASSERT_TRUE(s.SetDWORDValue("A", 1));
    EXPECT_TRUE(s.DeleteValue("a"));
    // Deleting the same name again reports failure, unlike the INI calls, where removing what is
    // absent succeeds.
    EXPECT_FALSE(s.DeleteValue("a"));
    uint32_t v;
    EXPECT_FALSE(s.QueryDWORDValue("A", v));
    CRegKey program;
    ASSERT_TRUE(program.Open(kOrvantKey));
    // Provision made Setting before Current, so the expected order is alphabetical and not that of
    // creation. Setting stays listed although its only value is gone.
    EXPECT_EQ(program.EnumSubKeyNames(), (std::vector<std::string>{"Current", "Setting"}));
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    Provision();
    constexpr int kCount = 150;
    CProcess a, b;
    ASSERT_TRUE(a.Start(REGISTRY_TEST_HELPER, {"write", "A", std::to_string(kCount)}));
    ASSERT_TRUE(b.Start(REGISTRY_TEST_HELPER, {"write", "B", std::to_string(kCount)}));
    // Meanwhile this instance writes too.
    CRegKey s = Setting();
    // This process is the third writer on the same key. Each uses its own prefix, so no value is
    // overwritten and all 450 must be there at the end.
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(s.SetDWORDValue("C" + std::to_string(i), static_cast<uint32_t>(i)));
    int codeA = -1, codeB = -1;
    ASSERT_TRUE(a.Wait(60000, &codeA));
    ASSERT_TRUE(b.Wait(60000, &codeB));
    EXPECT_EQ(codeA, 0);
    EXPECT_EQ(codeB, 0);
    for (const char* prefix : {"A", "B", "C"}) {
        for (int i = 0; i < kCount; ++i) {
            uint32_t v = 0;
            ASSERT_TRUE(s.QueryDWORDValue(prefix + std::to_string(i), v)) << prefix << i;
            EXPECT_EQ(v, static_cast<uint32_t>(i));
        }
    }
    std::wstring last;
    EXPECT_TRUE(s.QueryStringValue("LastWriter", last));
    // This process never writes LastWriter. Which helper wrote it last is a matter of timing, so
    // either name is right, but it must be a whole one.
    EXPECT_TRUE(last == L"A" || last == L"B");
}

TEST_F(RegistryTest, ABrokenStoreFailsEveryCallAndIsLeftAsItWas) {
    // A non-empty file without a database header, so it cannot be mistaken for a new store.
    const std::string junk(4096, 'x');
    std::ofstream(m_db, std::ios::binary) << junk;
    CRegKey program;
    EXPECT_FALSE(program.Open(kOrvantKey));
    // Create must fail as well, since making a new store here would overwrite the file.
    EXPECT_FALSE(program.Create(kOrvantKey));
    EXPECT_FALSE(CRegKey::GetLastErrorText().empty());
    std::ifstream in(m_db, std::ios::binary);
    std::stringstream now;
    now << in.rdbuf();
    EXPECT_EQ(now.str(), junk);
}

TEST_F(RegistryTest, ThePlaceComesFromTheEnvironmentElseTheConfigFolder) {
    EXPECT_EQ(CRegKey::GetDatabasePath(), m_db);
    ::unsetenv("ORVANT_REGISTRY");
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. After that the pointer
    // is only compared with null.
    const std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_CONFIG_HOME", (m_dir / "cfg").c_str(), 1);
    EXPECT_EQ(CRegKey::GetDatabasePath(), m_dir / "cfg" / "Orvant" / "registry.db");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(CRegKey::GetDatabasePath().filename(), "registry.db");
    // Two levels above the file lies the configuration folder, which must not be the relative one.
    EXPECT_NE(CRegKey::GetDatabasePath().parent_path().parent_path().filename(), "relative");
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(RegistryTest, TheToolProvisionsOnceAndKeepsWhatIsThere) {
    // The tool exits with 1 when a request cannot be carried out and with 2 for an unknown
    // command.
    EXPECT_EQ(Run(REGTOOL, {"set", "Setting", "Debug", "dword", "1"}), 1);  // no program key yet
    EXPECT_EQ(Run(REGTOOL, {"provision"}), 0);
    EXPECT_EQ(Run(REGTOOL, {"set", "Setting", "Debug", "dword", "1"}), 0);
    EXPECT_EQ(Run(REGTOOL, {"set", "Current", "LastConnDevice", "string", "VRQKT-4100"}), 0);
    EXPECT_EQ(Run(REGTOOL, {"set", "Setting", "HeaterTimerSetting", "binary", "00010203"}), 0);
    // Provisioning again must keep the values just set, and the two bad requests after it must not
    // change them either; Debug is still expected to be 1 below.
    EXPECT_EQ(Run(REGTOOL, {"provision"}), 0);
    EXPECT_EQ(Run(REGTOOL, {"set", "Setting", "Debug", "dword", "one"}), 1);
    EXPECT_EQ(Run(REGTOOL, {"set", "Setting", "X", "binary", "0g"}), 1);
    EXPECT_EQ(Run(REGTOOL, {"bogus"}), 2);

    CRegKey s = Setting();
    uint32_t dw = 0;
    std::wstring text;
    std::vector<uint8_t> bin;
    EXPECT_TRUE(s.QueryDWORDValue("Debug", dw));
    EXPECT_EQ(dw, 1u);
    EXPECT_TRUE(s.QueryBinaryValue("HeaterTimerSetting", bin));
    // Two hexadecimal digits make one byte, so 00010203 becomes 0, 1, 2, 3.
    EXPECT_EQ(bin, Bytes({0, 1, 2, 3}));
    CRegKey current;
    ASSERT_TRUE(current.Open(std::string(kOrvantKey) + "\\Current"));
    EXPECT_TRUE(current.QueryStringValue("LastConnDevice", text));
    EXPECT_EQ(text, L"VRQKT-4100");
}

TEST_F(RegistryTest, AStoreOpenToOthersIsMadeOwnerOnly) {
    Provision();
    struct stat st {};
    ASSERT_EQ(::stat(m_db.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u) << "a new store is the owner's only";
    ASSERT_EQ(::chmod(m_db.c_str(), 0666), 0);
    // the store is opened again when its place changes
    ::setenv("ORVANT_REGISTRY", (m_dir / "other.db").c_str(), 1);
    CRegKey probe;
    // The result does not matter; the call only makes the process leave the first store, so that
    // the next Open opens it anew and looks at its mode.
    probe.Open(kOrvantKey);
    ::setenv("ORVANT_REGISTRY", m_db.c_str(), 1);
    CRegKey program;
    EXPECT_TRUE(program.Open(kOrvantKey));
    ASSERT_EQ(::stat(m_db.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, SixteenToolsProvisioningANewStoreAtOnceAllSucceed) {
    std::vector<std::unique_ptr<CProcess>> tools;
    // All are started before any is waited for, so they compete to create the same file.
    for (int i = 0; i < 16; ++i) {
        tools.push_back(std::make_unique<CProcess>());
        ASSERT_TRUE(tools.back()->Start(REGTOOL, {"provision"}));
    }
    for (auto& t : tools) {
        int code = -1;
        ASSERT_TRUE(t->Wait(30000, &code));
        EXPECT_EQ(code, 0) << "a start that meets the store being made waits its turn";
    }
    CRegKey program;
    EXPECT_TRUE(program.Open(kOrvantKey));

    // a store that is no database is said to be one, not a store without the program key
    std::ofstream(m_db, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    // These are SQLite's side files. A write-ahead log left behind could supply good pages in
    // place of the junk.
    std::filesystem::remove(m_db.string() + "-wal");
    std::filesystem::remove(m_db.string() + "-shm");
    const auto out = m_dir / "out.txt";
    // Goes through the shell because Run gives only the exit code, and the message on standard
    // error is needed here. The quotes keep paths with blanks whole.
    const std::string cmd =
        std::string("'") + REGTOOL + "' set Setting Debug dword 1 2> '" + out.string() + "'";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("not a database"), std::string::npos) << said;
    EXPECT_EQ(said.find("program key is missing"), std::string::npos) << said;
}

// The README's own recipe: one scripts/provision, then the program starts on the store.
TEST_F(RegistryTest, TheProvisionScriptPreparesAFreshStoreAndKeepsChoices) {
    // The script gets the tool and the store through its environment, so it works on this test's
    // file and not on the user's.
    const std::string run = std::string("ORVANT_REGTOOL='") + REGTOOL + "' ORVANT_REGISTRY='" +
                            m_db.string() + "' '" + PROVISION_SCRIPT + "'";
    ASSERT_EQ(std::system(run.c_str()), 0);
    CRegKey s = Setting();
    uint32_t accept = 0;
    std::wstring version;
    for (const char* family : {"GL", "XR", "XQ3", "ZK"}) {
        SCOPED_TRACE(family);
        EXPECT_TRUE(s.QueryDWORDValue(std::string("Accept") + family, accept));
        EXPECT_EQ(accept, 1u);
        EXPECT_TRUE(s.QueryStringValue(std::string(family) + "Version", version));
    }
    ASSERT_TRUE(s.SetDWORDValue("AcceptGL", 0));  // the user's choice stays
    // The second run must add only what is missing; writing its defaults again would turn the 0
    // back into 1.
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_TRUE(s.QueryDWORDValue("AcceptGL", accept));
    EXPECT_EQ(accept, 0u);
}
