// What assistive tools and the keyboard reach: every way of changing a check is what the program
// reads and hears about, presses arrive as a click's button-down and -up, controls without a text
// are named by their label and keep their role, and a row of tabs too wide for its control scrolls.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTest.h"
#include "data/ui_ids.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TestDriver.h"

namespace {

class Recorder : public CDialog {
public:
    explicit Recorder(int id) : CDialog(id) {}
    std::vector<std::pair<int, UINT>> seen;
    int Count(int id, UINT code) const {
        int n = 0;
        for (const auto& s : seen) n += s.first == id && s.second == code;
        return n;
    }

protected:
    BOOL OnCommand(UINT id, UINT code) override {
        seen.emplace_back(static_cast<int>(id), code);
        return CDialog::OnCommand(id, code);
    }
    BOOL OnNotify(NMHDR* hdr, LRESULT*) override {
        seen.emplace_back(static_cast<int>(hdr->idFrom), hdr->code);
        return TRUE;
    }
};

// A key that reports the button and key events it gets, as the on-screen panel keys listen.
class EventButton : public CButton {
public:
    std::vector<std::string> events;

protected:
    void OnLButtonDown(UINT f, CPoint p) override {
        events.push_back("ldown");
        CButton::OnLButtonDown(f, p);
    }
    void OnLButtonUp(UINT f, CPoint p) override {
        events.push_back("lup");
        CButton::OnLButtonUp(f, p);
    }
    void OnKeyDown(UINT vk, UINT rep, UINT flags) override {
        events.push_back("keydown " + std::to_string(vk));
        CButton::OnKeyDown(vk, rep, flags);
    }
    void OnKeyUp(UINT vk, UINT rep, UINT flags) override {
        events.push_back("keyup " + std::to_string(vk));
        CButton::OnKeyUp(vk, rep, flags);
    }
};

class AccessTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(controls.Create(IDD_CONTROLS));
        ASSERT_TRUE(names.Create(IDD_NAMES));
        controls.ShowWindow(SW_SHOW);
        names.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        controls.DestroyWindow();
        names.DestroyWindow();
        UiTest::TearDown();
    }
    Recorder controls{IDD_CONTROLS};
    Recorder names{IDD_NAMES};
};

