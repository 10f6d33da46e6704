// The simple panels of every family against simulated printers served in this process: the real
// Tintlink and ktxusb talk to them, and the tests read what the printers received from their byte
// logs and what the panel shows from its controls. Screenshots of each panel go to the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SimWorld.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgAdjValGLN.h"
#include "dialogs/DlgAdjValXQ.h"
#include "dialogs/DlgColorSelect.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoMediaAdjXQ.h"
#include "res/named_ids.h"
#include "view/PanelSimple2XQ.h"
#include "view/PanelSimpleGLN.h"
#include "view/PanelSimpleXQ.h"
#include "view/PanelSimpleZW.h"

namespace {

namespace fs = std::filesystem;

using Printer = testsupport::SimPrinter;
// The first string of an entry is the serial that the tests pass to UsePrinter.
constexpr Printer kPrinters[] = {
    {"GLN00011", "GLN", "VRQKT-1600"},    {"XQ000011", "XQ", "VRQKT-4100"},
    {"XQ200011", "XQ2", "VRQKT-4100-2x"}, {"ZW000011", "ZW", "VRQKT-2200"},
    {"XQ300011", "XQ3", "VRQKT-4100-2x"},
};

using testsupport::Be16;
using testsupport::Be32;
using SimEnvironment = testsupport::SimWorld;

// Registered during static initialisation, because GoogleTest wants its environments before
// RUN_ALL_TESTS. GoogleTest takes ownership of the object and deletes it, so nothing here may.
// kPrinters is constexpr and therefore already initialised at this point.
const ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new SimEnvironment("simple", kPrinters));

// Holds one panel at a time as a child of a host dialog. A test picks a printer with UsePrinter,
// opens the panel with Show, drives its controls by ID and then reads the requests the simulated
// printer logged.
class SimplePanels : public testsupport::SimTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        ResetWorld(0);
        ASSERT_TRUE(m_host.Create(15922, nullptr));
    }
    // The panel goes before the host because it is the host's child, and its window is destroyed
    // before its C++ object is freed. The last pump lets events still queued for either run out
    // inside this test.
    void TearDown() override {
        if (m_panel) {
            m_panel->DestroyWindow();
            m_panel.reset();
        }
        m_host.DestroyWindow();
        UiPumpEvents();
    }

    // Ownership moves to m_panel, so the returned pointer is valid until m_panel is reset or
    // replaced. A test that shows several panels destroys the current window first. Creation is
    // checked with EXPECT because the fatal ASSERT form cannot be used in a function that returns
    // a value.
    template <class Panel>
    Panel* Show(UINT nTemplate) {
        auto p = std::make_unique<Panel>(nTemplate);
        Panel* raw = p.get();
        m_panel = std::move(p);
        EXPECT_TRUE(raw->Create(nTemplate, &m_host));
        raw->ShowWindow(SW_SHOW);
        UiPumpEvents();
        // Opening a panel already makes it read from the printer. Clearing the log afterwards
        // leaves Requests with what the test's own actions sent.
        SimEnvironment::s_server->clearLog(m_serial);
        return raw;
    }
    void Click(int nID) { uitest::Click(m_panel->GetDlgItemHwnd(nID)); }
    void Select(int nID, int nIndex) { uitest::SelectItem(m_panel->GetDlgItemHwnd(nID), nIndex); }
    void Shot(const std::string& name) { testsupport::SaveShot(*m_panel, name); }

    CDialog m_host;
    std::unique_ptr<CPanelSimple> m_panel;
};

