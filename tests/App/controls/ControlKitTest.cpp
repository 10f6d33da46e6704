// Binding, text setters, combo filling, message boxes, buttons and keys of the control kit.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "KitTest.h"
#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/BmpIndStatic.h"
#include "controls/BmpStatic.h"
#include "controls/BmpToggleStatic.h"
#include "controls/BmpTransStatic.h"
#include "controls/ButtonBmpVirtualPanel.h"
#include "controls/ButtonVirtualPanel.h"
#include "controls/ColorRadio.h"
#include "controls/ColorStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "controls/MyEdit.h"
#include "controls/MyProgressCtrl.h"
#include "controls/MySpin.h"
#include "controls/MyStatic.h"
#include "controls/MyTabCtrl.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "platform/ui/DC.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"

namespace {

// Failed attaches come first on purpose: stat is refused for an unknown id and stays without a
// handle, then binds normally to the right one. A refused Attach must therefore leave nothing
// behind that blocks a later one.
TEST_F(KitTest, BindingChecksTheWindowClass) {
    CMyStatic stat;
    CMyEdit edit;
    CMySpin spin;
    CMyButton button;
    CMyCombo combo;
    CMyTabCtrl tab;
    CMyProgressCtrl progress;
    EXPECT_FALSE(edit.Attach(Dlg(), IDC_KIT_TEXT)) << "an edit on a static";
    EXPECT_FALSE(spin.Attach(Dlg(), IDC_KIT_EDIT)) << "a spin on an edit";
    EXPECT_FALSE(stat.Attach(Dlg(), 12345)) << "an id the template lacks";
    EXPECT_FALSE(stat.GetSafeHwnd());
    stat.SetText("ignored");  // unbound: nothing happens
    EXPECT_TRUE(stat.Attach(Dlg(), IDC_KIT_TEXT));
    EXPECT_TRUE(edit.Attach(Dlg(), IDC_KIT_EDIT));
    EXPECT_TRUE(spin.Attach(Dlg(), IDC_KIT_DEC_SPIN));
    EXPECT_TRUE(button.Attach(Dlg(), IDC_KIT_BUTTON));
    EXPECT_TRUE(combo.Attach(Dlg(), IDC_KIT_COMBO));
    EXPECT_TRUE(tab.Attach(Dlg(), IDC_KIT_TAB));
    // WS_CLIPCHILDREN keeps the tab control from painting over child windows that lie inside it.
    EXPECT_TRUE(tab.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_TRUE(progress.Attach(Dlg(), IDC_KIT_PROGRESS));

    // The owner's dialog closes and opens again: the same objects bind again.
    Dlg()->DestroyWindow();
    // The C++ objects outlive the dialog. Once the window is destroyed the handle must read as
    // empty, or the calls below would work on a dead window instead of returning 0.
    EXPECT_FALSE(stat.GetSafeHwnd());
    EXPECT_EQ(button.EnableCtrl(FALSE), 0) << "unbound";
    EXPECT_EQ(edit.GetInt(), 0);
    ASSERT_TRUE(Dlg()->Create(IDD_KIT, nullptr));
    EXPECT_TRUE(stat.Attach(Dlg(), IDC_KIT_TEXT));
    // The optional third argument is the text limit, read back on the next line; the first Attach
    // of this edit left it out.
    EXPECT_TRUE(edit.Attach(Dlg(), IDC_KIT_EDIT, 5));
    EXPECT_EQ(edit.GetLimitText(), 5u);
}

// Each case is a closure over the same static, run in table order. The order matters for the two
// empty results: they follow "2.50" and "21.7mm", so they prove that an unsupported number of
// decimals (3 for SetFloat, 0 for SetFloatUnit) clears the old text rather than leaving it.
// 4000000000 lies above the largest int, 2147483647, so a signed conversion would show up as a
// negative number.
TEST_F(KitTest, NumberAndUnitTexts) {
    CMyStatic stat;
    ASSERT_TRUE(stat.Attach(Dlg(), IDC_KIT_TEXT));
    struct Case {
        std::function<void()> set;
        const char* text;
    } cases[] = {
        {[&] { stat.SetFloat(2.5f, 1); }, "2.5"},
        {[&] { stat.SetFloat(2.5f, 2); }, "2.50"},
        {[&] { stat.SetFloat(2.5f, 3); }, ""},
        {[&] { stat.SetFloatUnit(21.74f, 1, "mm"); }, "21.7mm"},
        {[&] { stat.SetFloatUnit(21.74f, 0, "mm"); }, ""},
        {[&] { stat.SetIntUnit(-3, "m"); }, "-3m"},
        {[&] { stat.SetUIntUnit(4000000000u, "%"); }, "4000000000%"},
        {[&] { stat.SetInt(7); }, "7"},
    };
    for (const Case& c : cases) {
        c.set();
        std::string text;
        stat.GetText(text);
        EXPECT_EQ(text, c.text);
    }
}

// The combo is filled step by step and the later checks depend on the items left by the earlier
// ones: first none, then two from the failed SetItems, then a third and a fourth from the single
// inserts.
TEST_F(KitTest, ComboFillsFromTheStringTable) {
    CMyCombo combo;
    ASSERT_TRUE(combo.Attach(Dlg(), IDC_KIT_COMBO));
    EXPECT_TRUE(combo.SetItems(IDS_KIT_FIRST, 0, -1)) << "a count of 0 only sets the selection";
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetSelectedData(), -1);

    // theApp is global, so its trace ring may already be set up. It needs a capacity here because
    // the index below is taken modulo that capacity, and zero would be a division by zero.
    if (theApp.m_TraceLog.GetCapacity() == 0) theApp.m_TraceLog.Init(16);
    // The ids are taken one after another from IDS_KIT_FIRST. The first two load and are inserted,
    // the third fails, and the call returns before it applies the requested selection 1.
    EXPECT_FALSE(combo.SetItems(IDS_KIT_FIRST, 3, 1)) << "the third text is missing";
    EXPECT_EQ(combo.GetCount(), 2) << "the items inserted so far stay";
    EXPECT_EQ(combo.GetCurSel(), -1) << "the selection is not changed";
    // GetNext is the slot to be written next, so the newest record is one before it. Adding the
    // capacity first keeps the index from going negative: with 16 slots and next at 0, (0 + 16 -
    // 1) % 16 gives 15.
    const int last =
        (theApp.m_TraceLog.GetNext() + theApp.m_TraceLog.GetCapacity() - 1) % theApp.m_TraceLog.GetCapacity();
    const TraceRecord& rec = theApp.m_TraceLog.GetRing()[last];
    EXPECT_EQ(std::u16string(rec.szName), u"CMyCombo::SetItems");
    EXPECT_EQ(rec.nValue1, -1);
    // The record carries the id that failed, not the first id of the range: the third of three
    // texts is at offset 2.
    EXPECT_EQ(rec.nValue2, IDS_KIT_FIRST + 2);

    EXPECT_TRUE(combo.SetItemWithParam(62110, 1, -1, -1));  // data 1, equal to "Beta"'s position
    // SetItems stores each item's position as its data, so the items now carry 0, 1 and 1. The
    // search runs from the top and stops at "Beta", although the new item matches too.
    EXPECT_TRUE(combo.SelectByData(1));
    EXPECT_EQ(combo.GetCurSel(), 1) << "the first item with that data";
    EXPECT_FALSE(combo.SelectByData(9));
    EXPECT_EQ(combo.GetCurSel(), 1) << "no match keeps the selection";
    // Here the second argument is the insert position and the third the selection. Selecting the
    // new item at 0 moves the selection away from "Beta", so the selected data changes from 1 to
    // 0.
    EXPECT_TRUE(combo.SetItem(62110, 0, 0));
    EXPECT_EQ(combo.GetLBText(0), "One");
    EXPECT_EQ(combo.GetSelectedData(), 0) << "data = the position it was inserted at";
    EXPECT_FALSE(combo.SetItem(62999, -1, 0));
}

// Checks the guard flag from both sides: two boxes are requested from inside an open one, and
// later the flag is set by hand. A refused box returns -1, which is no button id, and never
// reaches the hook, so it is missing from the list of shown boxes.
TEST_F(KitTest, OneMessageBoxAtATime) {
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    // Starts at -1, neither of the flag's two values, so the later comparison with 1 also fails if
    // the hook never ran.
    int flagDuringBox = -1;
    // SetMessageBoxHook returns the hook it replaces, here the one that answers for boxes. The
    // lambda has to capture scripted by reference, because the variable gets its value only after
    // the lambda has been built and handed over; by the time a box opens it is filled.
    MessageBoxHook scripted = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        flagDuringBox = g_bMessageBoxShowing;
        // A box asked for while this one is open is not shown.
        EXPECT_EQ(ShowMessageBoxById(IDS_KIT_FIRST, MB_OK), -1);
        EXPECT_EQ(ShowWndMessageBox(Dlg(), "x", "y", MB_OK), -1);
        return scripted(r);
    });
    EXPECT_EQ(ShowWndMessageBox(Dlg(), "Text", "Caption", MB_YESNO), IDYES);
    // Puts the first hook back, since the lambda refers to locals of this test and its nested
    // requests are wanted for one box only.
    SetMessageBoxHook(scripted);
    EXPECT_EQ(flagDuringBox, 1);
    EXPECT_EQ(g_bMessageBoxShowing, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Caption");

    // Without an owner window the call is refused before anything is shown, even though no other
    // box is open.
    EXPECT_EQ(ShowWndMessageBox(nullptr, "Text", "Caption", MB_OK), -1);
    // Stands in for an open box. It has to be cleared by hand afterwards, or the last
    // ShowMessageBoxById would be refused as well.
    g_bMessageBoxShowing = 1;
    EXPECT_EQ(ShowMessageBox("t", MB_OK), -1);
    g_bMessageBoxShowing = 0;
    EXPECT_EQ(boxes.Shown().size(), 1u) << "nothing more was shown";
    EXPECT_EQ(ShowMessageBoxById(IDS_KIT_FIRST, MB_OK), IDOK);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "Alpha");
}

