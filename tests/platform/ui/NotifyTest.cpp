/*
 * Checks how controls report to their parent dialog and how bound control classes can step in.
 * Recorder notes each command and notification as a pair of id and code, and can also change or
 * refuse what a control proposes. The fixture makes a new Recorder dialog for each test and clears
 * its list after creation; tests bind control objects to the dialog's items with SubclassDlgItem,
 * act through uitest or the control's own methods, then look at the recorded pairs and the
 * control's state. Tests that must see one action alone clear the list again before it.
 */
#include <utility>
#include <vector>

#include "UiTest.h"
#include "data/ui_ids.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TestDriver.h"

namespace {

// Records every command and notification that reaches the dialog.
class Recorder : public CDialog {
public:
    Recorder() : CDialog(IDD_CONTROLS) {}
    std::vector<std::pair<int, UINT>> seen;
    // Zero means that the step proposed by the spin control is left as it is.
    int deltaOverride = 0;
    bool refuseSelChange = false;

protected:
    BOOL OnCommand(UINT id, UINT code) override {
        // Noted before the base class runs, so handlers triggered from there cannot record ahead
        // of it.
        seen.emplace_back(static_cast<int>(id), code);
        return CDialog::OnCommand(id, code);
    }
    BOOL OnNotify(NMHDR* hdr, LRESULT* result) override {
        seen.emplace_back(static_cast<int>(hdr->idFrom), hdr->code);
        if (hdr->code == UDN_DELTAPOS && deltaOverride)
            reinterpret_cast<NMUPDOWN*>(hdr)->iDelta = deltaOverride;
        // A nonzero result for this notification forbids the tab change.
        if (hdr->code == TCN_SELCHANGING && refuseSelChange) *result = 1;
        return TRUE;
    }
};

class NotifyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
        // Drops whatever the creation of the controls reported, so tests start from an empty list.
        dlg.seen.clear();
    }
    void TearDown() override {
        // The window goes before the base class cleans up, in the reverse order of SetUp.
        dlg.DestroyWindow();
        UiTest::TearDown();
    }
    // Tells whether the pair occurred at least once since the last clear; order and repeats are
    // not checked.
    bool Saw(int id, UINT code) const {
        for (const auto& s : dlg.seen)
            if (s.first == id && s.second == code) return true;
        return false;
    }
    Recorder dlg;
};

TEST_F(NotifyTest, UserAndProgramActionsReachTheParentByIdAndCode) {
    CComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(IDC_COMBO, &dlg));
    combo.AddString("b");
    combo.AddString("a");
    CListBox list;
    ASSERT_TRUE(list.SubclassDlgItem(IDC_LIST, &dlg));
    list.AddString("x");
    list.AddString("y");
    dlg.seen.clear();

    struct Case {
        const char* what;
        std::function<void()> act;
        int id;
        UINT code;
    };
    // The cases run in this order on one dialog, and some build on the one before: focus can only
    // leave the edit because the previous case put it there.
    const Case cases[] = {
        {"click a push button", [&] { uitest::Click(dlg.GetDlgItemHwnd(IDC_NOTEXT)); }, IDC_NOTEXT,
         BN_CLICKED},
        {"click a notify static", [&] { uitest::Click(dlg.GetDlgItemHwnd(IDC_NOTIFY)); }, IDC_NOTIFY,
         STN_CLICKED},
        {"program sets edit text", [&] { dlg.SetDlgItemText(IDC_EDIT, "42"); }, IDC_EDIT, EN_CHANGE},
        {"user types", [&] { uitest::Type(dlg.GetDlgItemHwnd(IDC_EDIT), "7"); }, IDC_EDIT, EN_CHANGE},
        {"focus moves into the edit",
         [&] {
             // Moves the focus elsewhere first, since an edit that already had it would not gain
             // it again.
             dlg.GetDlgItem(IDOK)->SetFocus();
             dlg.GetDlgItem(IDC_EDIT)->SetFocus();
         },
         IDC_EDIT, EN_SETFOCUS},
        {"focus leaves the edit", [&] { dlg.GetDlgItem(IDOK)->SetFocus(); }, IDC_EDIT, EN_KILLFOCUS},
        {"user picks a combo item", [&] { uitest::SelectItem(combo.GetSafeHwnd(), 1); }, IDC_COMBO,
         CBN_SELCHANGE},
        {"user picks a list item", [&] { uitest::SelectItem(list.GetSafeHwnd(), 1); }, IDC_LIST,
         LBN_SELCHANGE},
    };
    dlg.ShowWindow(SW_SHOW);
    for (const Case& c : cases) {
        dlg.seen.clear();
        c.act();
        // Lets anything the action queued arrive before the list is searched.
        UiPumpEvents();
        EXPECT_TRUE(Saw(c.id, c.code)) << c.what;
    }
    // the program's own selection changes notify nothing, as on the target system
    dlg.seen.clear();
    // The user picks above left item 1 chosen in both controls, so going to item 0 is a real
    // change and the silence means something.
    combo.SetCurSel(0);
    list.SetCurSel(0);
    EXPECT_TRUE(dlg.seen.empty());
}

