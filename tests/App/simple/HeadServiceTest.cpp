// The ZW head service windows against a simulated ZW printer served in this process (the real
// Tintlink and ktxusb carry the requests; the bytes are read at the simulator), and the head
// information windows of XQ and ZW filled from a head record. Screenshots go to the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimWorld.h"
#include "TextFit.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelect.h"
#include "dialogs/DlgHeadInfoXQ.h"
#include "dialogs/DlgHeadInfoZW.h"
#include "dialogs/DlgService.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"

namespace {

namespace fs = std::filesystem;

// The serial is the key for everything on the simulator side: its control commands, its byte log
// and its entry in the device list.
constexpr const char* kZW = "ZW000031";
// Without this bit the service windows hide the buttons for removing all ink and for charging the
// filter; the button test below opens them both ways.
constexpr uint32_t kFullService = 0x40000000u;

constexpr testsupport::SimPrinter kPrinters[] = {{kZW, "ZW", "VRQKT-2200"}};

using SimEnvironment = testsupport::SimWorld;
using testsupport::Be16;

// Registered while globals are initialised, so it is in place before the tests run. GoogleTest
// takes ownership of the environment, so it must not be deleted here.
const ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new SimEnvironment("headsvc", kPrinters));

// A control missing from the window counts as not visible, so a false result does not prove that
// the control exists.
bool Visible(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowVisible();
}
bool Enabled(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowEnabled();
}
void Shot(CWnd& dlg, const std::string& name) { testsupport::SaveShot(dlg, name); }
// A window on screen, as DoModal shows it, without the modal loop.
bool Open(CDialog& dlg) {
    if (!dlg.Create()) return false;
    dlg.ShowWindow(SW_SHOW);
    return true;
}

using Request = std::pair<int, int>;  // maintenance code, parameter

// Selects the simulated ZW printer as the current device for each test. The application object,
// the simulator and the colour-choice hook are shared by the whole process, so SetUp writes the
// values the tests rely on instead of expecting defaults.
class HeadService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        Sim({"status", "auto"});
        Sim({"timing", "0", "0"});
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(kZW);
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        theApp.m_nInkColors = 7;
        // Saved before it is overwritten, because tests put their own capability values into the
        // shared application object and TearDown has to bring this one back.
        m_dwCapability = theApp.m_dwCapability;
        // The low part is a level: with 4 the ZW head information window shows its lock marks,
        // with 3 it hides them.
        theApp.m_dwCapability = kFullService | 4;
        // The log keeps growing while the server runs; clearing it here keeps the traffic of
        // earlier tests out of the counts.
        SimEnvironment::s_server->clearLog(kZW);
        CDlgColorSelect::s_onShown = nullptr;
    }
    void TearDown() override {
        // The hook may hold references to locals of the test that has just ended, so it must be
        // gone before another choice window opens.
        CDlgColorSelect::s_onShown = nullptr;
        theApp.m_dwCapability = m_dwCapability;
        // A test that stops at a failed ASSERT may leave this flag set, and then the questioning
        // commands of the next test would do nothing.
        g_bMessageBoxShowing = 0;
        UiPumpEvents();
    }
    static void Sim(std::vector<std::string> args) { SimEnvironment::s_server->control(kZW, args); }
    // Picks the maintenance requests out of the raw log: writes on pipe 1 whose first big-endian
    // word is 0x9205. The word at byte 4 is the code and the word at byte 6 the parameter, so 00
    // 01 00 00 from byte 4 on gives {1, 0}, a cleaning.
    static std::vector<Request> Maintenance() {
        std::vector<Request> out;
        for (auto& e : SimEnvironment::s_server->byteLog(kZW))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == 0x9205)
                out.emplace_back(Be16(e.bytes, 4), Be16(e.bytes, 6));
        return out;
    }
    // Works like Maintenance() but matches 0x9105 with 0x0200 at byte 4, and keeps the whole
    // request so that a test can look at the later bytes itself.
    static std::vector<std::vector<uint8_t>> SpecialPrints() {
        std::vector<std::vector<uint8_t>> out;
        for (auto& e : SimEnvironment::s_server->byteLog(kZW))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == 0x9105 && Be16(e.bytes, 4) == 0x0200)
                out.push_back(e.bytes);
        return out;
    }
    static std::vector<std::string> Texts(const CScriptedMessageBoxes& boxes) {
        std::vector<std::string> out;
        for (const auto& b : boxes.Shown()) out.push_back(b.text);
        return out;
    }
    uint32_t m_dwCapability = 0;
};

