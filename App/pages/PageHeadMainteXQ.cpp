// The XQ-family head maintenance page.
#include "pages/PageHeadMainteXQ.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelectXQ.h"
#include "pages/PageMainte.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoSetHead.h"
#include "res/named_ids.h"

namespace {

// Supplies the shared head page with eight head rows, their record offsets and labels, and adds
// print and maintenance commands. Reading, showing and setting the values stay with the base
// class, which works from the table and layout passed to its constructor. The current device
// decides whether the nozzle numbers are in use and which controls are hidden. The two special
// prints and the maintenance command report through SendCommand, while the check print first asks
// for the colours and handles its own errors. A derived page can pass in another table and layout
// and still use these commands.
const CPageHeadMainte::Layout kLayoutXQ{28, 32, 60, -1, 508};

// {string, text colour, back colour} per row; the second set for printers with four ink colours.
const CPageHeadMainte::Label kLabels[8][2] = {
    {{IDS_Y, 0x000000, 0x00FFFF}, {IDS_Y1, 0x000000, 0x00FFFF}},
    {{IDS_M_2, 0x000000, 0x0000FF}, {IDS_M7, 0x000000, 0x0000FF}},
    {{IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDS_C3, 0xFFFFFF, 0xFF0000}},
    {{IDS_K, 0xFFFFFF, 0x000000}, {IDS_K5, 0xFFFFFF, 0x000000}},
    {{IDS_LM, 0x000000, 0xFF00FF}, {IDS_M2, 0x000000, 0x0000FF}},
    {{IDS_LC, 0x000000, 0xFFFF00}, {IDS_C6, 0xFFFFFF, 0xFF0000}},
    {{IDS_GY, 0x000000, 0x5F5F5F}, {IDS_K4, 0xFFFFFF, 0x000000}},
    {{IDS_LG, 0x000000, 0xB4B4B4}, {IDS_Y8, 0x000000, 0x00FFFF}},
};

}  // namespace

// Row order and record position differ: row 1, the M label, is position 6 in the records, so its
// set block starts at 26 * 6 = 156. LabelOf goes by row, the record access by position; reordering
// the rows therefore means reordering kLabels too.
const std::vector<CPageHeadMainte::HeadRow>& CPageHeadMainteXQ::HeadRowTableXQ() {
    // Built once, on the first call, and returned by reference; the page constructor takes its own
    // copy.
    static const std::vector<HeadRow> rows = {
        {0, IDC_TP_LBL_Y, IDC_PAGE_HEAD_MAINTE_EDITTEXT_3, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_3,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_4, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_4,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_33, 0, 0},
        {6, IDC_TP_LBL_M, IDC_PAGE_HEAD_MAINTE_EDITTEXT_9, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_17,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_10, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_18,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_34, 0, 0},
        {2, IDC_TP_LBL_C, IDC_PAGE_HEAD_MAINTE_EDITTEXT_11, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_15,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_12, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_16,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_35, 0, 0},
        {4, IDC_TP_LBL_K, IDC_PAGE_HEAD_MAINTE_EDITTEXT_19, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_13,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_20, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_14,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_36, 0, 0},
        {1, IDC_TP_LBL_LM, IDC_PAGE_HEAD_MAINTE_EDITTEXT_21, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_11,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_22, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_12,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_37, 0, 0},
        {5, IDC_TP_LBL_LC, IDC_PAGE_HEAD_MAINTE_EDITTEXT_23, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_9,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_24, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_10,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_38, 0, 0},
        {3, IDC_TP_LBL_GY, IDC_PAGE_HEAD_MAINTE_EDITTEXT_41, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_27,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_42, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_28,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_40, 0, 0},
        {7, IDC_TP_LBL_LG, IDC_PAGE_HEAD_MAINTE_EDITTEXT_31, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_25,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_32, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_26,
         IDC_PAGE_HEAD_MAINTE_EDITTEXT_39, 0, 0},
    };
    return rows;
}

// Compares the full device name on each call, so the answer follows the device currently selected.
bool CPageHeadMainteXQ::IsPlainModel() {
    return theApp.m_strCurDevice == L"VRQKT-4300" || theApp.m_strCurDevice == L"VRQKT-4100";
}

CPageHeadMainteXQ::CPageHeadMainteXQ() : CPageHeadMainteXQ(HeadRowTableXQ(), kLayoutXQ) {}

// The command mapping sits in this constructor so that a derived page with its own table gets it
// as well. OnBnClickedBtnChkHedChg is virtual, and the click reaches the derived version.
CPageHeadMainteXQ::CPageHeadMainteXQ(std::vector<HeadRow> vRows, Layout layout)
    : CPageHeadMainte(std::move(vRows), layout) {
    m_vSetCommands = {IDC_BTN_NOZ_PRT, IDC_BTN_STR_HED_CHG, IDC_BTN_CHK_NOZ, IDC_BTN_CHK_HED_CHG};
    MapCommand(IDC_BTN_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnNozPrt(); });
    MapCommand(IDC_BTN_STR_HED_CHG, BN_CLICKED, [this] { OnBnClickedBtnStrHedChg(); });
    MapCommand(IDC_BTN_CHK_NOZ, BN_CLICKED, [this] { OnBnClickedBtnChkNoz(); });
    MapCommand(IDC_BTN_CHK_HED_CHG, BN_CLICKED, [this] { OnBnClickedBtnChkHedChg(); });
    MapCommand(IDC_BTN_NOZZLE_PRINT_GUIDE, BN_CLICKED,
               [] { CPageMainte::ShowGuidance(IDB_GUIDE_XQ_21143, IDB_GUIDE_XQ_21145); });
    for (int id : {IDC_PAGE_HEAD_MAINTE_PUSHBUTTON, IDC_PAGE_HEAD_MAINTE_PUSHBUTTON_3})
        MapCommand(id, BN_CLICKED, [] { CPageMainte::ShowEmptyGuidance(); });
}

