// The ZW page: columns in data order Lc, Lm, C, Y, K, M, Gy; Gy is left out on six-ink printers.
#include "pages/PageMechaZW.h"

#include <algorithm>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "dialogs/DlgRemainderSensor.h"
#include "platform/res/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoPrintArea.h"
#include "res/controls_ids.h"
#include "res/named_ids.h"
#include "res/service_ids.h"

namespace {
// Per data index: head position, head left/right and nozzle edit / spin; wipe edit / spin.
constexpr UINT kRowIds[7][8] = {
    {IDC_PAGE_MECHA_EDITTEXT, IDC_PAGE_MECHA_MSCTLS_UPDOWN32, IDC_PAGE_MECHA_EDITTEXT_7,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_7, IDC_PAGE_MECHA_EDITTEXT_13, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_13,
     IDC_PAGE_MECHA_EDITTEXT_26, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_26},
    {IDC_PAGE_MECHA_EDITTEXT_2, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_2, IDC_PAGE_MECHA_EDITTEXT_8,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_8, IDC_PAGE_MECHA_EDITTEXT_14, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_14,
     IDC_PAGE_MECHA_EDITTEXT_27, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_27},
    {IDC_PAGE_MECHA_EDITTEXT_4, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_4, IDC_PAGE_MECHA_EDITTEXT_10,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_10, IDC_PAGE_MECHA_EDITTEXT_16, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_16,
     IDC_PAGE_MECHA_EDITTEXT_28, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_28},
    {IDC_PAGE_MECHA_EDITTEXT_6, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_6, IDC_PAGE_MECHA_EDITTEXT_12,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_12, IDC_PAGE_MECHA_EDITTEXT_18, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_18,
     IDC_PAGE_MECHA_EDITTEXT_29, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_29},
    {IDC_PAGE_MECHA_EDITTEXT_3, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_3, IDC_PAGE_MECHA_EDITTEXT_9,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_9, IDC_PAGE_MECHA_EDITTEXT_15, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_15,
     IDC_PAGE_MECHA_EDITTEXT_30, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_30},
    {IDC_PAGE_MECHA_EDITTEXT_5, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_5, IDC_PAGE_MECHA_EDITTEXT_11,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_11, IDC_PAGE_MECHA_EDITTEXT_17, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_17,
     IDC_PAGE_MECHA_EDITTEXT_31, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_31},
    {IDC_PAGE_MECHA_EDITTEXT_21, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_21, IDC_PAGE_MECHA_EDITTEXT_23,
     IDC_PAGE_MECHA_MSCTLS_UPDOWN32_23, IDC_PAGE_MECHA_EDITTEXT_25, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_25,
     IDC_PAGE_MECHA_EDITTEXT_32, IDC_PAGE_MECHA_MSCTLS_UPDOWN32_32}};
// The second index is the same data index as in kRowIds, so column 6 is Gy in all four rows.
// OnShowWindow relies on that when it hides the Gy labels: rows 0 to 2 on six-ink printers, row 3
// only in the maintenance view as well.
constexpr UINT kLabels[4][7] = {
    {IDC_TP_LBL_LC, IDC_TP_LBL_LM, IDC_TP_LBL_C, IDC_TP_LBL_Y, IDC_TP_LBL_K, IDC_TP_LBL_M, IDC_TP_LBL_GY},
    {IDC_PAGES_LC, IDC_PAGES_LM, IDC_PAGES_C, IDC_PAGES_Y, IDC_PAGES_K, IDC_PAGES_M, IDC_PAGES_GY},
    {IDC_PAGES_LC_2, IDC_PAGES_LM_2, IDC_PAGES_C_2, IDC_PAGES_Y_2, IDC_PAGES_K_2, IDC_PAGES_M_2,
     IDC_PAGES_GY_2},
    {IDC_PAGE_MECHA_STATIC_6, IDC_PAGE_MECHA_STATIC_5, IDC_PAGE_MECHA_STATIC_3, IDC_PAGE_MECHA_STATIC,
     IDC_PAGE_MECHA_STATIC_4, IDC_PAGE_MECHA_STATIC_2, IDC_PAGE_MECHA_STATIC_7}};
// Caption and colours of one label column; the seven entries of kSwatch stand in data order.
struct Swatch {
    UINT nText;
    COLORREF clrText, clrBack;
};
// COLORREF holds blue in the high byte and red in the low one, so 0xFFFF00 for Lc is full blue and
// green, a cyan, and 0x00FFFF for Y is yellow.
constexpr Swatch kSwatch[7] = {{IDS_LC, 0x000000, 0xFFFF00},  {IDS_LM, 0x000000, 0xFF00FF},
                               {IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDS_Y, 0x000000, 0x00FFFF},
                               {IDS_K, 0xFFFFFF, 0x000000},   {IDS_M_2, 0x000000, 0x0000FF},
                               {IDS_GY, 0x000000, 0x5F5F5F}};
// Colour bits of the selection dialogs in data order, with the codes of the two colour requests.
constexpr int kColourBit[7] = {0x10, 0x20, 0x02, 0x08, 0x01, 0x04, 0x40};
// Indexed by data position, not by colour bit: mask 0x02 is C at index 2 and gives code 74.
constexpr uint16_t kWipeCode[7] = {72, 73, 74, 75, 76, 77, 78};
// Parallel to kColourBit as well; SendReplacedRemainderSensor turns the position of the bit it
// finds into one of these codes.
constexpr uint16_t kSensorCode[7] = {80, 81, 82, 83, 84, 85, 86};
// A command button whose action is one plain request. A non-zero wKind makes it a special print
// and wCode is ignored; with wKind 0 it is a maintenance command with wCode.
struct CommandSpec {
    UINT nId;
    int nFace;
    const char* pszHandler;
    uint16_t wKind;
    uint16_t wCode;
};
// Entry i belongs to m_btnCommand[i], so these take buttons 0 to 3; buttons 4 to 6 open a dialog
// first and are attached one by one in OnInitDialog.
constexpr CommandSpec kCommands[4] = {
    {IDC_SERVICE_HEAD_PATTERN, IDB_BTN_PRINT, "CPageMechaZW::OnBnClickedBtnAdjHed", 6, 0},
    {IDC_SERVICE_NOZZLE_PATTERN_2, IDB_BTN_PRINT, "CPageMechaZW::OnBnClickedBtnAdjNoz", 15, 0},
    {IDC_SERVICE_SENSOR_PATTERN, IDB_BTN_PRINT, "CPageMechaZW::OnBnClickedBtnAdjPrtSen", 5, 0},
    {IDC_SERVICE_ADJUST_2, IDB_BTN_CLEANING, "CPageMechaZW::OnBnClickedBtnAdjWipPos", 0, 71},
};
constexpr UINT kHelp[6] = {IDC_SERVICE_GUIDANCE_4,      IDC_PAGE_MECHA_PUSHBUTTON,
                           IDC_SERVICE_GUIDANCE_5,      IDC_PAGE_MECHA_PUSHBUTTON_2,
                           IDC_PAGE_MECHA_PUSHBUTTON_3, IDC_PAGE_MECHA_PUSHBUTTON_7};

}  // namespace