// Each row scripts its answers, clicks one button and compares the questions, in order, with what
// reached the simulator. A cancel at either question must leave the log without a maintenance
// request.
TEST_F(HeadService, CommandsAskTheirQuestionsAndSendTheirRequest) {
    const std::string bottle = "廃インクボトルを確認して下さい。", execute = "実行してもよろしいですか？";
    struct Case {
        int button;
        std::vector<int> answers;
        std::vector<std::string> questions;
        std::vector<Request> sent;
    };
    // The two rows for removing all ink differ in the first answer: a cancel at the bottle
    // question must also suppress the execute question, while two OKs send code 44.
    const Case cases[] = {
        {IDC_SVC_CLEANING, {IDOK, IDOK}, {bottle, execute}, {{1, 0}}},
        {IDC_SVC_HEAD_WASH, {IDOK, IDOK}, {bottle, execute}, {{2, 0}}},
        {IDC_SVC_INK_FILL, {IDOK, IDCANCEL}, {bottle, execute}, {}},
        {IDC_SVC_REMOVE_ALL_INK, {IDCANCEL}, {bottle}, {}},
        {IDC_SVC_REMOVE_ALL_INK, {IDOK, IDOK}, {bottle, execute}, {{44, 0}}},
        {IDC_SVC_FILL_CAP, {}, {}, {{3, 0}}},
        {IDC_SVC_HEAD_CHECK, {}, {}, {{5, 0}}},
        {IDC_SVC_HEAD_HEIGHT, {}, {}, {{70, 0}}},
        {IDC_SVC_FILTER_CHARGE, {}, {}, {{45, 0}}},
    };
    CDlgServiceMainte dlg;
    ASSERT_TRUE(Open(dlg));
    for (const Case& c : cases) {
        // Cleared for each row, since the comparison below covers the whole log and would
        // otherwise include the requests of the rows before.
        SimEnvironment::s_server->clearLog(kZW);
        CScriptedMessageBoxes boxes;
        for (int a : c.answers) boxes.Answer(a);
        uitest::Click(dlg.GetDlgItemHwnd(c.button));
        EXPECT_EQ(Texts(boxes), c.questions) << c.button;
        EXPECT_EQ(Maintenance(), c.sent) << c.button;
    }
    Shot(dlg, "head_service_mainte_zw");
    dlg.DestroyWindow();
}

