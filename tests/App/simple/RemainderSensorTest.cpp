// The remainder-sensor values: hundredths shown with two decimals, kept within 0.00 to 20.00, and
// the Gy entries of the caller left alone.
#include "SimpleTestEnv.h"
#include "dialogs/DlgRemainderSensor.h"

namespace {

using RemainderSensor = SimpleUiTest;

TEST_F(RemainderSensor, ValuesRoundTripAndStayInRange) {
    const int16_t a[7] = {1234, 0, 2000, 5, 99, 100, 777};
    const int16_t b[7] = {1, 2, 3, 4, 5, 6, 888};
    for (int button : {IDOK, IDCANCEL}) {
        CDlgRemainderSensor dlg;
        dlg.SetValues(a, b);
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(SW_SHOW);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SENSOR_A_EDIT1), "12.34");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SENSOR_A_EDIT1 + 2), "20.00");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_SENSOR_B_EDIT1 + 5), "0.06");
        if (button == IDOK) Shot(dlg, "remainder_sensor");
        // Up from the top and down from the bottom of the range stay at its ends.
        uitest::Click(dlg.GetDlgItemHwnd(IDC_SENSOR_A_SPIN1 + 2), CPoint(3, 2));
        uitest::Click(dlg.GetDlgItemHwnd(IDC_SENSOR_A_SPIN1 + 1), CPoint(3, 12));
        Click(dlg, button);
        int16_t ga[7] = {-1, -1, -1, -1, -1, -1, -1}, gb[7] = {-1, -1, -1, -1, -1, -1, -1};
        if (button == IDOK) dlg.GetValues(ga, gb);
        if (button == IDOK) {
            EXPECT_EQ(ga[0], 1234);
            EXPECT_EQ(ga[1], 0);
            EXPECT_EQ(ga[2], 2000);
            EXPECT_EQ(gb[5], 6);
        }
        EXPECT_EQ(ga[6], -1) << "Gy is not the dialog's";
        EXPECT_EQ(gb[6], -1);
        dlg.DestroyWindow();
    }
}

}  // namespace
