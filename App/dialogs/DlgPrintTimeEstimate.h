// The print-time calculator of the ZW status panel: image width, print length, print mode and
// direction in; productivity (area per hour) and print time (hours) out. Everything comes from a
// fixed table of carriage and head parameters per print mode; nothing is read from the printer.
#pragma once

#include <cstdint>
#include <optional>

#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/FontStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

struct PrintTimeModeParams {
    double speed;                                           // carriage speed, mm/s
    double accel;                                           // in units of 9.8 m/s²
    double cruiseSpeed;                                     // mm/s
    double allowance1, allowance2, allowance3, allowance4;  // added to the width, mm
    uint32_t passes;                                        // passes per swath
    double rate;                                            // divisor of the fixed time 400 / rate, s
    double printExtra1;
    double returnExtra1;
    double printExtra2;
    double returnExtra2;
    uint32_t nozzles;  // per head, for the swath
};

struct PassTiming {
    double ta, da, travel, dc, tm, tf, tp, tr, swath, feed;
};

struct PrintTimeResult {
    double width;   // mm
    double length;  // mm
    int mode;
    bool bidirectional;
    double timePerPass;
    double areaPerPass;
    double passesPerHour;
    double productivity;  // m²/h, or square feet per hour for imperial input
    double passes;
    double hours;
};

// The parameter row of a mode (0..6) for printers with 6 or 7 inks; nullopt for anything else.
std::optional<PrintTimeModeParams> PrintTimeParams(int nInkColors, int nMode);
PassTiming ComputePassTiming(const PrintTimeModeParams& row, double dWidthMm);
// Width and length in metres (metric) or inches and feet (imperial); nullopt without a table.
std::optional<PrintTimeResult> EstimatePrintTime(double dWidth, double dLength, bool bMetric, int nMode,
                                                 bool bBidirectional, int nInkColors);

class CDlgPrintTimeEstimate : public CDialog {
public:
    CDlgPrintTimeEstimate();

    void OnBnClickedBtnCalc();

    static constexpr int kWidthEdit = IDC_WIDTH_EDIT, kLengthEdit = IDC_LENGTH_EDIT,
                         kWidthSpin = IDC_WIDTH_SPIN, kLengthSpin = IDC_LENGTH_SPIN;
    static constexpr int kModeCombo = IDC_MODE_COMBO, kDirectionCombo = IDC_DIRECTION_COMBO,
                         kProductivity = IDC_PRODUCTIVITY, kPrintTime = IDC_PRINT_TIME;
    static constexpr int kWidthUnit = IDC_WIDTH_UNIT, kLengthUnit = IDC_LENGTH_UNIT,
                         kProductivityUnit = IDC_PRODUCTIVITY_UNIT, kCalc = IDC_CALC;

protected:
    BOOL OnInitDialog() override;

private:
    CDecimalEdit m_editWidth;
    CDecimalEdit m_editLength;
    CDecimalSpin m_spinWidth;
    CDecimalSpin m_spinLength;
    CMyCombo m_comboMode;
    CMyCombo m_comboDirection;
    CFontStatic m_staticProductivity;
    CFontStatic m_staticPrintTime;
    CMyStatic m_staticWidthUnit;
    CMyStatic m_staticLengthUnit;
    CMyStatic m_staticProductivityUnit;
    CMyButton m_btnCalc;
};
