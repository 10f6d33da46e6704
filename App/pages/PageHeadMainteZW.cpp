// The ZW head maintenance page.
#include "pages/PageHeadMainteZW.h"

#include <algorithm>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "pages/PageMainte.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoHeadZW.h"
#include "records/InfoSetHead.h"
#include "res/named_ids.h"

namespace {

// Runs a page of seven head rows, each with ten nozzle entries and ten lock boxes, and turns its
// buttons into printer requests. Entries and boxes restrain each other: a ticked box disables its
// entry, and an entry of 0 disables its box. Set tidies the rows on screen before the base sends
// the page. The two head selection dialogs share one print record, which has to be cleared before
// SendHeadPattern fills it. An accepted automatic nozzle map leaves a flag that makes the next
// EnableControls(TRUE) read the head data again.
const CPageHeadMainte::Layout kLayoutZW{28, 32, 60, 82, 508};

// nNozzle and nLockBox are each the first of ten consecutive control ids, so the resource ids must
// stay in unbroken runs. The GY row has to stay last, because OnShowWindow finds it with back().
const std::vector<CPageHeadMainte::HeadRow> HeadRowTableZW = {
    {0, IDC_TP_LBL_LC, IDC_PAGE_HEAD_MAINTE_EDITTEXT_23, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_9,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_24, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_10,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_38, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX, IDC_DLG_HEAD_INFO_STATIC},
    {1, IDC_TP_LBL_LM, IDC_PAGE_HEAD_MAINTE_EDITTEXT_21, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_11,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_22, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_12,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_37, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_2, IDC_DLG_HEAD_INFO_STATIC_2},
    {2, IDC_TP_LBL_C, IDC_PAGE_HEAD_MAINTE_EDITTEXT_11, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_15,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_12, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_16,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_35, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_3, IDC_DLG_HEAD_INFO_STATIC_3},
    {3, IDC_TP_LBL_Y, IDC_PAGE_HEAD_MAINTE_EDITTEXT_3, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_3,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_4, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_4,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_33, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_4, IDC_DLG_HEAD_INFO_STATIC_4},
    {4, IDC_TP_LBL_K, IDC_PAGE_HEAD_MAINTE_EDITTEXT_19, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_13,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_20, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_14,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_36, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_5, IDC_DLG_HEAD_INFO_STATIC_5},
    {5, IDC_TP_LBL_M, IDC_PAGE_HEAD_MAINTE_EDITTEXT_9, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_17,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_10, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_18,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_34, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_6, IDC_DLG_HEAD_INFO_STATIC_6},
    {6, IDC_TP_LBL_GY, IDC_PAGE_HEAD_MAINTE_EDITTEXT_41, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_27,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_42, IDC_PAGE_HEAD_MAINTE_MSCTLS_UPDOWN32_28,
     IDC_PAGE_HEAD_MAINTE_EDITTEXT_40, IDC_PAGE_HEAD_MAINTE_AUTOCHECKBOX_7, IDC_DLG_HEAD_INFO_STATIC_7},
};

const CPageHeadMainte::Label kLabels[7] = {
    {IDS_LC, 0x000000, 0xFFFF00}, {IDS_LM, 0x000000, 0xFF00FF}, {IDS_C_2, 0xFFFFFF, 0xFF0000},
    {IDS_Y, 0x000000, 0x00FFFF},  {IDS_K, 0xFFFFFF, 0x000000},  {IDS_M_2, 0x000000, 0x0000FF},
    {IDS_GY, 0x000000, 0x5F5F5F},
};

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

// IDC_BTN_CHK_HED_CHG is listed as a command but not mapped here; its handler overrides a base
// virtual.
CPageHeadMainteZW::CPageHeadMainteZW() : CPageHeadMainteXQ(HeadRowTableZW, kLayoutZW) {
    m_vSetCommands = {IDC_BTN_NOZ_PRT, IDC_BTN_AUTO_NOZZLE_MAP, IDC_BTN_STR_HED_CHG, IDC_BTN_CHK_NOZ,
                      IDC_BTN_CHK_HED_CHG};
    MapCommand(IDC_BTN_NOZ_PRT, BN_CLICKED, [this] {
        // The code sent is repeated as the last argument, so the two must change together: 0 here,
        // 100 and 63 below.
        SendCommand(SendSpecialPrint(0, 0, true), "OnBnClickedBtnNozPrt", Request::SpecialPrint, 0);
    });
    MapCommand(IDC_BTN_CHK_NOZ, BN_CLICKED, [this] {
        SendCommand(SendSpecialPrint(100, 0, true), "OnBnClickedBtnChkNoz", Request::SpecialPrint, 100);
    });
    MapCommand(IDC_BTN_STR_HED_CHG, BN_CLICKED, [this] {
        CUsbIf usb(theApp.m_nCurDevice);
        SendCommand(usb.ExecMaintenanceZW(63, 0), "OnBnClickedBtnStrHedChg", Request::Mainte, 63);
    });
    MapCommand(IDC_BTN_AUTO_NOZZLE_MAP, BN_CLICKED, [this] { OnBnClickedBtnAutoNozzleMap(); });
    MapCommand(IDC_BTN_NOZZLE_PRINT_GUIDE, BN_CLICKED, [] { CPageMainte::ShowEmptyGuidance(); });
    for (const HeadRow& row : HeadRowTableZW) {
        // First id and last id: +9 covers the ten boxes of the row.
        MapCommandRange(static_cast<int>(row.nLockBox), static_cast<int>(row.nLockBox + 9), BN_CLICKED,
                        [this](int) { OnLockBoxClicked(); });
        MapCommandRange(static_cast<int>(row.nNozzle), static_cast<int>(row.nNozzle + 9), EN_CHANGE,
                        [this](int) { OnNozzleMapChange(); });
    }
}

void CPageHeadMainteZW::CreateRecords() {
    m_pHeadInfo = std::make_unique<CInfoHeadZW>();
    m_pSetHeadRef = std::make_unique<CInfoSetHeadZW>();
    m_pSetHeadWork = std::make_unique<CInfoSetHeadZW>();
}

// Indexes without a range check, so nRow must be 0 to 6 and kLabels must keep the row table's
// order.
CPageHeadMainte::Label CPageHeadMainteZW::LabelOf(size_t nRow) const { return kLabels[nRow]; }

// Names CPageHeadMainte, not the direct base, so an OnInitDialog in CPageHeadMainteXQ would not
// run for this page.
BOOL CPageHeadMainteZW::OnInitDialog() {
    CPageHeadMainte::OnInitDialog();
    for (const HeadRow& row : m_vRows) AttachControl<CBmpTransStatic>(row.nLockIcon, IDP_HEAD_LOCK);
    AttachControl<CBmpButton>(IDC_BTN_AUTO_NOZZLE_MAP, IDB_BTN_PRINT, 0, 0);
    if (Level() < 4) {
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP, false);
        for (const HeadRow& row : m_vRows) {
            ShowDlgItem(row.nLockIcon, false);
            for (UINT k = 0; k < 10; ++k) ShowDlgItem(row.nLockBox + k, false);
        }
    }
    // Set last: until then the lock and entry handlers ignore notifications raised while the
    // controls are being set up.
    m_bInitialized = true;
    return TRUE;
}