// The choice window and the request number the heads differently, so the mask has to be
// translated. Lc and C are 0x12 in the choice and arrive as 0x05; Gy and K are 0x41 and arrive as
// 0x50. The three accepted rows together use each of the seven choice bits once and fill 0x7F in
// the request.
TEST_F(HeadService, IndividualOperationsChooseHeadsFirst) {
    struct Case {
        int button;
        int selectMask;  // head-choice order; -1 cancels the choice
        size_t questions;
        std::vector<Request> sent;
    };
    // Choice bits: K 0x01, C 0x02, M 0x04, Y 0x08, Lc 0x10, Lm 0x20, Gy 0x40.
    const Case cases[] = {
        {IDC_SVC_INK_FILL_IND, 0x10 | 0x02, 2, {{43, 0x05}}},
        {IDC_SVC_CHARGE_IND, 0x40 | 0x01, 2, {{41, 0x50}}},
        {IDC_SVC_REMOVE_INK_IND, 0x20 | 0x08 | 0x04, 1, {{42, 0x2A}}},
        {IDC_SVC_REMOVE_INK_IND, -1, 0, {}},
    };
    CDlgServiceMainte dlg;
    ASSERT_TRUE(Open(dlg));
    for (const Case& c : cases) {
        SimEnvironment::s_server->clearLog(kZW);
        std::string caption;
        // Runs when the choice window is shown and answers it in place of a user; the click below
        // could not return while that window stayed open. The mask has to be set before EndDialog,
        // because the command reads it once the window has closed.
        CDlgColorSelect::s_onShown = [&](CDlgColorSelect& select) {
            caption = select.GetWindowText();
            select.m_nSelectMask = c.selectMask;
            select.EndDialog(c.selectMask < 0 ? IDCANCEL : IDOK);
        };
        CScriptedMessageBoxes boxes;
        // Two OKs are queued for every row, even where fewer questions are expected, so the number
        // of boxes shown depends on the command and not on the script.
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
        uitest::Click(dlg.GetDlgItemHwnd(c.button));
        EXPECT_EQ(caption, "ヘッド/チューブ選択") << c.button;
        EXPECT_EQ(boxes.Shown().size(), c.questions) << c.button;
        // Removing ink from chosen heads asks about the waste bottle alone; the fill and charge
        // rows expect a second question.
        if (c.questions == 1) {
            EXPECT_EQ(boxes.Shown()[0].text, "廃インクボトルを確認して下さい。");
        }
        EXPECT_EQ(Maintenance(), c.sent) << c.button;
    }
}

// The nozzle check travels as a special print, not as a maintenance request, and starts without
// asking anything. The test therefore also checks that the maintenance list stays empty.
TEST_F(HeadService, NozzleCheckSendsSpecialPrintHundred) {
    CDlgServiceMainte dlg;
    ASSERT_TRUE(Open(dlg));
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_SVC_NOZZLE_CHECK));
    const auto sent = SpecialPrints();
    // Must stop the test on a mismatch, because the lines below index the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 8), 100);
    EXPECT_EQ(sent[0].at(10), 0);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(Maintenance().empty());
    dlg.DestroyWindow();
}

// The number at the end of an error text is the code of the failed request: 70 for the head
// height, 100 for the nozzle check. The second half sets the box flag by hand and expects silence
// even when a request is refused.
TEST_F(HeadService, RefusedRequestShowsTheCodeAndAnOpenBoxSilencesTheCommands) {
    CDlgServiceMainte dlg;
    ASSERT_TRUE(Open(dlg));
    {
        CScriptedMessageBoxes boxes;
        Sim({"refuse", "1000"});
        uitest::Click(dlg.GetDlgItemHwnd(IDC_SVC_HEAD_HEIGHT));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "メンテナンスに失敗しました。\r\n\r\nジョブ番号：70");
        EXPECT_EQ(boxes.Shown()[0].caption, "ヘッドメンテナンス\u3000\u3000\u3000");
        EXPECT_TRUE(boxes.Shown()[0].type & MB_ICONERROR);
        Sim({"refuse", "1000"});
        uitest::Click(dlg.GetDlgItemHwnd(IDC_SVC_NOZZLE_CHECK));
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].text, "特殊印刷に失敗しました。\r\n\r\nジョブ番号：100");
    }
    Sim({"refuse", "0"});
    // Another box is open: the questioning commands do nothing, the others send without a box.
    g_bMessageBoxShowing = 1;
    SimEnvironment::s_server->clearLog(kZW);
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_SVC_CLEANING));
    EXPECT_TRUE(Maintenance().empty());
    Sim({"refuse", "1000"});
    uitest::Click(dlg.GetDlgItemHwnd(IDC_SVC_FILL_CAP));
    const auto sent = Maintenance();  // the library tries a refused request again
    // Retries can log the same request several times, so the test checks that there is one and
    // looks at the first instead of comparing the whole list.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), Request(3, 0));
    EXPECT_TRUE(boxes.Shown().empty());
    g_bMessageBoxShowing = 0;
    Sim({"refuse", "0"});
    dlg.DestroyWindow();
}