class DigitsOnly : public CEdit {
protected:
    void OnChar(UINT ch, UINT rep, UINT flags) override {
        // A character is dropped by not passing it on to CEdit. Backspace arrives here as a
        // character too, so it has to be let through or deleting would stop working.
        if ((ch >= '0' && ch <= '9') || ch == '\b') CEdit::OnChar(ch, rep, flags);
    }
};

TEST_F(NotifyTest, TheBoundEditFiltersTypedCharacters) {
    DigitsOnly edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_EDIT, &dlg));
    dlg.ShowWindow(SW_SHOW);
    uitest::Type(edit.GetSafeHwnd(), "a1-b2");
    EXPECT_EQ(edit.GetWindowText(), "12");
    uitest::Key(edit.GetSafeHwnd(), "Backspace");
    EXPECT_EQ(edit.GetWindowText(), "1");
    edit.SetWindowText("free");  // the program's text is not filtered
    EXPECT_EQ(edit.GetWindowText(), "free");
}

TEST_F(NotifyTest, TheTextLimitHoldsForTypingOnlyNotForTheProgramsText) {
    CEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_EDIT, &dlg));
    dlg.ShowWindow(SW_SHOW);
    edit.SetLimitText(6);
    edit.SetWindowText("MEDIA01");  // longer than the limit: shown whole
    EXPECT_EQ(edit.GetWindowText(), "MEDIA01");
    // Puts the caret behind the last of the 7 characters, so that typing would add to the end.
    edit.SetSel(7, 7);
    uitest::Type(edit.GetSafeHwnd(), "X");  // typing cannot lengthen it
    EXPECT_EQ(edit.GetWindowText(), "MEDIA01");
    uitest::Key(edit.GetSafeHwnd(), "Backspace");  // deleting shortens it
    EXPECT_EQ(edit.GetWindowText(), "MEDIA0");
    uitest::Type(edit.GetSafeHwnd(), "Y");  // and the limit holds again
    EXPECT_EQ(edit.GetWindowText(), "MEDIA0");
    edit.SetWindowText("AB");
    edit.SetSel(2, 2);
    // Two characters stand and the limit is 6, so only C, D, E and F still fit.
    uitest::Type(edit.GetSafeHwnd(), "CDEFGH");
    EXPECT_EQ(edit.GetWindowText(), "ABCDEF");
    edit.SetWindowText("ABCDEFGH");  // the program's text stays whole after typing too
    EXPECT_EQ(edit.GetWindowText(), "ABCDEFGH");
}

class OwnSpin : public CSpinButtonCtrl {
public:
    int reflected = 0;

protected:
    BOOL OnReflectNotify(NMHDR* hdr, LRESULT*) override {
        if (hdr->code == UDN_DELTAPOS) ++reflected;
        // Returning TRUE instead would end the notification here, and the parent could not change
        // the step.
        return FALSE;  // the parent sees it too
    }
};

