// What the drawn controls put on the screen: bars, scales, the panel display, the grid and the tabs,
// checked pixel by pixel on their drawing.
#include "KitTest.h"
#include "controls/BarStatic.h"
#include "controls/BlinkTabCtrl.h"
#include "controls/ListStatic.h"
#include "controls/PanelStatic.h"
#include "controls/ThermoBarStatic.h"
#include "controls/ThermoStatic.h"
#include "controls/TriangleThermoStatic.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/TestDriver.h"

namespace {

// Plain, strongly different colours, so that the tests can compare drawn pixels for equality
// without a tolerance.
constexpr COLORREF kBar = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(0, 0, 0);

// SetLevel limits the level to 0 to 100. Each direction is then drawn at 33 percent and compared
// with a rectangle whose right and bottom edges are exclusive, as PtInRect treats them. Across the
// height of 20, 33 percent is 6.6 and is cut to 6 rows. Direction 7 is unknown and draws like 0.
TEST_F(KitTest, BarFillsPerDirection) {
    CBarStatic bar;
    ASSERT_TRUE(bar.Attach(Dlg(), IDC_KIT_BAR, kBar, kBack, false, false));
    bar.SetLevel(150, 2);
    EXPECT_EQ(bar.GetLevel(), 100);
    bar.SetLevel(-5, 2);
    EXPECT_EQ(bar.GetLevel(), 0);

    struct Case {
        int direction;
        CRect filled;
    } cases[] = {{2, {0, 0, 33, 20}},
                 {3, {67, 0, 100, 20}},
                 {1, {0, 0, 100, 6}},
                 {0, {0, 14, 100, 20}},
                 {7, {0, 14, 100, 20}}};
    for (const Case& c : cases) {
        bar.SetLevel(33, c.direction);
        CBitmap b;
        // Filled beforehand with a colour that is neither bar nor back, so a pixel that Render
        // leaves out fails the comparison.
        b.Create(100, 20, RGB(1, 2, 3));
        {
            CDC dc(b);
            bar.Render(&dc, 100, 20);
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(b.GetPixel(x, y), c.filled.PtInRect(CPoint(x, y)) ? kBar : kBack)
                    << "direction " << c.direction << " at " << x << "," << y;
    }
}

// The columns of a scale drawing that carry the pointer colour at a row.
std::vector<int> ColoredColumns(const CBitmap& b, int y, COLORREF colour) {
    std::vector<int> cols;
    // The scan runs from left to right, so the result is sorted and its ends are the outermost
    // columns. It is empty when the colour is missing, which callers must check before they use
    // front().
    for (int x = 0; x < b.Width(); ++x)
        if (b.GetPixel(x, y) == colour) cols.push_back(x);
    return cols;
}

TEST_F(KitTest, ThermometerPointerAndMarks) {
    CThermoStatic thermo;
    ASSERT_TRUE(thermo.Attach(Dlg(), IDC_KIT_THERMO, kBar, kBack, 0, 50, 0));
    struct Case {
        int value;
        int left;
    } cases[] = {{25, 50}, {-10, 0}, {80, 100}};
    // The pointer travels 100 pixels: 25 out of 50 puts its left edge at 50, and values outside
    // the range stop at 0 or 100. At 100 the eleventh column would be x = 110, outside the bitmap,
    // hence the limit of 109 below.
    for (const Case& c : cases) {
        thermo.SetValue(c.value);
        CBitmap b;
        b.Create(110, 24);
        {
            CDC dc(b);
            thermo.Render(&dc, 110, 24);
        }
        const std::vector<int> cols = ColoredColumns(b, 17, kBar);  // near the bottom: all 11 columns
        ASSERT_FALSE(cols.empty()) << c.value;
        EXPECT_EQ(cols.front(), c.left) << c.value;
        EXPECT_EQ(cols.back(), std::min(c.left + 10, 109)) << "11 columns, the last one at the right edge";
        // Tip up: the centre column starts at H/6, the outer ones 5 lower.
        EXPECT_EQ(b.GetPixel(c.left + 5, 4), kBar);
        EXPECT_EQ(b.GetPixel(c.left, 4), kBack);
        EXPECT_EQ(b.GetPixel(c.left + 5, 24 - 4 - 1), kBack) << "ends above H - H/6";
    }
    // The last value set was 80, so the limit applies to the stored value and not only to the
    // drawing.
    EXPECT_EQ(thermo.GetValue(), 50);

    CTriangleThermoStatic tri;
    ASSERT_TRUE(tri.Attach(Dlg(), IDC_KIT_PICTURE, kBar, kBack, 0, 50, 1));
    tri.SetValue(25);
    CBitmap t;
    t.Create(110, 24);
    {
        CDC dc(t);
        tri.Render(&dc, 110, 24);
    }
    // Tip down: a flat top at H/4 and the apex at (55, H - H/6 - 1) excluded.
    EXPECT_EQ(ColoredColumns(t, 6, kBar).size(), 25u) << "n = 13; the outermost columns are empty";
    EXPECT_EQ(ColoredColumns(t, 18, kBar), (std::vector<int>{55})) << "the last row before the apex";

    CThermoBarStatic marks;
    ASSERT_TRUE(marks.Attach(Dlg(), IDC_KIT_TEXT, kBar, RGB(0, 0, 255), 0, 40));
    CBitmap m;
    m.Create(210, 12);
    {
        CDC dc(m);
        marks.Render(&dc, 210, 12);
    }
    // Each mark is three columns wide, centred on x = 80 for the first colour and on x = 155 for
    // the second.
    EXPECT_EQ(ColoredColumns(m, 6, kBar), (std::vector<int>{79, 80, 81}));
    EXPECT_EQ(ColoredColumns(m, 6, RGB(0, 0, 255)), (std::vector<int>{154, 155, 156}));
}

TEST_F(KitTest, PanelDisplayGeometry) {
    CPanelStatic panel;
    const COLORREF back = RGB(180, 215, 0);
    ASSERT_TRUE(panel.Attach(Dlg(), IDC_KIT_PANEL, back, 2, 2));
    EXPECT_FALSE(panel.IsDisplayOn());
    PanelCellBitmap cells[45] = {};
    for (auto& r : cells[1].rows) r = 0xFF;  // a full block in cell 1
    cells[20].rows[0] = 0x80;                // one dot, top left of the second line
    // The arguments are the cells, the cursor position and the count. Of the 45 cells 40 are kept,
    // two lines of 20, which is why cell 20 is the first of the second line.
    panel.SetCells(cells, 3, 45);
    EXPECT_EQ(panel.GetCellCount(), 40);
    CBitmap b;
    b.Create(200, 60);
    {
        CDC dc(b);
        panel.Paint(&dc, 200, 60);
    }
    // Cells are 9 x 26 from (2, 2); cell 1 is black over x 11..19, y 2..27.
    EXPECT_EQ(b.GetPixel(11, 2), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(19, 27), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(20, 10), back);
    EXPECT_EQ(b.GetPixel(10, 10), back);
    EXPECT_EQ(b.GetPixel(2, 32), RGB(0, 0, 0)) << "the second line starts at y = 32";
    EXPECT_EQ(b.GetPixel(2, 28), back);
    // The cursor bar of position 3: x 29..37, y 28..29, its left quarter (2 of 8 dots) untouched.
    EXPECT_EQ(b.GetPixel(31, 28), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(37, 29), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(29, 28), back);
    EXPECT_EQ(b.GetPixel(31, 30), back);

    panel.HideCells();
    CBitmap faded;
    faded.Create(200, 60);
    {
        CDC dc(faded);
        panel.Paint(&dc, 200, 60);
    }
    const COLORREF dot = faded.GetPixel(15, 10);
    EXPECT_NE(dot, RGB(0, 0, 0)) << "faded";
    EXPECT_NE(dot, back) << "but still visible";
    EXPECT_EQ(faded.GetPixel(100, 45), back);

    panel.SetCells(cells, -1, 0);
    CBitmap empty;
    empty.Create(200, 60);
    {
        CDC dc(empty);
        panel.Paint(&dc, 200, 60);
    }
    EXPECT_EQ(empty.GetPixel(15, 10), back) << "no cells, no cursor";
    EXPECT_EQ(empty.GetPixel(31, 28), back);
}

// The arithmetic uses a text line of 13, a column gap of 4 and a row gap of 3. The header has two
// lines and starts at 3, so it ends at 3 + 26 = 29; row 1 follows at 32 and row 2 at 32 + 13 + 3 =
// 48. Column 1 starts at 50 + 4 = 54. A one-line header cell takes the lower line, 16 to 29.
TEST_F(KitTest, GridRowPositions) {
    CListStatic grid;
    ASSERT_TRUE(grid.Create(Dlg(), 13, nullptr, 3, 2, 4, 3, true));
    EXPECT_EQ(grid.GetDlgCtrlID(), 0xFFFF);
    EXPECT_FALSE(grid.GetStyle() & WS_VISIBLE);
    grid.m_pnColWidths[0] = 50;
    grid.m_pnColWidths[1] = 30;
    EXPECT_EQ(grid.RowTop(0), 0);
    EXPECT_EQ(grid.RowTop(1), 32);
    EXPECT_EQ(grid.RowTop(2), 48);
    EXPECT_EQ(grid.CellRect(0, 1, true), CRect(54, 16, 84, 29)) << "a one-line header sits in the lower line";
    EXPECT_EQ(grid.CellRect(0, 0, false), CRect(0, 3, 50, 29));
    EXPECT_EQ(grid.CellRect(2, 1, true), CRect(54, 48, 84, 61));
}

class TabTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(m_tab.Attach(Dlg(), IDC_KIT_TAB));
        Place(IDC_KIT_TAB, 0, 0, 300, 60);
    }
    // Draws the tabs into a bitmap by calling DrawTab for each one, so a blink phase can be
    // examined without waiting for the window to repaint.
    CBitmap Draw() {
        CRect rc;
        m_tab.GetClientRect(&rc);
        CBitmap b;
        b.Create(rc.Width(), rc.Height(), RGB(255, 255, 255));
        CDC dc(b);
        for (int i = 0; i < m_tab.GetItemCount(); ++i) m_tab.DrawTab(false, &dc, i);
        return b;
    }
    class CTestTab : public CBlinkTabCtrl {
    public:
        void Tick() { OnTimer(1); }
    } m_tab;
};

