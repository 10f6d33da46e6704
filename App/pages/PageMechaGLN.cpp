// The GLN page: columns Lc, Lm, K, C, M, Y over the record's data order Y, M, C, K, Lm, Lc.
#include "pages/PageMechaGLN.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoPrintArea.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Row: first label, edit and spin id (column Lc), spin range, record field, eighths.
struct RowSpec {
    // Edit and spin ids count up from these with the column, but label ids count down, so the
    // resource ids must stay consecutive in those directions.
    UINT nLabel, nEdit, nSpin;
    // Limits are in shown steps: for a row in eighths, -15 to 15 stands for -120 to 120 in the
    // record.
    int nMin, nMax;
    RecordField field;
    bool bEighths;
};
// Row order is fixed by code that uses the index directly: OnInitDialog locks the K edits of rows
// 0 and 2.
constexpr RowSpec kRows[3] = {
    {IDC_TP_LBL_LC, IDC_PAGE_MECHA_EDITTEXT, IDC_PAGE_MECHA_MSCTLS_UPDOWN32, -15, 15,
     CInfoAdjustGLN::HeadPosition, true},
    {IDC_PAGES_LC, IDC_PAGE_MECHA_EDITTEXT_7, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_7, -5, 5,
     CInfoAdjustGLN::HeadLeftRight, true},
    {IDC_PAGES_LC_2, IDC_PAGE_MECHA_EDITTEXT_13, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_13, -8, 8,
     CInfoAdjustGLN::NozzlePosition, false},
};
// K sits in column 2 but in record element 3. Reading and building both go through this table, so
// a colour returns to the element it came from.
constexpr int kDataIndex[6] = {5, 4, 3, 2, 1, 0};  // column -> record element
// COLORREF holds blue in the high byte and red in the low one, so 0xFFFF00 is cyan and 0x00FFFF
// yellow.
constexpr COLORREF kBack[6] = {0xFFFF00, 0xFF00FF, 0x000000, 0xFF0000, 0x0000FF, 0x00FFFF};
constexpr COLORREF kText[6] = {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000};
constexpr int kLabelText[6] = {IDS_LC, IDS_LM, IDS_K, IDS_C_2, IDS_M_2, IDS_Y};  // Lc, Lm, K, C, M, Y
// Millimetre values: edit, spin, record field, maintenance view only.
struct MmSpec {
    UINT nEdit, nSpin;
    RecordField field;
    bool bMainte;
};
constexpr MmSpec kMm[4] = {
    {IDC_PAGE_MECHA_EDITTEXT_19, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_19, CInfoAdjustGLN::SensorTopPosition, false},
    {IDC_EDIT_EDGE, IDC_SPIN_EDGE, CInfoAdjustGLN::SensorSidePosition, false},
    {IDC_EDIT_CAP, IDC_SPIN_CAP, CInfoAdjustGLN::CapPosition, true},
    {IDC_PAGE_MECHA_EDITTEXT_20, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_20, CInfoAdjustGLN::WiperPosition, true}};
struct CommandSpec {
    UINT nId;
    int nFace;
    const char* pszHandler;
    uint16_t wKind;  // special print kind, or 0 for a maintenance request
    uint8_t nParameter;
    uint16_t wCode;
};
// A nonzero wKind selects the pattern print and makes nParameter count; with 0 the click sends
// wCode.
constexpr CommandSpec kCommands[6] = {
    {IDC_SERVICE_HEAD_PATTERN, IDB_BTN_PRINT, "CPageMechaGLN::OnBnClickedBtnAdjHed", 16, 4, 0},
    {IDC_SERVICE_NOZZLE_PATTERN, IDB_BTN_PRINT, "CPageMechaGLN::OnBnClickedBtnAdjPrtNoz", 15, 2, 0},
    {IDC_SERVICE_SENSOR_PATTERN, IDB_BTN_PRINT, "CPageMechaGLN::OnBnClickedBtnAdjPrtSen", 14, 4, 0},
    {IDC_SERVICE_ADJUST, IDB_BTN_CLEANING, "CPageMechaGLN::OnBnClickedBtnPrtCapPos", 0, 0, 81},
    {IDC_SERVICE_ADJUST_2, IDB_BTN_CLEANING, "CPageMechaGLN::OnBnClickedBtnPrtWipPos", 0, 0, 80},
    {IDC_SERVICE_ADJUST_3, IDB_BTN_CLEANING, "CPageMechaGLN::OnBnClickedBtnPrtCapUpd", 0, 0, 82},
};
constexpr UINT kHelp[6] = {IDC_SERVICE_GUIDANCE_4,      IDC_SERVICE_GUIDANCE_5,
                           IDC_PAGE_MECHA_PUSHBUTTON,   IDC_PAGE_MECHA_PUSHBUTTON_2,
                           IDC_PAGE_MECHA_PUSHBUTTON_3, IDC_PAGE_MECHA_PUSHBUTTON_4};
