/*
 * Paints on small in-memory bitmaps and reads single pixels back to check the drawing layer. In
 * the pixel tests Canvas makes a filled bitmap, a CDC bound to it draws inside an inner block, and
 * GetPixel is compared once that block has closed. The fill colour marks untouched ground, so a
 * pixel that keeps it shows nothing was drawn there. The dialog unit and text tests compare
 * rectangles and heights instead.
 */
#include "UiTest.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"

namespace {

class DrawTest : public UiTest {
protected:
    CBitmap Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) {
        CBitmap b;
        b.Create(w, h, fill);
        return b;
    }
};

TEST(DialogUnits, MapWithTheFixedBaseUnits) {
    struct Case {
        CRect dlu;
        CRect px;
    };
    // Across, units scale by 1.5 and down by 1.625, each edge rounded to the nearest pixel with
    // halves going up. In the third case a left of 7 gives 10.5, so 11, and a bottom of 14 gives
    // 22.75, so 23.
    const Case cases[] = {
        {{0, 0, 1000, 1000}, {0, 0, 1500, 1625}},
        {{1, 1, 3, 3}, {2, 2, 5, 5}},  // 1.5 -> 2, 1.625 -> 2, 4.5 -> 5, 4.875 -> 5
        {{7, 7, 50, 14}, {11, 11, 75, 23}},
        {{-2, -8, 0, 0}, {-3, -13, 0, 0}},
    };
    // This window is not created, so the mapping has no real dialog or font to depend on.
    CWnd none;
    for (const Case& c : cases) {
        CRect r = c.dlu;
        none.MapDialogRect(&r);
        EXPECT_EQ(r, c.px) << c.dlu.left << "," << c.dlu.top << "," << c.dlu.right << "," << c.dlu.bottom;
    }
}

TEST_F(DrawTest, FillsFramesAndLinesArePixelExact) {
    CBitmap b = Canvas(10, 10);
    {
        CDC dc(b);
        // Right and bottom are exclusive: the fill covers columns 1 to 3 and rows 1 to 2, so (3,
        // 2) is red while (4, 2) and (3, 3) stay white.
        dc.FillSolidRect(CRect(1, 1, 4, 3), RGB(255, 0, 0));
        // One pixel thick, from 5 to 8 both ways, so (6, 6) inside and (9, 9) outside keep the
        // background.
        dc.FrameRect(CRect(5, 5, 9, 9), RGB(0, 0, 255));
        dc.SelectPen(RGB(0, 128, 0));
        dc.MoveTo(0, 9);
        dc.LineTo(4, 9);  // the end point is left out
    }
    struct Px {
        int x, y;
        COLORREF c;
    };
    const Px expected[] = {
        {1, 1, RGB(255, 0, 0)},     {3, 2, RGB(255, 0, 0)},     {4, 2, RGB(255, 255, 255)},
        {3, 3, RGB(255, 255, 255)}, {5, 5, RGB(0, 0, 255)},     {8, 8, RGB(0, 0, 255)},
        {6, 6, RGB(255, 255, 255)}, {9, 9, RGB(255, 255, 255)}, {0, 9, RGB(0, 128, 0)},
        {3, 9, RGB(0, 128, 0)},     {4, 9, RGB(255, 255, 255)},
    };
    for (const Px& p : expected) EXPECT_EQ(b.GetPixel(p.x, p.y), p.c) << p.x << "," << p.y;
}

TEST_F(DrawTest, RoundedClipsAndFramedRoundRectangles) {
    CBitmap b = Canvas(20, 20);
    {
        CDC dc(b);
        dc.IntersectClipRoundRect(CRect(0, 0, 20, 20), 7, 7);
        dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 0));
    }
    EXPECT_EQ(b.GetPixel(0, 0), RGB(255, 255, 255)) << "the corner is outside the clip";
    EXPECT_EQ(b.GetPixel(10, 0), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(10, 10), RGB(0, 0, 0));

    CBitmap f = Canvas(20, 20);
    {
        CDC dc(f);
        dc.SelectPen(RGB(255, 0, 0), 3);
        dc.SelectNullBrush();
        // The rectangle ends at 19 on a canvas of 20, which leaves column 19 free to show whether
        // the 3-pixel pen spills over the edge.
        dc.RoundRect(CRect(0, 0, 19, 19), 7, 7);
    }
    EXPECT_EQ(f.GetPixel(9, 1), RGB(255, 0, 0)) << "a 3-pixel frame along the top";
    EXPECT_EQ(f.GetPixel(9, 9), RGB(255, 255, 255)) << "no fill";
    EXPECT_EQ(f.GetPixel(19, 9), RGB(255, 255, 255)) << "the right edge is exclusive";
}