// An ink count other than 6 is treated as seven columns. The result never exceeds 7, the size of
// the control and table arrays, so loops up to it stay inside them.
int CPageMechaZW::Colours() const { return theApp.m_nInkColors == 6 ? 6 : 7; }

// Attaches all seven columns whatever the printer; the Gy column is hidden later, in OnShowWindow,
// when the ink count is looked at.
BOOL CPageMechaZW::OnInitDialog() {
    CPageMecha::OnInitDialog();
    for (int d = 0; d < 7; ++d) {
        const UINT* id = kRowIds[d];
        // Limits in shown units for head position, head left/right and nozzle. The first two are
        // multiplied by 8 on the way out, so -32 to 31 becomes -256 to 248 in the record.
        constexpr int kRange[3][2] = {{-32, 31}, {-32, 31}, {-4, 4}};
        for (int r = 0; r < 3; ++r) {
            // Each row of kRowIds holds edit and spin ids in pairs: r = 1 takes id[2] and id[3],
            // and the wipe pair follows at 6 and 7.
            m_editRow[r][d].Attach(this, id[2 * r], 3);
            m_spinRow[r][d].Attach(this, id[2 * r + 1], kRange[r][0], kRange[r][1], 0, TRUE);
        }
        m_editWipe[d].Attach(this, id[6], 1, 0.0f);
        m_spinWipe[d].Attach(this, id[7], 1, -5.0, 5.0, 0.0);
        for (int row = 0; row < 4; ++row)
            if (m_label[row][d].Attach(kLabels[row][d], this, kSwatch[d].clrText, kSwatch[d].clrBack))
                m_label[row][d].SetWindowText(res::Resources::LoadString(static_cast<int>(kSwatch[d].nText)));
    }
    // Index 4 is K in data order. Row 1, head left/right, is left enabled for K.
    m_editRow[0][4].EnableWindow(FALSE);  // K is the reference of the head and nozzle positions
    m_editRow[2][4].EnableWindow(FALSE);
    m_editEdge.Attach(this, IDC_EDIT_EDGE, 1, 0.0f);
    m_spinEdge.Attach(this, IDC_SPIN_EDGE, 1, 10.0, 20.0, 15.0);
    m_editCap.Attach(this, IDC_EDIT_CAP, 1, 0.0f);
    m_spinCap.Attach(this, IDC_SPIN_CAP, 1, -5.0, 5.0, 0.0);
    m_staticUnit.Attach(this, IDC_STATIC_UNIT);
    m_staticNote.Attach(this, IDC_STATIC_NOTE);
    for (int i = 0; i < 4; ++i) {
        const CommandSpec& c = kCommands[i];
        // A button that cannot be attached gets no handler, and the loop goes on with the next
        // one.
        if (!m_btnCommand[i].Attach(this, c.nId, c.nFace, 0, 0)) continue;
        // The index is captured by value because the handler runs long after this loop has ended;
        // it looks the entry up again in the static table.
        MapCommand(static_cast<int>(c.nId), BN_CLICKED, [this, i] {
            const CommandSpec& k = kCommands[i];
            // For example the sensor pattern button has kind 5 and goes out as a special print,
            // while IDC_SERVICE_ADJUST_2 has kind 0 and sends maintenance code 71.
            if (k.wKind)
                SendSpecialPrint(k.pszHandler, k.wKind, 0);
            else
                SendMainte(k.pszHandler, k.wCode);
        });
    }
    if (m_btnCommand[4].Attach(this, IDC_BTN_ADJ_HED_WIP_POS, IDB_BTN_CLEANING2, 0, 0))
        MapCommand(IDC_BTN_ADJ_HED_WIP_POS, BN_CLICKED, [this] { OnBnClickedBtnAdjHedWipPos(); });
    // The initial remainder sensor adjustment edits the values in its own dialog; Set sends them.
    if (m_btnCommand[5].Attach(this, IDC_BTN_ADJ_INITIAL_REMAINDER_SENSOR, 0, 0, 0))
        MapCommand(IDC_BTN_ADJ_INITIAL_REMAINDER_SENSOR, BN_CLICKED,
                   [this] { OnBnClickedBtnAdjInitialRemainderSensor(); });
    if (m_btnCommand[6].Attach(this, IDC_BTN_ADJ_REPLACED_REMAINDER_SENSOR, IDB_BTN_CLEANING2, 0, 0))
        MapCommand(IDC_BTN_ADJ_REPLACED_REMAINDER_SENSOR, BN_CLICKED,
                   [this] { OnBnClickedBtnAdjReplacedRemainderSensor(); });
    for (int i = 0; i < 6; ++i)
        if (m_btnHelp[i].Attach(this, kHelp[i], IDB_BTN_GUIDE, 0, 4))
            MapCommand(static_cast<int>(kHelp[i]), BN_CLICKED,
                       [this] { ShowGuidance(IDB_GUIDE_NONE, IDB_GUIDE_NONE); });
    m_btnSet.Attach(this, IDC_BTN_SET_2, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    MapCommand(IDC_BTN_SET_2, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    // Holds the seven command buttons and Set; the guidance buttons are not in the list.
    m_vCommandIds = {IDC_SERVICE_HEAD_PATTERN,
                     IDC_SERVICE_SENSOR_PATTERN,
                     IDC_SERVICE_NOZZLE_PATTERN_2,
                     IDC_SERVICE_ADJUST_2,
                     IDC_BTN_ADJ_HED_WIP_POS,
                     IDC_BTN_ADJ_INITIAL_REMAINDER_SENSOR,
                     IDC_BTN_ADJ_REPLACED_REMAINDER_SENSOR,
                     IDC_BTN_SET_2};
    LoadCaption(IDS_MECHA_CAPTION);
    return TRUE;
}

// Visibility, the note and the printer values are worked out again at each showing, not once at
// creation, so they follow the ink count, view mode and printer model of that moment.
void CPageMechaZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPageMecha::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    // The controls of data index 6 go. The wipe pair and the fourth label row are touched only in
    // the maintenance view.
    if (Colours() == 6) {
        for (UINT id : {kRowIds[6][0], kRowIds[6][1], kRowIds[6][2], kRowIds[6][3], kRowIds[6][4],
                        kRowIds[6][5], kLabels[0][6], kLabels[1][6], kLabels[2][6]})
            ShowDlgItem(id, false);
        if (IsMainteView())
            for (UINT id : {kLabels[3][6], kRowIds[6][6], kRowIds[6][7]}) ShowDlgItem(id, false);
    }
    if (theApp.m_nViewMode == 1)
        m_staticNote.SetWindowText(res::Resources::LoadString(IDS_THESE_ITEMS_WERE_ADJUSTED_WHEN));
    // Printers without a model variant lose the cap control and both remainder sensor buttons
    // here.
    if (IsMainteView() && !theApp.Kind().HasModelVariant())
        for (UINT id : {IDC_SERVICE_CAP_UP_DOWN, IDC_BTN_ADJ_INITIAL_REMAINDER_SENSOR,
                        IDC_BTN_ADJ_REPLACED_REMAINDER_SENSOR})
            ShowDlgItem(id, false);
    GetMechaValue();
}

// Used at each showing and again after a successful Set, so the page then shows what the printer
// reports rather than what was typed.
int CPageMechaZW::GetMechaValue() {
    return LoadPageData("CPageMechaZW::GetMechaValue", IDS_MECHA_READ_FAILED);
}

// Reads into a local record first: on -1 m_adjustPrinter keeps the last good values, which
// BuildSetRecord sends back for the fields the page does not edit.
int CPageMechaZW::ReadPageData() {
    CInfoAdjustZW read;
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetReviseParameter(read);
    if (r != -1) m_adjustPrinter = read;
    return r;
}

// The inverse of BuildSetRecord; a change of scale in one must be made in the other.
void CPageMechaZW::ShowPageData() {
    using A = CInfoAdjustZW;
    const CInfoAdjustZW& a = m_adjustPrinter;
    for (int d = 0; d < Colours(); ++d) {
        // The order must match the rows of m_spinRow: the two head values are converted from
        // eighths, the nozzle value is shown as stored.
        const int shown[3] = {EighthsToShown(GetField(a, A::HeadPosition, d)),
                              EighthsToShown(GetField(a, A::HeadLeftRight, d)),
                              GetField(a, A::NozzlePosition, d)};
        for (int r = 0; r < 3; ++r) {
            m_spinRow[r][d].SetPos(shown[r]);
            m_editRow[r][d].SetWindowText(std::to_string(shown[r]));
        }
        // Stored in hundredths and shown with one decimal: 150 becomes 15 tenths and then 1.5.
        // This is done in every view, while the cap position below is shown only in the
        // maintenance view.
        m_spinWipe[d].SetValue(
            static_cast<float>(HundredthsToTenths(GetField(a, A::WipePosition, d))) / 10.0f, 1, true);
        // The page has no field for the sensor values, so they wait in these members for the
        // dialog and for Set. A new read replaces dialog edits that were not sent.
        m_remainderA[d] = static_cast<int16_t>(GetField(a, A::RemainderSensorA, d));
        m_remainderB[d] = static_cast<int16_t>(GetField(a, A::RemainderSensorB, d));
    }
    if (IsMainteView())
        m_spinCap.SetValue(static_cast<float>(HundredthsToTenths(GetField(a, A::CapPosition))) / 10.0f, 1,
                           true);
    m_spinEdge.SetValue(static_cast<float>(HundredthsToTenths(GetField(a, A::EdgeSensorPosition))) / 10.0f, 1,
                        true);
}

// FillReference calls this too, so the reference and the record to send are encoded the same way.
// Keep it free of message boxes and printer requests.
bool CPageMechaZW::BuildSetRecord(CInfoData& record) {
    // The record starts cleared: rows beyond the printer's colours (the Gy row of six-colour
    // printers), the pump values, the counters and every field the page does not handle go out as 0.
    // The wiper position always, and the wipe and cap positions outside the maintenance view, go
    // back as last read.
    using A = CInfoAdjustZW;
    const bool mainte = IsMainteView();
    for (int d = 0; d < Colours(); ++d) {
        // Back from shown units to eighths: a spin at 10 goes out as 80.
        SetField(record, A::HeadPosition, m_spinRow[0][d].GetPos() * 8, d);
        SetField(record, A::HeadLeftRight, m_spinRow[1][d].GetPos() * 8, d);
        SetField(record, A::NozzlePosition, m_spinRow[2][d].GetPos(), d);
        SetField(record, A::WipePosition,
                 mainte ? m_spinWipe[d].GetRawPos() * 10 : GetField(m_adjustPrinter, A::WipePosition, d), d);
        SetField(record, A::RemainderSensorA, m_remainderA[d], d);
        SetField(record, A::RemainderSensorB, m_remainderB[d], d);
    }
    // The raw position counts tenths, the record hundredths: 1.5 is raw 15 and goes out as 150.
    SetField(record, A::CapPosition,
             mainte ? m_spinCap.GetRawPos() * 10 : GetField(m_adjustPrinter, A::CapPosition));
    SetField(record, A::WiperPosition, GetField(m_adjustPrinter, A::WiperPosition));
    SetField(record, A::EdgeSensorPosition, m_spinEdge.GetRawPos() * 10);
    return true;
}

// The static_cast is not checked at run time, so the record must really be a CInfoAdjust. The
// constructor hands CInfoAdjustZW objects to UseSetRecords.
bool CPageMechaZW::SendSetRecord(CInfoData& record) {
    CUsbIf usb = CurrentUsb();
    return usb.SetReviseParameter(static_cast<CInfoAdjust&>(record));
}

// The values are read back only after a successful Set; after a failure the operator's entries
// stay in the controls.
void CPageMechaZW::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (SetPageData("CPageMechaZW::OnBnClickedBtnSet", IDS_MECHA_SET_FAILED)) GetMechaValue();
}

