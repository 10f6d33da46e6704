// The XQ page: rows in the order Y, M, C, K, Lm, Lc, Gy, Lg with their data index.
#include "pages/PageMechaXQ.h"

#include <cstdio>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoPrintArea.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Ids are listed one by one, first for the head position row and then for head left/right, as they
// do not follow the row order. nData is the record element of the colour.
struct RowSpec {
    int nData;
    UINT nPosEdit, nPosSpin, nLrEdit, nLrSpin;
};
// Index 3 is K, whose position edit OnInitDialog locks, so the order here must match the swatch
// tables.
constexpr RowSpec kRows[8] = {{0, IDC_PAGE_MECHA_EDITTEXT_6, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_6,
                               IDC_PAGE_MECHA_EDITTEXT_12, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_12},
                              {6, IDC_PAGE_MECHA_EDITTEXT_5, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_5,
                               IDC_PAGE_MECHA_EDITTEXT_11, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_11},
                              {2, IDC_PAGE_MECHA_EDITTEXT_4, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_4,
                               IDC_PAGE_MECHA_EDITTEXT_10, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_10},
                              {4, IDC_PAGE_MECHA_EDITTEXT_3, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_3,
                               IDC_PAGE_MECHA_EDITTEXT_9, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_9},
                              {1, IDC_PAGE_MECHA_EDITTEXT_2, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_2,
                               IDC_PAGE_MECHA_EDITTEXT_8, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_8},
                              {5, IDC_PAGE_MECHA_EDITTEXT, IDC_PAGE_MECHA_MSCTLS_UPDOWN32,
                               IDC_PAGE_MECHA_EDITTEXT_7, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_7},
                              {3, IDC_PAGE_MECHA_EDITTEXT_21, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_21,
                               IDC_PAGE_MECHA_EDITTEXT_23, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_23},
                              {7, IDC_PAGE_MECHA_EDITTEXT_22, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_22,
                               IDC_PAGE_MECHA_EDITTEXT_24, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_24}};
struct Swatch {
    UINT nText;
    COLORREF clrText, clrBack;
};
// Same index as kRows. COLORREF keeps red in the low byte, so 0x0000FF behind M is red, not blue.
constexpr Swatch kSwatch[8] = {{IDS_Y, 0x000000, 0x00FFFF},   {IDS_M_2, 0x000000, 0x0000FF},
                               {IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDS_K, 0xFFFFFF, 0x000000},
                               {IDS_LM, 0x000000, 0xFF00FF},  {IDS_LC, 0x000000, 0xFFFF00},
                               {IDS_GY, 0x000000, 0x5F5F5F},  {IDS_LG, 0x000000, 0xB4B4B4}};
// Four inks: two heads per colour, labelled by channel.
constexpr Swatch kSwatch4[8] = {{IDS_Y1, 0x000000, 0x00FFFF}, {IDS_M7, 0x000000, 0x0000FF},
                                {IDS_C3, 0xFFFFFF, 0xFF0000}, {IDS_K5, 0xFFFFFF, 0x000000},
                                {IDS_M2, 0x000000, 0x0000FF}, {IDS_C6, 0xFFFFFF, 0xFF0000},
                                {IDS_K4, 0xFFFFFF, 0x000000}, {IDS_Y8, 0x000000, 0x00FFFF}};
// Sensor (side), cap, wiper: edit, spin, record field.
struct MmSpec {
    UINT nEdit, nSpin;
    RecordField field;
};
// The wiper stays last because OnInitDialog stops before index 2 on an XQ3, and BuildSetRecord
// addresses these spins by number.
constexpr MmSpec kMm[3] = {
    {IDC_EDIT_EDGE, IDC_SPIN_EDGE, CInfoAdjustXQ::SensorSidePosition},
    {IDC_EDIT_CAP, IDC_SPIN_CAP, CInfoAdjustXQ::CapPosition},
    {IDC_PAGE_MECHA_EDITTEXT_20, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_20, CInfoAdjustXQ::WiperPosition}};
// The two per-head rows: head position, head left/right.
constexpr RecordField kRowField[2] = {CInfoAdjustXQ::HeadPosition, CInfoAdjustXQ::HeadLeftRight};
// Entries 3, 4 and 5 receive the platen height, wipe height and gap threshold; entry 6 is the
// note, attached on an XQ3 alone.
constexpr UINT kStatics[7] = {IDC_STATIC_UNIT,      IDC_SERVICE_MM,         IDC_SERVICE_MM_2,
                              IDC_PAGE_MECHA_RTEXT, IDC_PAGE_MECHA_RTEXT_2, IDC_PAGE_MECHA_LTEXT,
                              IDC_STATIC_NOTE};