// The attention bits of all tabs share one timer and one phase. The phase starts off, and each
// tick flips it. The selected tab keeps its bit but is left out of the fill, so tab 2 is the one
// that shows the blinking.
TEST_F(TabTest, AttentionBlinksButNeverFillsTheSelectedTab) {
    for (int i = 0; i < 3; ++i) m_tab.InsertItem(i, "Tab" + std::to_string(i));
    m_tab.SetCurSel(0);
    m_tab.SetTabAttention(3, true);
    EXPECT_EQ(m_tab.GetAttentionMask(), 0u) << "an index equal to the count does nothing";
    EXPECT_FALSE(m_tab.IsBlinking());
    m_tab.SetTabAttention(0, true);
    m_tab.SetTabAttention(2, true);
    EXPECT_TRUE(m_tab.IsBlinking());
    EXPECT_FALSE(m_tab.GetBlinkPhase()) << "the fill starts off";
    m_tab.Tick();
    ASSERT_TRUE(m_tab.GetBlinkPhase());
    CBitmap b = Draw();
    CRect r0;
    CRect r2;
    m_tab.GetItemRect(0, &r0);
    m_tab.GetItemRect(2, &r2);
    EXPECT_NE(b.GetPixel(r0.left + 4, r0.bottom - 2), CBlinkTabCtrl::kAttentionColor)
        << "selected: never filled";
    EXPECT_EQ(b.GetPixel(r2.left + 4, r2.bottom - 2), CBlinkTabCtrl::kAttentionColor);
    m_tab.Tick();
    b = Draw();
    EXPECT_NE(b.GetPixel(r2.left + 4, r2.bottom - 2), CBlinkTabCtrl::kAttentionColor) << "the off second";

    // Bits 0 and 2 are still set, so the timer must go on. It stops only when the last bit is
    // cleared, as the two calls below show.
    m_tab.SetTabAttention(1, false);
    EXPECT_TRUE(m_tab.IsBlinking()) << "clearing a bit that was not set keeps the timer";
    m_tab.SetTabAttention(0, false);
    m_tab.SetTabAttention(2, false);
    EXPECT_FALSE(m_tab.IsBlinking());
}