// The mask must be exactly one colour bit, since it is compared for equality: 0x10 sends code 72.
// Zero or several bits match no entry, and false comes back with nothing sent.
bool CPageMechaZW::SendSingleColourWipe(int nMask) {
    for (int d = 0; d < 7; ++d)
        if (kColourBit[d] == nMask)
            return SendMainte("CPageMechaZW::OnBnClickedBtnAdjHedWipPos", kWipeCode[d]);
    return false;
}

// Sends one request at most, for the first set bit in data order: mask 0x12 holds Lc and C, so
// code 80 for Lc goes out and the loop ends. A mask with no bit inside the rows returns false
// without a message.
bool CPageMechaZW::SendReplacedRemainderSensor(int nMask) {
    // Follows the number of ink slots, not Colours(); the cap of 7 keeps the index inside the
    // tables. With six slots the Gy bit 0x40 is not looked at.
    const int rows = std::min(theApp.m_nInkSlots, 7);
    for (int d = 0; d < rows; ++d) {
        if (!(nMask & kColourBit[d])) continue;
        // No operation lock: the sensor is only announced.
        if (!ExecMainte(kSensorCode[d])) {
            theApp.m_TraceLog.Add("CPageMechaZW::OnBnClickedBtnAdjReplacedRemainderSensor", -1, 0);
            ShowMainteError(kSensorCode[d]);
            return false;
        }
        return true;
    }
    return false;
}

