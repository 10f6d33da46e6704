// The print-time estimate: the figures of the parameter tables, and the dialog's lists and units.
#include <cmath>
#include <cstdio>
#include <string>

#include "SimpleTestEnv.h"
#include "dialogs/DlgPrintTimeEstimate.h"

namespace {

// One row of the figures: the arguments of EstimatePrintTime in call order, then the two results
// expected. Width and length are in metres when metric is set. A negative hours means that the
// time is not compared for that row.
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

// Calls EstimatePrintTime directly, so no window or application state is needed. The two figures
// check each other: 1.60 m by 10.00 m is 16 square metres, and 16 / 23.87 gives 0.67 hours, while
// 16 / 13.85 gives 1.16 in one direction.
TEST(PrintTimeEstimate, TableFigures) {
    const EstimateCase cases[] = {
        {1.60, 10.00, true, 3, true, 6, 23.87, 0.67},
        {1.60, 10.00, true, 3, false, 6, 13.85, 1.16},
        {0.00, 10.00, true, 3, true, 6, 0.00, -1},
    };
    for (const EstimateCase& c : cases) {
        const auto r = EstimatePrintTime(c.width, c.length, c.metric, c.mode, c.bidirectional, c.inks);
        ASSERT_TRUE(r);
        // The tolerance is half of the last decimal in the table, so a result passes when it
        // agrees with the two-decimal figure.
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
    // The pass count has to hold even when there is nothing to print, so a zero length still
    // yields a result and not an empty one.
    EXPECT_EQ(empty->passes, 12);
    // Below 609.6 mm the carriage still travels that far: the same time, less area.
    const auto none = EstimatePrintTime(0.0, 10.0, true, 3, true, 6);
    const auto narrow = EstimatePrintTime(0.3, 10.0, true, 3, true, 6);
    const auto least = EstimatePrintTime(0.6096, 10.0, true, 3, true, 6);
    const auto wide = EstimatePrintTime(0.7, 10.0, true, 3, true, 6);
    ASSERT_TRUE(none && narrow && least && wide);
    // A zero width is billed like the least width, so the time does not drop to zero with the
    // area.
    EXPECT_DOUBLE_EQ(none->hours, least->hours);
    EXPECT_DOUBLE_EQ(narrow->timePerPass, least->timePerPass);
    EXPECT_GT(wide->timePerPass, least->timePerPass);
    // With equal times the productivity follows the real width alone: 0.3 m covers 0.3 / 0.6096 of
    // the area, so scaling by 2.032 must give the figure of the least width.
    EXPECT_NEAR(narrow->productivity * 0.6096 / 0.3, least->productivity, 1e-9);
    // Imperial: 100 inch is 2540 mm, the result in square feet per hour.
    const auto inch = EstimatePrintTime(100.0, 10.0, false, 3, true, 6);
    // The same job in metres: 100 inch is 2.54 m and 10 ft is 3.048 m. Width is taken in inches
    // but length in feet, so the two need different factors.
    const auto mm = EstimatePrintTime(2.54, 3.048, true, 3, true, 6);
    ASSERT_TRUE(inch && mm);
    EXPECT_DOUBLE_EQ(inch->width, 2540.0);
    // Dividing by 0.3048 twice turns square metres into square feet, about 10.76 to one.
    EXPECT_NEAR(inch->productivity, mm->productivity / 0.3048 / 0.3048, 1e-9);
    // Only the six- and seven-ink tables exist.
    EXPECT_FALSE(EstimatePrintTime(1.0, 1.0, true, 3, true, 4));
    // A mode number outside the six-ink table gives an empty result, which callers must test
    // before reading a field.
    EXPECT_FALSE(EstimatePrintTime(1.0, 1.0, true, 7, true, 6));
}

class PrintTimeDialogTest : public SimpleUiTest {};

// Types into an edit as a user would: the field is emptied first, then the characters are typed.
void TypeInto(CDialog& dlg, int nID, const std::string& text) {
    // The edit opens with "0.00" and later holds the text of the previous case, so clearing it
    // makes each case depend on its own characters only.
    dlg.SetDlgItemText(nID, "");
    uitest::Type(dlg.GetDlgItemHwnd(nID), text);
}

TEST_F(PrintTimeDialogTest, ModesUnitsAndCalculation) {
    // The dialog takes its modes and units from these globals, so they are set before Create, and
    // each configuration gets a dialog of its own.
    theApp.m_nInkColors = 6;
    theApp.m_nSizeUnit = 1;
    theApp.m_dwCapability = 0;
    {
        CDlgPrintTimeEstimate dlg;
        ASSERT_TRUE(dlg.Create());
        auto* mode = static_cast<CComboBox*>(dlg.GetDlgItem(CDlgPrintTimeEstimate::kModeCombo));
        auto* direction = static_cast<CComboBox*>(dlg.GetDlgItem(CDlgPrintTimeEstimate::kDirectionCombo));
        ASSERT_NE(mode, nullptr);
        ASSERT_NE(direction, nullptr);
        EXPECT_EQ(mode->GetCount(), 7);
        // The item data carries the mode number that EstimatePrintTime takes; the row index is not
        // a substitute, as the shorter list below shows.
        EXPECT_EQ(mode->GetItemData(mode->GetCurSel()), 3u);
        EXPECT_EQ(direction->GetCurSel(), 0);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kWidthEdit), "0.00");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kWidthUnit), "m");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kLengthUnit), "m");
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivityUnit), "㎡/h");
        // The figures of the standard mode, both directions, and an empty width.
        struct Case {
            const char* width;
            const char* length;
            int direction;
            const char* productivity;
            const char* hours;
        };
        // Direction 0 is printing both ways and 1 is one way, the reverse of the bidirectional
        // flag: row 0 gives 23.87 and row 1 gives 13.85, as in TableFigures. "1.6" and "1.60" must
        // be read alike.
        for (const Case& c : {Case{"1.6", "10", 0, "23.87", "0.67"},
                              Case{"1.60", "10.00", 1, "13.85", "1.16"}, Case{"0", "0", 0, "0.00", "0.00"}}) {
            TypeInto(dlg, CDlgPrintTimeEstimate::kWidthEdit, c.width);
            TypeInto(dlg, CDlgPrintTimeEstimate::kLengthEdit, c.length);
            direction->SetCurSel(c.direction);
            // The results are read only after this click, which runs the calculation on the texts
            // and the direction set above.
            Click(dlg, CDlgPrintTimeEstimate::kCalc);
            EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivity), c.productivity) << c.width;
            EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kPrintTime), c.hours) << c.width;
        }
        // A width past the range is taken at its limit.
        TypeInto(dlg, CDlgPrintTimeEstimate::kWidthEdit, "7");
        TypeInto(dlg, CDlgPrintTimeEstimate::kLengthEdit, "10");
        direction->SetCurSel(0);
        Click(dlg, CDlgPrintTimeEstimate::kCalc);
        // The limit is 2.0 m, so typing 7 must show what a direct call with 2.0 gives.
        const auto limit = EstimatePrintTime(2.0, 10.0, true, 3, true, 6);
        ASSERT_TRUE(limit);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", limit->productivity);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivity), expected);
        Shot(dlg, "print_time_estimate_zw");
        dlg.DestroyWindow();
    }
    // With this capability the list has six modes instead of seven and its first row carries mode
    // 1, yet mode 3 is still the one selected at the start.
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
        // Imperial input: 100 inch by 32.81 ft is the metric 2.54 m by 10.00 m, in square feet per hour.
        TypeInto(dlg, CDlgPrintTimeEstimate::kWidthEdit, "100");
        TypeInto(dlg, CDlgPrintTimeEstimate::kLengthEdit, "32.81");
        Click(dlg, CDlgPrintTimeEstimate::kCalc);
        // The direction list was not touched, so the dialog uses its first entry, both ways, and
        // the direct call passes true to match.
        const auto inch = EstimatePrintTime(100.0, 32.81, false, 3, true, 6);
        ASSERT_TRUE(inch);
        char expected[32];
        // Formatted with two decimals like the dialog's own text, since the comparison is between
        // strings.
        std::snprintf(expected, sizeof expected, "%.2f", inch->productivity);
        EXPECT_EQ(dlg.GetDlgItemText(CDlgPrintTimeEstimate::kProductivity), expected);
        dlg.DestroyWindow();
    }
}

}  // namespace