TEST_F(AccessTest, EveryWayOfTickingIsReadAndReportedOnce) {
    struct Case {
        const char* what;
        std::function<void(HWND)> act;
    };
    const Case cases[] = {
        {"mouse click", [](HWND h) { uitest::Click(h); }},
        {"accessibility toggle", [](HWND h) { EXPECT_TRUE(uitest::AccessibleAction(h, "toggle")); }},
        {"accessibility press", [](HWND h) { EXPECT_TRUE(uitest::AccessibleAction(h, "press")); }},
        {"space key", [](HWND h) { uitest::Key(h, "Space"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND head = names.GetDlgItemHwnd(IDC_HEAD);
        names.CheckDlgButton(IDC_HEAD, BST_UNCHECKED);
        names.seen.clear();
        c.act(head);
        EXPECT_EQ(names.IsDlgButtonChecked(IDC_HEAD), BST_CHECKED);
        EXPECT_EQ(names.Count(IDC_HEAD, BN_CLICKED), 1);
        c.act(head);
        EXPECT_EQ(names.IsDlgButtonChecked(IDC_HEAD), BST_UNCHECKED);

        // a radio of a group: the others go out, as with a click
        controls.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_A);
        controls.seen.clear();
        c.act(controls.GetDlgItemHwnd(IDC_RADIO_B));
        EXPECT_EQ(controls.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C), IDC_RADIO_B);
        EXPECT_EQ(controls.IsDlgButtonChecked(IDC_RADIO_A), BST_UNCHECKED);
        EXPECT_EQ(controls.Count(IDC_RADIO_B, BN_CLICKED), 1);

        // three states in the system's order
        CButton three;
        ASSERT_TRUE(three.SubclassDlgItem(IDC_CHECK3, &controls));
        three.SetCheck(BST_CHECKED);
        c.act(three.GetSafeHwnd());
        EXPECT_EQ(three.GetCheck(), BST_INDETERMINATE);
        three.UnsubclassWindow();
    }
    // the program's own change is read back and notifies nothing
    names.seen.clear();
    names.CheckDlgButton(IDC_HEAD, BST_CHECKED);
    EXPECT_EQ(names.IsDlgButtonChecked(IDC_HEAD), BST_CHECKED);
    EXPECT_TRUE(names.seen.empty());
}

TEST_F(AccessTest, APressArrivesAsTheButtonGoingDownAndUpAndKeysReachTheObject) {
    EventButton key;
    ASSERT_TRUE(key.SubclassDlgItem(IDC_KEY, &names));
    ASSERT_TRUE(uitest::AccessibleAction(key.GetSafeHwnd(), "press"));
    EXPECT_EQ(key.events, (std::vector<std::string>{"ldown", "lup"}));
    EXPECT_EQ(names.Count(IDC_KEY, BN_CLICKED), 1);
    key.events.clear();
    uitest::Key(key.GetSafeHwnd(), "Space");
    EXPECT_EQ(key.events, (std::vector<std::string>{"keydown 32", "keyup 32"}));
    EXPECT_EQ(names.Count(IDC_KEY, BN_CLICKED), 2) << "Space still clicks";
    key.EnableWindow(FALSE);
    key.events.clear();
    EXPECT_FALSE(uitest::AccessibleAction(key.GetSafeHwnd(), "press")) << "a disabled key offers nothing";
    EXPECT_TRUE(key.events.empty());
}

TEST_F(AccessTest, ControlsWithoutTextAreNamedByTheirLabelAndKeepTheirRole) {
    CStatic swatch;
    ASSERT_TRUE(swatch.SubclassDlgItem(IDC_SWATCH, &names));
    swatch.SetWindowText("Lc");  // an owner-drawn swatch that paints its colour's name
    CButton panelRadio;
    ASSERT_TRUE(panelRadio.SubclassDlgItem(IDC_RADIO_PANEL, &names));
    panelRadio.SetButtonStyle(BS_OWNERDRAW);  // drawn by its owner, still a radio
    struct Case {
        int id;
        const char* name;
        const char* role;
    };
    const Case cases[] = {
        {IDC_RADIO_SHOW, "表示", "radio button"},
        {IDC_RADIO_PANEL, "パネル", "radio button"},
        {IDC_HEAD, "Lc", "check box"},
        {IDC_PICBUTTON, "Basic", "push button"},
        {IDC_KEY, "キー", "push button"},
        {IDC_SWATCH, "Lc", "static text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(uitest::AccessibleName(names.GetDlgItemHwnd(c.id)), c.name);
        EXPECT_EQ(uitest::AccessibleRole(names.GetDlgItemHwnd(c.id)), c.role);
    }
    EXPECT_EQ(uitest::AccessibleRole(controls.GetDlgItemHwnd(IDC_CHECK3)), "check box");
    EXPECT_EQ(uitest::AccessibleRole(controls.GetDlgItemHwnd(IDC_RADIO_A)), "radio button");
    // a label that changes renames its control
    swatch.SetWindowText("K");
    EXPECT_EQ(uitest::AccessibleName(names.GetDlgItemHwnd(IDC_HEAD)), "K");
}

TEST_F(AccessTest, TabsThatDoNotFitScrollAndTheKeyboardMovesBetweenThem) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.SubclassDlgItem(IDC_TABS, &names));
    const char* labels[] = {"Status",   "Media",   "Heater", "Ink",  "Usage",
                            "Firmware", "Network", "Eighth", "Ninth"};
    for (int k = 0; k < 9; ++k) tabs.InsertItem(k, labels[k]);
    CRect client, last;
    tabs.GetClientRect(&client);
    ASSERT_TRUE(tabs.GetItemRect(8, &last));
    ASSERT_GT(last.right, client.right) << "the fixture's tabs must overflow";
    EXPECT_EQ(tabs.HitTest(CPoint(client.right - 3, last.top + 3)), -1) << "the arrows are no tab";

    // the right arrow scrolls until the last tab is whole; a click on it then selects it
    for (int k = 0; k < 12; ++k) uitest::Click(tabs.GetSafeHwnd(), CPoint(client.right - 3, last.top + 5));
    ASSERT_TRUE(tabs.GetItemRect(8, &last));
    EXPECT_LE(last.right, client.right);
    uitest::Click(tabs.GetSafeHwnd(), CPoint(last.left + 3, last.top + 3));
    EXPECT_EQ(tabs.GetCurSel(), 8);
    EXPECT_EQ(names.Count(IDC_TABS, TCN_SELCHANGE), 1);

    // arrow keys on the tab control, Ctrl+Tab from a control beside it, wrapping at the ends
    uitest::Key(tabs.GetSafeHwnd(), "Left");
    EXPECT_EQ(tabs.GetCurSel(), 7);
    uitest::Key(names.GetDlgItemHwnd(IDC_EDIT), "Ctrl+Tab");
    uitest::Key(names.GetDlgItemHwnd(IDC_EDIT), "Ctrl+Tab");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect first;
    ASSERT_TRUE(tabs.GetItemRect(0, &first));
    EXPECT_GE(first.left, 0) << "the chosen tab is scrolled into view";
    uitest::Key(names.GetDlgItemHwnd(IDC_EDIT), "Ctrl+Shift+Tab");
    EXPECT_EQ(tabs.GetCurSel(), 8);
    ASSERT_TRUE(tabs.GetItemRect(8, &last));
    EXPECT_LE(last.right, client.right);
}