struct CommandSpec {
    UINT nId;
    int nFace;
    const char* pszHandler;
    uint16_t wKind;
    uint8_t nParameter;
    uint16_t wCode;
};
// The attach loop breaks at index 4 below feature level 3, so a command added after it would be
// dropped there too.
constexpr CommandSpec kCommands[5] = {
    {IDC_SERVICE_HEAD_PATTERN, IDB_BTN_PRINT, "CPageMechaXQ::OnBnClickedBtnAdjHed", 16, 3, 0},
    {IDC_SERVICE_SENSOR_PATTERN, IDB_BTN_PRINT, "CPageMechaXQ::OnBnClickedBtnAdjPrtSen", 14, 4, 0},
    {IDC_SERVICE_MEASURE, IDB_BTN_CLEANING, "CPageMechaXQ::OnBnClickedBtnPlatenHeight", 0, 0, 80},
    {IDC_SERVICE_MEASURE_2, IDB_BTN_CLEANING, "CPageMechaXQ::OnBnClickedBtnWipeHeight", 0, 0, 81},
    {IDC_SERVICE_ADJUST_2, IDB_BTN_CLEANING, "CPageMechaXQ::OnBnClickedBtnWipePositionAdjust", 0, 0, 82},
};
constexpr UINT kHelp[6] = {IDC_SERVICE_GUIDANCE_4,      IDC_SERVICE_GUIDANCE_5,
                           IDC_PAGE_MECHA_PUSHBUTTON_2, IDC_PAGE_MECHA_PUSHBUTTON_3,
                           IDC_PAGE_MECHA_PUSHBUTTON_5, IDC_PAGE_MECHA_PUSHBUTTON_6};