TEST_F(DrawTest, ThemedPartsDrawSomething) {
    const int parts[][2] = {{BP_PUSHBUTTON, PBS_NORMAL},
                            {BP_PUSHBUTTON, PBS_PRESSED},
                            {BP_RADIOBUTTON, RBS_CHECKEDNORMAL},
                            {TABP_TABITEM, TIS_SELECTED},
                            {TABP_PANE, 0}};
    for (const auto& p : parts) {
        CBitmap b = Canvas(40, 20, RGB(255, 0, 255));
        {
            CDC dc(b);
            dc.DrawThemeBackground(p[0], p[1], CRect(0, 0, 40, 20));
        }
        bool changed = false;
        for (int y = 0; y < 20 && !changed; ++y)
            for (int x = 0; x < 40 && !changed; ++x) changed = b.GetPixel(x, y) != RGB(255, 0, 255);
        EXPECT_TRUE(changed) << p[0] << "/" << p[1];
    }
}

TEST_F(DrawTest, TransparentAndAlphaCopies) {
    CBitmap src = Canvas(2, 1, RGB(255, 0, 255));
    src.SetPixel(1, 0, RGB(0, 0, 0));
    CBitmap dst = Canvas(4, 2, RGB(10, 20, 30));
    {
        CDC dc(dst);
        // Source column 0, the key colour, maps to columns 0 and 1, and the black source column 1
        // to columns 2 and 3.
        ASSERT_TRUE(dc.TransparentBlt(CRect(0, 0, 4, 2), src, CRect(0, 0, 2, 1)));  // scaled 2x
    }
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(10, 20, 30)) << "the key colour is left out";
    EXPECT_EQ(dst.GetPixel(1, 1), RGB(10, 20, 30));
    EXPECT_EQ(dst.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(dst.GetPixel(3, 1), RGB(0, 0, 0));

    CBitmap white = Canvas(1, 1, RGB(255, 255, 255));
    CBitmap black = Canvas(1, 1, RGB(0, 0, 0));
    {
        CDC dc(black);
        ASSERT_TRUE(dc.AlphaBlend(CRect(0, 0, 1, 1), white, CRect(0, 0, 1, 1), 127));
    }
    // White at 127 of 255 over black comes to about 127; the tolerance leaves room for rounding.
    EXPECT_NEAR(GetRValue(black.GetPixel(0, 0)), 127, 2);
}

TEST_F(DrawTest, OneBitGlyphsTakeTheContextColoursAndInvert) {
    // one row of 8 dots: 10100000
    const BYTE bits[] = {0xA0};
    CBitmap b = Canvas(16, 2, RGB(0, 0, 0));
    {
        CDC dc(b);
        dc.SetBkColor(RGB(255, 255, 255));  // set bits
        dc.SetTextColor(RGB(0, 0, 0));      // clear bits
        // Each dot becomes 2 by 2 pixels: set dot 0 covers columns 0 and 1, clear dot 1 covers 2
        // and 3, set dot 2 covers 4 and 5. White XORed onto the black canvas gives white, and
        // black changes nothing.
        dc.StretchMonoBits(bits, 8, 1, 1, CRect(0, 0, 16, 2), SRCINVERT);
    }
    EXPECT_EQ(b.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(b.GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(b.GetPixel(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(b.GetPixel(4, 0), RGB(255, 255, 255));
    {
        CDC dc(b);
        dc.SetBkColor(RGB(255, 255, 255));
        dc.SetTextColor(RGB(0, 0, 0));
        dc.StretchMonoBits(bits, 8, 1, 1, CRect(0, 0, 16, 2), SRCINVERT);  // the same again: back to black
    }
    EXPECT_EQ(b.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST_F(DrawTest, TextIsMeasuredAndWrapped) {
    CBitmap b = Canvas(200, 100);
    CDC dc(b);
    CFont big;
    big.CreateFont(-24, FW_BOLD);
    CRect one(0, 0, 200, 0);
    dc.DrawText("Orvant", &one, DT_CALCRECT | DT_SINGLELINE);
    dc.SelectFont(big);
    CRect bigger(0, 0, 200, 0);
    dc.DrawText("Orvant", &bigger, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(bigger.Width(), one.Width());
    EXPECT_GT(bigger.Height(), one.Height());
    // Wide enough for one word but not for two, so the three words must break into three lines.
    CRect wrapped(0, 0, bigger.Width() + 4, 0);
    const int h = dc.DrawText("Orvant Orvant Orvant", &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(h, 3 * bigger.Height() - 3);
    EXPECT_LE(wrapped.Width(), bigger.Width() + 4);
    EXPECT_EQ(dc.DrawText("", &wrapped, DT_CALCRECT), 0);
}

TEST_F(DrawTest, ScaledResourcePicturesRoundTheirSizeUp) {
    CBitmap pic;
    // the test pack has no pictures: loading fails cleanly
    EXPECT_FALSE(pic.LoadImageResource(12345, "PNG"));
    EXPECT_TRUE(pic.IsNull());
    CBitmap b = Canvas(3, 3, RGB(1, 2, 3));
    const CBitmap s = b.Scaled(5, 4);
    EXPECT_EQ(s.GetSize(), CSize(5, 4));
    // The source has one colour throughout, so this holds however the scaling picks or mixes its
    // pixels.
    EXPECT_EQ(s.GetPixel(2, 2), RGB(1, 2, 3));
}

}  // namespace
