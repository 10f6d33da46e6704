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

const CPageHeadMainte::Layout kLayoutXQ{28, 32, 60, -1, 508};

// {string, text colour, back colour} per row; the second set for printers with four ink colours.
const CPageHeadMainte::Label kLabels[8][2] = {
    {{16100, 0x000000, 0x00FFFF}, {16110, 0x000000, 0x00FFFF}},
    {{16101, 0x000000, 0x0000FF}, {16116, 0x000000, 0x0000FF}},
    {{16102, 0xFFFFFF, 0xFF0000}, {16112, 0xFFFFFF, 0xFF0000}},
    {{16103, 0xFFFFFF, 0x000000}, {16114, 0xFFFFFF, 0x000000}},
    {{16105, 0x000000, 0xFF00FF}, {16111, 0x000000, 0x0000FF}},
    {{16104, 0x000000, 0xFFFF00}, {16115, 0xFFFFFF, 0xFF0000}},
    {{16106, 0x000000, 0x5F5F5F}, {16113, 0xFFFFFF, 0x000000}},
    {{16107, 0x000000, 0xB4B4B4}, {16117, 0x000000, 0x00FFFF}},
};

}  // namespace

const std::vector<CPageHeadMainte::HeadRow>& CPageHeadMainteXQ::HeadRowTableXQ() {
    static const std::vector<HeadRow> rows = {
        {0, 11110, 14405, 14409, 14406, 14410, 14476, 0, 0},
        {6, 11111, 14419, 14447, 14420, 14448, 14486, 0, 0},
        {2, 11112, 14421, 14445, 14422, 14446, 14496, 0, 0},
        {4, 11113, 14429, 14443, 14430, 14444, 14506, 0, 0},
        {1, 11114, 14431, 14441, 14432, 14442, 14516, 0, 0},
        {5, 11115, 14433, 14439, 14434, 14440, 14526, 0, 0},
        {3, 11116, 14556, 14557, 14558, 14559, 14546, 0, 0},
        {7, 11117, 14472, 14473, 14474, 14475, 14536, 0, 0},
    };
    return rows;
}

bool CPageHeadMainteXQ::IsPlainModel() {
    return theApp.m_strCurDevice == L"VRQKT-4300" || theApp.m_strCurDevice == L"VRQKT-4100";
}

CPageHeadMainteXQ::CPageHeadMainteXQ() : CPageHeadMainteXQ(HeadRowTableXQ(), kLayoutXQ) {}

CPageHeadMainteXQ::CPageHeadMainteXQ(std::vector<HeadRow> vRows, Layout layout)
    : CPageHeadMainte(std::move(vRows), layout) {
    m_vSetCommands = {14466, 14436, 14435, 14560};
    MapCommand(IDC_BTN_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnNozPrt(); });
    MapCommand(IDC_BTN_STR_HED_CHG, BN_CLICKED, [this] { OnBnClickedBtnStrHedChg(); });
    MapCommand(IDC_BTN_CHK_NOZ, BN_CLICKED, [this] { OnBnClickedBtnChkNoz(); });
    MapCommand(IDC_BTN_CHK_HED_CHG, BN_CLICKED, [this] { OnBnClickedBtnChkHedChg(); });
    MapCommand(IDC_BTN_NOZZLE_PRINT_GUIDE, BN_CLICKED,
               [] { CPageMainte::ShowGuidance(IDB_GUIDE_XQ_21143, IDB_GUIDE_XQ_21145); });
    for (int id : {14437, 14464}) MapCommand(id, BN_CLICKED, [] { CPageMainte::ShowEmptyGuidance(); });
}

void CPageHeadMainteXQ::CreateRecords() {
    m_pHeadInfo = std::make_unique<CInfoHeadXQ>();
    m_pSetRef = std::make_unique<CInfoSetHeadXQ>();
    m_pSetWork = std::make_unique<CInfoSetHeadXQ>();
}

CPageHeadMainte::Label CPageHeadMainteXQ::LabelOf(size_t nRow) const {
    return kLabels[nRow][theApp.m_nInkColors == 4 ? 1 : 0];
}

BOOL CPageHeadMainteXQ::OnInitDialog() {
    CPageHeadMainte::OnInitDialog();
    if (theApp.Kind().FeatureLevel() == 0) ShowDlgItem(IDC_BTN_CHK_HED_CHG, false);
    return TRUE;
}

void CPageHeadMainteXQ::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    if (IsPlainModel()) {
        if (theApp.m_nViewMode == 1) {
            ShowDlgItem(IDC_PAGES_HEAD_INFORMATION, false);
            for (const HeadRow& row : m_vRows) ShowDlgItem(row.nLabel, false);
        }
        for (UINT id = 14562; id <= 14571; ++id) ShowDlgItem(id, false);
    }
    OutputHeadData();
}

bool CPageHeadMainteXQ::SendSpecialPrint(uint16_t wType, uint8_t nParameter, bool bTypeOnly) {
    m_SpecialPrint.Clear();
    m_SpecialPrint.SetUInt16(0, wType);
    if (!bTypeOnly) m_SpecialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_SpecialPrint);
}

void CPageHeadMainteXQ::OnBnClickedBtnNozPrt() {
    SendCommand(SendSpecialPrint(7, 4, false), "OnBnClickedBtnNozPrt", Request::SpecialPrint, 7);
}

void CPageHeadMainteXQ::OnBnClickedBtnChkNoz() {
    SendCommand(SendSpecialPrint(0, 4, false), "OnBnClickedBtnChkNoz", Request::SpecialPrint, 0);
}

void CPageHeadMainteXQ::OnBnClickedBtnStrHedChg() {
    CUsbIf usb(theApp.m_nCurDevice);
    SendCommand(usb.ExecMaintenanceXQ(63, 0), "OnBnClickedBtnStrHedChg", Request::Mainte, 63);
}

void CPageHeadMainteXQ::OnBnClickedBtnChkHedChg() {
    m_OfflinePrint.Clear();
    CDlgColorSelectXQ dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = 16150;
    dlg.m_nMessageId = 16151;
    if (dlg.DoModal() != IDOK) return;
    const bool plain = IsPlainModel();
    m_OfflinePrint.SetUInt16(0, 50);
    m_OfflinePrint.SetUInt32(2, plain ? 0x00050621u : 0x00050321u);
    m_OfflinePrint.SetUInt8(6, static_cast<uint8_t>(dlg.m_nSelectMask));
    m_OfflinePrint.SetUInt8(7, 1);
    m_OfflinePrint.SetUInt8(8, 0);
    m_OfflinePrint.SetUInt8(9, plain ? 10 : 1);
    m_OfflinePrint.SetUInt32(10, 400);
    m_OfflinePrint.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.ExecOfflinePrint(m_OfflinePrint)) {
        theApp.m_TraceLog.Add("CPageHeadMainteXQ::OnBnClickedBtnChkHedChg", -1, 0);
        ShowPrintError(50);
    }
    // The check print locks the controls also when refused, until the printer is ready again.
    LockOperations();
}