// The keys post their messages to the dialog with their own control id as WPARAM. The mapped
// handlers only collect them, and because the messages are posted, not sent, each step has to pump
// the queue before it looks at the list.
TEST_F(KitTest, VirtualKeysPostDownAndUpAlsoForADoubleClick) {
    CButtonVirtualPanel key;
    CButtonBmpVirtualPanel cross;
    ASSERT_TRUE(key.Attach(Dlg(), IDC_KIT_KEY));
    ASSERT_TRUE(cross.Attach(Dlg(), IDC_KIT_BMPKEY, IDB_KIT_GREEN, IDB_KIT_BLUE, 0));
    std::vector<std::pair<UINT, WPARAM>> posted;
    // The message id is captured by value, since one handler is made for each pass of the loop and
    // the variable is gone afterwards; the list is shared by reference.
    for (UINT m : {WM_VPANEL_KEYDOWN, WM_VPANEL_KEYUP})
        Dlg()->MapMessage(m, [&posted, m](WPARAM w, LPARAM) {
            posted.emplace_back(m, w);
            return 0;
        });
    // Windows can deliver the second press of a double click as WM_LBUTTONDBLCLK instead of
    // WM_LBUTTONDOWN. A key that handled only the latter would lose its second down message, so
    // two full pairs are expected.
    uitest::DoubleClick(key.GetSafeHwnd(), CPoint(5, 5));
    ASSERT_TRUE(UiPumpUntil([&] { return posted.size() >= 4; }, kWaitMs));
    const std::vector<std::pair<UINT, WPARAM>> expected = {{WM_VPANEL_KEYDOWN, IDC_KIT_KEY},
                                                           {WM_VPANEL_KEYUP, IDC_KIT_KEY},
                                                           {WM_VPANEL_KEYDOWN, IDC_KIT_KEY},
                                                           {WM_VPANEL_KEYUP, IDC_KIT_KEY}};
    EXPECT_EQ(posted, expected);

    posted.clear();
    uitest::Click(cross.GetSafeHwnd());
    ASSERT_TRUE(UiPumpUntil([&] { return posted.size() >= 2; }, kWaitMs));
    EXPECT_EQ(posted[0], std::make_pair(WM_VPANEL_KEYDOWN, static_cast<WPARAM>(IDC_KIT_BMPKEY)));
    EXPECT_EQ(posted[1], std::make_pair(WM_VPANEL_KEYUP, static_cast<WPARAM>(IDC_KIT_BMPKEY)));
    EXPECT_FALSE(cross.SetBitmaps(IDB_KIT_GREEN, 62999)) << "both pictures must load";

    // an assistive tool's press and the Space key send the same pair as the mouse
    struct Way {
        const char* what;
        std::function<void(HWND)> press;
    };
    const Way ways[] = {
        {"accessibility press", [](HWND h) { EXPECT_TRUE(uitest::AccessibleAction(h, "press")); }},
        {"space", [](HWND h) { uitest::Key(h, "Space"); }}};
    for (const Way& w : ways) {
        // The list type is spelled out because the two addresses have different class types, from
        // which no common element type can be deduced.
        for (CWnd* k : std::initializer_list<CWnd*>{&key, &cross}) {
            SCOPED_TRACE(w.what);
            posted.clear();
            w.press(k->GetSafeHwnd());
            ASSERT_TRUE(UiPumpUntil([&] { return posted.size() >= 2; }, kWaitMs));
            // UiPumpUntil stops as soon as two messages are in. This further pump lets a surplus
            // message arrive too, so that the exact comparison below would catch a key that fires
            // twice.
            UiPumpEvents();
            const auto id = static_cast<WPARAM>(k->GetDlgCtrlID());
            EXPECT_EQ(posted,
                      (std::vector<std::pair<UINT, WPARAM>>{{WM_VPANEL_KEYDOWN, id}, {WM_VPANEL_KEYUP, id}}));
        }
    }
}

