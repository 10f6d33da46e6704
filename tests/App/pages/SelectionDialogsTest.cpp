// The head selection, correction-value and demonstration dialogs as the pages open them, against
// simulated printers: the boxes are clicked in the real dialog, the requests are read at the
// printer's end, and a sheet of every dialog in both languages goes to the build tree (each text
// set at run time checked to fit its control).
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PagesTestEnv.h"
#include "TextFit.h"
#include "dialogs/ColorMask.h"
#include "dialogs/DlgAdjValGLN.h"
#include "dialogs/DlgAdjValXQ.h"
#include "dialogs/DlgAdjValZW.h"
#include "dialogs/DlgColorAllGrpZW.h"
#include "dialogs/DlgColorAllXQ.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "dialogs/DlgColorSelectXQ.h"
#include "dialogs/DlgDemo.h"
#include "dialogs/DlgDemoColor.h"
#include "dialogs/DlgService.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"
#include "pages/PageMediaAdjustXQ.h"
#include "pages/PageMediaAdjustZW.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

using namespace pagetest;

namespace {

// Registered while the globals are initialised, since googletest wants its environments before the
// tests start. The framework takes ownership of the object.
const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// Control ids of the boxes the tests click by name. kAll works on the whole set: clicked with some
// boxes off it ticks them all, clicked with all of them on it clears them.
constexpr int kBoxK = 11155, kBoxC = 11153, kBoxY = 11152, kBoxLg = 11159, kAll = 11151;

// A missing control counts as disabled, so callers need no null check of their own.
bool IsEnabled(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowEnabled();
}
bool IsVisible(CWnd& dlg, int nID) {
    CWnd* p = dlg.GetDlgItem(nID);
    return p && p->IsWindowVisible();
}

// Runs fn on the modal dialog of type D once its loop runs; gives up after a bounded number of
// turns of the event loop, and the dialog is then cancelled by the test's end of DoModal never
// coming (the test fails on the missing answer instead).
template <class D>
void AnswerModal(std::function<void(D&)> fn, int nTurns = 200) {
    // A modal dialog blocks its caller, so the answer is posted before the click that opens it and
    // runs inside the dialog's own event loop. A turn that finds no dialog of type D posts itself
    // again with one turn less, down to zero.
    UiPost([fn, nTurns] {
        CWnd* focus = CWnd::GetFocus();
        // The dialog is reached from the focused control. When nothing has the focus, the
        // foreground window is tried instead.
        CWnd* top = focus ? focus->GetTopLevelParent() : CWnd::GetForegroundWindow();
        // The cast is also the test for the right dialog: null, or a window of another type, means
        // waiting another turn.
        if (auto* d = dynamic_cast<D*>(top)) {
            fn(*d);
        } else if (nTurns > 0) {
            AnswerModal<D>(fn, nTurns - 1);
        } else {
            ADD_FAILURE() << "no dialog came up";
        }
    });
}

// Works through the fixture's printers and adds a short view of the maintenance requests, which
// most checks here compare as a whole list. That catches an extra request as well as a wrong one.
class SelectionDialogs : public PageTest {
protected:
    // The maintenance requests (code, parameter) the printer received.
    std::vector<std::pair<int, int>> Maintenance() const {
        std::vector<std::pair<int, int>> out;
        // The operation code sits at byte 4 and its parameter at byte 6, after the request code in
        // bytes 0 and 1.
        for (const auto& r : Requests(0x9205)) out.emplace_back(Be16(r, 4), Be16(r, 6));
        return out;
    }
};

TEST_F(SelectionDialogs, XQCleaningSendsTheHeadsLeftTicked) {
    UsePrinter("XQ200021");
    ASSERT_EQ(theApp.m_nInkColors, 8);
    Show<CPageMainteXQ>(13720);
    struct Case {
        std::vector<int> clicks;
        // The dialog's own selection, in the order of its boxes; K is bit 0 and Lg bit 7, so 0xFF
        // without both is 0x7E.
        int mask;
        // The same selection in head order, where head n is bit n - 1. Heads 1, 2, 3, 4, 6 and 7
        // give 1 + 2 + 4 + 8 + 32 + 64 = 0x6F. The first case has different values on the two
        // sides, so it shows that the order is converted.
        int parameter;
    };
    // K and Lg unticked leave Y, Lm, C, Gy, Lc and M: heads 1, 2, 3, 4, 6 and 7.
    for (const Case& c :
         {Case{{kBoxK, kBoxLg}, 0x7E, 0x6F}, Case{{}, 0xFF, 0xFF}, Case{{kBoxK, kBoxLg, kAll}, 0xFF, 0xFF}}) {
        // Empties the log on each round, so that the list below holds the request of this case
        // alone.
        SimEnvironment::s_server->clearLog(m_serial);
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        // Stays -1 if the dialog never opens, a value that no case expects.
        int mask = -1;
        InNextDialog([&](CWnd& w) {
            auto& dlg = dynamic_cast<CDlgColorSelect&>(w);
            EXPECT_EQ(dlg.GetWindowText(), "ヘッド選択");
            for (int id : c.clicks) uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
            // Read inside the hook, after OK has stored it, because the dialog belongs to the page
            // and is out of reach once the click on the page returns.
            mask = dlg.m_nSelectMask;
        });
        Click(13610);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(Maintenance(), (std::vector<std::pair<int, int>>{{20, c.parameter}}));
    }
}

TEST_F(SelectionDialogs, XQCleaningWithNothingTickedCannotBeConfirmed) {
    UsePrinter("XQ200021");
    Show<CPageMainteXQ>(13720);
    // Starts as true so that the test also fails when the dialog never comes up and nothing is
    // written here.
    bool okWhileEmpty = true;
    InNextDialog([&](CWnd& dlg) {
        for (int id : {11155, 11153, 11154, 11152, 11156, 11157, 11158, 11159})
            uitest::Click(dlg.GetDlgItemHwnd(id));
        okWhileEmpty = IsEnabled(dlg, IDOK);
        uitest::Key(dlg.GetDlgItemHwnd(kBoxK), "Enter");  // Enter changes nothing either
        // With OK disabled, cancelling is what ends the dialog and lets the click below return.
        uitest::Click(dlg.GetDlgItemHwnd(IDCANCEL));
    });
    Click(13610);
    EXPECT_FALSE(okWhileEmpty);
    EXPECT_TRUE(Maintenance().empty());
}

TEST_F(SelectionDialogs, ZWThirdGroupCarriesGrayOnlyWithSevenInks) {
    UsePrinter("ZW000021");
    struct Case {
        int inks;
        int mask;
        int parameter;  // ZW head order Lc, Lm, C, Y, K, M, Gy
    };
    // With seven inks the third group is M and Gy, dialog bits 2 and 6, so 0x44. In head order
    // they are bits 5 and 6, so 0x60. With six inks Gy drops out of both, which leaves 0x04 and
    // 0x20.
    for (const Case& c : {Case{7, 0x44, 0x60}, Case{6, 0x04, 0x20}}) {
        // Overrides the count UsePrinter took from the device table, before the page and its
        // dialog are made.
        theApp.m_nInkColors = c.inks;
        Show<CPageMainteZW>(13760);
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        int mask = -1;
        bool grayShown = false;
        InNextDialog([&](CWnd& w) {
            auto& dlg = dynamic_cast<CDlgColorSelect&>(w);
            grayShown = IsVisible(dlg, 11116);
            // The dialog opens with everything ticked, so one click on the common box clears it
            // and the next click leaves the third group alone.
            uitest::Click(dlg.GetDlgItemHwnd(kAll));  // every group off
            uitest::Click(dlg.GetDlgItemHwnd(colorsel::kGroupM));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
            mask = dlg.m_nSelectMask;
        });
        Click(13610);
        EXPECT_EQ(grayShown, c.inks == 7);
        EXPECT_EQ(mask, c.mask) << c.inks;
        EXPECT_EQ(Maintenance(), (std::vector<std::pair<int, int>>{{20, c.parameter}})) << c.inks;
        // The window is destroyed before the object, so that the next round can show a new page in
        // the same host.
        m_page->DestroyWindow();
        m_page.reset();
    }
}

TEST_F(SelectionDialogs, ZWInkOperationsRefuseTwoOfCYAndK) {
    UsePrinter("ZW000021");
    theApp.m_nInkColors = 7;
    theApp.m_dwCapability = 0x40000000u | 4;
    // The service dialog is created without a modal loop, so the test goes on and can click in it.
    // The head selection it opens is the part that blocks.
    CDlgServiceMainte service;
    ASSERT_TRUE(service.Create());
    service.ShowWindow(SW_SHOW);
    UiPumpEvents();
    // Collects the state of OK after each click, so a single comparison checks the whole sequence
    // and also that the dialog opened at all.
    std::vector<bool> okStates;
    InNextDialog([&](CWnd& dlg) {
        uitest::Click(dlg.GetDlgItemHwnd(kAll));  // nothing ticked
        okStates.push_back(IsEnabled(dlg, IDOK));
        // Y appears twice: the first click ticks it, the second takes it out again. That leads
        // from C, C and Y, and all three to C and K without opening a second dialog.
        for (int id : {kBoxC, kBoxY, kBoxK, kBoxY}) {
            uitest::Click(dlg.GetDlgItemHwnd(id));
            okStates.push_back(IsEnabled(dlg, IDOK));
        }
        uitest::Click(dlg.GetDlgItemHwnd(IDCANCEL));
    });
    CScriptedMessageBoxes boxes;
    // The answers are queued before the click, because the click returns only after the whole
    // exchange is over.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    uitest::Click(service.GetDlgItemHwnd(IDC_SVC_INK_FILL_IND));
    // none, C, C+Y, C+Y+K, C+K
    EXPECT_EQ(okStates, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(Maintenance().empty());

    okStates.clear();
    InNextDialog([&](CWnd& dlg) {
        // Here none of C, Y and K stays ticked. That is allowed as long as another head is left,
        // so the rule refuses exactly two of the three and not every partial choice.
        uitest::Click(dlg.GetDlgItemHwnd(kBoxC));  // Lc, Lm, M, Gy left
        uitest::Click(dlg.GetDlgItemHwnd(kBoxY));
        uitest::Click(dlg.GetDlgItemHwnd(kBoxK));
        okStates.push_back(IsEnabled(dlg, IDOK));
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    });
    CScriptedMessageBoxes again;
    again.Answer(IDOK);
    again.Answer(IDOK);
    uitest::Click(service.GetDlgItemHwnd(IDC_SVC_INK_FILL_IND));
    EXPECT_EQ(okStates, (std::vector<bool>{true}));
    // Lc, Lm, M and Gy are bits 0, 1, 5 and 6 in head order: 1 + 2 + 32 + 64 = 0x63.
    EXPECT_EQ(Maintenance(), (std::vector<std::pair<int, int>>{{43, 0x63}}));
    service.DestroyWindow();
}

TEST_F(SelectionDialogs, ZWCorrectionValuesInEighthsAndGrayHiddenWithSixInks) {
    UsePrinter("ZW000021");
    // Set after the fixture's default of 1 and before the page is created. SetUp puts it back for
    // the next test.
    theApp.m_nViewMode = 2;
    theApp.m_nInkColors = 6;
    // Adjustment 1: L values at 40 (Lc, Lm, C, Y, K, M, Gy), R values at 56.
    Sim({"field", "mediaadj", "40", "FFF3"});  // Lc L -13
    Sim({"field", "mediaadj", "42", "0007"});  // Lm L 7
    Sim({"field", "mediaadj", "52", "0015"});  // Gy L 21, not a multiple of eight
    Sim({"field", "mediaadj", "56", "FFF9"});  // Lc R -7
    Sim({"field", "mediaadj", "68", "FFEB"});  // Gy R -21
    Show<CPageMediaAdjustZW>(12318);
    std::vector<std::string> shown;
    bool grayVisible = true;
    // Has to stand before the click on 12223, which does not return until the correction dialog is
    // closed.
    AnswerModal<CDlgAdjValZW>([&](CDlgAdjValZW& dlg) {
        for (int id : {14201, 14202, 14207}) shown.push_back(dlg.GetDlgItemText(id));
        grayVisible = IsVisible(dlg, 14234) || IsVisible(dlg, 11116);
        dlg.SetDlgItemText(14204, "99");   // C L, past the range
        dlg.SetDlgItemText(14210, "-20");  // C R
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    });
    Click(12223);
    // The dialog works in steps of eight and drops the rest toward zero: Lc L at -13 shows as -1,
    // Lm L at 7 as 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"-1", "0", "0"}));
    EXPECT_FALSE(grayVisible);
    // Closing the dialog with OK only changes the page. This click sends the values to the
    // printer.
    Click(IDC_BTN_SET_GLN);
    CInfoMediaAdjZW held;
    // A separate connection reads the values back, so the checks see what the printer holds and
    // not what the page remembers.
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaRegAdjParameter(held), 0);
    // Confirming writes whole steps back even for a field nobody edited: -13 was shown as -1 and
    // returns as -8.
    EXPECT_EQ(held.GetInt16(40), -8);
    EXPECT_EQ(held.GetInt16(42), 0);
    // C is the third value, so its L is at 40 + 4. The typed 99 is held to the limit of 15 steps,
    // which gives 120.
    EXPECT_EQ(held.GetInt16(44), 15 * 8);
    // The R value of C at 56 + 4 is held to -15 steps in the same way, so -20 ends as -120.
    EXPECT_EQ(held.GetInt16(60), -15 * 8);
    EXPECT_EQ(held.GetInt16(56), 0);
    EXPECT_EQ(held.GetInt16(52), 21);  // hidden: the printer's own value
    EXPECT_EQ(held.GetInt16(68), -21);
}

// Differs from the other family in its limits, which are not symmetric here: 32 steps down but 31
// up. Each end is tried from a typed value just outside or well past it.
TEST_F(SelectionDialogs, XQCorrectionValuesRunFromMinus32To31) {
    UsePrinter("XQ000021");
    theApp.m_nViewMode = 2;
    Sim({"field", "mediaadj", "40", "FFF3"});  // channel 1 L -13
    Sim({"field", "mediaadj", "54", "00FF"});  // channel 8 L 255
    Show<CPageMediaAdjustXQ>(12300);
    std::vector<std::string> shown;
    AnswerModal<CDlgAdjValXQ>([&](CDlgAdjValXQ& dlg) {
        // The first two are channel 1 and channel 8 on the L side: -13 shows as -1 and 255 as 31,
        // since 255 / 8 drops its rest. The third is a label the dialog sets at run time.
        shown = {dlg.GetDlgItemText(14206), dlg.GetDlgItemText(14230), dlg.GetDlgItemText(14225)};
        dlg.SetDlgItemText(14231, "-40");  // channel 8 R
        dlg.SetDlgItemText(14202, "32");   // channel 2 L
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    });
    Click(12223);
    EXPECT_EQ(shown, (std::vector<std::string>{"-1", "31", "往復補正値1"}));
    Click(IDC_BTN_SET_GLN);
    CInfoMediaAdjXQ held;
    CUsbIf usb(theApp.m_nCurDevice);
    ASSERT_GE(usb.GetMediaRegAdjParameter(held), 0);
    EXPECT_EQ(held.GetInt16(40), -8);
    // The printer's 255 comes back as 248, the nearest whole step below it.
    EXPECT_EQ(held.GetInt16(54), 31 * 8);
    // Channel 8 is the eighth two-byte value of the R block, so its offset is 56 + 7 * 2. The
    // typed -40 is held to -32 steps, which gives -256.
    EXPECT_EQ(held.GetInt16(56 + 14), -32 * 8);
    EXPECT_EQ(held.GetInt16(42), 31 * 8);
}

TEST_F(SelectionDialogs, DemonstrationDefaults) {
    // The remembered choices and the pack folder are globals that the fixture does not reset, so
    // this test keeps them and writes them back after the loop.
    const int lastModel = theApp.m_nLastDemoModel, lastLang = theApp.m_nLastDemoLang;
    const std::wstring dllFolder = theApp.m_strDllFolder;
    // The program's packs as installed: English beside the built-in Japanese.
    theApp.m_strDllFolder = (fs::read_symlink("/proc/self/exe").parent_path() / "DLL" / "").wstring();
    // One start of the dialog: what was remembered, then what OK must give. The last case
    // remembers a model past the ten in the list and a language whose pack is not there; both fall
    // back to the defaults separately from each other's value.
    struct Case {
        int lastModel, lastLang;
        int modelId;
        int language;
        const char* model;
    };
    // Nothing remembered: the first model and language 0; else the remembered ones.
    for (const Case& c :
         {Case{-1, -1, 11160, 0, "T-44x, KT-2200"}, Case{3, 1, 11162, 1, "R2-66x, KT-4300-2x"},
          Case{99, 5, 11160, 0, "T-44x, KT-2200"}}) {
        theApp.m_nLastDemoModel = c.lastModel;
        theApp.m_nLastDemoLang = c.lastLang;
        CDlgDemo dlg;
        ASSERT_TRUE(dlg.Create());
        std::vector<int> order;
        for (int i = 0; i < dlg.m_cmbLanguage.GetCount(); ++i)
            order.push_back(static_cast<int>(dlg.m_cmbLanguage.GetItemData(i)));
        // The table's order, less the languages whose pack is not there.
        std::vector<int> table = {0, 7, 1, 2, 3, 4, 5, 6};
        // Takes out of the expected order what the dialog does not offer, so the test checks the
        // order without fixing which packs are installed.
        std::erase_if(table, [&](int l) { return std::find(order.begin(), order.end(), l) == order.end(); });
        EXPECT_EQ(order, table);
        // Needed beside the comparison above: an empty list would empty the expected table too,
        // and the two would be equal.
        EXPECT_GE(order.size(), 2u);
        EXPECT_EQ(dlg.m_cmbModel.GetCount(), 10);
        // The result members are filled by OK, so they are read after this click and before the
        // window is destroyed.
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        EXPECT_EQ(dlg.m_nModelId, c.modelId) << c.lastModel;
        EXPECT_EQ(dlg.m_strModel, c.model);
        EXPECT_EQ(dlg.m_nLanguage, c.language) << c.lastLang;
        EXPECT_EQ(theApp.m_nDemoLangChoice, c.language);
        dlg.DestroyWindow();
    }
    theApp.m_nLastDemoModel = lastModel;
    theApp.m_nLastDemoLang = lastLang;
    theApp.m_strDllFolder = dllFolder;

    struct ColorCase {
        int mode;
        // Index to choose in the list. With -1 the selection is left alone, which tests the entry
        // the dialog starts with.
        int pick;
        int resultId;
        const char* label;
        const char* result;
    };
    for (const ColorCase& c :
         {ColorCase{0, -1, 11181, "Ink Type :", "QB and VB"}, ColorCase{1, 1, 11184, "Color :", "4Color"},
          ColorCase{2, 2, 11179, "Color :", "PAVO（6color）"},
          ColorCase{2, 3, 11180, "Color :", "Extra Ionizers（7color）"}}) {
        CDlgDemoColor dlg;
        // The mode decides the label and the list, so it is set before Create fills the controls.
        dlg.m_nMode = c.mode;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.m_cmbList.GetCurSel(), 0);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgDemoColor::IDC_LABEL), c.label);
        if (c.pick >= 0) dlg.m_cmbList.SetCurSel(c.pick);
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        EXPECT_EQ(dlg.m_nResultId, c.resultId) << c.mode;
        EXPECT_EQ(dlg.m_strResult, c.result);
        dlg.DestroyWindow();
    }
}