constexpr int kHelpPages[6][2] = {{IDS_PRESS_PRINT_PATTERN_THE_PRINTER, IDS_FOR_EACH_HEAD_FIND_THE},
                                  {IDS_PRESS_PRINT_PATTERN_THE_PRINTER_2, IDS_MEASURE_THE_DISTANCE_FROM_THE},
                                  {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
                                  {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
                                  {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR},
                                  {IDS_THERE_IS_NO_GUIDANCE_FOR, IDS_THERE_IS_NO_GUIDANCE_FOR}};

}  // namespace

BOOL CPageMechaGLN::OnInitDialog() {
    CPageMecha::OnInitDialog();
    const bool neon = theApp.m_nColorVariant == 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const UINT label = kRows[r].nLabel - static_cast<UINT>(c);
            // Colour variant 2: the light inks are the neon ones, framed in white.
            const bool neonInk = neon && c < 2;
            // In variant 2, column 0 becomes black on yellow and column 1 white on magenta;
            // columns 2 to 5 keep the table colours.
            const COLORREF text = neonInk ? (c == 0 ? 0x000000 : 0xFFFFFF) : kText[c];
            const COLORREF back = neonInk ? (c == 0 ? 0x00FFFF : 0xFF32FF) : kBack[c];
            if (m_label[r][c].Attach(label, this, text, back)) {
                m_label[r][c].SetWindowText(
                    res::Resources::LoadString(neonInk ? (c == 0 ? IDS_NY : IDS_NP) : kLabelText[c]));
                if (neonInk) m_label[r][c].SetFrame(0xFFFFFF, 1);
            }
            m_editRow[r][c].Attach(this, kRows[r].nEdit + static_cast<UINT>(c));
            m_spinRow[r][c].Attach(this, kRows[r].nSpin + static_cast<UINT>(c), kRows[r].nMin, kRows[r].nMax,
                                   0, TRUE);
        }
    // K is the reference colour of the head and nozzle rows: typed values are refused, the spin works.
    m_editRow[0][2].EnableWindow(FALSE);
    m_editRow[2][2].EnableWindow(FALSE);
    for (int i = 0; i < 4; ++i) {
        // One decimal place, from -5.0 to 5.0 mm; a spin step is a tenth, which BuildSetRecord
        // turns into ten hundredths.
        m_editMm[i].Attach(this, kMm[i].nEdit, 1, 0.0f);
        m_spinMm[i].Attach(this, kMm[i].nSpin, 1, -5.0, 5.0, 0.0);
    }
    m_editCapUpDown.Attach(this, IDC_EDIT_CAP_UP_DOWN);
    m_spinCapUpDown.Attach(this, IDC_SPIN_CAP_UP_DOWN, -1, 1, 0, TRUE);
    for (int i = 0; i < 6; ++i) {
        const CommandSpec& c = kCommands[i];
        // Only a button that attached gets a handler. The handler keeps the index and looks its
        // table row up again on the click.
        if (m_btnCommand[i].Attach(this, c.nId, c.nFace, 0, 0))
            MapCommand(static_cast<int>(c.nId), BN_CLICKED, [this, i] {
                const CommandSpec& k = kCommands[i];
                if (k.wKind)
                    SendSpecialPrint(k.pszHandler, k.wKind, k.nParameter);
                else
                    SendMainte(k.pszHandler, k.wCode);
            });
        // Listed even when the button did not attach; the guidance buttons stay out of this list.
        m_vCommandIds.push_back(c.nId);
        if (m_btnHelp[i].Attach(this, kHelp[i], IDB_BTN_GUIDE, 0, 4))
            MapCommand(static_cast<int>(kHelp[i]), BN_CLICKED,
                       [this, i] { ShowGuidance(kHelpPages[i][0], kHelpPages[i][1]); });
    }
    m_btnSet.Attach(this, IDC_BTN_SET_2, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    m_vCommandIds.push_back(IDC_BTN_SET_2);
    MapCommand(IDC_BTN_SET_2, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    LoadCaption(IDS_MECHA_CAPTION);
    return TRUE;
}

// Every showing requests the printer's values again; hiding stops after the base call.
void CPageMechaGLN::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMecha::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    LoadPageData("CPageMechaGLN::GetMechaValue", IDS_MECHA_READ_FAILED);
}

// Reads into a local record first, so a result of -1 leaves the last good values in
// m_adjustPrinter. The result goes back to the caller unchanged.
int CPageMechaGLN::ReadPageData() {
    CInfoAdjustGLN read;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetReviseParameter(read);
    if (r != -1) m_adjustPrinter = read;
    return r;
}

void CPageMechaGLN::ShowPageData() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const int v = GetField(m_adjustPrinter, kRows[r].field, kDataIndex[c]);
            // An eighths value of 20 shows as 2 and -20 as -2; the nozzle row is shown as stored.
            const int shown = kRows[r].bEighths ? EighthsToShown(v) : v;
            m_spinRow[r][c].SetPos(shown);
            m_editRow[r][c].SetWindowText(std::to_string(shown));
        }
    // 234 hundredths become 23 tenths and show as 2.3; -235 rounds away from zero to -24 and shows
    // as -2.4.
    for (int i = 0; i < 4; ++i)
        m_spinMm[i].SetValue(
            static_cast<float>(HundredthsToTenths(GetField(m_adjustPrinter, kMm[i].field))) / 10.0f, 1, true);
    const int capUpDown = GetField(m_adjustPrinter, CInfoAdjustGLN::CapUpDownPosition);
    m_spinCapUpDown.SetPos(capUpDown);
    m_editCapUpDown.SetWindowText(std::to_string(capUpDown));
}