// Follows a button from its fallback without a picture to the drawn states. Attach succeeds even
// when the bitmap is missing, whereas SetBitmaps reports the failure; the button then keeps id 0
// and a style that is not owner-drawn.
TEST_F(KitTest, BmpButtonPicturesAndLayout) {
    CBmpButton button;
    EXPECT_TRUE(button.Attach(Dlg(), IDC_KIT_BUTTON, 62999, 0, 0)) << "a missing bitmap still binds";
    EXPECT_FALSE(button.SetBitmaps(62999, 0, 0));
    EXPECT_EQ(button.GetBitmapId(), 0);
    EXPECT_NE(button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW) << "drawn by the system, face and caption";

    ASSERT_TRUE(button.SetBitmaps(IDB_KIT_RED, IDB_KIT_BLUE, 0));
    Place(IDC_KIT_BUTTON, 0, 0, 80, 24);
    button.SetText("Go");
    CBitmap shot = uitest::Render(button.GetSafeHwnd());
    // 16-pixel bitmap left of a caption in an 80-pixel button: drawn from x = 3, magenta left out.
    EXPECT_EQ(shot.GetPixel(3 + 8, 12), RGB(255, 0, 0));
    EXPECT_NE(shot.GetPixel(3 + 1, 5), RGB(255, 0, 255)) << "the key colour is transparent";
    int x = 0;
    int tx = 0;
    // The third argument says whether there is a caption, the fifth on which side of it the
    // picture stands. Layout returns x = 2 and the drawing starts one pixel further right, which
    // is why the rendered pixels above are counted from 3.
    CBmpButton::Layout(80, 16, true, false, 0, &x, &tx);
    EXPECT_EQ(x + 1, 3);
    EXPECT_EQ(tx, 20) << "the caption is centred in the 60 pixels right of x = 20";
    // With the caption on the left the picture starts at 59, so 59 + 16 = 75 leaves five pixels to
    // the right edge of the 80.
    CBmpButton::Layout(80, 16, true, false, 1, &x, &tx);
    EXPECT_EQ(x, 59);
    EXPECT_EQ(tx, 3) << "a caption left of the picture keeps off the left border";
    // Without a caption the picture is centred: (80 - 16) / 2 = 32.
    CBmpButton::Layout(80, 16, false, false, 0, &x, &tx);
    EXPECT_EQ(x, 32);

    button.EnableCtrl(FALSE);
    shot = uitest::Render(button.GetSafeHwnd());
    EXPECT_EQ(shot.GetPixel(3 + 8, 12), RGB(0, 0, 255)) << "the disabled picture";
    // The button is still disabled here. Passing 0 for the disabled picture makes the drawing fall
    // back to the normal one instead of showing none.
    ASSERT_TRUE(button.SetBitmaps(IDB_KIT_RED, 0, 0));
    shot = uitest::Render(button.GetSafeHwnd());
    EXPECT_EQ(shot.GetPixel(3 + 8, 12), RGB(255, 0, 0)) << "no disabled picture: the normal one";
}