// ---- the sheet ----

struct SheetEntry {
    // Heads the picture on the sheet, names the entry in failure messages and, with its special
    // characters replaced, becomes part of the file name.
    const char* caption;
    // Put into theApp before make runs, because the dialogs take their ink count from there.
    int inks;
    // A function and not a finished dialog, since each entry is built twice, once per language,
    // and has to see the globals of its own round.
    std::function<std::unique_ptr<CDialog>()> make;
};

// Builds a head selection dialog the way a page does: ink count, caption and message are set on
// the object before its window exists. The ids are resource texts, so the same entry shows in
// either language.
template <class D>
std::unique_ptr<CDialog> Select(int nCaption, int nMessage) {
    auto d = std::make_unique<D>();
    d->m_nColorCount = theApp.m_nInkColors;
    d->m_nCaptionId = nCaption;
    d->m_nMessageId = nMessage;
    return d;
}

// Fills the rows with small values of both signs so that the sheet shows more than zeros. Row 0
// gets -3 and 3, row 3 gets 0 on both sides, row 5 gets 2 and -2.
template <class D>
std::unique_ptr<CDialog> Adjust() {
    auto d = std::make_unique<D>();
    for (int i = 0; i < D::kRows; ++i) {
        d->m_nValueL[i] = i - 3;
        d->m_nValueR[i] = 3 - i;
    }
    return d;
}

