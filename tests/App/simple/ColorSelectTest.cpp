// The head selection dialogs, run modeless so the test can press their boxes, and the mask
// conversions into the printers' head orders.
#include <utility>
#include <vector>

#include "SimpleTestEnv.h"
#include "dialogs/ColorMask.h"
#include "dialogs/DlgColorAllGrpZW.h"
#include "dialogs/DlgColorAllXQ.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "dialogs/DlgColorSelectGrpZW.h"
#include "dialogs/DlgColorSelectXQ.h"

namespace {

// Presses the boxes of the head dialogs and checks the mask that OK leaves in m_nSelectMask; the
// converters then reorder such a mask for a printer family. In the mask K is 0x01, C 0x02, M 0x04
// and Y 0x08, Lc and Lm together 0x30, Gy 0x40 and Lg 0x80. The ink count has to be set before
// Create, in theApp.m_nInkColors and for some ZW dialogs in m_nColorCount as well.
constexpr int kBoxK = 11155, kBoxC = 11153, kBoxM = 11154, kBoxY = 11152, kBoxLc = 11156, kBoxLm = 11157,
              kBoxGy = 11158, kBoxLg = 11159, kAll = 11151;

TEST(ColorMask, XQHeadOrder) {
    // The first eight cases move one bit each, and the rest must be the OR of those results: 0x09
    // is 0x01 and 0x08, which give 0x10 | 0x01 = 0x11.
    const std::vector<std::pair<int, int>> cases = {{0x01, 0x10}, {0x02, 0x04}, {0x04, 0x40}, {0x08, 0x01},
                                                    {0x10, 0x20}, {0x20, 0x02}, {0x40, 0x08}, {0x80, 0x80},
                                                    {0x09, 0x11}, {0x0F, 0x55}, {0xFF, 0xFF}, {0x00, 0x00},
                                                    {0x7E, 0x6F}};  // all but K and Lg
    for (auto [in, out] : cases) EXPECT_EQ(ConvertColorMaskXQ(in), out) << std::hex << in;
}

TEST(ColorMask, ZWGroupsToHeadOrder) {
    // Groups Lc+Lm, C+Y+K, M and M+Gy, then all of them with six and seven inks.
    const std::vector<std::pair<int, int>> cases = {{0x30, 0x03}, {0x0B, 0x1C}, {0x04, 0x20}, {0x44, 0x60},
                                                    {0x3F, 0x3F}, {0x7F, 0x7F}, {0x80, 0x00}};
    // Groups combine by OR too: M alone gives 0x20, and adding Gy adds 0x40 for 0x60. 0x80 has no
    // counterpart in this order and yields 0.
    for (auto [in, out] : cases) EXPECT_EQ(ConvertColorGroupMaskZW(in), out) << std::hex << in;
}

class ColorSelectTest : public SimpleUiTest {};

TEST_F(ColorSelectTest, XQFreeChoiceBuildsTheMaskOfTheTickedBoxes) {
    theApp.m_nInkColors = 8;
    CDlgColorSelectXQ dlg;
    dlg.m_nCaptionId = 16152;
    dlg.m_nMessageId = 16153;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetWindowText(), "ヘッド選択");
    EXPECT_EQ(dlg.GetDlgItemText(11142), "実行するヘッドを選択してください。");
    // The dialog starts with every box ticked, ALL included, so the first press on a box unticks
    // it.
    for (int id : {kAll, kBoxK, kBoxC, kBoxM, kBoxY, kBoxLc, kBoxLm, kBoxGy, kBoxLg})
        EXPECT_TRUE(Checked(dlg, id)) << id;
    // Six of the eight boxes go off, which leaves K (0x01) and Y (0x08), and ALL must drop out by
    // itself.
    for (int id : {kBoxC, kBoxM, kBoxLc, kBoxLm, kBoxGy, kBoxLg}) Click(dlg, id);
    EXPECT_FALSE(Checked(dlg, kAll));
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nSelectMask, 0x09);  // K and Y
    EXPECT_EQ(ConvertColorMaskXQ(dlg.m_nSelectMask), 0x11);
    dlg.DestroyWindow();
}

TEST_F(ColorSelectTest, XQAllTicksEverythingButUntickingItKeepsTheBoxes) {
    theApp.m_nInkColors = 8;
    CDlgColorSelectXQ dlg;
    ASSERT_TRUE(dlg.Create());
    // Unticks M and, with it, ALL, so that the next press on ALL ticks it rather than clearing it.
    Click(dlg, kBoxM);
    Click(dlg, kAll);  // ticked again: all boxes
    EXPECT_TRUE(Checked(dlg, kBoxM));
    Click(dlg, kAll);  // unticked: the boxes stay
    EXPECT_TRUE(Checked(dlg, kBoxM));
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nSelectMask, 0xFF);
    dlg.DestroyWindow();
}

TEST_F(ColorSelectTest, XQNothingTickedLeavesNoWayToOK) {
    theApp.m_nInkColors = 8;
    CDlgColorSelectXQ dlg;
    ASSERT_TRUE(dlg.Create());
    // ALL is left out of the list because it follows the single boxes; pressing it as well would
    // tick them again.
    for (int id : {kBoxK, kBoxC, kBoxM, kBoxY, kBoxLc, kBoxLm, kBoxGy, kBoxLg}) Click(dlg, id);
    EXPECT_FALSE(Enabled(dlg, IDOK));
    // One ticked head is enough to release OK again, here the highest bit of the mask.
    Click(dlg, kBoxLg);
    EXPECT_TRUE(Enabled(dlg, IDOK));
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nSelectMask, 0x80);
    dlg.DestroyWindow();
}