// A caption left of its picture ("Guidance" on the XQ3 pages) that fills the room keeps off the
// button's left border: no letter is drawn within its first three pixels.
TEST_F(KitTest, BmpButtonCaptionLeftOfItsPictureKeepsOffTheBorder) {
    CBmpButton button;
    ASSERT_TRUE(button.Attach(Dlg(), IDC_KIT_BUTTON, IDB_KIT_RED, 0, 1));
    button.SetText("Guidance");
    // Needed only to get a device context for measuring, so its size does not matter. The button's
    // own font must be selected into it, or the measured width would not match the drawn caption.
    CBitmap probe;
    probe.Create(10, 10, RGB(255, 255, 255));
    CDC dc(probe);
    if (const CFont* font = button.GetFont()) dc.SelectFont(*font);
    const int tw = dc.GetTextExtent("Guidance").cx;
    // the room left of the 16-pixel picture is a few pixels wider than the caption
    Place(IDC_KIT_BUTTON, 0, 0, tw + 16 + 9, 40);
    const CBitmap shot = uitest::Render(button.GetSafeHwnd());
    // the caption's leftmost dark pixel, looked for inside the face's border
    int left = shot.Width();
    for (int y = 4; y < 36; ++y)
        for (int x = 2; x < shot.Width() / 2; ++x) {
            const COLORREF c = shot.GetPixel(x, y);
            // 384 is three times 128, so a pixel counts as dark when its channels average below
            // mid-grey. Smoothed letter edges such as (120, 120, 120), with a sum of 360, are
            // included, while the light button face is not.
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 384) left = std::min(left, x);
        }
    EXPECT_GE(left, 4) << "the caption starts at " << left;
    EXPECT_TRUE(uitest::TextMisfits(button.GetSafeHwnd(), true).empty())
        << uitest::DescribeMisfits(uitest::TextMisfits(button.GetSafeHwnd(), true));
}