// The part depends on the tab's position alone: a single tab touches both edges, and the same
// index 0 becomes the left edge part once more tabs follow it.
TEST_F(TabTest, SelectedTabThemePart) {
    m_tab.InsertItem(0, "Only");
    EXPECT_EQ(m_tab.SelectedTabPart(0), TABP_TABITEMBOTHEDGE);
    for (int i = 1; i < 4; ++i) m_tab.InsertItem(i, "Tab" + std::to_string(i));
    EXPECT_EQ(m_tab.SelectedTabPart(0), TABP_TABITEMLEFTEDGE);
    EXPECT_EQ(m_tab.SelectedTabPart(3), TABP_TABITEMRIGHTEDGE);
    EXPECT_EQ(m_tab.SelectedTabPart(1), TABP_TABITEM);
}

}  // namespace

namespace {

// The status poll sets every control twice a second: the same value again must not repaint it, a
// new value or colour must.
template <class Base>
class CountingPaints : public Base {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        ++paints;
        Base::DrawItem(lpDIS);
    }
    int paints = 0;
};

// The thermometer paints in OnPaint and not through DrawItem, so it needs its own counter instead
// of the template above.
class CountingThermo : public CThermoStatic {
public:
    void OnPaint(CDC* pDC) override {
        ++paints;
        CThermoStatic::OnPaint(pDC);
    }
    int paints = 0;
};