// The printer counts ninths of a degree Celsius, with zero at freezing point: 612 / 9 = 68 °C, and
// 612 / 5 + 32 = 154.4, shown as 154 °F. The value 614 shows that Fahrenheit is not derived from
// the rounded Celsius figure: 614 / 5 + 32 = 154.8 gives 155, while 68 °C would give 154.
TEST(SimpleRules, TemperaturesBothWays) {
    struct Case {
        int printer;
        bool celsius;
        int shown;
    };
    for (const Case& c : {Case{612, false, 154}, Case{614, false, 155}, Case{612, true, 68},
                          Case{614, true, 68}, Case{360, true, 40}})
        EXPECT_EQ(simple::ToDisplayTemperature(c.printer, c.celsius), c.shown) << c.printer;
    CPanelSimpleXQ panel(11452);
    CUsbIf usb;
    usb.m_nTempUnit = 0;
    // Unit 0 is Fahrenheit: (50 - 32) * 5 = 90. A value below freezing, such as 20, would come out
    // as -60 and is held at 0.
    for (auto [shown, printer] : {std::pair{50, 90}, std::pair{32, 0}, std::pair{20, 0}})
        EXPECT_EQ(panel.ToPrinterTemperature(usb, shown), printer) << shown;
    // Unit 1 is Celsius, so 40 * 9 = 360.
    usb.m_nTempUnit = 1;
    EXPECT_EQ(panel.ToPrinterTemperature(usb, 40), 360);
}

TEST(SimpleRules, CapCleaningNoticeOfTheGLNRecord) {
    UiEnsureApplication();
    struct Case {
        uint32_t seconds;
        const char* text;
        uint32_t back;
    };
    // Whole days are counted, rounding down: 86399 seconds is one short of a day and already asks
    // for the cleaning, 86400 is one day and 259200 is three. The colours are COLORREF values with
    // red in the low byte, so 0x4763FF is a red and 0x90EE90 a light green.
    for (const Case& c : {Case{86399, "実施して下さい", 0x4763FF}, Case{86400, "1日後", 0x90EE90},
                          Case{259200, "3日後", 0x90EE90}, Case{0, "実施して下さい", 0x4763FF}}) {
        const auto n = simple::CapCleaningNoticeGLN(c.seconds);
        EXPECT_EQ(n.text, c.text) << c.seconds;
        EXPECT_EQ(n.clrBack, c.back) << c.seconds;
    }
}

TEST_F(SimplePanels, GLNFeedAdjustmentPrint) {
    UsePrinter("GLN00011");
    Show<CPanelSimpleGLN>(11403);
    Click(10500);
    // The indices used on a request below are byte offsets, and Be16 and Be32 read its fields in
    // big-endian order.
    const auto sent = Requests(0x9105);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 8), 20);  // print kind
    const uint8_t level =
        static_cast<uint8_t>(theApp.m_dwCapability & 0x40000000u ? 2 : 2);  // "中" either way
    EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 14, sent[0].begin() + 18),
              (std::vector<uint8_t>{0x3F, 0x01, 0x00, level}));
    EXPECT_EQ(Be32(sent[0], 18), 0x100u);
    Shot("simple_gln");
}