constexpr int kHelpPages[6][2] = {
    {IDS_PRESS_PRINT_PATTERN_TO_PRINT, IDS_FOR_EACH_HEAD_FIND_THE_2},
    {IDS_PRINT_THE_MARGIN_PATTERN_MEASURE, IDS_PRINT_THE_MARGIN_PATTERN_MEASURE},
    {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
    {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
    {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
    {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR}};

}  // namespace

bool CPageMechaXQ::IsXQ3() { return theApp.Kind().IsXQ3(); }

// Asked both when the button is attached and when it is enabled, so the two stay in step.
bool CPageMechaXQ::HasWiperAdjust() { return theApp.Kind().FeatureLevel() >= 3; }

BOOL CPageMechaXQ::OnInitDialog() {
    CPageMecha::OnInitDialog();
    // With four inks the number in a label is the record element plus one: row 1, M7, uses element
    // 6, and row 4, M2, uses element 1.
    const Swatch* swatches = theApp.m_nInkColors == 4 ? kSwatch4 : kSwatch;
    for (int i = 0; i < 8; ++i) {
        const RowSpec& r = kRows[i];
        m_editRow[0][i].Attach(this, r.nPosEdit, 3);
        // These are shown steps: -32 to 31 becomes -256 to 248 in the record.
        m_spinRow[0][i].Attach(this, r.nPosSpin, -32, 31, 0, TRUE);
        m_editRow[1][i].Attach(this, r.nLrEdit, 3);
        m_spinRow[1][i].Attach(this, r.nLrSpin, -32, 31, 0, TRUE);
        for (int row = 0; row < 2; ++row) {
            // Label ids run upward from Y with the row, so both groups of eight must stay
            // consecutive.
            const UINT id = (row == 0 ? IDC_TP_LBL_Y : IDC_PAGES_Y) + static_cast<UINT>(i);
            if (m_label[row][i].Attach(id, this, swatches[i].clrText, swatches[i].clrBack)) {
                m_label[row][i].SetWindowText(
                    res::Resources::LoadString(static_cast<int>(swatches[i].nText)));
                if (swatches[i].clrBack == 0xB4B4B4) m_label[row][i].SetFrame(0x000000, 1);
            }
        }
    }
    m_editRow[0][3].EnableWindow(FALSE);  // K is the reference of the head positions
    for (int i = 0; i < 3; ++i) {
        // On an XQ3 the wiper spin stays without a window; ShowPageData skips it and
        // BuildSetRecord sends the last-read wiper value instead.
        if (i == 2 && IsXQ3()) break;
        m_editMm[i].Attach(this, kMm[i].nEdit, 1, 0.0f);
        m_spinMm[i].Attach(this, kMm[i].nSpin, 1, -5.0, 5.0, 0.0);
    }
    for (int i = 0; i < 7; ++i)
        if (i < 6 || IsXQ3()) m_static[i].Attach(this, kStatics[i]);
    for (int i = 0; i < 5; ++i) {
        if (i == 4 && !HasWiperAdjust()) break;
        const CommandSpec& c = kCommands[i];
        if (m_btnCommand[i].Attach(this, c.nId, c.nFace, 0, 0))
            MapCommand(static_cast<int>(c.nId), BN_CLICKED, [this, i] {
                const CommandSpec& k = kCommands[i];
                if (k.wKind) {
                    SendSpecialPrint(k.pszHandler, k.wKind, k.nParameter);
                    return;
                }
                // The wiper position adjustment changes the values: read again once ready.
                if (SendMainte(k.pszHandler, k.wCode) && k.wCode == 82) m_bReloadPending = true;
            });
    }
    // Checked once, at dialog start; on an XQ3 without the add-in all six guidance buttons are
    // disabled below, not just the two that open a PDF.
    const bool addIn = theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability);
    for (int i = 0; i < 6; ++i) {
        const bool pdf = IsXQ3() && i < 2;
        if (!m_btnHelp[i].Attach(this, kHelp[i], IsXQ3() ? IDB_BTN_GUIDANCE : IDB_BTN_GUIDE, 0,
                                 IsXQ3() ? 1 : 4))
            continue;
        if (IsXQ3() && !addIn) m_btnHelp[i].EnableWindow(FALSE);
        MapCommand(static_cast<int>(kHelp[i]), BN_CLICKED, [this, i, pdf] {
            if (pdf)
                theApp.ShowPdf(this, orvn::FromUtf8(m_strCaption),
                               i == 0 ? IDS_MECHA_PDF_HEAD : IDS_MECHA_PDF_SENSOR);
            else
                ShowGuidance(kHelpPages[i][0], kHelpPages[i][1]);
        });
    }
    m_btnSet.Attach(this, IDC_BTN_SET_2, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    MapCommand(IDC_BTN_SET_2, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    LoadCaption(IDS_MECHA_CAPTION);
    m_bReloadPending = false;
    return TRUE;
}

// Besides enabling, this is where a wiper adjustment ends: the accepted request sets
// m_bReloadPending, and the next call with TRUE reads the values the printer has changed. A call
// with FALSE leaves the reload waiting.
void CPageMechaXQ::EnableControls(BOOL bEnable) {
    EnableDlgItems({IDC_SERVICE_HEAD_PATTERN, IDC_SERVICE_SENSOR_PATTERN, IDC_SERVICE_MEASURE,
                    IDC_SERVICE_MEASURE_2, IDC_BTN_SET_2},
                   bEnable);
    if (HasWiperAdjust()) EnableDlgItems({IDC_SERVICE_ADJUST_2}, bEnable);
    if (bEnable && m_bReloadPending) {
        // Cleared before the read, so an EnableControls call made during it cannot start another
        // reload, and a failed read is not repeated on the next enable.
        m_bReloadPending = false;
        GetMechaValue();
    }
}

void CPageMechaXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMecha::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    // The same XQ3 test guards the attachment of m_static[6]; without it the text would go to a
    // control that was not attached.
    if (IsXQ3() && theApp.m_nViewMode == 1)
        m_static[6].SetWindowText(res::Resources::LoadString(IDS_THESE_ITEMS_WERE_ADJUSTED_WHEN));
    GetMechaValue();
}

// Shared by the page show, an accepted Set and the reload after a wiper adjustment.
int CPageMechaXQ::GetMechaValue() {
    return LoadPageData("CPageMechaXQ::GetMechaValue", IDS_MECHA_READ_FAILED);
}

// A result of -1 keeps the previous record, which matters to BuildSetRecord because it takes the
// cap and wiper values from m_adjustPrinter outside the maintenance view.
int CPageMechaXQ::ReadPageData() {
    CInfoAdjustXQ read;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetReviseParameter(read);
    if (r != -1) m_adjustPrinter = read;
    return r;
}

void CPageMechaXQ::ShowPageData() {
    const CInfoAdjustXQ& a = m_adjustPrinter;
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 2; ++row) {
            // Row 1, M, reads element 6; a stored 44 shows as 5, as the division drops the
            // remainder.
            const int shown = EighthsToShown(GetField(a, kRowField[row], kRows[i].nData));
            m_spinRow[row][i].SetPos(shown);
            m_editRow[row][i].SetWindowText(std::to_string(shown));
        }
    for (int i = 0; i < 3; ++i)
        if (m_spinMm[i].GetSafeHwnd())
            m_spinMm[i].SetValue(static_cast<float>(HundredthsToTenths(GetField(a, kMm[i].field))) / 10.0f, 1,
                                 true);
    char text[32];
    // The measured heights are text only: 1234 hundredths print as 12.3. They do not pass through
    // HundredthsToTenths, so snprintf does the rounding.
    std::snprintf(text, sizeof text, "%.1f", GetField(a, CInfoAdjustXQ::PlatenHeight) * 0.01);
    m_static[3].SetWindowText(text);
    std::snprintf(text, sizeof text, "%.1f", GetField(a, CInfoAdjustXQ::WipeHeight) * 0.01);
    m_static[4].SetWindowText(text);
    m_static[5].SetWindowText(std::to_string(GetField(a, CInfoAdjustXQ::GapThreshold)));
}

// Reads the spins, not the edits, and scales back: position 5 goes out as 40. FillReference uses
// the same method, so the reference is built by the same rules.
bool CPageMechaXQ::BuildSetRecord(CInfoData& record) {
    // The record starts cleared: the measured platen and wipe heights, the gap threshold and every
    // field the page does not handle go out as 0.
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 2; ++row)
            SetField(record, kRowField[row], m_spinRow[row][i].GetPos() * 8, kRows[i].nData);
    // The side sensor is taken from its spin in every view: 1.2 mm is raw 12 and goes out as 120.
    SetField(record, CInfoAdjustXQ::SensorSidePosition, m_spinMm[0].GetRawPos() * 10);
    // Outside the maintenance view (and for the XQ3 wiper, always) the values go back as last read.
    const bool mainte = IsMainteView();
    SetField(record, CInfoAdjustXQ::CapPosition,
             mainte ? m_spinMm[1].GetRawPos() * 10 : GetField(m_adjustPrinter, CInfoAdjustXQ::CapPosition));
    // The wiper spin counts only in the maintenance view of a model other than the XQ3. Elsewhere
    // the cleared field would send 0, so the last-read value is put in.
    SetField(record, CInfoAdjustXQ::WiperPosition,
             mainte && !IsXQ3() ? m_spinMm[2].GetRawPos() * 10
                                : GetField(m_adjustPrinter, CInfoAdjustXQ::WiperPosition));
    return true;
}

