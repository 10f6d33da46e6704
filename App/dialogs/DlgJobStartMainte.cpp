#include "dialogs/DlgJobStartMainte.h"

#include <cstring>

#include "controls/PanelStatic.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/HeadChoice.h"
#include "dialogs/PanelText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"

namespace {

struct MenuEntry {
    UINT nPanel;
    int nText;
    UINT nLabel;
    UINT nGuidance;
    int nPdf;
    int nDueByte;  // -1 always shown, -2 always due
};

constexpr MenuEntry kMenu[CDlgJobStartMainte::kMenuEntries] = {
    {38296, 38297, 38290, 38260, 38334, -1}, {38314, 38298, 38291, 38261, 38335, -1},
    {38315, 38299, 38276, 38262, 38336, 5},  {38316, 38300, 38277, 38263, 38337, 6},
    {38317, 38301, 38278, 38264, 38338, 7},  {38318, 38302, 38279, 38265, 38339, 8},
    {38319, 38303, 38280, 38266, 38340, 9},  {38320, 38306, 38281, 38267, 38341, 12},
    {38321, 38307, 38282, 38268, 38342, 13}, {38322, 38304, 38283, 38269, 38344, 10},
    {38323, 38305, 38284, 38270, 38343, 11}, {38324, 38308, 38285, 38271, 38345, 14},
    {38325, 38310, 38286, 38272, 38346, 2},  {38326, 38309, 38287, 38273, 38347, -2},
    {38327, 38311, 38288, 38274, 38348, -1}, {38328, 38312, 38289, 38275, 38349, -1}};

constexpr UINT kLabels[18] = {38290, 38291, 38292, 38293, 38288, 38289, 38276, 38277, 38278,
                              38279, 38280, 38281, 38282, 38283, 38284, 38285, 38286, 38287};

CColorStatic* FindLabel(CColorStatic* pLabels, UINT nID) {
    for (int i = 0; i < 18; ++i) {
        if (kLabels[i] == nID) return &pLabels[i];
    }
    return nullptr;
}

}  // namespace

CDlgJobStartMainte::CDlgJobStartMainte() : CDialog(IDD_JOB_START_MAINTE) {
    MapCommand(IDC_BTN_START_MAINTE, BN_CLICKED, [this] { OnBnClickedBtnStartMainte(); });
    MapCommand(IDC_BTN_CLEANING, BN_CLICKED, [this] { OnBnClickedBtnCleaning(); });
    MapCommand(IDC_BTN_EXC_NOZZLE_PRINT, BN_CLICKED, [this] { OnBnClickedBtnExcNozzlePrint(); });
    for (int i = 0; i < kMenuEntries; ++i)
        MapCommand(static_cast<int>(kMenu[i].nGuidance), BN_CLICKED,
                   [this, i] { OnBnClickedBtnGuidance(i); });
    for (auto& p : m_panel) p = std::make_unique<CPanelStatic>();
}

CDlgJobStartMainte::~CDlgJobStartMainte() = default;

BOOL CDlgJobStartMainte::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kMenuEntries; ++i)
        RenderPanelText(kMenu[i].nText, *m_panel[i], this, kMenu[i].nPanel);
    m_btnStartMainte.Attach(this, IDC_BTN_START_MAINTE, IDB_BTN_CLEANING, 0, 4);
    for (int i = 0; i < kMenuEntries; ++i)
        m_btnGuidance[i].Attach(this, kMenu[i].nGuidance, IDB_BTN_GUIDANCE, 0, 4);
    m_btnCleaning.Attach(this, IDC_BTN_CLEANING, IDB_BTN_CLEANING2, 0, 4);
    m_btnNozzlePrint.Attach(this, IDC_BTN_EXC_NOZZLE_PRINT, IDB_BTN_PRINT, 0, 4);
    for (int i = 0; i < 18; ++i) m_label[i].Attach(this, kLabels[i], RGB(0, 0, 0), RGB(255, 255, 255));
    if (CColorStatic* p = FindLabel(m_label, 38293))
        p->SetWindowText(res::Resources::LoadString(IDS_TO_OPEN_A_GUIDANCE_FROM) +
                         res::Resources::LoadString(IDS_PRESS_THE_BUTTON_BESIDE_THE));
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        for (CBmpButton& b : m_btnGuidance) b.EnableWindow(FALSE);
    }
    m_strTitle = res::Resources::LoadString(IDS_MAINTENANCE_BEFORE_THE_JOB);
    UpdateDueState();
    m_nTimerId = SetTimer(1, 500);
    return TRUE;
}

void CDlgJobStartMainte::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == 1) UpdateDueState();
}

void CDlgJobStartMainte::OnDestroy() {
    if (m_nTimerId != 0) {
        KillTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    CDialog::OnDestroy();
}

void CDlgJobStartMainte::UpdateDueState() {
    PrinterInfoCache cache;
    std::memcpy(&cache, &theApp.m_PrinterInfoCache, sizeof cache);
    for (int i = 0; i < kMenuEntries; ++i) {
        if (kMenu[i].nDueByte == -1) continue;
        const bool due = kMenu[i].nDueByte == -2 || cache.bytes[kMenu[i].nDueByte] != 0;
        if (due)
            m_panel[i]->ShowCells();
        else
            m_panel[i]->HideCells();
        if (CColorStatic* p = FindLabel(m_label, kMenu[i].nLabel)) {
            if (due)
                p->SetColors(RGB(0, 0, 0), RGB(153, 153, 153));
            else
                p->SetColors(RGB(180, 180, 180), RGB(204, 204, 204));
            p->Invalidate();
        }
    }
    m_btnStartMainte.EnableWindow(m_bStartMainteEnabled != 0 && cache.bytes[18] == 0);
    m_btnCleaning.EnableWindow(m_bControlsEnabled != 0);
    m_btnNozzlePrint.EnableWindow(m_bControlsEnabled != 0);
}

void CDlgJobStartMainte::OnBnClickedBtnStartMainte() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecMaintenanceXQ(70, 0)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnStartMainte", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, 70);
}

void CDlgJobStartMainte::OnBnClickedBtnCleaning() {
    // The XQ3 cleaning of the simple panel: heads chosen, or all heads while the printer asks for them.
    const CleaningFlow& flow = heads::kCleaning2XQ;
    int parameter = 0;
    if (!AskHeadChoice(*flow.ChoiceFor(m_bSelectHeads == 0), parameter)) return;
    if (g_bMessageBoxShowing) return;
    if (ShowWndMessageBox(this, res::Resources::LoadString(IDS_PLEASE_CHECK_THE_WASTE_INK), m_strTitle,
                          MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    if (SendMainteRequest(flow.request, heads::kCleaningCode, static_cast<uint16_t>(parameter))) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnCleaning", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, heads::kCleaningCode);
}

void CDlgJobStartMainte::OnBnClickedBtnExcNozzlePrint() {
    CInfoSpecialPrintXQ rec;
    rec.SetUInt16(0, 7);
    rec.SetUInt8(2, 4);
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecSpecialPrint(rec)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnExcNozzlePrint", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_SPECIAL_PRINT_FAILED_JOB_NUMBER, 7);
}

void CDlgJobStartMainte::OnBnClickedBtnGuidance(int nEntry) {
    theApp.ShowPdf(this, orvn::FromUtf8(m_strTitle), kMenu[nEntry].nPdf);
}