TEST_F(SimplePanels, XQCleaningOfTheChosenHeadsAfterTheWasteBottleQuestion) {
    UsePrinter("XQ000011");
    Show<CPanelSimpleXQ>(11452);
    // The same head choice is made in both rounds, so the answer to the waste bottle question
    // alone decides whether a cleaning is sent.
    for (int answer : {IDOK, IDCANCEL}) {
        // Without this the request of the IDOK round would still be in the log and the IDCANCEL
        // round could not find it empty.
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        // The handler has to be in place before the click, because the click runs the modal dialog
        // and does not return until that dialog is closed.
        InNextDialog([](CWnd& dlg) {
            for (int id : {11153, 11154, 11156, 11157, 11158, 11159})  // all but K and Y
                uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
        Click(11415);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "廃インクボトルを確認して下さい。");
        const auto sent = Requests(0x9205);
        if (answer == IDCANCEL) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        // Bits 0 and 4 stand for the two heads left ticked.
        EXPECT_EQ(Be16(sent[0], 6), 0x0011);
    }
    Shot("simple_xq");
}

// The same choice made by an assistive tool: the boxes are named by their colour and toggled through
// the accessibility action, and the cleaning sent is the one ticked.
TEST_F(SimplePanels, XQHeadChoiceByAnAssistiveToolSendsWhatIsTicked) {
    UsePrinter("XQ000011");
    Show<CPanelSimpleXQ>(11452);
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    // Filled while the dialog is open and compared after the click, since the controls no longer
    // exist once the dialog has closed.
    std::vector<std::string> roles, names;
    InNextDialog([&](CWnd& dlg) {
        for (int id : {11151, 11152}) {
            roles.push_back(uitest::AccessibleRole(dlg.GetDlgItemHwnd(id)));
            names.push_back(uitest::AccessibleName(dlg.GetDlgItemHwnd(id)));
        }
        // The same six boxes as in the mouse test, so the mask must come out the same. A toggle
        // that changed the look of a box but not the dialog's choice would still send all heads.
        for (int id : {11153, 11154, 11156, 11157, 11158, 11159})
            EXPECT_TRUE(uitest::AccessibleAction(dlg.GetDlgItemHwnd(id), "toggle"));
        EXPECT_TRUE(uitest::AccessibleAction(dlg.GetDlgItemHwnd(IDOK), "press"));
    });
    Click(11415);
    EXPECT_EQ(roles, (std::vector<std::string>{"check box", "check box"}));
    EXPECT_EQ(names[0], "ALL");
    EXPECT_NE(names[1], "11152") << "named by the colour drawn above it";
    const auto sent = Requests(0x9205);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 6), 0x0011) << "not the all-heads parameter";
}