TEST_F(NotifyTest, UpDownDeltaGoesToTheControlThenTheParentWhichMayChangeIt) {
    OwnSpin spin;
    ASSERT_TRUE(spin.SubclassDlgItem(IDC_SPIN, &dlg));
    // Far above what 16 bits can hold, though still within a signed 32-bit value.
    spin.SetRange32(0, 2000000000);
    spin.SetPos32(1999999990);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER), "1999999990");
    CRect r;
    spin.GetClientRect(&r);
    // One point near the top edge and one near the bottom, to hit the up and the down arrow.
    const CPoint up(r.Width() / 2, 1), down(r.Width() / 2, r.Height() - 2);

    uitest::Click(spin.GetSafeHwnd(), up);
    EXPECT_EQ(spin.GetPos32(), 1999999991);
    EXPECT_EQ(spin.reflected, 1);
    EXPECT_TRUE(Saw(IDC_SPIN, UDN_DELTAPOS));

    dlg.deltaOverride = 100;
    uitest::Click(spin.GetSafeHwnd(), up);
    // 1999999991 + 100 would be 2000000091, so the position stops at the upper end of the range.
    EXPECT_EQ(spin.GetPos32(), 2000000000) << "kept within the 32-bit range";
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER), "2000000000");
    dlg.deltaOverride = -7;
    uitest::Click(spin.GetSafeHwnd(), down);
    // The parent's -7 replaces the control's own step: 2000000000 - 7 = 1999999993.
    EXPECT_EQ(spin.GetPos32(), 1999999993);
    // arrow keys on the buddy step too
    dlg.deltaOverride = 0;
    uitest::Key(dlg.GetDlgItemHwnd(IDC_NUMBER), "Up");
    EXPECT_EQ(spin.GetPos32(), 1999999994);
}

TEST_F(NotifyTest, TabClicksAskBeforeTheyChangeTheSelection) {
    CTabCtrl tab;
    ASSERT_TRUE(tab.SubclassDlgItem(IDC_TAB, &dlg));
    tab.InsertItem(0, "一");
    tab.InsertItem(1, "二");
    tab.InsertItem(2, "三");
    // The first tab inserted becomes the selected one without a call to SetCurSel.
    EXPECT_EQ(tab.GetCurSel(), 0);
    CRect r;
    ASSERT_TRUE(tab.GetItemRect(2, &r));
    EXPECT_EQ(tab.HitTest(CPoint(r.left + 2, r.top + 2)), 2);

    dlg.refuseSelChange = true;
    uitest::Click(tab.GetSafeHwnd(), CPoint(r.left + 2, r.top + 2));
    // A refused change leaves the old tab selected and sends no notification that it changed.
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_FALSE(Saw(IDC_TAB, TCN_SELCHANGE));

    dlg.refuseSelChange = false;
    uitest::Click(tab.GetSafeHwnd(), CPoint(r.left + 2, r.top + 2));
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_TRUE(Saw(IDC_TAB, TCN_SELCHANGE));
    // SetCurSel returns the index selected before, here 2 from the click.
    EXPECT_EQ(tab.SetCurSel(1), 2);
}

TEST_F(NotifyTest, RadioGroupsAndThreeStateChecks) {
    uitest::Click(dlg.GetDlgItemHwnd(IDC_RADIO_B));
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C), IDC_RADIO_B);
    uitest::Click(dlg.GetDlgItemHwnd(IDC_RADIO_C));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_B), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_C), BST_CHECKED);
    // An id of 0 matches no button in the range, so all three are cleared.
    dlg.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, 0);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C), 0) << "a group may show none checked";

    CButton check;
    ASSERT_TRUE(check.SubclassDlgItem(IDC_CHECK3, &dlg));
    // Starting unchecked, three clicks go once round the cycle and end where they began.
    const int order[] = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED};
    for (int expected : order) {
        check.Click();
        EXPECT_EQ(check.GetCheck(), expected);
    }
    check.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(check.GetCheck(), BST_INDETERMINATE);
}

