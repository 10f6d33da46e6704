// The screenshot sheet: every control of the kit in its states, and every picture of the kit, drawn
// offscreen into one PNG under the build folder for people to look at. The test checks only that
// the sheet was written; what it shows is for the eye.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "KitTest.h"
#include "controls/BarStatic.h"
#include "controls/BlinkStatic.h"
#include "controls/BlinkTabCtrl.h"
#include "controls/BmpButton.h"
#include "controls/BmpIndStatic.h"
#include "controls/BmpStatic.h"
#include "controls/BmpToggleStatic.h"
#include "controls/BmpTransStatic.h"
#include "controls/ButtonBmpVirtualPanel.h"
#include "controls/ButtonVirtualPanel.h"
#include "controls/ColorRadio.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/FontStatic.h"
#include "controls/GroupTitleStatic.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpin.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/ListStatic.h"
#include "controls/MyCombo.h"
#include "controls/MyProgressCtrl.h"
#include "controls/MyStatic.h"
#include "controls/OwnerDrawButton.h"
#include "controls/PanelStatic.h"
#include "controls/ThermoBarStatic.h"
#include "controls/ThermoStatic.h"
#include "controls/TriangleThermoStatic.h"
#include "platform/res/Resources.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TestDriver.h"

namespace {

constexpr COLORREF kPanelBack = RGB(0, 0, 0);

// Lays out samples from left to right at (m_x, m_y), wrapping when the next one would pass the
// right margin. Sample makes a picture of a live control and hands it to Place, which also takes
// ready bitmaps. Heading and Save close the current row first. Nothing checks the bottom edge, so
// the sheet must be created tall enough; Save cuts off the unused rest.
class Sheet {
public:
    Sheet(int w, int h) { m_sheet.Create(w, h, RGB(255, 255, 255)); }

    // One sample: a fresh copy of the test template, the control set up and placed at (0, 0, w, h),
    // rendered, and pasted under its caption.
    void Sample(const std::string& caption, int nId, int w, int h,
                const std::function<void(CDialog*, std::vector<std::unique_ptr<CWnd>>&)>& setup) {
        // Each sample gets its own dialog, so no state passes from one to the next. A failed
        // ASSERT here returns from Sample alone: the test is marked failed but goes on to the next
        // sample.
        CDialog dlg(IDD_KIT);
        ASSERT_TRUE(dlg.Create(IDD_KIT, nullptr));
        dlg.ShowWindow(SW_SHOW);
        // Owns the objects that setup makes. They have to outlive setup, because the control is
        // rendered only after it returns.
        std::vector<std::unique_ptr<CWnd>> keep;
        // The control is sized before setup runs, so whatever it works out from its size while
        // attaching already fits.
        dlg.GetDlgItem(nId)->MoveWindow(0, 0, w, h);
        setup(&dlg, keep);
        UiPumpEvents();
        CBitmap shot = uitest::Render(dlg.GetDlgItemHwnd(nId));
        Place(caption, shot);
        // The control objects go while their windows still exist; only then is the dialog
        // destroyed.
        keep.clear();
        dlg.DestroyWindow();
    }

    void Place(const std::string& caption, const CBitmap& shot) {
        // Narrow pictures still get 120 pixels, to leave room for the caption. A bar 16 wide
        // therefore moves m_x by 138, and on a sheet 1200 wide eight fit in a row: the ninth would
        // start at 1114 and end at 1234, past the margin at 1190.
        const int w = std::max(shot.Width(), 120);
        if (m_x + w > m_sheet.Width() - 10) NewRow();
        CDC dc(m_sheet);
        dc.SelectFont(CFont::DialogFont());
        dc.SetTextColor(RGB(60, 60, 60));
        dc.SetBkMode(TRANSPARENT);
        CRect rcText(m_x, m_y, m_x + w + 20, m_y + 14);
        dc.DrawText(caption, &rcText, DT_LEFT | DT_SINGLELINE);
        // The grey rectangle is one pixel larger than the picture on every side. The picture is
        // copied over it, so only a thin frame remains, which shows where a white or empty control
        // ends.
        dc.FillSolidRect(CRect(m_x - 1, m_y + 15, m_x + shot.Width() + 1, m_y + 17 + shot.Height()),
                         RGB(200, 200, 200));
        dc.CopyBitmap(shot, m_x, m_y + 16);
        m_x += w + 18;
        // The row is as high as its tallest sample: 16 pixels for caption and frame above the
        // picture, and 8 below it.
        m_rowHeight = std::max(m_rowHeight, shot.Height() + 24);
    }

