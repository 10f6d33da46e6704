// The print-time estimate: the figures of the parameter tables, and the dialog's lists and units.
#include <cmath>
#include <string>

#include "SimpleTestEnv.h"
#include "dialogs/DlgPrintTimeEstimate.h"

namespace {

struct EstimateCase {
    double width;
    double length;
    bool metric;
    int mode;
    bool bidirectional;
    int inks;
    double productivity;
    double hours;
};

TEST(PrintTimeEstimate, TableFigures) {
    const EstimateCase cases[] = {
        {1.60, 10.00, true, 3, true, 6, 23.87, 0.67},
        {1.60, 10.00, true, 3, false, 6, 13.85, 1.16},
        {0.00, 10.00, true, 3, true, 6, 0.00, -1},
    };
    for (const EstimateCase& c : cases) {
        const auto r = EstimatePrintTime(c.width, c.length, c.metric, c.mode, c.bidirectional, c.inks);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->productivity, c.productivity, 0.005) << c.width << " " << c.bidirectional;
        if (c.hours >= 0) {
            EXPECT_NEAR(r->hours, c.hours, 0.005);
        }
    }
}

TEST(PrintTimeEstimate, EdgesOfTheInput) {
    // No length: only the passes of one swath.
    const auto empty = EstimatePrintTime(1.0, 0.0, true, 5, true, 7);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->passes, 12);
    // Imperial: 100 inch is 2540 mm, the result in square feet per hour.
    const auto inch = EstimatePrintTime(100.0, 10.0, false, 3, true, 6);
    const auto mm = EstimatePrintTime(2.54, 3.048, true, 3, true, 6);
    ASSERT_TRUE(inch && mm);
    EXPECT_DOUBLE_EQ(inch->width, 2540.0);
    EXPECT_NEAR(inch->productivity, mm->productivity / 0.3048 / 0.3048, 1e-9);
    // Only the six- and seven-ink tables exist.
    EXPECT_FALSE(EstimatePrintTime(1.0, 1.0, true, 3, true, 4));
    EXPECT_FALSE(EstimatePrintTime(1.0, 1.0, true, 7, true, 6));
}

class PrintTimeDialogTest : public SimpleUiTest {};

TEST_F(PrintTimeDialogTest, ModesUnitsAndCalculation) {
    theApp.m_nInkColors = 6;
    theApp.m_nSizeUnit = 1;
    theApp.m_dwCapability = 0;
    {
        CDlgPrintTimeEstimate dlg;
        ASSERT_TRUE(dlg.Create());
        auto* mode = static_cast<CComboBox*>(dlg.GetDlgItem(CDlgPrintTimeEstimate::kModeCombo));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->GetCount(), 7);
        EXPECT_EQ(mode->GetItemData(mode->GetCurSel()), 3u);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivityUnit), "㎡/h");
        dlg.SetDlgItemText(CDlgPrintTimeEstimate::kWidthEdit, "1.6");
        dlg.SetDlgItemText(CDlgPrintTimeEstimate::kLengthEdit, "10");
        Click(dlg, CDlgPrintTimeEstimate::kCalc);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivity), "23.87");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kPrintTime), "0.67");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kWidthEdit), "1.60");
        // A width past the range is taken at its limit.
        dlg.SetDlgItemText(CDlgPrintTimeEstimate::kWidthEdit, "7");
        Click(dlg, CDlgPrintTimeEstimate::kCalc);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kWidthEdit), "2.00");
        dlg.DestroyWindow();
    }
    theApp.m_dwCapability = 0x40000000;
    theApp.m_nSizeUnit = 0;
    {
        CDlgPrintTimeEstimate dlg;
        ASSERT_TRUE(dlg.Create());
        auto* mode = static_cast<CComboBox*>(dlg.GetDlgItem(CDlgPrintTimeEstimate::kModeCombo));
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->GetCount(), 6);
        EXPECT_EQ(mode->GetItemData(0), 1u);
        EXPECT_EQ(mode->GetItemData(mode->GetCurSel()), 3u);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kWidthUnit), "inch");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kLengthUnit), "ft");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivityUnit), "sfph");
        dlg.DestroyWindow();
    }
}

}  // namespace
