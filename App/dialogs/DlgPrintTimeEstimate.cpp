#include "dialogs/DlgPrintTimeEstimate.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

struct ModeColumns {
    double speed;
    uint32_t passes;
    uint32_t nozzles;
    double allowance4Six;
    double allowance4Seven;
};

constexpr ModeColumns kModes[7] = {{1234.72, 3, 504, 240.6, 203.6}, {1234.72, 4, 502, 240.6, 203.6},
                                   {1234.72, 6, 501, 240.6, 203.6}, {823.15, 6, 501, 171.5, 134.5},
                                   {823.15, 9, 501, 171.5, 134.5},  {617.36, 12, 501, 156.3, 119.3},
                                   {493.89, 15, 504, 149.3, 112.3}};

constexpr double kMinTravelWidth = 609.6;  // mm; the carriage never turns on a narrower travel

std::string Format2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

std::optional<PrintTimeModeParams> PrintTimeParams(int nInkColors, int nMode) {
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

PassTiming ComputePassTiming(const PrintTimeModeParams& row, double dWidthMm) {
    PassTiming t{};
    t.ta = (row.speed / 1000.0) / (9.8 * row.accel);
    t.da = 1000.0 * (0.5 * row.accel * 9.8) * t.ta * t.ta;
    t.travel = dWidthMm + row.allowance1 + row.allowance2 + row.allowance3 + row.allowance4;
    t.dc = t.travel - 2.0 * t.da;
    t.tm = t.dc / row.cruiseSpeed + 2.0 * t.ta;
    t.tf = 400.0 / row.rate;
    t.tp = t.tf + t.tm + row.printExtra1 + row.printExtra2;
    t.tr = t.tm + row.returnExtra1 + row.returnExtra2;
    t.swath = row.nozzles * 25.4 / 180.0;
    t.feed = t.swath / row.passes;
    return t;
}

std::optional<PrintTimeResult> EstimatePrintTime(double dWidth, double dLength, bool bMetric, int nMode,
                                                 bool bBidirectional, int nInkColors) {
    const auto row = PrintTimeParams(nInkColors, nMode);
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
    r.areaPerPass = r.width * p1.feed;
    r.passesPerHour = 3600.0 / r.timePerPass;
    r.productivity = r.areaPerPass * r.passesPerHour / 1000000.0;
    r.passes = std::trunc(r.length / p1.feed) + row->passes;
    r.hours = r.passes / r.passesPerHour;
    if (!bMetric) r.productivity = r.productivity / 0.3048 / 0.3048;
    return r;
}

CDlgPrintTimeEstimate::CDlgPrintTimeEstimate() : CDialog(IDD_PRINT_TIME_ESTIMATE) {
    MapCommand(kCalc, BN_CLICKED, [this] { OnBnClickedBtnCalc(); });
    MapNotify(kWidthSpin, UDN_DELTAPOS,
              [this](NMHDR* p, LRESULT* r) { OnDeltaPos(m_editWidth, m_spinWidth, p, r); });
    MapNotify(kLengthSpin, UDN_DELTAPOS,
              [this](NMHDR* p, LRESULT* r) { OnDeltaPos(m_editLength, m_spinLength, p, r); });
}

BOOL CDlgPrintTimeEstimate::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool metric = theApp.m_nSizeUnit != 0;
    m_editWidth.SubclassDlgItem(kWidthEdit, this);
    m_editLength.SubclassDlgItem(kLengthEdit, this);
    m_spinWidth.SubclassDlgItem(kWidthSpin, this);
    m_spinLength.SubclassDlgItem(kLengthSpin, this);
    // The spins count hundredths; the edits show them with two decimals.
    m_spinWidth.SetRange32(0, metric ? 200 : 10000);
    m_spinLength.SetRange32(0, metric ? 100000 : 400000);
    m_spinWidth.SetPos32(0);
    m_spinLength.SetPos32(0);
    m_editWidth.SetWindowText("0.00");
    m_editLength.SetWindowText("0.00");

    m_staticWidthUnit.SubclassDlgItem(kWidthUnit, this);
    m_staticLengthUnit.SubclassDlgItem(kLengthUnit, this);
    m_staticProductivityUnit.SubclassDlgItem(kProductivityUnit, this);
    m_staticWidthUnit.SetWindowText(res::Resources::LoadString(metric ? IDS_M : IDS_INCH));
    m_staticLengthUnit.SetWindowText(res::Resources::LoadString(metric ? IDS_M : IDS_FT));
    m_staticProductivityUnit.SetWindowText(res::Resources::LoadString(metric ? IDS_H : IDS_SFPH));

    m_comboMode.SubclassDlgItem(kModeCombo, this);
    const bool noFastest = theApp.Kind().HasModelVariant();
    for (int mode = noFastest ? 1 : 0; mode <= 6; ++mode) {
        const int item = m_comboMode.AddString(res::Resources::LoadString(IDS_FASTEST_3 + mode));
        m_comboMode.SetItemData(item, static_cast<DWORD_PTR>(mode));
    }
    m_comboMode.SetCurSel(noFastest ? 2 : 3);  // the standard mode in both lists
    m_comboDirection.SubclassDlgItem(kDirectionCombo, this);
    m_comboDirection.AddString(res::Resources::LoadString(IDS_BIDIRECTIONAL));
    m_comboDirection.AddString(res::Resources::LoadString(IDS_UNIDIRECTIONAL));
    m_comboDirection.SetCurSel(0);

    m_staticProductivity.SubclassDlgItem(kProductivity, this);
    m_staticPrintTime.SubclassDlgItem(kPrintTime, this);
    m_fontResult.CreateFont(18, 600);
    m_staticProductivity.SetFont(&m_fontResult);
    m_staticPrintTime.SetFont(&m_fontResult);
    m_btnCalc.SubclassDlgItem(kCalc, this);
    return TRUE;
}