// A caption longer than the room right of the picture takes a second line instead of running off
// the button's right edge.
TEST_F(KitTest, BmpButtonWrapsALongCaptionBesideItsPicture) {
    CBmpButton button;
    ASSERT_TRUE(button.Attach(Dlg(), IDC_KIT_BUTTON, IDB_KIT_RED, 0, 0));
    Place(IDC_KIT_BUTTON, 0, 0, 100, 44);
    button.SetText("Check the waste ink bottle");
    const CBitmap shot = uitest::Render(button.GetSafeHwnd());
    // The bounds start inside out, so the first black pixel sets all of them. If no pixel is
    // black, bottom stays at -1 and the assertion below stops the test before the bounds are used.
    int top = 44, bottom = -1, right = -1;
    // The scan leaves out a border of three pixels on the 100 by 44 button and everything left of
    // x = 22, where the picture is, so that only caption pixels are counted.
    for (int y = 3; y < 41; ++y)
        for (int x = 22; x < 97; ++x)
            if (shot.GetPixel(x, y) == RGB(0, 0, 0)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0) << "the caption is drawn";
    EXPECT_GT(bottom - top, 20) << "two lines, not one: rows " << top << " to " << bottom;
    EXPECT_LT(right, 97) << "within the button";
}

TEST_F(KitTest, ColorStaticAlignsAsItsTemplateAndPaintsMagentaLikeAnyInk) {
    CColorStatic right;
    ASSERT_TRUE(right.Attach(Dlg(), IDC_KIT_RIGHT, RGB(0, 0, 0), RGB(255, 255, 255)));
    // SS_RIGHT and SS_OWNERDRAW share the bits of SS_TYPEMASK, so switching the control to
    // owner-draw wipes out its alignment. The template's style therefore has to be read before the
    // switch, and TextFormat turns that value into DT_ flags.
    EXPECT_EQ(right.GetStyle() & SS_TYPEMASK, SS_OWNERDRAW);
    EXPECT_EQ(CColorStatic::TextFormat(SS_RIGHT), DT_WORDBREAK | DT_RIGHT)
        << "the template's SS_RIGHT is kept";
    // SS_CENTERIMAGE lies outside the type bits, so it combines with an alignment and adds the
    // vertical centring.
    EXPECT_EQ(CColorStatic::TextFormat(SS_CENTER | SS_CENTERIMAGE), DT_WORDBREAK | DT_CENTER | DT_VCENTER);
    Place(IDC_KIT_RIGHT, 0, 0, 120, 16);
    right.SetText("x");
    CBitmap shot = uitest::Render(right.GetSafeHwnd());
    EXPECT_EQ(shot.GetPixel(2, 8), RGB(255, 255, 255)) << "the left side stays empty";
    bool inkAtRight = false;
    for (int x = 100; x < 120; ++x)
        for (int y = 0; y < 16; ++y) inkAtRight = inkAtRight || shot.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inkAtRight);

    // the Lm label: black on magenta, the transparent key colour, is painted like any other ink
    CColorStatic lm;
    ASSERT_TRUE(lm.Attach(Dlg(), IDC_KIT_TEXT, RGB(0, 0, 0), RGB(255, 0, 255)));
    lm.SetText("Lm");
    shot = uitest::Render(lm.GetSafeHwnd());
    EXPECT_EQ(shot.GetPixel(shot.Width() - 2, 2), RGB(255, 0, 255)) << "the label's own colour";
    int black = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const COLORREF c = shot.GetPixel(x, y);
            // The comparison adds 1 for each dark pixel. Black sums to 0 and the magenta back to
            // 510, so only text falls below 150.
            black += GetRValue(c) + GetGValue(c) + GetBValue(c) < 150;
        }
    EXPECT_GT(black, 5) << "its text in black";
    // The label is released first because other objects are attached to the same control id below.
    // The loop does the same at the end of each pass.
    lm.UnsubclassWindow();

    // full contrast: the text of a label on an ink colour is the text colour, no dim blend with the back
    for (COLORREF back : {RGB(255, 0, 0), RGB(0, 255, 255)}) {
        CColorStatic ink;
        ASSERT_TRUE(ink.Attach(Dlg(), IDC_KIT_TEXT, RGB(0, 0, 0), back));
        ink.SetText(back == RGB(255, 0, 0) ? "M" : "Lc");
        shot = uitest::Render(ink.GetSafeHwnd());
        int inkPixels = 0, blends = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                const COLORREF c = shot.GetPixel(x, y);
                inkPixels += c == RGB(0, 0, 0);
                // Counts pixels that are neither text nor back colour. Even one smoothed letter
                // edge would be such a pixel, so the text has to be drawn without smoothing.
                blends += c != RGB(0, 0, 0) && c != back;
            }
        EXPECT_GT(inkPixels, 5) << std::hex << back;
        EXPECT_EQ(blends, 0) << "dim pixels on " << std::hex << back;
        ink.UnsubclassWindow();
    }

    // only the explicit "no back colour" leaves the background to the parent
    CColorStatic bare;
    ASSERT_TRUE(bare.Attach(Dlg(), IDC_KIT_TEXT, RGB(0, 0, 0), CColorStatic::kParentBack));
    bare.SetText("x");
    shot = uitest::Render(bare.GetSafeHwnd());
    const COLORREF under = shot.GetPixel(shot.Width() - 2, 2);
    EXPECT_TRUE(GetRValue(under) == GetGValue(under) && GetGValue(under) == GetBValue(under))
        << "the dialog's grey shows through, not a colour: " << std::hex << under;
}