// A check box or radio takes a click anywhere in its window, beyond the end of a short label too.
TEST_F(NotifyTest, ChecksAndRadiosTakeAClickAnywhereInTheirWindow) {
    for (int id : {IDC_CHECK3, IDC_RADIO_A}) {
        CWnd* w = dlg.GetDlgItem(id);
        ASSERT_NE(w, nullptr);
        w->SetWindowText("Pre");
        w->MoveWindow(0, 0, 240, 20);
        dlg.CheckDlgButton(id, BST_UNCHECKED);
        // The window is 240 wide and the label three letters long, so x = 230 lies well past the
        // text.
        uitest::Click(w->GetSafeHwnd(), CPoint(230, 10));
        EXPECT_EQ(dlg.IsDlgButtonChecked(id), BST_CHECKED) << id;
    }
}

TEST_F(NotifyTest, ComboKeepsInsertionOrderDataAndFindsByPrefix) {
    CComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(IDC_COMBO, &dlg));  // the template asks for CBS_SORT: ignored
    EXPECT_EQ(combo.AddString("Zeta"), 0);
    EXPECT_EQ(combo.AddString("alpha"), 1);
    // Inserting at 0 moves the others up, which gives Mid, Zeta, alpha at 0, 1 and 2 for the
    // checks below.
    EXPECT_EQ(combo.InsertString(0, "Mid"), 0);
    // Index 7 lies beyond the end of the three items, so the insertion is refused and the list
    // stays as it was.
    EXPECT_EQ(combo.InsertString(7, "bad"), CB_ERR);
    EXPECT_EQ(combo.GetLBText(1), "Zeta");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetItemData(2, 77);
    EXPECT_EQ(combo.GetItemData(2), 77u);
    EXPECT_EQ(combo.GetItemData(9), static_cast<DWORD_PTR>(CB_ERR));
    // The search begins after the index given, so -1 means from the top. Case is ignored and a
    // prefix is enough.
    EXPECT_EQ(combo.FindString(-1, "AL"), 2);
    EXPECT_EQ(combo.FindString(2, "z"), 1) << "the search wraps";
    EXPECT_EQ(combo.FindString(-1, "q"), CB_ERR);
    // An exact search ignores case as well but needs the whole text, so "Zet" finds nothing.
    EXPECT_EQ(combo.FindStringExact(-1, "zeta"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, "Zet"), CB_ERR);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetWindowText(), "Zeta");
    combo.SetCurSel(-1);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

class HoverButton : public CButton {
public:
    std::vector<std::string> events;

protected:
    void OnMouseMove(UINT flags, CPoint pt) override {
        // Several moves in a row count as one, because the number of move messages before the
        // hover is not fixed.
        if (events.empty() || events.back() != "move") events.push_back("move");
        // Hover and leave are reported only on request, so each move asks again, with a hover time
        // of 1 ms.
        TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
        CButton::OnMouseMove(flags, pt);
    }
    void OnMouseHover(UINT, CPoint) override { events.push_back("hover"); }
    void OnMouseLeave() override { events.push_back("leave"); }
};

TEST_F(NotifyTest, MouseMovesHoverAndLeaveReachTheBoundButton) {
    HoverButton b;
    ASSERT_TRUE(b.SubclassDlgItem(IDC_NOTEXT, &dlg));
    dlg.ShowWindow(SW_SHOW);
    uitest::MouseEnter(b.GetSafeHwnd());
    uitest::MouseMove(b.GetSafeHwnd(), CPoint(3, 3));
    // The hover comes from a timer, so the loop has to run until a second event has been added
    // after the move.
    ASSERT_TRUE(UiPumpUntil([&] { return b.events.size() >= 2; }, kWaitMs));
    uitest::MouseLeave(b.GetSafeHwnd());
    uitest::MouseLeave(b.GetSafeHwnd());  // reported once per tracking request
    EXPECT_EQ(b.events, (std::vector<std::string>{"move", "hover", "leave"}));
}

}  // namespace
