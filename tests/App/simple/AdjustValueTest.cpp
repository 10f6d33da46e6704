// The correction-value dialogs: eighths of the printer to display values and back, the ranges of
// each family (also for a value typed past them), the colour labels, and Cancel.
#include <cstdint>
#include <string>
#include <vector>

#include "SimpleTestEnv.h"
#include "dialogs/DlgAdjValGLN.h"
#include "dialogs/DlgAdjValXQ.h"
#include "dialogs/DlgAdjValZW.h"

namespace {

// Each test sets the colour globals of theApp or the dialog's own values first, then creates the
// dialog, works its controls and reads the result after OK or Cancel. Two units run side by side:
// m_nValueL and m_nValueR hold display values, while GetValues and SetValues carry eighths. Text
// typed into a field reaches the members through OK.
class AdjustValueTest : public SimpleUiTest {};

TEST(AdjustValueRule, EighthsTruncateTowardZero) {
    // -13 / 8 is -1.625 and must show as -1, and -7 must show as 0; an arithmetic right shift
    // would round down to -2 and -1 instead.
    const std::vector<std::pair<int16_t, int>> cases = {{13, 1}, {-13, -1}, {-7, 0},
                                                        {7, 0},  {8, 1},    {-120, -15}};
    for (auto [printer, shown] : cases) {
        EXPECT_EQ(CDlgAdjustValue::ToDisplayValue(printer), shown) << printer;
        // The way back multiplies by 8, so a remainder is lost: 13 shows as 1 and returns as 8.
        EXPECT_EQ(CDlgAdjustValue::ToPrinterValue(shown), static_cast<int16_t>(shown * 8));
    }
}

TEST_F(AdjustValueTest, GLNShowsDisplayValuesAndWritesEighthsBack) {
    theApp.m_nColorVariant = 0;
    CDlgAdjVal1GLN dlg;
    // The remainder is gone before the dialog opens: -13 becomes -1 here, and GetValues later
    // answers -8.
    dlg.m_nValueL[0] = CDlgAdjustValue::ToDisplayValue(-13);  // Y
    dlg.m_nValueR[5] = CDlgAdjustValue::ToDisplayValue(7);    // Lc
    // Already a display value, so it comes back as 3 * 8 = 24.
    dlg.m_nValueL[4] = 3;                                     // Lm
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetDlgItemText(14206), "-1");  // Y, L
    EXPECT_EQ(dlg.GetDlgItemText(14207), "0");   // Lc, R
    EXPECT_EQ(dlg.GetDlgItemText(14202), "3");   // Lm, L
    EXPECT_EQ(dlg.GetDlgItemText(14225), "往復補正値1");
    Click(dlg, IDOK);
    int16_t l[6] = {}, r[6] = {};
    dlg.GetValues(l, r);
    EXPECT_EQ(l[0], -8);
    EXPECT_EQ(r[5], 0);
    EXPECT_EQ(l[4], 24);
    dlg.DestroyWindow();
}

TEST_F(AdjustValueTest, ValuesTypedPastTheRangeAreClampedOnOK) {
    struct Case {
        const char* typed;
        int expected;
    };
    // The range here is -15 to 15. A lone minus sign holds no number and counts as 0, while 12
    // lies inside and stays.
    for (const Case& c : {Case{"99", 15}, Case{"-99", -15}, Case{"-", 0}, Case{"12", 12}}) {
        CDlgAdjValAutoGLN dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.SetDlgItemText(14203, c.typed);  // K, L
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nValueL[3], c.expected) << c.typed;
        dlg.DestroyWindow();
    }
    // This range is lopsided, -32 to 31, so 32 drops to 31 while -32 is itself the bound and
    // passes unchanged.
    for (const Case& c : {Case{"32", 31}, Case{"-40", -32}, Case{"-32", -32}}) {
        CDlgAdjVal4XQ dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.SetDlgItemText(14230, c.typed);  // channel 8, L
        Click(dlg, IDOK);
        EXPECT_EQ(dlg.m_nValueL[7], c.expected) << c.typed;
        dlg.DestroyWindow();
    }
}

TEST_F(AdjustValueTest, AMemberDialogOpensAgainWithWhatWasConfirmed) {
    // The simple panels keep one dialog per pattern and open it again and again.
    theApp.m_nColorVariant = 0;
    CDlgAdjVal2GLN dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(14203, "-4");  // K, L
    Click(dlg, IDOK);
    // Only the window goes. The object keeps m_nValueL, from which the second Create fills the
    // field.
    dlg.DestroyWindow();
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetDlgItemText(14203), "-4");
    EXPECT_EQ(dlg.GetDlgItemText(11113), "K");
    EXPECT_EQ(dlg.GetDlgItemText(14225), "往復補正値2");
    dlg.SetDlgItemText(14203, "5");
    Click(dlg, IDCANCEL);
    dlg.DestroyWindow();
    // The cancelled 5 never reached the member, so the -4 confirmed in the first round stands.
    EXPECT_EQ(dlg.m_nValueL[3], -4);
}

TEST_F(AdjustValueTest, CancelKeepsTheValues) {
    CDlgAdjValAutoXQ dlg;
    dlg.m_nValueL[2] = 5;
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(14204, "9");
    Click(dlg, IDCANCEL);
    EXPECT_EQ(dlg.m_nValueL[2], 5);
    dlg.DestroyWindow();
}

TEST_F(AdjustValueTest, LabelsFollowTheColourVariantAndInkCount) {
    theApp.m_nColorVariant = 2;
    {
        CDlgAdjVal2GLN dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetDlgItemText(11114), "Np");
        EXPECT_EQ(dlg.GetDlgItemText(11115), "Ny");
        dlg.DestroyWindow();
    }
    theApp.m_nInkColors = 4;
    {
        CDlgAdjVal3XQ dlg;
        ASSERT_TRUE(dlg.Create());
        const std::vector<std::string> labels = {"Y1", "M7", "C3", "K5", "M2", "C6", "K4", "Y8"};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dlg.GetDlgItemText(11110 + i), labels[static_cast<size_t>(i)]) << i;
        dlg.DestroyWindow();
    }
}

TEST_F(AdjustValueTest, ZWSixInksHideGrayButPassItsValuesThrough) {
    theApp.m_nInkColors = 6;
    CDlgAdjValZW dlg(14242);
    // 21 and -21 sit in the gray slot, index 6, and are no multiples of 8 so that any rounding
    // would show: through a display value 21 would return as 16.
    const int16_t l[7] = {8, -13, 0, 0, 0, 0, 21};
    const int16_t r[7] = {0, 0, 0, 0, 0, 0, -21};
    dlg.SetValues(l, r);
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(Visible(dlg, 14234));
    EXPECT_FALSE(Visible(dlg, 11116));
    EXPECT_EQ(dlg.GetDlgItemText(14225), "往復調整値2");
    // The field ids ascend with the index here, 14201 for index 0 and 14202 for index 1; in the
    // GLN dialog above 14202 belongs to index 4.
    EXPECT_EQ(dlg.GetDlgItemText(14201), "1");
    EXPECT_EQ(dlg.GetDlgItemText(14202), "-1");
    Click(dlg, IDOK);
    int16_t lo[7] = {}, ro[7] = {};
    dlg.GetValues(lo, ro);
    EXPECT_EQ(lo[0], 8);
    // A visible value does pass through its display form: -13, then -1, then -8.
    EXPECT_EQ(lo[1], -8);
    EXPECT_EQ(lo[6], 21);  // hidden: the printer's value, not rounded to eighths
    EXPECT_EQ(ro[6], -21);
    dlg.DestroyWindow();
}

}  // namespace