    void Heading(const std::string& text) {
        NewRow();
        CDC dc(m_sheet);
        CFont bold;
        bold.CreateGuiFont(-14, FW_BOLD);
        dc.SelectFont(bold);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(10, m_y, text);
        dc.FillSolidRect(CRect(10, m_y + 18, m_sheet.Width() - 10, m_y + 19), RGB(0, 0, 0));
        // The heading moves m_y down itself and leaves m_rowHeight at 0, so the next NewRow does
        // not count its height twice.
        m_y += 24;
    }

    void NewRow() {
        // On a row without samples the height is 0, so calling this again moves nothing.
        m_y += m_rowHeight;
        m_x = 10;
        m_rowHeight = 0;
    }

    bool Save(const std::string& path) {
        // Closing the last row brings m_y below its samples; without it they would be cut off.
        NewRow();
        CBitmap cut;
        // The height is what was used plus a margin of 10, but no more than the sheet has.
        // Anything placed lower was already lost when it was drawn.
        cut.Create(m_sheet.Width(), std::min(m_y + 10, m_sheet.Height()), RGB(255, 255, 255));
        {
            // The inner block ends the DC, and with it the drawing, before the bitmap is saved.
            CDC dc(cut);
            dc.CopyBitmap(m_sheet, 0, 0);
        }
        return cut.SaveToPng(path);
    }

private:
    CBitmap m_sheet;
    int m_x = 10;
    int m_y = 10;
    int m_rowHeight = 0;
};

// Creates a control and leaves it in keep's ownership. The plain pointer returned stays valid when
// more are added, since the vector moves only its unique_ptrs, and it ends when Sample clears
// keep.
template <class T, class... A>
T* Make(std::vector<std::unique_ptr<CWnd>>& keep, A&&...) {
    keep.push_back(std::make_unique<T>());
    return static_cast<T*>(keep.back().get());
}

TEST_F(KitTest, ScreenshotSheetOfEveryControl) {
    Sheet s(1200, 6000);
    s.Heading("Buttons and keys");
    // A disabled id of 0 means no separate picture. The list has a disabled button of both sorts:
    // one with 17002 alone, and "Set disabled", which has 17034 to show.
    struct Btn {
        const char* caption;
        const char* text;
        int normal, disabled, pos;
        bool enabled;
    } buttons[] = {{"CBmpButton print", "ノズルプリント", 17002, 0, 0, true},
                   {"disabled", "ノズルプリント", 17002, 0, 0, false},
                   {"cleaning", "キャップ\r\nクリーニング", 17009, 0, 0, true},
                   {"guide, no caption", "", 17006, 0, 4, true},
                   {"Set", "", 17033, 17034, 0, true},
                   {"Set with changes", "", 17035, 17034, 0, true},
                   {"Set disabled", "", 17033, 17034, 0, false},
                   {"image right", "Click", 17038, 0, 1, true},
                   {"log save", "", 17003, 0, 0, true},
                   {"user guide", "", 17017, 0, 0, true},
                   {"basic", "", 17020, 0, 0, true},
                   {"advanced", "", 17021, 0, 0, true},
                   {"usage logs", "", 17057, 0, 0, true},
                   {"guidance", "ガイダンス", 38500, 0, 1, true}};
    for (const Btn& b : buttons) {
        // Buttons with a caption need the wide format; those with a picture alone get 40 pixels.
        const int w = *b.text ? 110 : 40;
        // Capturing by reference is fine here because Sample calls the function before it returns
        // and does not store it.
        s.Sample(b.caption, IDC_KIT_BUTTON, w, 34, [&](CDialog* d, auto& keep) {
            auto* btn = Make<CBmpButton>(keep);
            btn->Attach(d, IDC_KIT_BUTTON, b.normal, b.disabled, b.pos);
            btn->SetText(b.text);
            btn->EnableCtrl(b.enabled);
        });
    }
    const struct {
        const char* caption;
        int normal, disabled;
        bool enabled;
    } keys[] = {{"key up", 11375, 11380, true},      {"down", 11377, 11382, true},
                {"left", 11378, 11383, true},        {"right", 11376, 11381, true},
                {"OK", 11379, 11384, true},          {"up disabled", 11375, 11380, false},
                {"OK disabled", 11379, 11384, false}};
    // The last two entries repeat "up" and "OK" with the same ids but disabled, so the two
    // pictures of a key can be compared.
    for (const auto& k : keys) {
        s.Sample(k.caption, IDC_KIT_BMPKEY, 30, 28, [&](CDialog* d, auto& keep) {
            auto* key = Make<CButtonBmpVirtualPanel>(keep);
            key->Attach(d, IDC_KIT_BMPKEY, k.normal, k.disabled, 0);
            key->EnableCtrl(k.enabled);
        });
    }
    s.Sample("CBmpButton hover", IDC_KIT_BUTTON, 110, 34, [](CDialog* d, auto& keep) {
        auto* btn = Make<CBmpButton>(keep);
        btn->Attach(d, IDC_KIT_BUTTON, 17002, 0, 0);
        btn->SetText("パターン印刷");
        // The point lies inside the 110 by 34 button. The hover state arrives through events, so
        // the wait must come before Sample renders. Its result is not checked: after a timeout the
        // sheet would simply show the button without hover.
        uitest::MouseEnter(btn->GetSafeHwnd());
        uitest::MouseMove(btn->GetSafeHwnd(), CPoint(20, 10));
        UiPumpUntil([btn] { return btn->IsHover(); }, kWaitMs);
    });
    s.Sample("COwnerDrawButton", IDC_KIT_BUTTON, 60, 24,
             [](CDialog* d, auto& keep) { Make<COwnerDrawButton>(keep)->Attach(d, IDC_KIT_BUTTON); });
    s.Sample("CButtonVirtualPanel", IDC_KIT_KEY, 70, 24,
             [](CDialog* d, auto& keep) { Make<CButtonVirtualPanel>(keep)->Attach(d, IDC_KIT_KEY); });
    for (int check : {0, 1}) {
        s.Sample(check ? "CColorRadio checked" : "CColorRadio", IDC_KIT_RADIO, 90, 18,
                 [&](CDialog* d, auto& keep) {
                     auto* r = Make<CColorRadio>(keep);
                     r->Attach(d, IDC_KIT_RADIO, RGB(255, 255, 255), kPanelBack);
                     r->SetWindowText("Display");
                     r->SetCheck(check);
                 });
    }

    s.Heading("Lamps and pictures");
    // State 1 stands for the first id and state 0 for the second. "lamp on" and "warning on" share
    // the off picture 11361, and the heater lamp has no off picture, so only its on state is
    // listed.
    const struct {
        const char* caption;
        int on, off, state;
    } lamps[] = {{"ONLINE on", 11357, 11358, 1},      {"ONLINE off", 11357, 11358, 0},
                 {"lamp on", 11359, 11361, 1},        {"warning on", 11360, 11361, 1},
                 {"lamp off", 11359, 11361, 0},       {"heater on", 11362, 0, 1},
                 {"switch state 0", 11374, 11373, 0}, {"switch state 1", 11374, 11373, 1}};
    for (const auto& l : lamps) {
        s.Sample(l.caption, IDC_KIT_LAMP, 24, 24, [&](CDialog* d, auto& keep) {
            auto* lamp = Make<CBmpIndStatic>(keep);
            lamp->Attach(d, IDC_KIT_LAMP, l.on, l.off, 500);
            lamp->SetState(l.state);
        });
    }

    const struct {
        const char* caption;
        int id;
    } pictures[] = {{"CBmpStatic media roll", 11364},
                    {"media sheet", 11365},
                    {"bottle nearly full", 11287},
                    {"face", 11554},
                    {"job-start maintenance", 11550}};
    for (const auto& p : pictures) {
        s.Sample(p.caption, IDC_KIT_PICTURE, 64, 56,
                 [&](CDialog* d, auto& keep) { Make<CBmpStatic>(keep)->Attach(d, IDC_KIT_PICTURE, p.id); });
    }
    const int printing[] = {11390, 17046, 17050};
    for (int frame = 0; frame < 3; ++frame) {
        s.Sample("CBmpToggleStatic frame " + std::to_string(frame + 1), IDC_KIT_PICTURE, 120, 90,
                 [&](CDialog* d, auto& keep) {
                     // The subclass calls the timer handler directly. Frames are then reached by a
                     // counted number of steps, not by waiting: no tick shows the first picture,
                     // two ticks the third.
                     class CShownToggle : public CBmpToggleStatic {
                     public:
                         void Tick() { OnTimer(1); }
                     };
                     auto* t = Make<CShownToggle>(keep);
                     // Both picture lists are the same three ids, so the state set below does not
                     // change which pictures appear. The array belongs to the test and outlives
                     // the control.
                     t->Attach(d, IDC_KIT_PICTURE, printing, printing, 3, 3, 1000);
                     t->SetState(0);
                     for (int i = 0; i < frame; ++i) t->Tick();
                 });
    }
    s.Sample("CBmpTransStatic PNG", IDC_KIT_PICTURE, 40, 40,
             [](CDialog* d, auto& keep) { Make<CBmpTransStatic>(keep)->Attach(d, IDC_KIT_PICTURE, 17001); });

    s.Heading("Level bars and scales");
    // The captions give the meaning of the direction: 0 fills from the bottom up, 1 from the top
    // down, 2 from left to right and 3 from right to left. The horizontal bars are therefore wide
    // and low, the vertical ones narrow and high.
    const struct {
        const char* caption;
        int level, direction, w, h;
        bool framed, rounded;
    } bars[] = {{"bottom-up 0 %", 0, 0, 16, 50, true, true},
                {"33 %", 33, 0, 16, 50, true, true},
                {"66 %", 66, 0, 16, 50, true, true},
                {"100 %", 100, 0, 16, 50, true, true},
                {"left-right 33 %", 33, 2, 100, 20, true, true},
                {"right-left 33 %", 33, 3, 100, 20, true, true},
                {"top-down 50 %", 50, 1, 16, 50, true, true},
                {"plain 75 %", 75, 0, 16, 50, false, false}};
    for (const auto& b : bars) {
        s.Sample(b.caption, IDC_KIT_BAR, b.w, b.h, [&](CDialog* d, auto& keep) {
            auto* bar = Make<CBarStatic>(keep);
            bar->Attach(d, IDC_KIT_BAR, RGB(0, 160, 255), kPanelBack, b.framed, b.rounded);
            bar->SetLevel(b.level, b.direction);
        });
    }
    for (int dir : {0, 1}) {
        s.Sample(dir ? "CThermoStatic tip down" : "CThermoStatic tip up", IDC_KIT_THERMO, 110, 14,
                 [&](CDialog* d, auto& keep) {
                     auto* t = Make<CThermoStatic>(keep);
                     // The scale runs from 0 to 50, so the value 20 belongs two fifths of the way
                     // along. The last argument chooses which way the tip points: 0 up, 1 down.
                     t->Attach(d, IDC_KIT_THERMO, RGB(255, 0, 0), kPanelBack, 0, 50, dir);
                     t->SetValue(20);
                 });
    }
    s.Sample("CTriangleThermoStatic", IDC_KIT_THERMO, 110, 14, [](CDialog* d, auto& keep) {
        auto* t = Make<CTriangleThermoStatic>(keep);
        t->Attach(d, IDC_KIT_THERMO, RGB(255, 0, 0), kPanelBack, 0, 50, 1);
        t->SetValue(35);
    });
    s.Sample("CThermoBarStatic 15 / 30", IDC_KIT_THERMO, 110, 14, [](CDialog* d, auto& keep) {
        Make<CThermoBarStatic>(keep)->Attach(d, IDC_KIT_THERMO, RGB(0, 120, 255), RGB(255, 0, 0), 0, 50);
    });

    s.Heading("Operation-panel display");
    // "ORVANT READY" in a 5 x 7 dot font, drawn as the printer's glyphs would be.
    PanelCellBitmap cells[40] = {};
    const BYTE glyphs[][7] = {
        {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}, {0xF0, 0x88, 0x88, 0xF0, 0xA0, 0x90, 0x88},
        {0x88, 0x88, 0x88, 0x88, 0x88, 0x50, 0x20}, {0x20, 0x50, 0x88, 0x88, 0xF8, 0x88, 0x88},
        {0x88, 0xC8, 0xA8, 0x98, 0x88, 0x88, 0x88}, {0xF8, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}};
    // One glyph goes into each of the first six cells. Cells that are not written stay blank from
    // the zero initialiser.
    for (int i = 0; i < 6; ++i)
        for (int r = 0; r < 7; ++r) cells[i].rows[r] = glyphs[i][r];
    // Fills every row of cells 20 and 21 completely, so solid blocks stand just before the cursor
    // position 22.
    for (int r = 0; r < 7; ++r) cells[21].rows[r] = cells[20].rows[r] = 0xFF;
    for (int hidden : {0, 1}) {
        s.Sample(hidden ? "CPanelStatic off (faded)" : "CPanelStatic, cursor under cell 22", IDC_KIT_PANEL,
                 200, 60, [&](CDialog* d, auto& keep) {
                     auto* p = Make<CPanelStatic>(keep);
                     p->Attach(d, IDC_KIT_PANEL, RGB(180, 215, 0), 2, 2);
                     // The cells are set in both samples, because hiding is shown as a faded
                     // version of the contents and needs something to fade. 40 is the length of
                     // the array.
                     p->SetCells(cells, 22, 40);
                     if (hidden) p->HideCells();
                 });
    }

    s.Heading("Text statics");
    s.Sample("CColorStatic right-aligned", IDC_KIT_RIGHT, 120, 16, [](CDialog* d, auto& keep) {
        auto* c = Make<CColorStatic>(keep);
        c->Attach(d, IDC_KIT_RIGHT, RGB(255, 255, 255), kPanelBack);
        c->SetText("1625 mm");
    });
    s.Sample("CColorStatic framed", IDC_KIT_TEXT, 120, 20, [](CDialog* d, auto& keep) {
        auto* c = Make<CColorStatic>(keep);
        c->Attach(d, IDC_KIT_TEXT, RGB(0, 0, 0), RGB(255, 255, 0));
        c->SetFrame(RGB(255, 0, 0), 2);
        c->SetText("推奨");
    });
    // The captions count colour pairs, while SetBlinkState takes a state: state 1 is labelled pair
    // 0, and state 0 pair 1. Setting the state by hand keeps the picture independent of the blink
    // timer.
    for (int state : {1, 0}) {
        s.Sample(state ? "CBlinkStatic pair 0" : "CBlinkStatic pair 1", IDC_KIT_TEXT, 120, 18,
                 [&](CDialog* d, auto& keep) {
                     auto* c = Make<CBlinkStatic>(keep);
                     c->Attach(d, IDC_KIT_TEXT, 1000, RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 99, 71));
                     c->SetText("メンテナンス必要");
                     c->SetBlinkState(state);
                 });
    }
    s.Sample("CFontStatic 14 / 600", IDC_KIT_TEXT, 160, 20, [](CDialog* d, auto& keep) {
        auto* c = Make<CFontStatic>(keep);
        c->Attach(d, IDC_KIT_TEXT, RGB(255, 255, 255), kPanelBack, 14, 600);
        c->SetText("PAPER 1625mm");
    });
    s.Sample("CGroupTitleStatic", IDC_KIT_TEXT, 200, 22, [](CDialog* d, auto& keep) {
        auto* c = Make<CGroupTitleStatic>(keep);
        c->Attach(d, IDC_KIT_TEXT);
        c->SetText("ヘッドメンテナンス");
    });
    {
        // The list is created from code and has no child in the template to attach to, so Sample
        // cannot be used and its steps are repeated here. An ASSERT that fails in this block ends
        // the whole test, unlike one inside Sample.
        CDialog dlg(IDD_KIT);
        ASSERT_TRUE(dlg.Create(IDD_KIT, nullptr));
        dlg.ShowWindow(SW_SHOW);
        CListStatic grid;
        ASSERT_TRUE(grid.Create(&dlg, 13, &CFont::DialogFont(), 4, 3, 6, 3, true));
        const int widths[] = {90, 60, 60};
        const UINT formats[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
        const char* texts[] = {"日付",       "回数", "結果", "2026/12/01", "12", "OK",
                               "2026/12/08", "3",    "NG",   "2026/12/15", "40", "OK"};
        for (int c = 0; c < 3; ++c) {
            grid.m_pnColWidths[c] = widths[c];
            grid.m_pnColFormats[c] = formats[c];
        }
        // The cells run row by row in three columns, with the header as the first row: index 4,
        // the "12", is row 1, column 1. The four rows and three columns given to Create make
        // exactly these 12 cells, so the counts must change together.
        for (int i = 0; i < 12; ++i) grid.m_pstrCells[i] = texts[i];
        grid.MoveWindow(0, 0, 240, 90);
        grid.ShowWindow(SW_SHOW);
        UiPumpEvents();
        s.Place("CListStatic with a header", uitest::Render(grid.GetSafeHwnd()));
        dlg.DestroyWindow();
    }

    s.Heading("Tabs and number fields");
    s.Sample("CBlinkTabCtrl, tab 2 wants attention", IDC_KIT_TAB, 520, 60, [](CDialog* d, auto& keep) {
        // As with the toggle picture, the subclass lets the sample take one blink step without
        // waiting for the timer.
        class CShownTab : public CBlinkTabCtrl {
        public:
            void Tick() { OnTimer(1); }
        };
        auto* tab = Make<CShownTab>(keep);
        tab->Attach(d, IDC_KIT_TAB);
        // The tab control is handed a pointer to this list and is rendered after the lambda has
        // returned, so a plain local would be gone by then. Being static, the list keeps its
        // images between runs and is emptied first.
        static CImageList images;
        images.DeleteImageList();
        images.Create(16, 16);
        const int icons[] = {11602, 11802, 12002, 12202};
        const int captions[] = {11601, 11801, 12001, 12201};
        for (int i = 0; i < 4; ++i) {
            CBitmap png;
            // The icon is laid on white, and the same white is then named as the mask colour, so
            // its background drops out on the tab.
            if (png.LoadImageResource(static_cast<UINT>(icons[i]), "PNG"))
                images.Add(png.OnBackground(RGB(255, 255, 255)), RGB(255, 255, 255));
            std::string text = res::Resources::LoadString(captions[i]);
            // A caption missing from the string table falls back to the index, such as "Tab 2", so
            // that the tab still has a visible label.
            tab->InsertItem(i, text.empty() ? "Tab " + std::to_string(i) : text, i);
        }
        tab->SetImageList(&images);
        tab->SetCurSel(0);
        // The selected tab 0 is marked as well as tab 2, while the caption expects only tab 2 to
        // stand out: the sheet shows both cases side by side.
        tab->SetTabAttention(0, true);
        tab->SetTabAttention(2, true);
        tab->Tick();
    });
    s.Sample("CDecimalEdit + CDecimalSpin", IDC_KIT_DEC_EDIT, 70, 20, [](CDialog* d, auto& keep) {
        // Both halves of the pair are attached, but only the edit's window is rendered, since
        // Sample draws the one control it was given.
        Make<CDecimalEdit>(keep)->Attach(d, IDC_KIT_DEC_EDIT, 2, 1.25f);
        Make<CDecimalSpin>(keep)->Attach(d, IDC_KIT_DEC_SPIN, 2, -5.0, 5.0, 1.25);
    });
    s.Sample("CIntegerEdit + CIntegerSpin", IDC_KIT_INT_EDIT, 70, 20, [](CDialog* d, auto& keep) {
        // The edit gets no value of its own; the 42 to be seen comes from the spin attached next.
        Make<CIntegerEdit>(keep)->Attach(d, IDC_KIT_INT_EDIT, 3);
        Make<CIntegerSpin>(keep)->Attach(d, IDC_KIT_INT_SPIN, 1, 99, 42, TRUE);
    });
    s.Sample("CMyCombo from the string table", IDC_KIT_COMBO, 120, 22, [](CDialog* d, auto& keep) {
        Make<CMyCombo>(keep)->Attach(d, IDC_KIT_COMBO, IDS_KIT_FIRST, 2, 1);
    });
    s.Sample("CMyProgressCtrl 60 %", IDC_KIT_PROGRESS, 120, 14, [](CDialog* d, auto& keep) {
        auto* p = Make<CMyProgressCtrl>(keep);
        p->Attach(d, IDC_KIT_PROGRESS);
        p->SetRange32(0, 100);
        p->SetPos(60);
    });
    s.Sample("CMyStatic SetFloatUnit", IDC_KIT_TEXT, 120, 16, [](CDialog* d, auto& keep) {
        auto* t = Make<CMyStatic>(keep);
        t->Attach(d, IDC_KIT_TEXT);
        t->SetFloatUnit(21.74f, 1, "mm");
    });
    s.Sample("CIntegerEditAllowInvalidVal unset", IDC_KIT_INV_EDIT, 70, 20, [](CDialog* d, auto& keep) {
        // 14 is one below the minimum of 15, the spin's position for "unset", so the edit should
        // show its star. The invalid value here is 0, not the -1 used in the edit tests.
        Make<CIntegerEditAllowInvalidVal>(keep)->Attach(d, IDC_KIT_INV_EDIT, 3, 0);
        Make<CIntegerSpinAllowInvalidVal>(keep)->Attach(d, IDC_KIT_INV_SPIN, 15, 55, 14, TRUE);
    });

    const std::string path = ORVANT_KIT_SHEET;
    // Saving needs the folder to exist, and in a fresh build tree it may not.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(s.Save(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The pictures with their ids, those of the guide pages on a sheet of their own.
void PictureSheet(const std::string& heading, int first, int last, const std::string& suffix) {
    Sheet s(1200, 8000);
    s.Heading(heading);
    for (int id = first; id <= last; ++id) {
        // Each id is looked up under both types, so an id that exists as a bitmap and as a PNG
        // appears twice, the second time marked "png".
        for (const char* type : {"BITMAP", "PNG"}) {
            const bool png = std::string(type) == "PNG";
            auto picture = res::Resources::LoadPicture(id, type);
            // Keeps a picture only when its id and the requested range agree about being guide
            // pages. For 10000 to 39999 the right side is false, so 17002 passes and 21500 is
            // skipped; for 21000 to 21999 both sides are true and every picture found passes.
            if (!picture || (id >= 21000 && id < 22000) != (first >= 21000 && last < 22000)) continue;
            CBitmap b;
            if (!b.FromPicture(*picture)) continue;
            CBitmap framed;
            // PNGs lie on light grey, so that white shapes and transparent areas can be told
            // apart; bitmaps lie on white.
            framed.Create(b.Width(), b.Height(), png ? RGB(230, 230, 230) : RGB(255, 255, 255));
            {
                CDC dc(framed);
                if (png)
                    dc.DrawBitmap(b, 0, 0);
                else
                    dc.TransparentBlt(CRect(0, 0, b.Width(), b.Height()), b,
                                      CRect(0, 0, b.Width(), b.Height()));
            }
            s.Place(std::to_string(id) + (png ? " png" : ""), framed);
        }
    }
    std::string path = ORVANT_KIT_SHEET;
    // Swaps the last four characters, the ".png", for the suffix: "sheet.png" becomes
    // "sheet_guides.png". The path has to end in an extension of that length; with fewer than four
    // characters the position would wrap round and replace would throw.
    path.replace(path.size() - 4, 4, suffix);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(s.Save(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(KitTest, ScreenshotSheetOfEveryPicture) {
    // Walks 30000 ids, most of which may have no picture; a gap costs only the two lookups. The
    // suffixes differ so that neither sheet overwrites the other or the sheet of controls.
    PictureSheet("Pictures (id, then the picture; button faces with their key colour left out)", 10000, 39999,
                 "_pictures.png");
    // An ASSERT that failed in the first call returned only from PictureSheet, so this sheet is
    // still attempted.
    PictureSheet("Guide pages", 21000, 21999, "_guides.png");
}

}  // namespace