// A tab control reaching past its window's edge (a template wider than the window): the arrows sit at
// the edge the user sees and are drawn there, every tab stays reachable, and the page keys stop at the
// ends where Ctrl+Tab wraps.
TEST_F(AccessTest, TabsCutByTheWindowEdgeGetTheirArrowsAtThatEdge) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.SubclassDlgItem(IDC_TABS, &names));
    for (const char* t : {"Media", "Heater", "Maintenance", "Media adjustment", "Printer information"})
        tabs.InsertItem(99, t);
    CRect dlg, own;
    names.GetClientRect(&dlg);
    tabs.GetWindowRect(&own);
    names.ScreenToClient(&own);
    tabs.MoveWindow(own.left, own.top, dlg.Width() - own.left + 200, own.Height());  // 200 px past the edge
    names.GetDlgItem(IDC_EDIT)->ShowWindow(SW_HIDE);  // it would stand over the row's visible end
    UiPumpEvents();
    const int edge = dlg.Width() - own.left;  // the visible right end in the tab control's pixels
    CRect last;
    ASSERT_TRUE(tabs.GetItemRect(4, &last));
    ASSERT_GT(last.right, edge) << "the fixture's tabs must overflow the window";
    EXPECT_EQ(tabs.HitTest(CPoint(edge - 3, last.top + 3)), -1) << "the arrows end where the window does";

    // the arrows are drawn: the dialog's picture shows an arrow's dark pixels near its right edge
    CBitmap shot = uitest::Render(names.GetSafeHwnd());
    int dark = 0;
    for (int y = own.top + 2; y < own.top + last.Height(); ++y)
        for (int x = dlg.Width() - 2 * (last.Height() - 2) + 2; x < dlg.Width(); ++x) {
            const COLORREF c = shot.GetPixel(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 400;
        }
    EXPECT_GT(dark, 4) << "arrows drawn at the window's edge";

    // the right arrow at the edge scrolls the last tab whole into sight
    for (int k = 0; k < 8; ++k) uitest::Click(tabs.GetSafeHwnd(), CPoint(edge - 3, last.top + 5));
    ASSERT_TRUE(tabs.GetItemRect(4, &last));
    EXPECT_LE(last.right, edge - 2 * (last.Height() - 2) + 2) << "the last tab whole beside the arrows";

    // Ctrl+PgDn stops at the last tab, Ctrl+PgUp at the first; the chosen tab is in sight
    for (int k = 0; k < 6; ++k) uitest::Key(tabs.GetSafeHwnd(), "Ctrl+PgDn");
    EXPECT_EQ(tabs.GetCurSel(), 4);
    for (int k = 0; k < 6; ++k) uitest::Key(tabs.GetSafeHwnd(), "Ctrl+PgUp");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    CRect first;
    ASSERT_TRUE(tabs.GetItemRect(0, &first));
    EXPECT_GE(first.left, 0);
    uitest::Key(tabs.GetSafeHwnd(), "Left");
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the arrow keys stop at the ends too";
}

}  // namespace