TEST_F(SimplePanels, XQHeaterSetSendsEveryHeater) {
    UsePrinter("XQ000011");
    auto* panel = Show<CPanelSimpleXQ>(11452);
    // A click toggles, so the box is clicked only when its state differs from the wanted one. The
    // temperature is written only for a heater that is switched on.
    auto set = [&](int check, int edit, bool on, const char* value) {
        if ((panel->IsDlgButtonChecked(check) == BST_CHECKED) != on) Click(check);
        if (on) panel->SetDlgItemText(edit, value);
    };
    set(11420, 11421, true, "40");
    set(11423, 11424, false, "");
    set(11426, 11427, true, "50");
    if (panel->IsDlgButtonChecked(11835) != BST_CHECKED) Click(11835);
    Click(11429);
    const auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    // Bits 1 to 3 mark all three heaters as present in the request, including the one that is off,
    // which travels with temperature 0. The other two are in ninths of a degree Celsius: 40 * 9 =
    // 360 and 50 * 9 = 450.
    EXPECT_EQ(Be16(sent[0], 4), 0x0E);
    EXPECT_EQ(Be32(sent[0], 6), 360u);
    EXPECT_EQ(Be32(sent[0], 10), 0u);
    EXPECT_EQ(Be32(sent[0], 14), 450u);
    EXPECT_EQ(sent[0][22], 0x04);
    EXPECT_EQ(sent[0][25], 1);
    // What was sent is the new baseline: the unchecked heater stays out of the valid bits.
    EXPECT_EQ(panel->GetBaseline().GetUInt16(0), 0x0A);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(SimplePanels, SetAfterAFailedReadSendsNothing) {
    UsePrinter("XQ000011");
    // Refusal is on only while the panel opens, so its initial read fails. It is lifted before
    // Set, so that an empty log means the panel held the values back and not that the printer
    // turned them down.
    Sim(m_serial.c_str(), {"refuse", "20"});
    auto* panel = Show<CPanelSimpleXQ>(11452);
    Sim(m_serial.c_str(), {"refuse", "0"});
    CScriptedMessageBoxes boxes;
    // The handler is called directly, so the check does not depend on whether the button is
    // enabled.
    panel->OnBnClickedBtnSet();
    EXPECT_TRUE(Requests(0x9501).empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("設定しません"), std::string::npos) << boxes.Shown()[0].text;
}

TEST_F(SimplePanels, XQ2BidirectionalPatternsAndAutomatic) {
    UsePrinter("XQ200011");
    auto* panel = Show<CPanelSimple2XQ>(11460);
    // A freshly opened panel stands on the blank entry, which has no pattern to print, so the
    // button has to be disabled until an entry is selected.
    EXPECT_FALSE(panel->GetDlgItem(10498)->IsWindowEnabled());  // blank entry
    struct Case {
        int entry;
        uint16_t kind;
        uint8_t parameter;
    };
    // The parameter is not the list index: entry 3 sends 4. Entry 5 changes the print kind as
    // well, from 13 to 4.
    for (const Case& c : {Case{3, 13, 4}, Case{5, 4, 2}, Case{1, 13, 1}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        Select(10505, c.entry);
        ASSERT_TRUE(panel->GetDlgItem(10498)->IsWindowEnabled());
        Click(10498);
        const auto sent = Requests(0x9105);
        ASSERT_EQ(sent.size(), 1u) << c.entry;
        EXPECT_EQ(Be16(sent[0], 8), c.kind) << c.entry;
        EXPECT_EQ(sent[0][10], c.parameter) << c.entry;
    }
    Shot("simple_xq2");
}

TEST_F(SimplePanels, XQ2ChangedValuesAskBeforeAnotherPatternDiscardsThem) {
    UsePrinter("XQ200011");
    auto* panel = Show<CPanelSimple2XQ>(11460);
    Select(10505, 1);
    // Writing the dialog's member stands in for typing a value. The panel notices it by comparison
    // when IsAdjustModified is called.
    panel->GetPatternDialog(1)->m_nValueL[0] += 1;
    ASSERT_TRUE(panel->IsAdjustModified());
    {
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        // Refusing must undo the selection as well as keep the values. Otherwise the list would
        // name pattern 2 while the changed values belong to pattern 1.
        Select(10505, 2);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        auto* combo = static_cast<CComboBox*>(panel->GetDlgItem(10505));
        EXPECT_EQ(combo->GetCurSel(), 1);
        EXPECT_TRUE(panel->IsAdjustModified());
    }
    // The first script ended with its block, so this one starts with an empty list of shown boxes
    // and its own answer.
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    Select(10505, 2);
    EXPECT_FALSE(panel->IsAdjustModified());
}

TEST_F(SimplePanels, AnotherViewAsksBeforeUnsentHeaterEditsAreLost) {
    UsePrinter("GLN00011");
    auto* panel = Show<CPanelSimpleGLN>(11403);
    // Establishes that the opened panel counts as unmodified, so the later change can only come
    // from the heater edit.
    ASSERT_FALSE(panel->IsModified());
    panel->CheckDlgButton(11426, BST_CHECKED);  // the after-heater on, at 45
    panel->SetDlgItemText(11427, "45");
    ASSERT_TRUE(panel->IsModified());
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    // Choosing another view raises the question. After IDCANCEL the list, the application's view
    // mode and the edit must all be as they were before the selection.
    Select(11409, 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "設定内容が更新されていません。設定値を削除してよろしいですか？");
    EXPECT_EQ(static_cast<CComboBox*>(panel->GetDlgItem(11409))->GetCurSel(), 0) << "the list goes back";
    EXPECT_EQ(theApp.m_nViewMode, 0);
    EXPECT_TRUE(panel->IsModified()) << "the edit is kept";
}

TEST_F(SimplePanels, ZWGroupCleaningMasks) {
    UsePrinter("ZW000011");
    Show<CPanelSimpleZW>(10511);
    struct Case {
        std::vector<int> untick;  // group boxes unticked before OK
        uint16_t mask;
    };
    // Read after the panel is open, when the printer chosen above has settled the ink count. It
    // decides whether the M group covers one head or two.
    const bool seven = theApp.m_nInkColors == 7;
    // The dialog opens with all groups ticked, so unticking nothing gives the full mask. The light
    // group is bits 0 and 1 (0x03), CYK bits 2 to 4 (0x1C), and M bit 5 (0x20) or, with seven
    // inks, bits 5 and 6 (0x60). Together they make 0x3F or 0x7F.
    for (const Case& c :
         {Case{{}, static_cast<uint16_t>(seven ? 0x7F : 0x3F)},
          Case{{colorsel::kGroupLight, colorsel::kGroupM}, 0x1C},
          Case{{colorsel::kGroupCYK, colorsel::kGroupM}, 0x03},
          Case{{colorsel::kGroupLight, colorsel::kGroupCYK}, static_cast<uint16_t>(seven ? 0x60 : 0x20)}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        InNextDialog([untick = c.untick](CWnd& dlg) {
            for (int id : untick) uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
        Click(11415);
        const auto sent = Requests(0x9205);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        EXPECT_EQ(Be16(sent[0], 6), c.mask);
    }
    Shot("simple_zw");
}

TEST_F(SimplePanels, GLNCapCleaningDueDateFromThePrinter) {
    UsePrinter("GLN00011");
    auto* panel = Show<CPanelSimpleGLN>(11403);
    struct Case {
        const char* seconds;  // big-endian bytes of the record's uint32
        const char* text;
    };
    // The hex strings are 86399, 86400 and 259200 seconds, the same day boundaries as in the rule
    // test, here taken through the printer's record.
    for (const Case& c :
         {Case{"0001517f", "実施して下さい"}, Case{"00015180", "1日後"}, Case{"0003f480", "3日後"}}) {
        // The record changes while the panel stays open, so DisplayLimitCapCleaning must read it
        // from the printer again and not reuse what it read at opening.
        Sim(m_serial.c_str(), {"field", "adjust", "596", c.seconds});
        EXPECT_EQ(panel->DisplayLimitCapCleaning(), 0);
        EXPECT_EQ(panel->GetDlgItemText(11412), c.text) << c.seconds;
    }
}

TEST_F(SimplePanels, XQ3AutomaticFeedTakesModeAndLevelFromOneList) {
    UsePrinter("XQ300011");
    ASSERT_TRUE(theApp.IsModelXQ3());
    Show<CPanelSimple2XQ>(10519);
    // Both requests are kept so they can be compared: the two entries share a mode, the four bytes
    // at offset 10, and differ in the level at offset 17, which is 1 for L and 2 for M.
    std::vector<std::vector<uint8_t>> sent;
    for (int entry : {0, 1}) {  // "最高速 L", "最高速 M"
        SimEnvironment::s_server->clearLog(m_serial);
        Select(10522, entry);
        Click(10520);
        const auto r = Requests(0x9105);
        ASSERT_EQ(r.size(), 1u) << entry;
        sent.push_back(r[0]);
    }
    EXPECT_EQ(Be16(sent[0], 8), 28);
    EXPECT_EQ(Be32(sent[0], 10), Be32(sent[1], 10));
    EXPECT_EQ(sent[0][17], 1);
    EXPECT_EQ(sent[1][17], 2);
    Shot("simple_xq3");
}

// Once a window of that class is up (the modal loop runs), fn sees it and the window is closed.
template <class Dlg>
void WhenOpen(std::function<void(Dlg&)> fn, int attempt = 0) {
    // Must be called before the click that opens the modal window, whose message loop then runs
    // the posted function. The callback is captured by value because it outlives this call. A
    // captured local of the test must still be alive when the modal loop runs.
    UiPost([fn, attempt] {
        for (HWND h : uitest::TopLevelWindows()) {
            if (auto* dlg = dynamic_cast<Dlg*>(CWnd::FromHandle(h)); dlg && dlg->IsWindowVisible()) {
                fn(*dlg);
                // Ending the dialog lets the click that opened it return. IDCANCEL leaves it
                // without confirming anything.
                dlg->EndDialog(IDCANCEL);
                return;
            }
        }
        // Reposts itself until the window appears and gives up quietly after 5000 further
        // attempts. The caller therefore needs a start value that shows the callback never ran.
        if (attempt < 5000) WhenOpen<Dlg>(fn, attempt + 1);
    });
}

TEST_F(SimplePanels, XQ3JobButtonsOpenTheMemberWindowsWithThePanelsState) {
    UsePrinter("XQ300011");
    auto* panel = Show<CPanelSimple2XQ>(10519);
    struct Case {
        int enabled;   // the panel's enable state
        int online;    // the online state the status poll reported
        int allHeads;  // the printer demands that all heads be cleaned
    };
    // The two cases flip all three states, so a flag the panel failed to pass on would be wrong in
    // at least one of them.
    for (const Case& c : {Case{1, 1, 0}, Case{0, 0, 1}}) {
        theApp.m_PrinterInfoCache.bytes[93] = static_cast<uint8_t>(c.allHeads);
        panel->EnablePage(c.enabled);
        panel->OnOnlineStateChanged(c.online);
        // -1 is neither 0 nor 1, so a window that never opened fails the checks below.
        int seen[3] = {-1, -1, -1};
        WhenOpen<CDlgJobStartMainte>([&](CDlgJobStartMainte& dlg) {
            seen[0] = dlg.m_bControlsEnabled;
            seen[1] = dlg.m_bStartMainteEnabled;
            seen[2] = dlg.m_bSelectHeads;
        });
        Click(IDC_BTN_JOB_START_XQ);
        EXPECT_EQ(seen[0], c.enabled);
        EXPECT_EQ(seen[1], c.online);
        // The sense is reversed: when the printer demands all heads, the dialog must not offer a
        // choice of heads.
        EXPECT_EQ(seen[2], c.allHeads ? 0 : 1);
        int endEnabled = -1;
        WhenOpen<CDlgJobEndMainte>([&](CDlgJobEndMainte& dlg) { endEnabled = dlg.m_bControlsEnabled; });
        Click(IDC_BTN_JOB_END);
        EXPECT_EQ(endEnabled, c.enabled);
    }
    // The cache belongs to the application and not to the fixture, so the demand would otherwise
    // carry over into later tests.
    theApp.m_PrinterInfoCache.bytes[93] = 0;
}

TEST_F(SimplePanels, ZWAutomaticFeedMaskFollowsTheInkCount) {
    UsePrinter("ZW000011");
    Show<CPanelSimpleZW>(10511);
    // One bit per ink: six give 0x3F and seven give 0x7F. The count is changed after the panel has
    // opened, so the button must look it up at the time of the click.
    for (auto [inks, mask] : {std::pair{6, 0x3F}, std::pair{7, 0x7F}}) {
        SimEnvironment::s_server->clearLog(m_serial);
        theApp.m_nInkColors = inks;
        Click(10512);
        const auto sent = Requests(0x9105);
        ASSERT_EQ(sent.size(), 1u) << inks;
        EXPECT_EQ(Be16(sent[0], 8), 53);
        EXPECT_EQ(sent[0][14], mask) << inks;
    }
}

// Every family's adjustment group pressed through its controls: each print it starts arrives with its
// kind and its mode or level byte; where values are entered, Set leaves them in the printer's
// media-adjustment record (eighths, the pattern mode) and keeps the feed correction it read.
TEST_F(SimplePanels, EveryFamilysAdjustmentGroupStartsItsPrintsAndStoresItsValues) {
    struct Print {
        int list;  // 0: the print takes no list entry
        int entry;
        int button;
        uint16_t kind;
        size_t at;  // a byte of the request that the entry or the family decides
        uint8_t value;
    };
    // What Set must leave behind, for families whose values are entered on the panel. The factory
    // is called twice, because the records read before and after Set are compared with each other.
    struct Stored {
        std::unique_ptr<CInfoMediaAdj> (*record)();
        int patternOneLeft;  // offset of pattern 1's first left value
        uint16_t mode;
    };
    struct Case {
        const char* serial;
        std::function<CPanelSimple*()> show;
        std::vector<Print> prints;
        std::optional<Stored> stored;
    };
    auto gln = [] { return std::unique_ptr<CInfoMediaAdj>(new CInfoMediaAdjGLN); };
    auto xq = [] { return std::unique_ptr<CInfoMediaAdj>(new CInfoMediaAdjXQ); };
    // A print row reads list, entry, button, kind, offset, value. {10505, 2, 10498, 13, 10, 5}
    // selects entry 2 of list 10505, clicks 10498 and expects kind 13 with byte 10 equal to 5. The
    // lambdas capture the fixture and open the panel only when their case runs.
    const Case cases[] = {
        {"GLN00011",
         [this] { return Show<CPanelSimpleGLN>(11403); },
         {{0, 0, 10500, 20, 17, 2}, {10505, 2, 10498, 13, 10, 5}, {10505, 4, 10498, 13, 10, 4}},
         Stored{gln, 32, 29}},
        {"XQ000011",
         [this] { return Show<CPanelSimple2XQ>(11460); },
         {{0, 0, 10508, 25, 17, 10}, {10505, 3, 10498, 13, 10, 13}},
         Stored{xq, 40, 61}},
        {"XQ200011",
         [this] { return Show<CPanelSimple2XQ>(11460); },
         {{0, 0, 10500, 20, 17, 2}, {10505, 3, 10498, 13, 10, 4}, {10505, 5, 10498, 4, 10, 2}},
         Stored{xq, 40, 61}},
        {"XQ300011",
         [this] { return Show<CPanelSimple2XQ>(10519); },
         {{10522, 3, 10520, 28, 17, 2}, {10523, 2, 10521, 18, 10, 0}, {10523, 0, 10521, 21, 10, 0}},
         std::nullopt},
        {"ZW000011",
         [this] { return Show<CPanelSimpleZW>(10511); },
         {{10501, 2, 10512, 53, 13, 2}, {10515, 2, 10498, 8, 10, 0}, {10515, 0, 10498, 11, 10, 0}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        UsePrinter(c.serial);
        CPanelSimple* panel = c.show();
        // XQ and XQ2 share a panel class and template here but expect different prints, 25 against
        // 20 for the automatic feed. The model has to be confirmed before those bytes mean
        // anything.
        if (std::string(c.serial) == "XQ000011") {
            ASSERT_TRUE(theApp.IsModelXQ());
        }
        for (const Print& p : c.prints) {
            SimEnvironment::s_server->clearLog(m_serial);
            if (p.list) Select(p.list, p.entry);
            ASSERT_TRUE(panel->GetDlgItem(p.button)->IsWindowEnabled()) << p.button;
            Click(p.button);
            const auto sent = Requests(0x9105);
            ASSERT_EQ(sent.size(), 1u) << p.button << " entry " << p.entry;
            EXPECT_EQ(Be16(sent[0], 8), p.kind) << p.button << " entry " << p.entry;
            // Fatal, so that a short request stops the test before the next line indexes past its
            // end.
            ASSERT_GT(sent[0].size(), p.at);
            EXPECT_EQ(sent[0][p.at], p.value) << p.button << " entry " << p.entry;
        }
        if (!c.stored) continue;
        // Read before Set, so that the feed correction at offset 6 can be compared with the value
        // the printer held and not with a fixed number.
        const std::unique_ptr<CInfoMediaAdj> before = c.stored->record();
        CUsbIf usb(theApp.m_nCurDevice);
        ASSERT_EQ(usb.GetMediaRegAdjParameter(*before), 0);
        Select(10505, 1);
        // GetPatternDialog is reached through the concrete panel class, hence the downcasts by
        // serial. The first branch is cast to the common dialog base so both arms of the
        // conditional have one type.
        CDlgAdjustValue* dlg =
            std::string(c.serial) == "GLN00011"
                ? static_cast<CDlgAdjustValue*>(static_cast<CPanelSimpleGLN*>(panel)->GetPatternDialog(1))
                : static_cast<CPanelSimple2XQ*>(panel)->GetPatternDialog(1);
        ASSERT_NE(dlg, nullptr);
        // The first left value of pattern 1, as its dialog holds it.
        int& shown = std::string(c.serial) == "GLN00011" ? static_cast<CDlgAdjValGLN*>(dlg)->m_nValueL[0]
                                                         : static_cast<CDlgAdjValXQ*>(dlg)->m_nValueL[0];
        // A reference into the dialog, so the assignment edits the panel's own value. Set stores
        // eighths, which makes 3 into 24 in the record.
        shown = 3;
        ASSERT_TRUE(panel->IsModified());
        Click(11429);
        const std::unique_ptr<CInfoMediaAdj> after = c.stored->record();
        ASSERT_EQ(usb.GetMediaRegAdjParameter(*after), 0);
        EXPECT_EQ(after->GetInt16(c.stored->patternOneLeft), 24);
        EXPECT_EQ(after->GetUInt16(4), c.stored->mode);
        EXPECT_EQ(after->GetInt16(6), before->GetInt16(6));
        EXPECT_FALSE(panel->IsModified()) << "what was sent is the new baseline";
        // The next case opens its own panel through Show, which replaces m_panel, so this window
        // has to be gone before its object is freed.
        m_panel->DestroyWindow();
        m_panel.reset();
    }
}

// Every family's cleaning button: the head choice with the family's caption, the waste-ink question
// where the family asks it, and the cleaning request with the chosen heads in the printer's order.
TEST_F(SimplePanels, EveryFamilysCleaningAsksItsHeadsAndSendsThem) {
    // A family without a head choice sends a 6-byte request. The others append a two-byte head
    // mask at offset 6, which makes 8.
    struct Case {
        const char* serial;
        std::function<CPanelSimple*()> show;
        const char* caption;      // nullptr: no head choice, no question
        std::vector<int> clicks;  // in the head choice, before OK
        size_t size;
        uint16_t parameter;
    };
    const std::vector<int> allButKAndY = {11153, 11154, 11156, 11157, 11158, 11159};
    const Case cases[] = {
        {"GLN00011", [this] { return Show<CPanelSimpleGLN>(11403); }, nullptr, {}, 6, 0},
        {"XQ000011", [this] { return Show<CPanelSimpleXQ>(11452); }, "ヘッド/チューブ選択", allButKAndY, 8,
         0x0011},
        {"XQ200011", [this] { return Show<CPanelSimple2XQ>(11460); }, "ヘッド選択", allButKAndY, 8, 0x0011},
        {"XQ300011", [this] { return Show<CPanelSimple2XQ>(10519); }, "ヘッド選択", allButKAndY, 8, 0x0011},
        {"ZW000011",
         [this] { return Show<CPanelSimpleZW>(10511); },
         "ヘッド選択",
         {colorsel::kGroupLight, colorsel::kGroupM},
         8,
         0x1C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        UsePrinter(c.serial);
        c.show();
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        // Stays empty when no dialog opens, which is what the family with a null caption must
        // show.
        std::string caption;
        InNextDialog([&](CWnd& dlg) {
            caption = dlg.GetWindowText();
            for (int id : c.clicks) uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
        Click(11415);
        // Where no head choice opens, the handler is still waiting. It refers to locals of this
        // iteration, so it must not survive into the next one.
        CDlgColorSelect::s_onShown = nullptr;
        EXPECT_EQ(caption, c.caption ? c.caption : "");
        EXPECT_EQ(boxes.Shown().size(), c.caption ? 1u : 0u);
        const auto sent = Requests(0x9205);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), c.size);
        EXPECT_EQ(Be16(sent[0], 4), 20);
        // The shorter request has no bytes at offset 6 to read.
        if (c.size == 8) {
            EXPECT_EQ(Be16(sent[0], 6), c.parameter);
        }
        m_panel->DestroyWindow();
        m_panel.reset();
    }
}

}  // namespace