// The demonstration start runs before any pack is loaded, on the built-in resources; its labels are
// English, and so is every language entry, with the English pack loaded or not.
TEST_F(SelectionDialogs, DemonstrationNamesItsLanguagesInTheDialogsLanguage) {
    const std::wstring dllFolder = theApp.m_strDllFolder;
    // The empty last part leaves a separator at the end of the path. The folder is found from the
    // running program, so the test does not depend on the working directory.
    theApp.m_strDllFolder = (fs::read_symlink("/proc/self/exe").parent_path() / "DLL" / "").wstring();
    std::vector<std::string> names[2];
    // Round 0 runs on the built-in resources, round 1 with the English pack loaded. Both have to
    // give the same names.
    for (int lang = 0; lang < 2; ++lang) {
        if (lang == 1) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(
                (fs::read_symlink("/proc/self/exe").parent_path() / "DLL" / "Orvant_ENG.DLL").string()));
        }
        CDlgDemo dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DEMO_MODEL_LABEL), "Model Type :");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DEMO_LANGUAGE_LABEL), "Language :");
        for (int i = 0; i < dlg.m_cmbLanguage.GetCount(); ++i) {
            std::string text;
            dlg.m_cmbLanguage.GetLBText(i, text);
            // Kept per round and compared after the loop, when the pack is unloaded and the folder
            // is restored.
            names[lang].push_back(text);
        }
        dlg.DestroyWindow();
    }
    // A loaded pack applies to the whole process. Left in place, it would turn the Japanese texts
    // other tests expect into English.
    res::Resources::UnloadLanguagePack();
    theApp.m_strDllFolder = dllFolder;
    EXPECT_EQ(names[0], (std::vector<std::string>{"English", "Japanese"}));
    EXPECT_EQ(names[1], (std::vector<std::string>{"English", "Japanese"}));
}

