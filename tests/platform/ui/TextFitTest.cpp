// The text-fit measure: labels measured with their control's font and the painting's wrapping rules,
// against the room their control gives them.
#include <memory>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Wnd.h"

namespace {

class TextFitTest : public UiTest {};

TEST_F(TextFitTest, LabelsThatDoNotFitAreListedAndOnlyThose) {
    struct Case {
        const char* what;
        const char* cls;
        DWORD style;
        const char* text;
        CRect rect;
        bool misfit;
    };
    // Width and height both count. "Check the wiper blade" fits 200 pixels in one row, needs more
    // than the 13-pixel row at a width of 70, and has room for three rows at 90 x 40. A single
    // long word cannot be wrapped, so height does not help it. Check boxes and radios lose width
    // to their mark, and push buttons break only where the caption has its own line break.
    const Case cases[] = {
        {"one line with room", "Static", SS_LEFT, "Check the wiper blade", CRect(0, 0, 200, 13), false},
        {"wraps below its one row", "Static", SS_LEFT, "Check the wiper blade", CRect(0, 0, 70, 13), true},
        {"wraps within three rows", "Static", SS_LEFT, "Check the wiper blade", CRect(0, 0, 90, 40), false},
        {"one word wider than a wrapped static", "Static", SS_LEFT, "Maintenance", CRect(0, 0, 30, 60), true},
        {"a no-wrap static cut at its right", "Static", SS_LEFTNOWORDWRAP, "Only while printing",
         CRect(0, 0, 60, 30), true},
        {"a centred one-line static lower than its line", "Static", SS_CENTER | SS_CENTERIMAGE,
         "Please carry it out", CRect(0, 0, 200, 8), true},
        {"an owner-drawn one-line static", "Static", SS_OWNERDRAW, "Preheat mode", CRect(0, 0, 40, 13), true},
        {"an owner-drawn static with two rows", "Static", SS_OWNERDRAW, "Preheat mode", CRect(0, 0, 60, 30),
         false},
        {"a picture static shows no text", "Static", SS_BITMAP, "Preheat mode", CRect(0, 0, 4, 4), false},
        {"an empty static", "Static", SS_LEFT, "", CRect(0, 0, 1, 1), false},
        {"a check box beside its box", "Button", BS_AUTOCHECKBOX, "Preheat mode", CRect(0, 0, 80, 20), true},
        {"a check box with room", "Button", BS_AUTOCHECKBOX, "Preheat mode", CRect(0, 0, 140, 20), false},
        {"a radio beside its circle", "Button", BS_AUTORADIOBUTTON, "Only while printing",
         CRect(0, 0, 100, 20), true},
        {"a button keeps its two lines", "Button", BS_PUSHBUTTON, "Cap\r\ncleaning", CRect(0, 0, 100, 40),
         false},
        {"a button too low for two lines", "Button", BS_PUSHBUTTON, "Cap\r\ncleaning", CRect(0, 0, 100, 18),
         true},
        {"a button never wraps", "Button", BS_PUSHBUTTON, "Check the wipe cleaning liquid",
         CRect(0, 0, 140, 40), true},
        {"a group box caption", "Button", BS_GROUPBOX, "Feed / bidirectional adjustment", CRect(0, 0, 90, 60),
         true},
    };
    for (const Case& c : cases) {
        // A fresh parent for each case means that a reported misfit can come only from the one
        // child.
        CWnd parent;
        ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
        CWnd child;
        ASSERT_TRUE(child.Create(c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, c.rect, &parent, 100));
        // The parent is never shown here; false has the children measured all the same.
        const auto misfits = uitest::TextMisfits(parent.GetSafeHwnd(), false);
        EXPECT_EQ(!misfits.empty(), c.misfit) << c.what << "\n" << uitest::DescribeMisfits(misfits);
        if (!misfits.empty()) {
            EXPECT_EQ(misfits[0].id, 100) << c.what;
            EXPECT_EQ(misfits[0].text, c.text) << c.what;
            // Running over in one direction is enough: wrapped text grows downwards, while text
            // that may not wrap grows to the right.
            EXPECT_TRUE(misfits[0].needed.cx > misfits[0].given.cx ||
                        misfits[0].needed.cy > misfits[0].given.cy)
                << c.what;
        }
        child.DestroyWindow();
        parent.DestroyWindow();
    }
}

// An owner-drawn grid says where each of its texts goes: each is measured in its own room, with the
// flags it is drawn with, and a room past the control's right edge is cut there.
TEST_F(TextFitTest, EachCellOfAGridIsMeasuredInItsOwnRoom) {
    struct Case {
        const char* what;
        CWnd::TextCell cell;
        bool misfit;
    };
    // The grid is 200 x 40. The 16-character identifier has no place to break in its 50 pixels,
    // whereas the date breaks at its space and then needs two rows of 13: too much for the row
    // from 13 to 26, right for the header from 0 to 26. Slot1 asks for 180 to 260, but only the 20
    // pixels up to 200 remain.
    const Case cases[] = {
        {"a cell with room", {"0123456789ABCDEF", CRect(10, 0, 190, 13), DT_LEFT | DT_WORDBREAK}, false},
        {"an identifier cut at its column",
         {"0123456789ABCDEF", CRect(10, 0, 60, 13), DT_LEFT | DT_WORDBREAK},
         true},
        {"a date and time wrapped below its row",
         {"2025/12/31 22:00", CRect(0, 13, 80, 26), DT_LEFT | DT_WORDBREAK},
         true},
        {"the same in a header's two rows",
         {"2025/12/31 22:00", CRect(0, 0, 80, 26), DT_LEFT | DT_WORDBREAK},
         false},
        {"a cell past the grid's right edge",
         {"Slot1", CRect(180, 0, 260, 13), DT_LEFT | DT_WORDBREAK},
         true},
        {"an empty cell", {"", CRect(0, 0, 0, 0), DT_LEFT}, false},
    };
    for (const Case& c : cases) {
        CWnd parent;
        ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
        CWnd grid;
        ASSERT_TRUE(grid.Create("Static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(0, 0, 200, 40),
                                &parent, 100));
        // The window text is empty, so whatever is reported belongs to this one cell.
        grid.SetTextCells({c.cell});
        const auto misfits = uitest::TextMisfits(parent.GetSafeHwnd(), false);
        EXPECT_EQ(!misfits.empty(), c.misfit) << c.what << "\n" << uitest::DescribeMisfits(misfits);
        if (!misfits.empty()) {
            // The suffix in the report tells a cell's text from a window caption.
            EXPECT_EQ(misfits[0].text, c.cell.text + " (a cell)") << c.what;
        }
        grid.DestroyWindow();
        parent.DestroyWindow();
    }
}

// Controls that look broken though every text fits: a push button with neither caption nor picture, a
// sign for a caption beside a picture, a frame with nothing in it, a check box right of its label.
TEST_F(TextFitTest, ControlsThatLookBrokenAreListed) {
    struct Child {
        const char* cls;
        DWORD style;
        const char* text;
        CRect rect;
        bool picture;  // a picture takes the left 30 pixels of the button
    };
    struct Case {
        const char* what;
        std::vector<Child> children;
        // Entries expected for the whole parent. A pair that clashes counts once, as with the
        // button over the list.
        int misfits;
    };
    // The outcome often hangs on a few pixels. The combo box ends at 110: a button from 60 covers
    // its right half, one from 114 leaves a gap of 4. A button at y 1 crosses the frame's top
    // line, which runs through the caption, and one at y 16 starts below it. Beside a 30-pixel
    // picture the 78-pixel button leaves 48 for its text, so its single word is split, while the
    // 105-pixel one leaves 75 and breaks at its own line break.
    const Case cases[] = {
        {"a blank push button", {{"Button", BS_PUSHBUTTON, "", CRect(0, 0, 40, 20), false}}, 1},
        {"a blank check box is no button", {{"Button", BS_AUTOCHECKBOX, "", CRect(0, 0, 12, 12), false}}, 0},
        {"a sign beside a picture", {{"Button", BS_OWNERDRAW, "?", CRect(0, 0, 60, 30), true}}, 1},
        {"a word beside a picture", {{"Button", BS_OWNERDRAW, "Set", CRect(0, 0, 80, 30), true}}, 0},
        {"a sign alone", {{"Button", BS_PUSHBUTTON, "▲", CRect(0, 0, 30, 20), false}}, 0},
        {"one word wrapped inside itself beside a picture",
         {{"Button", BS_OWNERDRAW, "ガイダンス", CRect(0, 0, 78, 34), true}},
         1},
        {"a caption broken where its own line break says",
         {{"Button", BS_OWNERDRAW, "ヘッド調整\r\n印刷", CRect(0, 0, 105, 36), true}},
         0},
        {"an empty frame", {{"Button", BS_GROUPBOX, "Date display", CRect(0, 0, 200, 50), false}}, 1},
        {"a frame holding a list",
         {{"Button", BS_GROUPBOX, "Date display", CRect(0, 0, 200, 50), false},
          {"Static", SS_LEFT, "Date format", CRect(10, 20, 100, 33), false}},
         0},
        {"a check box right of its label",
         {{"Static", SS_LEFT, "Progress", CRect(10, 10, 90, 23), false},
          {"Button", BS_AUTOCHECKBOX, "", CRect(100, 10, 113, 23), false}},
         1},
        {"a button over the right half of a list",
         {{"ComboBox", CBS_DROPDOWNLIST, "", CRect(10, 10, 110, 30), false},
          {"Button", BS_PUSHBUTTON, "Run", CRect(60, 8, 110, 32), false}},
         1},
        {"a button beside a list",
         {{"ComboBox", CBS_DROPDOWNLIST, "", CRect(10, 10, 110, 30), false},
          {"Button", BS_PUSHBUTTON, "Run", CRect(114, 8, 164, 32), false}},
         0},
        {"a check box left of its label",
         {{"Static", SS_LEFT, "Progress", CRect(30, 10, 110, 23), false},
          {"Button", BS_AUTOCHECKBOX, "", CRect(10, 10, 23, 23), false}},
         0},
        {"a button on a frame's top line",
         {{"Button", BS_GROUPBOX, "Print-back adjustment", CRect(0, 0, 300, 80), false},
          {"Button", BS_PUSHBUTTON, "Print back", CRect(200, 1, 290, 25), false}},
         1},
        {"a button under a frame's caption",
         {{"Button", BS_GROUPBOX, "Print-back adjustment", CRect(0, 0, 300, 80), false},
          {"Button", BS_PUSHBUTTON, "Print back", CRect(200, 16, 290, 40), false}},
         0},
    };
    for (const Case& c : cases) {
        CWnd parent;
        ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
        // Growing the vector moves the pointers only, so each CWnd keeps its address after its
        // window has been created.
        std::vector<std::unique_ptr<CWnd>> kids;
        for (const Child& k : c.children) {
            kids.push_back(std::make_unique<CWnd>());
            // The size is read after the push, so the ids start at 101.
            ASSERT_TRUE(kids.back()->Create(k.cls, k.text, WS_CHILD | WS_VISIBLE | k.style, k.rect, &parent,
                                            100 + static_cast<int>(kids.size())));
            // The room is relative to the button itself: for the 78 x 34 button it runs from 30 to
            // 78 over the full height.
            if (k.picture) kids.back()->SetTextRoom(CRect(30, 0, k.rect.Width(), k.rect.Height()));
        }
        // as the screenshot tests look: the windows shown now (a bare template's are not judged so)
        const auto misfits = uitest::TextMisfits(parent.GetSafeHwnd(), true);
        EXPECT_EQ(static_cast<int>(misfits.size()), c.misfits) << c.what << "\n"
                                                               << uitest::DescribeMisfits(misfits);
        // The child objects go first, while the parent window still exists.
        kids.clear();
        parent.DestroyWindow();
    }
}

// An owner-drawn button is measured against the room it says it draws its text in (beside its picture).
TEST_F(TextFitTest, AnOwnerDrawnButtonIsMeasuredInTheRoomItGivesItsText) {
    CWnd parent;
    ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
    CWnd button;
    ASSERT_TRUE(button.Create("Button", "Advanced", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 90, 30),
                              &parent, 102));
    EXPECT_TRUE(uitest::TextMisfits(parent.GetSafeHwnd(), false).empty())
        << "the whole button is room enough";
    button.SetTextRoom(CRect(40, 0, 88, 30));  // a picture takes the left 40 pixels
    const auto misfits = uitest::TextMisfits(parent.GetSafeHwnd(), false);
    ASSERT_EQ(misfits.size(), 1u);
    // The measure uses the stated room, 88 - 40 = 48 pixels, and not the button's width of 90.
    EXPECT_EQ(misfits[0].given.cx, 48);
    button.DestroyWindow();
    parent.DestroyWindow();
}