TEST_F(KitTest, ColorRadioKeepsItsOwnCheck) {
    CColorRadio radio;
    ASSERT_TRUE(radio.Attach(Dlg(), IDC_KIT_RADIO, RGB(255, 255, 255), RGB(0, 0, 0)));
    radio.SetCheck(1);
    EXPECT_EQ(radio.GetCheck(), 1);
    radio.SetCheck(2);
    EXPECT_EQ(radio.GetCheck(), 1) << "2 is ignored";
    // These four cases fix the order of precedence: disabled wins over pressed and hot, pressed
    // wins over hot, and hot applies only when neither flag is set. The check value selects the
    // checked or unchecked row.
    EXPECT_EQ(CColorRadio::RadioThemeState(1, ODS_DISABLED | ODS_SELECTED, true), RBS_CHECKEDDISABLED);
    EXPECT_EQ(CColorRadio::RadioThemeState(0, ODS_SELECTED, true), RBS_UNCHECKEDPRESSED);
    EXPECT_EQ(CColorRadio::RadioThemeState(0, 0, true), RBS_UNCHECKEDHOT);
    EXPECT_EQ(CColorRadio::RadioThemeState(1, 0, false), RBS_CHECKEDNORMAL);
}

// The timers of these controls are driven by hand: a tick is a call of the timer handler.
template <class T>
class Ticking : public T {
public:
    void Tick() { this->OnTimer(1); }
};