// Opens both service windows with and without the full-service bit. The maintenance window keeps
// its guidance buttons hidden either way, while the user window shows them.
TEST_F(HeadService, ButtonsFollowCapabilityComponentAndOwner) {
    for (uint32_t capability : {0u, kFullService}) {
        // Set before the windows are created, as the visibility is checked straight after opening.
        theApp.m_dwCapability = capability | 4;
        CDlgServiceMainte dlg;
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(Visible(dlg, IDC_SVC_REMOVE_ALL_INK), capability != 0);
        EXPECT_EQ(Visible(dlg, IDC_SVC_FILTER_CHARGE), capability != 0);
        EXPECT_FALSE(Visible(dlg, IDC_SVC_REMOVE_ALL_INK_GUIDE));
        EXPECT_FALSE(Visible(dlg, IDC_SVC_FILTER_CHARGE_GUIDE));
        for (int id : {IDC_SVC_INK_FILL_IND_GUIDE, IDC_SVC_NOZZLE_CHECK_GUIDE})
            EXPECT_FALSE(Visible(dlg, id));
        dlg.DestroyWindow();
        CDlgService user;
        ASSERT_TRUE(Open(user));
        EXPECT_EQ(Visible(user, IDC_SVC_REMOVE_ALL_INK), capability != 0);
        EXPECT_TRUE(Visible(user, IDC_SVC_CLEANING_GUIDE));
        if (capability) Shot(user, "head_service_zw");
        user.DestroyWindow();
    }
    // Without the family component the guidance buttons stay but are disabled.
    const int accept = theApp.m_nAcceptZK;
    theApp.m_nAcceptZK = 0;
    CDlgService dlg;
    // The owner disabled the commands before the window opened: they open disabled.
    dlg.EnableCommandButtons(false);
    ASSERT_TRUE(Open(dlg));
    EXPECT_TRUE(Visible(dlg, IDC_SVC_CLEANING_GUIDE));
    EXPECT_FALSE(Enabled(dlg, IDC_SVC_CLEANING_GUIDE));
    EXPECT_FALSE(Enabled(dlg, IDC_SVC_CLEANING));
    // Enabling the commands must not bring the guidance button back: that one depends on the
    // component, not on the owner.
    dlg.EnableCommandButtons(true);
    EXPECT_TRUE(Enabled(dlg, IDC_SVC_CLEANING));
    EXPECT_FALSE(Enabled(dlg, IDC_SVC_CLEANING_GUIDE));
    dlg.DestroyWindow();
    // The fixture saves the capability but not this value, so the test puts it back itself.
    theApp.m_nAcceptZK = accept;
}

// ---- head information ----

constexpr int kEntry = 84;
// Byte offset of a head's block: 4 bytes come before the first one, so position 0 starts at 4 and
// position 7 at 4 + 84 * 7 = 592.
int Block(int position) { return 4 + kEntry * position; }