// The cast is unchecked and needs a record that really is a CInfoAdjust.
bool CPageMechaXQ::SendSetRecord(CInfoData& record) {
    CUsbIf usb = CurrentUsb();
    return usb.SetReviseParameter(static_cast<CInfoAdjust&>(record));
}

// The sent record cannot stand in for the printer's state here: its heights and gap threshold went
// out as 0, and ShowPageData would display those zeros.
void CPageMechaXQ::OnBnClickedBtnSet() {
    CWaitCursor wait;
    // Accepted: the printer's values are read back and shown.
    if (SetPageData("CPageMechaXQ::OnBnClickedBtnSet", IDS_MECHA_SET_FAILED)) GetMechaValue();
}

// The extra argument is 0 for all three maintenance codes, 80, 81 and 82.
bool CPageMechaXQ::ExecMainte(uint16_t wCode) {
    CUsbIf usb = CurrentUsb();
    return usb.ExecMaintenanceXQ(wCode, 0);
}

// The kind goes into bytes 0 and 1 and the parameter into byte 2: the sensor pattern sends 14 and
// 4.
bool CPageMechaXQ::ExecSpecial(uint16_t wKind, uint8_t nParameter) {
    CInfoSpecialPrintXQ print;
    print.SetUInt16(0, wKind);
    print.SetUInt8(2, nParameter);
    CUsbIf usb = CurrentUsb();
    return usb.ExecSpecialPrint(print);
}