TEST_F(ColorSelectTest, XQLabelsFollowTheInkCountAndCancelLeavesTheMask) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {8, {"Y", "M", "C", "K", "Lm", "Lc", "Gy", "Lg"}},
        {4, {"Y1", "M7", "C3", "K5", "M2", "C6", "K4", "Y8"}}};
    for (const auto& [inks, labels] : cases) {
        theApp.m_nInkColors = inks;
        CDlgColorSelectXQ dlg;
        ASSERT_TRUE(dlg.Create());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dlg.GetDlgItemText(11110 + i), labels[static_cast<size_t>(i)])
                << inks << " inks, " << i;
        Click(dlg, IDCANCEL);
        // Only OK writes the mask, so it still holds 0 after Cancel, whatever the boxes showed.
        EXPECT_EQ(dlg.m_nSelectMask, 0);
        dlg.DestroyWindow();
    }
}

TEST_F(ColorSelectTest, XQAllHeadsIsLockedAndAnswersEveryHead) {
    CDlgColorAllXQ dlg;
    ASSERT_TRUE(dlg.Create());
    // K and Lg stand for the lowest and the highest bit of the mask. They are ticked but disabled,
    // so the operator can only accept or cancel.
    for (int id : {kBoxK, kBoxLg}) {
        EXPECT_TRUE(Checked(dlg, id));
        EXPECT_FALSE(Enabled(dlg, id));
    }
    Click(dlg, IDOK);
    EXPECT_EQ(dlg.m_nSelectMask, 0xFF);
    dlg.DestroyWindow();
}

TEST_F(ColorSelectTest, ZWSixInksHideGrayAndNeverAnswerIt) {
    theApp.m_nInkColors = 6;
    CDlgColorSelectAutoNozzleMapZW dlg;
    dlg.m_nColorCount = 6;
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(Visible(dlg, kBoxGy));
    EXPECT_FALSE(Visible(dlg, 11116));
    // With gray hidden, ALL depends on the six visible boxes alone. If the hidden box counted,
    // ticking C again could not bring ALL back.
    Click(dlg, kBoxC);
    EXPECT_FALSE(Checked(dlg, kAll));
    Click(dlg, kBoxC);  // the six visible boxes ticked again: ALL
    EXPECT_TRUE(Checked(dlg, kAll));
    Click(dlg, IDOK);
    // Six heads fill bits 0 to 5, so the gray bit 0x40 must be missing although ALL is ticked.
    EXPECT_EQ(dlg.m_nSelectMask, 0x3F);
    dlg.DestroyWindow();
}

TEST_F(ColorSelectTest, ZWVariantsDecideWhatOKAccepts) {
    theApp.m_nInkColors = 7;
    {
        // Ink operations: exactly two of C, Y and K are refused.
        CDlgColorSelectInkOpeZW dlg;
        ASSERT_TRUE(dlg.Create());
        // Unticking ALL clears the boxes in this dialog, unlike the XQ one, where they stay.
        Click(dlg, kAll);  // nothing ticked
        EXPECT_FALSE(Enabled(dlg, IDOK));
        Click(dlg, kBoxC);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        // C and Y without K make the refused pair. K then completes the three, and the mask is
        // 0x02 | 0x08 | 0x01 = 0x0B.
        Click(dlg, kBoxY);
        EXPECT_FALSE(Enabled(dlg, IDOK));
        Click(dlg, kBoxK);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nSelectMask, 0x0B);
        dlg.DestroyWindow();
    }
    {
        // One head only, nothing ticked at start and no ALL box.
        CDlgColorSelectHeadWipePosAdjZW dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_FALSE(Visible(dlg, kAll));
        EXPECT_FALSE(Checked(dlg, kBoxLc));
        EXPECT_FALSE(Enabled(dlg, IDOK));
        Click(dlg, kBoxM);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        // A second head locks OK. Pressing Lm once more takes it off again, which leaves M alone
        // and the mask 0x04.
        Click(dlg, kBoxLm);
        EXPECT_FALSE(Enabled(dlg, IDOK));
        Click(dlg, kBoxLm);
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nSelectMask, 0x04);
        dlg.DestroyWindow();
    }
}

TEST_F(ColorSelectTest, ZWGroupsAnswerTheirHeadsByInkCount) {
    // The same group box answers M and Gy with seven inks, 0x04 | 0x40 = 0x44, and M alone with
    // six.
    for (auto [inks, third] : {std::pair{7, 0x44}, std::pair{6, 0x04}}) {
        theApp.m_nInkColors = inks;
        CDlgColorSelectGrpZW dlg;
        dlg.m_nColorCount = inks;
        ASSERT_TRUE(dlg.Create());
        Click(dlg, kAll);
        EXPECT_FALSE(Checked(dlg, 11197));
        EXPECT_FALSE(Enabled(dlg, IDOK));
        Click(dlg, 11199);
        EXPECT_TRUE(Enabled(dlg, IDOK));
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nSelectMask, third) << inks;
        dlg.DestroyWindow();
    }
    // theApp.m_nInkColors still holds 6 from the loop above, so the 0x7F expected for seven inks
    // has to come from m_nColorCount.
    for (auto [inks, all] : {std::pair{7, 0x7F}, std::pair{6, 0x3F}}) {
        CDlgColorAllGrpZW dlg;
        dlg.m_nColorCount = inks;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetWindowText(), "ヘッド選択");
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nSelectMask, all);
        dlg.DestroyWindow();
    }
}

}  // namespace