TEST_F(SelectionDialogs, SheetOfEveryDialogInBothLanguages) {
    const std::vector<SheetEntry> entries = {
        {"XQ heads 11150", 8, [] { return Select<CDlgColorSelectXQ>(16152, 16153); }},
        {"XQ heads, four inks", 4, [] { return Select<CDlgColorSelectXQ>(16150, 16151); }},
        {"XQ all heads 11030", 8, [] { return Select<CDlgColorAllXQ>(16152, 16153); }},
        {"ZW heads 11196 (nozzle map)", 7,
         [] { return Select<CDlgColorSelectAutoNozzleMapZW>(16152, 16153); }},
        {"ZW heads, six inks (ink operations)", 6,
         [] { return Select<CDlgColorSelectInkOpeZW>(16150, 16151); }},
        {"ZW one head (wiper position)", 7,
         [] { return Select<CDlgColorSelectHeadWipePosAdjZW>(16152, 16153); }},
        {"ZW one sensor (remainder sensor)", 7,
         [] { return Select<CDlgColorSelectRemainderSensorZW>(16155, 16156); }},
        {"ZW groups 11195", 7, [] { return Select<CDlgColorSelectGrpZW>(16152, 16153); }},
        {"ZW groups, six inks", 6, [] { return Select<CDlgColorSelectGrpZW>(16152, 16153); }},
        {"ZW all groups 11029", 7, [] { return Select<CDlgColorAllGrpZW>(16152, 16154); }},
        {"GLN correction 14200", 6, [] { return Adjust<CDlgAdjValAutoGLN>(); }},
        {"GLN correction, Np and Ny inks", 6,
         [] {
             // Set inside the factory because the loop puts the variant back to 0 just before
             // calling it. The same reset keeps this value away from the next entry.
             theApp.m_nColorVariant = 2;
             return Adjust<CDlgAdjVal3GLN>();
         }},
        {"XQ correction 14239", 8, [] { return Adjust<CDlgAdjVal4XQ>(); }},
        {"XQ correction, four inks", 4, [] { return Adjust<CDlgAdjVal1XQ>(); }},
        {"ZW adjustment 14240", 7, [] { return std::unique_ptr<CDialog>(new CDlgAdjValZW(14241)); }},
        {"ZW adjustment, six inks", 6, [] { return std::unique_ptr<CDialog>(new CDlgAdjValZW(14244)); }},
        {"Demonstration 11023", 8, [] { return std::unique_ptr<CDialog>(new CDlgDemo()); }},
        {"Demonstration colours 11024", 8,
         [] {
             auto d = std::make_unique<CDlgDemoColor>();
             d->m_nMode = 2;
             return std::unique_ptr<CDialog>(std::move(d));
         }},
    };
    const fs::path pack = fs::read_symlink("/proc/self/exe").parent_path() / "DLL" / "Orvant_ENG.DLL";
    // Size of one cell. Two columns for the languages and one row per entry, plus a margin of 10,
    // give a sheet 1410 wide; 18 entries make it 4150 high.
    const int cellW = 700, cellH = 230;
    CBitmap sheet;
    sheet.Create(2 * cellW + 10, static_cast<int>(entries.size()) * cellH + 10, RGB(255, 255, 255));
    for (int lang = 0; lang < 2; ++lang) {
        if (lang == 1) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(pack.string()));
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            // Both globals are set before make, which reads them while it builds the dialog. The
            // order of these three lines matters.
            theApp.m_nInkColors = entries[i].inks;
            theApp.m_nColorVariant = 0;
            std::unique_ptr<CDialog> dlg = entries[i].make();
            ASSERT_TRUE(dlg->Create()) << entries[i].caption;
            dlg->ShowWindow(SW_SHOW);
            UiPumpEvents();
            // The texts set at run time (caption of the pattern, instruction, labels) fit as well.
            testsupport::ExpectTextsFit(dlg->GetSafeHwnd(),
                                        std::string(entries[i].caption) + (lang ? " (English)" : ""));
            // Rendered after the events were worked off, so the picture has the final layout and
            // texts.
            CBitmap shot = uitest::Render(dlg->GetSafeHwnd());
#ifdef ORVANT_SCREENSHOT_DIR
            // Each dialog also on its own, named after its entry.
            std::string name = entries[i].caption;
            // Keeps letters and digits and turns the rest into underscores: "XQ heads, four inks"
            // becomes "XQ_heads__four_inks". The cast is needed because isalnum is undefined for
            // negative char values.
            for (char& ch : name)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            fs::create_directories(ORVANT_SCREENSHOT_DIR);
            shot.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/dlg_" + name + (lang ? "_en" : "") +
                           ".png");
#endif
            // The language picks the column and the entry the row: English and i = 2 give x = 710
            // and y = 470.
            const int x = 10 + lang * cellW, y = 10 + static_cast<int>(i) * cellH;
            CDC dc(sheet);
            dc.SelectFont(CFont::DialogFont());
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(0, 0, 0));
            dc.TextOut(x, y, std::string(entries[i].caption) + " - " + dlg->GetWindowText());
            // Drawn before the picture and one pixel larger on each side, so a thin grey frame
            // remains visible once the picture is copied over it at y + 16.
            dc.FillSolidRect(CRect(x - 1, y + 15, x + shot.Width() + 1, y + 17 + shot.Height()),
                             RGB(200, 200, 200));
            dc.CopyBitmap(shot, x, y + 16);
            // Each dialog is closed before the next is built, so no two are open together and the
            // language change finds none left from the first round.
            dlg->DestroyWindow();
        }
    }
    res::Resources::UnloadLanguagePack();
#ifdef ORVANT_SCREENSHOT_DIR
    fs::create_directories(ORVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(sheet.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/selection_dialogs_sheet.png"));
#endif
}

}  // namespace