// Cancel sends nothing. The count and texts must be set before DoModal, which returns only when
// the dialog is closed.
void CPageMechaZW::OnBnClickedBtnAdjHedWipPos() {
    CDlgColorSelectHeadWipePosAdjZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_HEAD_SELECTION;
    dlg.m_nMessageId = IDS_SELECT_THE_HEADS_TO_RUN;
    if (dlg.DoModal() == IDOK) SendSingleColourWipe(dlg.m_nSelectMask);
}

// Sends nothing itself. OK copies the values into the page, and BuildSetRecord puts them into the
// record at the next Set; cancel leaves them as they were.
void CPageMechaZW::OnBnClickedBtnAdjInitialRemainderSensor() {
    CDlgRemainderSensor dlg(this);
    dlg.SetValues(m_remainderA, m_remainderB);
    if (dlg.DoModal() != IDOK) return;
    dlg.GetValues(m_remainderA, m_remainderB);
    // The edited values sit in members, not in a control of this page, so the Set button has to be
    // brought up to date explicitly.
    UpdateSetButton();
}

void CPageMechaZW::OnBnClickedBtnAdjReplacedRemainderSensor() {
    CDlgColorSelectRemainderSensorZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_REMAINDER_SENSOR_SELECTION;
    dlg.m_nMessageId = IDS_SELECT_THE_REMAINDER_SENSOR_THAT;
    if (dlg.DoModal() == IDOK) SendReplacedRemainderSensor(dlg.m_nSelectMask);
}

// Called directly by SendReplacedRemainderSensor, which does its own tracing and error box on
// false.
bool CPageMechaZW::ExecMainte(uint16_t wCode) {
    CUsbIf usb = CurrentUsb();
    return usb.ExecMaintenanceZW(wCode, 0);
}

bool CPageMechaZW::ExecSpecial(uint16_t wKind, uint8_t nParameter) {
    CInfoSpecialPrintZW print;
    // The request holds the 16-bit kind at offset 0 and the 8-bit parameter right behind it at
    // offset 2.
    print.SetUInt16(0, wKind);
    print.SetUInt8(2, nParameter);
    CUsbIf usb = CurrentUsb();
    return usb.ExecSpecialPrint(print);
}