bool CPageHeadMainteZW::LockRulesApply() const { return m_bInitialized && Level() >= 4; }

// Recomputes every entry instead of the one clicked, so it can also be called after locks were
// changed in code. Controls absent from the dialog are skipped.
void CPageHeadMainteZW::OnLockBoxClicked() {
    if (!LockRulesApply()) return;
    for (const HeadRow& row : m_vRows)
        for (UINT k = 0; k < 10; ++k)
            if (CWnd* e = GetDlgItem(static_cast<int>(row.nNozzle + k)))
                e->EnableWindow(!IsLocked(row.nLockBox + k));
}

void CPageHeadMainteZW::OnNozzleMapChange() {
    if (!LockRulesApply()) return;
    for (const HeadRow& row : m_vRows)
        for (UINT k = 0; k < 10; ++k)
            if (CWnd* b = GetDlgItem(static_cast<int>(row.nLockBox + k)))
                b->EnableWindow(EntryValue(row.nNozzle + k) != 0);
}

void CPageHeadMainteZW::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (bShow) {
        ShowPageState();
        // With six inks there is no GY head to show. Hiding follows ShowPageState, so it also
        // covers anything that call has made visible.
        if (theApp.m_nInkColors == 6) {
            const HeadRow& gy = m_vRows.back();
            if (IsMainteView())
                for (UINT id : {gy.nOffsetA, gy.nOffsetASpin, gy.nOffsetB, gy.nOffsetBSpin})
                    ShowDlgItem(id, false);
            for (UINT k = 0; k < 10; ++k) {
                ShowDlgItem(gy.nNozzle + k, false);
                ShowDlgItem(gy.nLockBox + k, false);
            }
            ShowDlgItem(gy.nLockIcon, false);
            ShowDlgItem(gy.nLabel, false);
        }
        // A failed read leaves the enabled states as they were; both passes below run after a good
        // read and when the page is hidden.
        if (OutputHeadData() == -1) return;
    }
    OnLockBoxClicked();
    OnNozzleMapChange();
}