// The static is far too narrow for its text, but it lacks WS_VISIBLE. With true it is passed over
// until it is shown; with false it counts from the start.
TEST_F(TextFitTest, OnlyShownWindowsCountInALiveWindow) {
    CWnd parent;
    ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
    CWnd hidden;
    ASSERT_TRUE(
        hidden.Create("Static", "Check the wiper blade", WS_CHILD, CRect(0, 0, 20, 13), &parent, 101));
    parent.ShowWindow(SW_SHOW);
    EXPECT_TRUE(uitest::TextMisfits(parent.GetSafeHwnd(), true).empty());
    ASSERT_EQ(uitest::TextMisfits(parent.GetSafeHwnd(), false).size(), 1u);
    hidden.ShowWindow(SW_SHOW);
    EXPECT_EQ(uitest::TextMisfits(parent.GetSafeHwnd(), true).size(), 1u);
    hidden.DestroyWindow();
    parent.DestroyWindow();
}

// A group box as the templates lay it out: its top line runs through the middle of the caption and
// breaks where the caption stands, so a control placed close under the caption is inside the frame.
TEST_F(TextFitTest, AFramesTopLineRunsThroughItsCaption) {
    CWnd parent;
    ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 300, 100), nullptr, 0));
    CWnd frame;
    ASSERT_TRUE(frame.Create("Button", "Heaters", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 300, 80),
                             &parent, 101));
    parent.ShowWindow(SW_SHOW);
    CBitmap shot = uitest::Render(parent.GetSafeHwnd());
    // A pixel is dark when its channels average below 200: grey 160 sums to 480 and counts, grey
    // 240 sums to 720 and does not.
    auto dark = [&](int x, int y) {
        const COLORREF c = shot.GetPixel(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 200;
    };
    // the row of the line: dark right of the caption, across the caption only where its letters are
    int line = -1;
    // The scan takes the columns 150 to 289, right of the short caption, so no letter is mistaken
    // for the line. More than 120 of the 140 must be dark, which leaves some slack, and the loop
    // stops at the first such row. If there is none, line stays -1 and the assertion below ends
    // the test.
    for (int y = 0; y < 20 && line < 0; ++y) {
        int n = 0;
        for (int x = 150; x < 290; ++x) n += dark(x, y);
        if (n > 120) line = y;
    }
    // Rows 0 to 2 are ruled out as well: a line there would lie along the box's upper edge instead
    // of through the caption.
    ASSERT_GE(line, 3) << "no top line in the caption's band";
    EXPECT_LE(line, 10) << "the top line runs below the caption";
    // The 38 columns from 12 to 49 lie where the caption stands. An unbroken line would darken all
    // of them, letters alone leave gaps, and the limit of 30 separates the two.
    int underCaption = 0;
    for (int x = 12; x < 50; ++x) underCaption += dark(x, line);
    EXPECT_LT(underCaption, 30) << "the line runs on through the caption";
    int left = 0;
    // Either of the first two columns may hold the border, and a row counts once. The highest
    // accepted line, 3, leaves 70 rows to look at and the lowest, 10, leaves 63, so the limit of
    // 60 works for both.
    for (int y = line + 2; y < 75; ++y) left += dark(0, y) || dark(1, y);
    EXPECT_GT(left, 60) << "no left line";
    frame.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