// One head block with values that show every rule of the texts.
void FillHead(CInfoHead& rec, int position, uint16_t type, uint64_t dots, uint16_t locks) {
    const int b = Block(position);
    rec.SetUInt32(b + 20, 125);                         // rank A 12.5
    rec.SetUInt32(b + 24, 3000000000u);                 // rank B beyond a signed int
    // Stored as 0xFFF1; the reader has to take the word as signed, or the text would not come out
    // as -1.5.
    rec.SetUInt16(b + 28, static_cast<uint16_t>(-15));  // offset A -1.5
    rec.SetUInt16(b + 32, 7);                           // offset B 0.7
    // The dot count is spread over three 16-bit words, highest first. 508 * 5000000 = 2540000000
    // becomes 0, 0x9765 and 0x5300.
    rec.SetUInt16(b + 36, static_cast<uint16_t>(dots >> 32));
    rec.SetUInt16(b + 38, static_cast<uint16_t>(dots >> 16));
    rec.SetUInt16(b + 40, static_cast<uint16_t>(dots));
    rec.SetUInt16(b + 44, 12);
    // Ten nozzle words holding 0, 50 and so on up to 450. The last one lies at b + 78, directly
    // below the type word.
    for (int k = 0; k < 10; ++k) rec.SetUInt16(b + 60 + 2 * k, static_cast<uint16_t>(k * 50));
    rec.SetUInt16(b + 80, type);
    // One bit per lock entry, lowest bit first. This word ends at b + 83, the last byte of the
    // 84-byte block.
    rec.SetUInt16(b + 82, locks);
}

class HeadInfo : public HeadService {};

TEST_F(HeadInfo, ValueTexts) {
    struct Case {
        int64_t tenths;
        std::string text;
    };
    for (const Case& c :
         {Case{125, "12.5"}, Case{-15, "-1.5"}, Case{0, "0.0"}, Case{3000000000LL, "300000000.0"}})
        EXPECT_EQ(CDlgHeadInfo::TenthsText(c.tenths), c.text);
    EXPECT_EQ(CDlgHeadInfo::DotsText(0, 0, 1000), "0 [Mdot]");
    // 508000000 counts make one Mdot and the result is cut, not rounded: one count less still
    // reads 0, and 508 * 3000000 reads 3.
    const uint64_t below = 508000000ull - 1, three = 508ull * 3000000;
    EXPECT_EQ(CDlgHeadInfo::DotsText(below >> 32, (below >> 16) & 0xFFFF, below & 0xFFFF), "0 [Mdot]");
    EXPECT_EQ(CDlgHeadInfo::DotsText(three >> 32, (three >> 16) & 0xFFFF, three & 0xFFFF), "3 [Mdot]");
    EXPECT_EQ(CDlgHeadInfo::HeadTypeText(0), "A");
    // Types 0 to 25 map to the letters A to Z; 26 is the first value past the range and shows a
    // question mark.
    EXPECT_EQ(CDlgHeadInfo::HeadTypeText(25), "Z");
    EXPECT_EQ(CDlgHeadInfo::HeadTypeText(26), "?");
}

// The columns run against the record: block 7 fills the first column and block 0 the last. Both
// ink counts use the same blocks, but the head names change, for example from Lg to Y8.
TEST_F(HeadInfo, XQShowsEachHeadInItsColumn) {
    for (int inks : {8, 4}) {
        theApp.m_nInkColors = inks;
        CDlgHeadInfoXQ dlg;
        ASSERT_TRUE(Open(dlg));
        // Before the page read the record: empty values.
        EXPECT_EQ(dlg.GetDlgItemText(CDlgHeadInfoXQ::HeadInfoRowTableXQ[0].nDots), "");
        EXPECT_EQ(dlg.GetDlgItemText(11117), inks == 4 ? "Y8" : "Lg");
        EXPECT_EQ(dlg.GetDlgItemText(11110), inks == 4 ? "Y1" : "Y");
        FillHead(dlg.m_HeadInfo, 7, 2, 508ull * 5000000, 0);  // Lg, the first column
        FillHead(dlg.m_HeadInfo, 0, 30, 100, 0);              // Y, the last column
        // The flag tells the window that its record holds real data; ShowHeadData then turns the
        // record into texts.
        dlg.m_bHasData = 1;
        dlg.ShowHeadData();
        const auto& lg = CDlgHeadInfoXQ::HeadInfoRowTableXQ[0];
        const auto& y = CDlgHeadInfoXQ::HeadInfoRowTableXQ[7];
        EXPECT_EQ(dlg.GetDlgItemText(lg.nType), "C");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nDots), "5 [Mdot]");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nRankA), "12.5");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nRankB), "300000000.0");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nOffsetA), "-1.5");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nOffsetB), "0.7");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nJams), "12");
        EXPECT_EQ(dlg.GetDlgItemText(lg.nNozzle + 9), "450");
        // Type 30 is past the letter Z, and the 100 counts of this head are far below one Mdot,
        // hence the 0 below.
        EXPECT_EQ(dlg.GetDlgItemText(y.nType), "?");
        EXPECT_EQ(dlg.GetDlgItemText(y.nDots), "0 [Mdot]");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgHeadInfoXQ::HeadInfoRowTableXQ[1].nType), "A");  // M, all zero
        if (inks == 8) Shot(dlg, "head_info_xq");
        dlg.DestroyWindow();
        // Closed: the data stay for the next opening, and filling changes nothing.
        dlg.ShowHeadData();
        // Nothing calls ShowHeadData after this opening, so the window must fill itself from the
        // record and flag it kept.
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.GetDlgItemText(lg.nDots), "5 [Mdot]");
        dlg.DestroyWindow();
    }
}