void CPageHeadMainteZW::EnableControls(BOOL bEnable) {
    CPageHeadMainte::EnableControls(bEnable);
    if (bEnable && m_bRefreshPending) {
        OutputHeadData();
        // Dropped whatever the read returned, so one nozzle map print causes one extra read.
        m_bRefreshPending = false;
    }
}

// Example: 7, 3 locked, 7, 3, 2 and five zeros. The first 7 gives way to the later one, the second
// 3 gives way to the locked one, and sorting yields 3 locked, 2, 7 and seven zeros.
void CPageHeadMainteZW::TidyNozzleMap(std::array<Entry, 10>& e) {
    for (size_t j = 0; j + 1 < e.size(); ++j)
        for (size_t k = j + 1; k < e.size(); ++k) {
            if (e[j].nNumber != e[k].nNumber) continue;
            // Of two locked equals the earlier stays, and the later loses its number and its lock.
            if (e[j].bLocked)
                e[k] = {0, false};
            else
                e[j] = {0, false};
        }
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
        if (a.bLocked != b.bLocked) return a.bLocked;
        // Exactly one of the two is empty here. A plain numeric comparison would put 0 first; this
        // gives true for 4 against 0 and false for 0 against 4.
        if ((a.nNumber == 0) != (b.nNumber == 0)) return b.nNumber == 0;
        return a.nNumber < b.nNumber;
    });
}

// Number and lock are read and written back as a pair, so a lock moves with its number. Rows are
// independent: the same number may stay in two heads. The enabled states are recomputed at the end
// because locks may have changed position.
void CPageHeadMainteZW::TidyNozzleMaps() {
    for (const HeadRow& row : m_vRows) {
        std::array<Entry, 10> e{};
        for (UINT k = 0; k < 10; ++k) e[k] = {EntryValue(row.nNozzle + k), IsLocked(row.nLockBox + k)};
        TidyNozzleMap(e);
        for (UINT k = 0; k < 10; ++k) {
            SetEntryValue(row.nNozzle + k, e[k].nNumber);
            SetLocked(row.nLockBox + k, e[k].bLocked);
        }
    }
    OnLockBoxClicked();
}

void CPageHeadMainteZW::OnBnClickedBtnSet() {
    SetRedraw(FALSE);
    // Comes first so that the controls already hold the tidied maps when SetPageData runs.
    TidyNozzleMaps();
    CWaitCursor wait;
    SetPageData("CPageHeadMainteXQ::OnBnClickedBtnSet", IDS_FAILED_TO_SET_THE_HEAD);
    SetRedraw(TRUE);
    // Turning redraw on again does not repaint what changed meanwhile, so the page is invalidated.
    Invalidate();
}

void CPageHeadMainteZW::OnBnClickedBtnAutoNozzleMap() {
    CDlgColorSelectAutoNozzleMapZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_HEAD_SELECTION;
    dlg.m_nMessageId = IDS_SELECT_THE_HEADS_TO_RUN;
    if (dlg.DoModal() != IDOK) return;
    // SendHeadPattern writes selected fields only (byte 8, for one, is untouched), so values of an
    // earlier use would otherwise go out again.
    m_OfflinePrintZW.Clear();
    if (!SendHeadPattern(101, dlg.m_nSelectMask, "CPageHeadMainteZW::OnBnClickedBtnAutoNozzleMap")) return;
    // Set only for an accepted request, and before the lock, so it is in place when the controls
    // are enabled again.
    m_bRefreshPending = true;
    LockOperations();
}

void CPageHeadMainteZW::OnBnClickedBtnChkHedChg() {
    m_OfflinePrintZW.Clear();
    CDlgColorSelectHeadChangeZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_HEAD_SELECTION;
    dlg.m_nMessageId = IDS_SELECT_THE_HEADS_TO_RUN;
    if (dlg.DoModal() != IDOK) return;
    SendHeadPattern(100, dlg.m_nSelectMask, "CPageHeadMainteZW::OnBnClickedBtnChkHedChg");
    LockOperations();
}

bool CPageHeadMainteZW::SendHeadPattern(uint16_t wKind, int nMask, const char* pszTrace) {
    m_OfflinePrintZW.SetUInt16(0, wKind);
    m_OfflinePrintZW.SetUInt32(2, 3);
    // The mask is cut to its low eight bits.
    m_OfflinePrintZW.SetUInt8(6, static_cast<uint8_t>(nMask));
    m_OfflinePrintZW.SetUInt8(7, 1);
    m_OfflinePrintZW.SetUInt8(9, 1);
    m_OfflinePrintZW.SetUInt32(10, 400);
    m_OfflinePrintZW.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecOfflinePrintZW(m_OfflinePrintZW)) return true;
    theApp.m_TraceLog.Add(pszTrace, -1, 0);
    ShowPrintError(wKind);
    return false;
}