// The base OnInitDialog calls this before it uses the records, so all three must be set here.
void CPageHeadMainteXQ::CreateRecords() {
    m_pHeadInfo = std::make_unique<CInfoHeadXQ>();
    m_pSetHeadRef = std::make_unique<CInfoSetHeadXQ>();
    m_pSetHeadWork = std::make_unique<CInfoSetHeadXQ>();
}

// With four ink colours the second column applies: row 4 changes from LM to M2. nRow must be below
// 8.
CPageHeadMainte::Label CPageHeadMainteXQ::LabelOf(size_t nRow) const {
    return kLabels[nRow][theApp.m_nInkColors == 4 ? 1 : 0];
}

BOOL CPageHeadMainteXQ::OnInitDialog() {
    CPageHeadMainte::OnInitDialog();
    // Without the feature level the check print cannot be started from this page, because its
    // button is hidden.
    if (theApp.Kind().FeatureLevel() == 0) ShowDlgItem(IDC_BTN_CHK_HED_CHG, false);
    return TRUE;
}

// Repeats the steps of the base version instead of calling it, so that the controls are hidden
// before the data is read and shown.
void CPageHeadMainteXQ::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    if (IsPlainModel()) {
        // In view mode 1 the plain models also lose the head information and colour labels; the
        // ten controls below go in either mode.
        if (theApp.m_nViewMode == 1) {
            ShowDlgItem(IDC_PAGES_HEAD_INFORMATION, false);
            for (const HeadRow& row : m_vRows) ShowDlgItem(row.nLabel, false);
        }
        // Relies on the ids from IDC_PAGES_01 to IDC_PAGES_10 being consecutive.
        for (UINT id = IDC_PAGES_01; id <= IDC_PAGES_10; ++id) ShowDlgItem(id, false);
    }
    OutputHeadData();
}

bool CPageHeadMainteXQ::SendSpecialPrint(uint16_t wType, uint8_t nParameter, bool bTypeOnly) {
    m_SpecialPrint.Clear();
    m_SpecialPrint.SetUInt16(0, wType);
    // With bTypeOnly set, byte 2 stays as Clear left it and nParameter is ignored.
    if (!bTypeOnly) m_SpecialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_SpecialPrint);
}

void CPageHeadMainteXQ::OnBnClickedBtnNozPrt() {
    // The type 7 is given to the printer and again to the report, so both must be changed
    // together.
    SendCommand(SendSpecialPrint(7, 4, false), "OnBnClickedBtnNozPrt", Request::SpecialPrint, 7);
}

void CPageHeadMainteXQ::OnBnClickedBtnChkNoz() {
    SendCommand(SendSpecialPrint(0, 4, false), "OnBnClickedBtnChkNoz", Request::SpecialPrint, 0);
}

void CPageHeadMainteXQ::OnBnClickedBtnStrHedChg() {
    CUsbIf usb(theApp.m_nCurDevice);
    // Unlike the check print, this starts at once without a dialog.
    SendCommand(usb.ExecMaintenanceXQ(63, 0), "OnBnClickedBtnStrHedChg", Request::Mainte, 63);
}

void CPageHeadMainteXQ::OnBnClickedBtnChkHedChg() {
    m_OfflinePrint.Clear();
    CDlgColorSelectXQ dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_SERVICE_SELECT_CAPTION;
    dlg.m_nMessageId = IDS_SERVICE_SELECT_MESSAGE;
    // Cancelling leaves before anything is sent and before the controls are locked.
    if (dlg.DoModal() != IDOK) return;
    const bool plain = IsPlainModel();
    // The fields follow one another without gaps, from this word at 0 to the word at 14, so a
    // change of width would shift into the next field. The same 50 is passed to ShowPrintError
    // below.
    m_OfflinePrint.SetUInt16(0, 50);
    m_OfflinePrint.SetUInt32(2, plain ? 0x00050621u : 0x00050321u);
    // Only the low eight bits of the selection fit, one for each of up to eight colours.
    m_OfflinePrint.SetUInt8(6, static_cast<uint8_t>(dlg.m_nSelectMask));
    m_OfflinePrint.SetUInt8(7, 1);
    m_OfflinePrint.SetUInt8(8, 0);
    m_OfflinePrint.SetUInt8(9, plain ? 10 : 1);
    m_OfflinePrint.SetUInt32(10, 400);
    m_OfflinePrint.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    // A refused print is logged and shown, but there is no return, so control still reaches the
    // lock below.
    if (!usb.ExecOfflinePrint(m_OfflinePrint)) {
        theApp.m_TraceLog.Add("CPageHeadMainteXQ::OnBnClickedBtnChkHedChg", -1, 0);
        ShowPrintError(50);
    }
    // The check print locks the controls also when refused, until the printer is ready again.
    LockOperations();
}
