/*
 * Estimates productivity and print time from image size, print mode, direction and ink count. A
 * click on the calculate button reads the controls and calls EstimatePrintTime, which converts the
 * size to millimetres, fetches the mode's row with PrintTimeParams and lets ComputePassTiming work
 * out one carriage pass. The pass time and paper feed then give passes per hour, area per hour and
 * total hours. The three calculation functions touch neither the dialog nor the application
 * object, so they can be called on their own.
 */
#include "dialogs/DlgPrintTimeEstimate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

// The values that change with the print mode; PrintTimeParams adds those that are the same for
// every mode or depend on the ink count alone.
struct ModeColumns {
    double speed;
    uint32_t passes;
    uint32_t nozzles;
    // The six-ink value is 37 mm larger than the seven-ink one in each row, while allowance2 is 37
    // mm smaller (185 against 222). The sums agree, 648.6 mm in mode 0, so both ink counts give
    // the same estimate.
    double allowance4Six;
    double allowance4Seven;
};

// Indexed directly by the mode number, so the order of the rows must not change.
constexpr ModeColumns kModes[7] = {{1234.72, 3, 504, 240.6, 203.6}, {1234.72, 4, 502, 240.6, 203.6},
                                   {1234.72, 6, 501, 240.6, 203.6}, {823.15, 6, 501, 171.5, 134.5},
                                   {823.15, 9, 501, 171.5, 134.5},  {617.36, 12, 501, 156.3, 119.3},
                                   {493.89, 15, 504, 149.3, 112.3}};

// Applies to the travel time alone; the printed area still uses the real width.
constexpr double kMinTravelWidth = 609.6;  // mm; the carriage never turns on a narrower travel

std::string Format2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

std::optional<PrintTimeModeParams> PrintTimeParams(int nInkColors, int nMode) {
    // The range check must come before kModes is indexed.
    if ((nInkColors != 6 && nInkColors != 7) || nMode < 0 || nMode > 6) return std::nullopt;
    const ModeColumns& m = kModes[nMode];
    PrintTimeModeParams p{};
    p.speed = m.speed;
    p.accel = 1.0;
    p.cruiseSpeed = m.speed;
    p.allowance1 = 5.0;
    p.allowance2 = nInkColors == 6 ? 185.0 : 222.0;
    p.allowance3 = 218.0;
    p.allowance4 = nInkColors == 6 ? m.allowance4Six : m.allowance4Seven;
    p.passes = m.passes;
    p.rate = 17500.0;
    p.printExtra1 = 0.1;
    p.returnExtra1 = 0.1;
    p.printExtra2 = 0.0;
    p.returnExtra2 = 0.0;
    p.nozzles = m.nozzles;
    return p;
}

// Models a pass as speeding up, cruising and braking, with equal ramps at both ends. For mode 0
// and 1000 mm: ta is 0.126 s, da 77.8 mm, travel 1648.6 mm, dc 1493.0 mm and tm 1.461 s, which
// makes tp 1.584 s and tr 1.561 s.
PassTiming ComputePassTiming(const PrintTimeModeParams& row, double dWidthMm) {
    PassTiming t{};
    t.ta = (row.speed / 1000.0) / (9.8 * row.accel);
    t.da = 1000.0 * (0.5 * row.accel * 9.8) * t.ta * t.ta;
    t.travel = dWidthMm + row.allowance1 + row.allowance2 + row.allowance3 + row.allowance4;
    // Stays positive for every table row even at zero width: the allowances add up to at least
    // 557.3 mm, while the two ramps take at most 156 mm.
    t.dc = t.travel - 2.0 * t.da;
    t.tm = t.dc / row.cruiseSpeed + 2.0 * t.ta;
    t.tf = 400.0 / row.rate;
    t.tp = t.tf + t.tm + row.printExtra1 + row.printExtra2;
    t.tr = t.tm + row.returnExtra1 + row.returnExtra2;
    // The nozzles sit 1/180 inch apart: 504 of them cover 71.12 mm, and with 3 passes the paper
    // feeds 23.71 mm each time.
    t.swath = row.nozzles * 25.4 / 180.0;
    t.feed = t.swath / row.passes;
    return t;
}

