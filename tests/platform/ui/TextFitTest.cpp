// The text-fit measure: labels measured with their control's font and the painting's wrapping rules,
// against the room their control gives them.
#include <string>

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
        CWnd parent;
        ASSERT_TRUE(parent.Create("OrvantFrame", "", WS_OVERLAPPED, CRect(0, 0, 400, 200), nullptr, 0));
        CWnd child;
        ASSERT_TRUE(child.Create(c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, c.rect, &parent, 100));
        const auto misfits = uitest::TextMisfits(parent.GetSafeHwnd(), false);
        EXPECT_EQ(!misfits.empty(), c.misfit) << c.what << "\n" << uitest::DescribeMisfits(misfits);
        if (!misfits.empty()) {
            EXPECT_EQ(misfits[0].id, 100) << c.what;
            EXPECT_EQ(misfits[0].text, c.text) << c.what;
            EXPECT_TRUE(misfits[0].needed.cx > misfits[0].given.cx ||
                        misfits[0].needed.cy > misfits[0].given.cy)
                << c.what;
        }
        child.DestroyWindow();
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
    EXPECT_EQ(misfits[0].given.cx, 48);
    button.DestroyWindow();
    parent.DestroyWindow();
}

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

}  // namespace