TEST_F(HeadInfo, ZWLockMarksAndHiddenColumns) {
    const auto& lc = CDlgHeadInfoZW::HeadInfoRowTableZW[0];
    const auto& gy = CDlgHeadInfoZW::HeadInfoRowTableZW[6];
    struct Case {
        uint32_t level;
        int inks;
    };
    // Level 4 with seven inks shows everything checked here, level 3 takes away the lock controls,
    // and six inks take away the Gy column.
    for (const Case& c : {Case{4, 7}, Case{3, 7}, Case{4, 6}}) {
        theApp.m_dwCapability = c.level;
        theApp.m_nInkColors = c.inks;
        CDlgHeadInfoZW dlg;
        // Filled before the window opens while the data flag is still 0, so the checks after
        // opening prove that the record is ignored until the flag is set. 0x0201 has bits 0 and 9
        // set, which belong to the marks at nLockMark and nLockMark + 9.
        FillHead(dlg.m_HeadInfo, 0, 1, 0, 0x0201);  // entries 01 and 10 locked
        dlg.m_bHasData = 0;
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.GetDlgItemText(lc.nLockMark + 1), "*");  // the template's mark, no data yet
        EXPECT_EQ(dlg.GetDlgItemText(lc.nType), "");
        dlg.m_bHasData = 1;
        dlg.ShowHeadData();
        // These texts are checked at level 3 too: the marks are filled in even when the level
        // keeps them hidden.
        EXPECT_EQ(dlg.GetDlgItemText(lc.nLockMark), "*");
        EXPECT_EQ(dlg.GetDlgItemText(lc.nLockMark + 1), "");
        EXPECT_EQ(dlg.GetDlgItemText(lc.nLockMark + 9), "*");
        EXPECT_EQ(dlg.GetDlgItemText(lc.nType), "B");
        EXPECT_EQ(Visible(dlg, lc.nLockMark), c.level >= 4);
        EXPECT_EQ(Visible(dlg, lc.nLockIcon), c.level >= 4);
        // The Gy controls need seven inks, and the lock icon needs level 4 as well. With level 3
        // and seven inks the colour, serial and nozzle controls show without the icon; with six
        // inks all four are hidden.
        for (UINT id : {gy.nColor, gy.nSerial, gy.nNozzle + 3, gy.nLockIcon})
            EXPECT_EQ(Visible(dlg, static_cast<int>(id)), c.inks == 7 && (id != gy.nLockIcon || c.level >= 4))
                << id;
        EXPECT_TRUE(Visible(dlg, lc.nColor));
        if (c.level == 4 && c.inks == 7) Shot(dlg, "head_info_zw");
        dlg.DestroyWindow();
    }
}

}  // namespace