// Attach takes two pairs of text and back colour. State 1 shows the first pair, state 0 the
// second, and state 2 switches between them on each tick. SetBlinkState returns true only when the
// state changes.
TEST_F(KitTest, BlinkStaticStates) {
    Ticking<CBlinkStatic> blink;
    ASSERT_TRUE(blink.Attach(Dlg(), IDC_KIT_TEXT, 500, RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0),
                             RGB(0, 0, 0)));
    EXPECT_TRUE(blink.SetBlinkState(2));
    EXPECT_FALSE(blink.SetBlinkState(2)) << "the same state again";
    // The phase is remembered rather than assumed, because only the flip matters here. Leaving
    // state 2 afterwards has to bring it back to 0, whatever it was.
    const int phase = blink.GetPhase();
    blink.Tick();
    EXPECT_NE(blink.GetPhase(), phase);
    EXPECT_TRUE(blink.SetBlinkState(1));
    EXPECT_EQ(blink.GetPhase(), 0);
    EXPECT_EQ(blink.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(blink.GetBackColor(), RGB(255, 255, 255));
    blink.Tick();
    EXPECT_EQ(blink.GetPhase(), 0) << "only state 2 alternates";
    EXPECT_TRUE(blink.SetBlinkState(0));
    EXPECT_EQ(blink.GetTextColor(), RGB(255, 0, 0));
}

// State 0 shows the off picture, 1 the on picture and 2 alternates; -1 means that no state has
// been set yet. Attach takes the on picture before the off picture.
TEST_F(KitTest, LampStatesAndBlinking) {
    Ticking<CBmpIndStatic> lamp;
    ASSERT_TRUE(lamp.Attach(Dlg(), IDC_KIT_LAMP, IDB_KIT_GREEN, IDB_KIT_RED, 500));
    EXPECT_EQ(lamp.GetState(), -1);
    EXPECT_EQ(lamp.GetBitmapId(), 0) << "nothing shown before the first state";
    EXPECT_TRUE(lamp.SetState(0));
    EXPECT_EQ(lamp.GetBitmapId(), IDB_KIT_RED);
    EXPECT_TRUE(lamp.SetState(2)) << "blinking while the off picture is shown starts with on";
    EXPECT_EQ(lamp.GetBitmapId(), IDB_KIT_GREEN);
    lamp.Tick();
    EXPECT_EQ(lamp.GetBitmapId(), IDB_KIT_RED);
    lamp.Tick();
    EXPECT_EQ(lamp.GetBitmapId(), IDB_KIT_GREEN);
    // The stored state stays 2 although the blinking has stopped, so callers have to ask
    // IsBlinking and cannot conclude it from GetState.
    EXPECT_FALSE(lamp.SetState(3));
    EXPECT_FALSE(lamp.IsBlinking()) << "an unknown state stops the blink";
    EXPECT_EQ(lamp.GetState(), 2);
    EXPECT_TRUE(lamp.SetState(1));
    EXPECT_TRUE(lamp.SetState(1)) << "again: nothing changes";
    EXPECT_FALSE(lamp.SetBitmaps(-1, 0, 500));

    // The dialog closes and opens again: the same state shows its picture in the new window.
    Dlg()->DestroyWindow();
    ASSERT_TRUE(Dlg()->Create(IDD_KIT, nullptr));
    ASSERT_TRUE(lamp.Attach(Dlg(), IDC_KIT_LAMP, IDB_KIT_GREEN, IDB_KIT_RED, 500));
    // The object was last given state 1, but the new window has no picture yet. SetState must not
    // dismiss this as an unchanged state, or the lamp would stay empty after reopening.
    EXPECT_TRUE(lamp.SetState(1));
    EXPECT_NE(lamp.GetBitmap(), nullptr);

    CBmpIndStatic missing;
    ASSERT_TRUE(missing.Attach(Dlg(), IDC_KIT_PICTURE, 62999, 0, 500));
    EXPECT_FALSE(missing.SetState(1));
    EXPECT_EQ(missing.GetState(), -1) << "a state is stored only when its picture shows";
    EXPECT_FALSE(missing.SetState(2));
    EXPECT_FALSE(missing.IsBlinking());
}