// Turns the controls back into printer units. FillReference in the header runs this same method,
// so both records are scaled by one set of rules.
bool CPageMechaGLN::BuildSetRecord(CInfoData& record) {
    // The record starts cleared: the two measured arrays (100, 124) and the flags from 516 belong to
    // the printer and go out as 0, so a flag it raised is never sent back as a request.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const int pos = m_spinRow[r][c].GetPos();
            // A head position of -3 in column 0 is stored as -24 in element 5.
            SetField(record, kRows[r].field, kRows[r].bEighths ? pos * 8 : pos, kDataIndex[c]);
        }
    // Outside the maintenance view the cap, wiper and cap up/down values go back as last read.
    for (int i = 0; i < 4; ++i) {
        // Both must hold for the last-read value to be used; the two sensor positions come from
        // their spins in either view.
        if (kMm[i].bMainte && !IsMainteView())
            SetField(record, kMm[i].field, GetField(m_adjustPrinter, kMm[i].field));
        else
            SetField(record, kMm[i].field, m_spinMm[i].GetRawPos() * 10);
    }
    SetField(record, CInfoAdjustGLN::CapUpDownPosition,
             IsMainteView() ? m_spinCapUpDown.GetPos()
                            : GetField(m_adjustPrinter, CInfoAdjustGLN::CapUpDownPosition));
    return true;
}

// The cast is unchecked, so the record passed in must really be a CInfoAdjust.
bool CPageMechaGLN::SendSetRecord(CInfoData& record) {
    CUsbIf usb = CurrentUsb();
    return usb.SetReviseParameter(static_cast<CInfoAdjust&>(record));
}

// After an accepted Set, m_adjust is taken over as the last known printer state without a new
// read. Values held back outside the maintenance view come from there on the next Set; a refused
// one leaves m_adjustPrinter as it was.
void CPageMechaGLN::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (SetPageData("CPageMechaGLN::OnBnClickedBtnSet", IDS_MECHA_SET_FAILED)) m_adjustPrinter = m_adjust;
}

bool CPageMechaGLN::ExecMainte(uint16_t wCode) {
    CUsbIf usb = CurrentUsb();
    return usb.ExecMaintenance(wCode);
}

// The kind fills bytes 0 and 1 and the parameter byte 2; the head pattern, for example, sends kind
// 16 with parameter 4.
bool CPageMechaGLN::ExecSpecial(uint16_t wKind, uint8_t nParameter) {
    CInfoSpecialPrintGLN print;
    print.SetUInt16(0, wKind);
    print.SetUInt8(2, nParameter);
    CUsbIf usb = CurrentUsb();
    return usb.ExecSpecialPrint(print);
}