TEST_F(KitTest, ControlsRepaintOnlyWhenTheirValueChanges) {
    CountingPaints<CBarStatic> bar;
    ASSERT_TRUE(bar.Attach(Dlg(), IDC_KIT_BAR, kBar, kBack, false, false));
    CountingThermo thermo;
    ASSERT_TRUE(thermo.Attach(Dlg(), IDC_KIT_THERMO, kBar, kBack, 0, 100, 0));
    bar.SetLevel(40, 2);
    thermo.SetValue(30);
    UiPumpEvents();
    // Resets both counters, makes the change and pumps, because a changed control is only marked
    // for painting until messages run. The first values were pumped before this, so their paints
    // are not counted. A sum of 0 proves that neither control painted.
    auto repaints = [&](auto&& change) {
        bar.paints = thermo.paints = 0;
        change();
        UiPumpEvents();
        return bar.paints + thermo.paints;
    };
    EXPECT_EQ(repaints([&] {
                  bar.SetLevel(40, 2);
                  bar.SetColors(kBar, kBack);
                  thermo.SetValue(30);
              }),
              0);
    // Only more than zero is required, since the number of paint passes for one change is not part
    // of the rule.
    EXPECT_GT(repaints([&] { bar.SetLevel(41, 2); }), 0);
    EXPECT_GT(repaints([&] { bar.SetBarColor(RGB(0, 255, 0)); }), 0);
    EXPECT_GT(repaints([&] { thermo.SetValue(31); }), 0);
}

}  // namespace
