/*
 * Feeds resource scripts to RcCompiler and checks both outcomes: a filled ResPack when the scripts
 * are sound, or a list of "file:line: message" strings when they are not. Apart from the sample
 * script, each test writes its own script into a TestDir. The last test goes through a shell to
 * the command-line tool and judges it by exit status, printed text and the pack file on disk. The
 * sample folder and the tool are found through ORVANT_RES_TEST_DATA and ORVANT_RC_TOOL, which the
 * build has to define.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "TestDir.h"
#include "platform/res/RcCompiler.h"
#include "platform/res/Styles.h"

namespace {

using res::DialogItem;
using res::RcCompiler;
using res::ResPack;

// Puts each message on a line of its own so that a failed assertion shows the whole list; an empty
// list gives an empty string.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += e + "\n";
    return s;
}

TEST(RcCompiler, CompilesTheSampleTemplateStringsAndImages) {
    RcCompiler rc;
    ResPack pack;
    std::vector<std::string> errors;
    ASSERT_TRUE(rc.Compile({std::string(ORVANT_RES_TEST_DATA) + "/sample.rc"}, &pack, &errors))
        << Join(errors);

    // Lookups answer with a pointer that is null for an unknown id, so the ASSERT has to end the
    // test before the next lines dereference it.
    ASSERT_NE(pack.FindString(200), nullptr);
    EXPECT_EQ(*pack.FindString(200), "サンプル");
    EXPECT_EQ(*pack.FindString(201), "印刷に失敗しました。\r\n\r\nジョブ番号：%s%u");

    const res::DialogTemplate* d = pack.FindDialog(100);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "サンプル");
    EXPECT_EQ(d->cx, 200);
    EXPECT_EQ(d->cy, 80);
    EXPECT_TRUE(d->style & WS_CAPTION);
    // Must stay an ASSERT: the loop below uses the item's position as index into expected[], and a
    // seventh item would read past its end.
    ASSERT_EQ(d->items.size(), 6u);
    struct Expect {
        const char* cls;
        int id;
        std::uint32_t mustHave;
    };
    // Listed in the order the items have in the template. mustHave holds only the bits that are
    // required, not the complete style.
    const Expect expected[] = {
        {"Static", -1, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {"Edit", 1001, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {"msctls_updown32", 1003,
         WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {"ComboBox", 1002, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {"Button", 1, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"Button", 2, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
    };
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        const DialogItem& it = d->items[i];
        EXPECT_EQ(it.className, expected[i].cls) << i;
        EXPECT_EQ(it.id, expected[i].id) << i;
        // Masking first lets an item carry further style bits without failing, while a single
        // missing bit still makes the two sides differ.
        EXPECT_EQ(it.style & expected[i].mustHave, expected[i].mustHave) << i;
    }
    EXPECT_EQ(d->items[1].x, 50);
    EXPECT_EQ(d->items[1].cy, 14);

    ASSERT_NE(pack.FindImage(300, "BITMAP"), nullptr);
    ASSERT_NE(pack.FindImage(301, "PNG"), nullptr);
    // Number and type together form the key: 301 exists as a PNG, so asking for it as a BITMAP
    // finds nothing.
    EXPECT_EQ(pack.FindImage(301, "BITMAP"), nullptr);

    // the pack survives its own file format unchanged
    const auto bytes = pack.ToBytes();
    std::string err;
    auto again = ResPack::FromBytes(bytes.data(), bytes.size(), &err);
    ASSERT_NE(again, nullptr) << err;
    // Comparing the second serialisation with the first covers whatever the format stores, without
    // a check per field.
    EXPECT_EQ(again->ToBytes(), bytes);
}

TEST(RcCompiler, StyleExpressionsAddToAndRemoveFromTheDefaults) {
    TestDir dir;
    // Both defines are used as numbers: MORE is 10 + 5, so the dialog gets id 15, and BASE + 1
    // gives the first button id 11.
    const std::string rc = dir.Write("s.rc", R"(
#define BASE 10
#define MORE (BASE + 5)
MORE DIALOGEX 0, 0, 10, 10
STYLE WS_CHILD | 0x4
BEGIN
  PUSHBUTTON "a", BASE + 1, 0, 0, 5, 5, NOT WS_TABSTOP | BS_NOTIFY
  CONTROL "b", 12, "button", BS_AUTOCHECKBOX | NOT WS_VISIBLE, 0, 0, 5, 5
  LTEXT "c", -1, 0, 0, 5, 5, SS_NOTIFY, WS_EX_STATICEDGE
  CONTROL 300, 13, "Static", SS_BITMAP, 0, 0, 5, 5
END
)");
    RcCompiler c;
    ResPack pack;
    std::vector<std::string> errors;
    ASSERT_TRUE(c.Compile({rc}, &pack, &errors)) << Join(errors);
    const res::DialogTemplate* d = pack.FindDialog(15);
    ASSERT_NE(d, nullptr);
    // An exact comparison, unlike the masked ones elsewhere: a STYLE statement sets the whole
    // dialog style and nothing is added to it.
    EXPECT_EQ(d->style, WS_CHILD | 0x4u);
    EXPECT_EQ(d->items[0].id, 11);
    // NOT clears a bit the statement would set by default, and the same expression can still add
    // others, here BS_NOTIFY.
    EXPECT_FALSE(d->items[0].style & WS_TABSTOP);
    EXPECT_TRUE(d->items[0].style & BS_NOTIFY);
    // The script spells the class "button"; the template holds the standard spelling whatever the
    // case in the script.
    EXPECT_EQ(d->items[1].className, "Button");
    EXPECT_FALSE(d->items[1].style & WS_VISIBLE);
    EXPECT_EQ(d->items[2].exStyle, WS_EX_STATICEDGE);
    // A number in place of the title is stored as text with a leading #, here 300 as "#300".
    EXPECT_EQ(d->items[3].text, "#300");
}

TEST(RcCompiler, RejectsBadScriptsWithFileAndLine) {
    struct Case {
        const char* script;
        const char* expected;  // the start of the first error after "<file>:"
    };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n 5 \"b\"\nEND\n", "4: duplicate string id 5"},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\nEND\n1 DIALOGEX 0,0,1,1\nBEGIN\nEND\n", "4: duplicate dialog id 1"},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\n PUSHBUTTON \"a\", 7, 0,0,1,1\n PUSHBUTTON \"b\", 7, 0,0,1,1\nEND\n",
         "4: duplicate control id 7"},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\n CONTROL \"\", 7, \"SysListView32\", 0, 0,0,1,1\nEND\n",
         "3: unknown window class \"SysListView32\""},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\n SLIDER 7, 0,0,1,1\nEND\n", "3: unknown control statement SLIDER"},
        {"1 DIALOGEX 0,0,1,1\nSTYLE WS_NOSUCH\nBEGIN\nEND\n", "2: unknown name WS_NOSUCH"},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\n LTEXT \"a\" 7, 0,0,1,1\nEND\n", "3: expected ','"},
        {"7 PNG \"missing.png\"\n", "1: cannot read image file missing.png"},
        {"STRINGTABLE\nBEGIN\n 5 \"open\nEND\n", "3: unterminated string"},
        {"1 MENU\nBEGIN\nEND\n", "1: unknown resource type MENU"},
        {"#if 1\n", "1: unsupported directive #if"},
        {"STRINGTABLE\nBEGIN\n 70000 \"x\"\nEND\n", "3: id 70000 out of range"},
        {"1 DIALOGEX 0,0,1,1\nBEGIN\n LTEXT \"a\", 7, 0,0,40000,1\nEND\n",
         "3: coordinate 40000 out of range"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        const std::string path = dir.Write("bad.rc", c.script);
        // A new compiler and pack per script, because many of the scripts define dialog 1 and
        // would otherwise collide with each other instead of showing their own error.
        RcCompiler rc;
        ResPack pack;
        std::vector<std::string> errors;
        EXPECT_FALSE(rc.Compile({path}, &pack, &errors)) << c.script;
        ASSERT_FALSE(errors.empty()) << c.script;
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // wording after the expected part is left free.
        EXPECT_EQ(errors.front().rfind(path + ":" + c.expected, 0), 0u) << "got: " << errors.front();
    }
}

TEST(RcCompiler, GoesOnAfterAnErrorAndReportsTheNextOne) {
    TestDir dir;
    const std::string path = dir.Write("two.rc",
                                       "1 DIALOGEX 0,0,1,1\nBEGIN\n BOGUS 1\nEND\n"
                                       "STRINGTABLE\nBEGIN\n 5 \"a\"\n 5 \"b\"\nEND\n");
    RcCompiler rc;
    ResPack pack;
    std::vector<std::string> errors;
    EXPECT_FALSE(rc.Compile({path}, &pack, &errors));
    // Exactly two: recovery must neither swallow the string table after the bad dialog nor add
    // follow-on errors of its own.
    ASSERT_EQ(errors.size(), 2u) << Join(errors);
    EXPECT_NE(errors[0].find(":3: unknown control statement BOGUS"), std::string::npos);
    EXPECT_NE(errors[1].find(":8: duplicate string id 5"), std::string::npos);
}

// Runs the tool through the shell and returns its exit code, or -1 if popen fails or the process
// did not exit normally. Since popen reads only standard output, 2>&1 brings the error messages
// along. Output is appended to *err, so callers clear it between runs.
int RunTool(const std::string& args, std::string* err) {
    const std::string cmd = std::string(ORVANT_RC_TOOL) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) *err += buf;
    // Comes after the output has been read to its end: closing the pipe earlier could stop the
    // tool with SIGPIPE and lose its real exit code.
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binary mode, so that packs can be compared byte for byte. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RcTool, WritesThePackOrLeavesTheOldOneOnError) {
    TestDir dir;
    const std::string good = dir.Write("good.rc", "STRINGTABLE\nBEGIN\n 5 \"five\"\nEND\n");
    const std::string bad = dir.Write("bad.rc", "STRINGTABLE\nBEGIN\n 5 five\nEND\n");
    const std::string out = dir.Path("out.pack");
    std::string msg;
    ASSERT_EQ(RunTool("--language en --pack " + out + " " + good, &msg), 0) << msg;
    const std::string before = ReadFile(out);
    std::string err;
    auto pack = ResPack::FromFile(out, &err);
    ASSERT_NE(pack, nullptr) << err;
    EXPECT_EQ(pack->Language(), "en");
    EXPECT_EQ(*pack->FindString(5), "five");

    msg.clear();
    // Exit status 1 stands for an error in a script, 2 further down for a wrong command line.
    EXPECT_EQ(RunTool("--language en --pack " + out + " " + bad, &msg), 1);
    EXPECT_NE(msg.find(bad + ":3: expected a string"), std::string::npos) << msg;
    // The failed run named the same output file, so the pack from the good run has to be there
    // still, unchanged to the byte.
    EXPECT_EQ(ReadFile(out), before);

    msg.clear();
    EXPECT_EQ(RunTool("--language en " + good, &msg), 2) << "no output named";
}

}  // namespace