// SetState shows the first picture at once and each tick moves on by one. Three pictures and five
// ticks therefore give two full rounds.
TEST_F(KitTest, PictureSequences) {
    Ticking<CBmpToggleStatic> anim;
    const int abc[] = {IDB_KIT_RED, IDB_KIT_GREEN, IDB_KIT_BLUE};
    const int one[] = {IDB_KIT_BLUE};
    ASSERT_TRUE(anim.Attach(Dlg(), IDC_KIT_LAMP, abc, one, 3, 1, 400));
    EXPECT_TRUE(anim.SetState(0));
    std::vector<int> shown = {anim.GetBitmapId()};
    for (int i = 0; i < 5; ++i) {
        anim.Tick();
        shown.push_back(anim.GetBitmapId());
    }
    EXPECT_EQ(shown, (std::vector<int>{IDB_KIT_RED, IDB_KIT_GREEN, IDB_KIT_BLUE, IDB_KIT_RED, IDB_KIT_GREEN,
                                       IDB_KIT_BLUE}));

    // One picture: the empty second entry removes it on the first tick, then it comes back.
    EXPECT_TRUE(anim.SetState(1));
    shown = {anim.GetBitmapId()};
    for (int i = 0; i < 4; ++i) {
        anim.Tick();
        shown.push_back(anim.GetBitmapId());
        EXPECT_LT(anim.GetFrameIndex(), CBmpToggleStatic::kMaxFrames);
    }
    EXPECT_EQ(shown, (std::vector<int>{IDB_KIT_BLUE, 0, IDB_KIT_BLUE, IDB_KIT_BLUE, IDB_KIT_BLUE}));

    // Counts of 0 and above 10 stay inside the arrays.
    const int many[12] = {IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED,
                          IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED, IDB_KIT_RED};
    // The counts 12 and 0 and the null list are accepted, not refused, so the class has to limit
    // them itself. The 25 ticks per state are meant to carry an index that failed to wrap up to
    // kMaxFrames.
    ASSERT_TRUE(anim.SetSequences(many, nullptr, 12, 0, 400));
    for (int state : {0, 1}) {
        anim.SetState(state);
        for (int i = 0; i < 25; ++i) {
            anim.Tick();
            EXPECT_LT(anim.GetFrameIndex(), CBmpToggleStatic::kMaxFrames);
        }
    }
}

TEST_F(KitTest, BitmapStaticsAndScale) {
    CBmpStatic pic;
    ASSERT_TRUE(pic.Attach(Dlg(), IDC_KIT_PICTURE, IDB_KIT_RED));
    EXPECT_EQ(pic.GetStyle() & SS_TYPEMASK, SS_BITMAP);
    EXPECT_DOUBLE_EQ(pic.GetScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(pic.GetScaleY(), 1.0);
    ASSERT_NE(pic.GetBitmap(), nullptr);
    EXPECT_EQ(pic.GetBitmap()->GetPixel(8, 8), RGB(255, 0, 0));
    EXPECT_FALSE(pic.SetBitmap(62999));
    EXPECT_EQ(pic.GetBitmapId(), IDB_KIT_RED) << "a failed load keeps the id";
    EXPECT_TRUE(pic.SetBitmap(0));
    EXPECT_EQ(pic.GetBitmapId(), 0);
    EXPECT_EQ(pic.GetBitmap(), nullptr);

    double sx = 0;
    double sy = 0;
    // The expected factors equal 1750 / 1500 and 1875 / 1625, written to four decimals; the
    // tolerance of 1e-4 covers that rounding.
    CBmpStatic::ScaleFactors(1750, 1875, &sx, &sy);
    EXPECT_NEAR(sx, 1.1667, 1e-4);
    EXPECT_NEAR(sy, 1.1538, 1e-4);

    CBmpTransStatic trans;
    ASSERT_TRUE(trans.Attach(Dlg(), IDC_KIT_TEXT, IDB_KIT_RED));
    EXPECT_TRUE(trans.HasImage());
    EXPECT_EQ(trans.GetStyle() & SS_TYPEMASK, SS_OWNERDRAW);
    EXPECT_FALSE(trans.SetPng(62999));
    // A failed SetPng drops the image but keeps the previous id, so GetPngId alone does not tell
    // whether something is shown. HasImage does.
    EXPECT_FALSE(trans.HasImage());
    EXPECT_EQ(trans.GetPngId(), IDB_KIT_RED);
}

}  // namespace