std::optional<PrintTimeResult> EstimatePrintTime(double dWidth, double dLength, bool bMetric, int nMode,
                                                 bool bBidirectional, int nInkColors) {
    const auto row = PrintTimeParams(nInkColors, nMode);
    // Mode 0 is needed whatever mode is chosen, for the carriage return in one-way printing.
    const auto row0 = PrintTimeParams(nInkColors, 0);
    if (!row || !row0) return std::nullopt;
    PrintTimeResult r{};
    r.width = bMetric ? dWidth * 1000.0 : dWidth * 25.4;
    r.length = bMetric ? dLength * 1000.0 : dLength * 0.3048 * 1000.0;
    r.mode = nMode;
    r.bidirectional = bBidirectional;
    const double w = std::max(r.width, kMinTravelWidth);
    const PassTiming p1 = ComputePassTiming(*row, w);
    // One-way printing returns the carriage at the speed of the fastest mode.
    r.timePerPass = bBidirectional ? (p1.tp + p1.tr) * 0.5 : p1.tp + ComputePassTiming(*row0, w).tr;
    // Uses the real width, not w, so an image narrower than 609.6 mm takes as long per pass but
    // yields less area.
    r.areaPerPass = r.width * p1.feed;
    r.passesPerHour = 3600.0 / r.timePerPass;
    r.productivity = r.areaPerPass * r.passesPerHour / 1000000.0;
    // A started feed is dropped and the passes of one swath are added. In mode 0, 10 m gives 421 +
    // 3 = 424 passes; printed both ways at 1 m width, at about 2289 passes an hour, that is 0.19
    // hours. A length of zero still counts 3 passes.
    r.passes = std::trunc(r.length / p1.feed) + row->passes;
    r.hours = r.passes / r.passesPerHour;
    // Square metres become square feet, hence the division by 0.3048 twice.
    if (!bMetric) r.productivity = r.productivity / 0.3048 / 0.3048;
    return r;
}

CDlgPrintTimeEstimate::CDlgPrintTimeEstimate() : CDialog(IDD_PRINT_TIME_ESTIMATE) {
    MapCommand(kCalc, BN_CLICKED, [this] { OnBnClickedBtnCalc(); });
}

BOOL CDlgPrintTimeEstimate::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool metric = theApp.m_nSizeUnit != 0;
    m_editWidth.Attach(this, kWidthEdit, 2, 0.0f);
    m_editLength.Attach(this, kLengthEdit, 2, 0.0f);
    m_spinWidth.Attach(this, kWidthSpin, 2, 0.0, metric ? 2.0 : 100.0, 0.0);
    m_spinLength.Attach(this, kLengthSpin, 2, 0.0, metric ? 1000.0 : 4000.0, 0.0);

    m_staticWidthUnit.Attach(this, kWidthUnit);
    m_staticLengthUnit.Attach(this, kLengthUnit);
    m_staticProductivityUnit.Attach(this, kProductivityUnit);
    m_staticWidthUnit.SetText(res::Resources::LoadString(metric ? IDS_M : IDS_INCH));
    m_staticLengthUnit.SetText(res::Resources::LoadString(metric ? IDS_M : IDS_FT));
    m_staticProductivityUnit.SetText(res::Resources::LoadString(metric ? IDS_H : IDS_SFPH));

    // Printers with the fast-mode lock have no fastest mode; the standard mode is chosen in both lists.
    m_comboMode.Attach(this, kModeCombo);
    const bool noFastest = theApp.Kind().HasModelVariant();
    // The string ids must run consecutively in mode order. The mode travels as item data because
    // the list index shifts by one when the fastest mode is left out.
    for (int mode = noFastest ? 1 : 0; mode <= 6; ++mode)
        m_comboMode.SetItemWithParam(static_cast<UINT>(IDS_FASTEST_3 + mode), mode, -1, -1);
    // Both indexes select mode 3, since the shorter list starts at mode 1.
    m_comboMode.SetCurSel(noFastest ? 2 : 3);
    m_comboDirection.Attach(this, kDirectionCombo);
    m_comboDirection.SetItemWithParam(IDS_BIDIRECTIONAL, 0, -1, -1);
    m_comboDirection.SetItemWithParam(IDS_UNIDIRECTIONAL, 1, -1, 0);

    m_staticProductivity.Attach(this, kProductivity, RGB(0, 0, 0), 18, 600);
    m_staticPrintTime.Attach(this, kPrintTime, RGB(0, 0, 0), 18, 600);
    m_btnCalc.Attach(this, kCalc);
    return TRUE;
}

void CDlgPrintTimeEstimate::OnBnClickedBtnCalc() {
    // The up-down controls hold the values on their grid of hundredths and within their ranges.
    const double w = m_spinWidth.GetRawPos() / 100.0;
    const double l = m_spinLength.GetRawPos() / 100.0;
    const int data = m_comboMode.GetSelectedData();
    // With nothing selected, the mode preselected at opening is used.
    const int mode = data == CB_ERR ? 3 : data;
    const bool bidirectional = m_comboDirection.GetCurSel() == 0;
    const auto r = EstimatePrintTime(w, l, theApp.m_nSizeUnit != 0, mode, bidirectional, theApp.m_nInkColors);
    // No table for this ink count: the results stay empty rather than showing made-up figures.
    m_staticProductivity.SetText(r ? Format2(r->productivity) : std::string());
    // Decimal hours, not hours and minutes: 0.19 is about 11 minutes.
    m_staticPrintTime.SetText(r ? Format2(r->hours) : std::string());
}