double CDlgPrintTimeEstimate::ReadValue(CEdit& edit, CSpinButtonCtrl& spin) {
    const std::string text = edit.GetWindowText();
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || errno == ERANGE || !std::isfinite(v)) v = 0.0;
    int lo = 0, hi = 0;
    spin.GetRange32(lo, hi);
    const int hundredths =
        std::clamp(static_cast<int>(std::lround(std::clamp(v * 100.0, -1e9, 1e9))), lo, hi);
    spin.SetPos32(hundredths);
    edit.SetWindowText(Format2(hundredths / 100.0));
    return hundredths / 100.0;
}

void CDlgPrintTimeEstimate::OnDeltaPos(CEdit& edit, CSpinButtonCtrl& spin, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* pUD = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    int lo = 0, hi = 0;
    spin.GetRange32(lo, hi);
    const int pos =
        std::clamp(static_cast<int>(std::lround(ReadValue(edit, spin) * 100.0)) + pUD->iDelta, lo, hi);
    spin.SetPos32(pos);
    edit.SetWindowText(Format2(pos / 100.0));
    *pResult = 1;  // the position is set here
}

void CDlgPrintTimeEstimate::OnBnClickedBtnCalc() {
    const double w = ReadValue(m_editWidth, m_spinWidth);
    const double l = ReadValue(m_editLength, m_spinLength);
    const int sel = m_comboMode.GetCurSel();
    const int mode = sel == CB_ERR ? 3 : static_cast<int>(m_comboMode.GetItemData(sel));
    const bool bidirectional = m_comboDirection.GetCurSel() == 0;
    const auto r = EstimatePrintTime(w, l, theApp.m_nSizeUnit != 0, mode, bidirectional, theApp.m_nInkColors);
    // No table for this ink count: the results stay empty rather than showing made-up figures.
    m_staticProductivity.SetWindowText(r ? Format2(r->productivity) : std::string());
    m_staticPrintTime.SetWindowText(r ? Format2(r->hours) : std::string());
}
