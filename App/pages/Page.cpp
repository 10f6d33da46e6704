// The page base: the contract with the panel, the boxes and the shared read / modify / Set flow.
#include "pages/Page.h"

#include <cstdio>
#include <cstring>

#include "controls/BmpButton.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/ViewHost.h"
#include "pages/PageHost.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoData.h"
#include "res/named_ids.h"
#include "res/service_ids.h"
#include "res/view_ids.h"

namespace {

// Gives the pages their common behaviour: creation, captioned boxes, reports of requests and
// reads, and the flow behind the Set button. That flow uses two records a page registers with
// UseSetRecords. LoadPageData fills the reference from the values read, while IsModified and
// SetPageData rebuild the work record to compare or send it. m_bHasPrinterData blocks both until a
// read has succeeded. The reference thus holds the values last read or successfully set.
constexpr UINT kStrCorrected = IDS_SOME_OF_THE_VALUES_RECEIVED;
constexpr int kFaceUnchanged = IDB_BTN_SET;
constexpr int kFacePressed = IDB_BTN_SET_PRESSED;
constexpr int kFaceModified = IDB_BTN_SET_CHANGED;

UINT RefusalStringId(CPage::Request kind) {
    switch (kind) {
        case CPage::Request::Mainte:
            return IDS_SVC_MAINTE_FAILED;
        case CPage::Request::Print:
            return IDS_PRINTING_FAILED_JOB_NUMBER;
        case CPage::Request::SpecialPrint:
            return IDS_SVC_SPECIAL_PRINT_FAILED;
        case CPage::Request::InformationPrint:
            return IDS_INFORMATION_PRINT_FAILED_JOB_NUMBER;
    }
    return IDS_SVC_MAINTE_FAILED;
}

}  // namespace

CPage::CPage() : CDialog(kPlaceholderTemplate) {}

CPage::~CPage() = default;

// An id without a dialog resource still yields a window, made from the empty page;
// m_nRequestedTemplate keeps the id that was asked for.
BOOL CPage::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nRequestedTemplate = nIDTemplate;
    if (res::Resources::FindDialog(static_cast<int>(nIDTemplate)))
        return CDialog::Create(nIDTemplate, pParentWnd);
    return CDialog::Create(IDD_VIEW_EMPTY_PAGE, pParentWnd);
}

BOOL CPage::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CPage::LoadCaption(UINT nStringId) {
    m_strCaption = res::Resources::LoadString(static_cast<int>(nStringId));
}

// Shows the low 16 bits of the code in decimal: 0x12345 appears as 9029 (0x2345). Five digits at
// most, so the buffer suffices.
std::string CPage::RefusalText(Request kind, unsigned nCode) {
    char code[16];
    std::snprintf(code, sizeof code, "%u", static_cast<unsigned>(static_cast<uint16_t>(nCode)));
    return res::Resources::LoadString(static_cast<int>(RefusalStringId(kind))) + code;
}

void CPage::ShowMainteError(unsigned nCode) {
    PageMessageBox(RefusalText(Request::Mainte, nCode), MB_OK | MB_ICONERROR);
}

void CPage::ShowPrintError(unsigned nCode) {
    PageMessageBox(RefusalText(Request::Print, nCode), MB_OK | MB_ICONERROR);
}

void CPage::ShowSpecialPrintError(unsigned nCode) {
    PageMessageBox(RefusalText(Request::SpecialPrint, nCode), MB_OK | MB_ICONERROR);
}

void CPage::ShowInformationPrintError(unsigned nCode) {
    PageMessageBox(RefusalText(Request::InformationPrint, nCode), MB_OK | MB_ICONERROR);
}

void CPage::NotifyPanel() {
    if (m_pOwnerPanel) m_pOwnerPanel->UpdateTabAttention();
}

int CPage::PageMessageBox(const std::string& strText, UINT nType) {
    return ShowWndMessageBox(this, strText, m_strCaption, nType);
}

int CPage::PageErrorBox(UINT nStringId) {
    return PageMessageBox(res::Resources::LoadString(static_cast<int>(nStringId)), MB_OK | MB_ICONERROR);
}

bool CPage::PageConfirm(UINT nStringId) {
    return PageMessageBox(res::Resources::LoadString(static_cast<int>(nStringId)),
                          MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CPage::LockOperations() {
    if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
}

// Passes bAccepted on as its result. Acceptance locks the operations; a refusal is traced and
// shown in the box for its kind, and locks nothing.
bool CPage::ReportRequest(bool bAccepted, const char* pszTrace, Request kind, unsigned nCode) {
    if (bAccepted) {
        LockOperations();
        return true;
    }
    theApp.m_TraceLog.Add(pszTrace, -1, 0);
    switch (kind) {
        case Request::Mainte:
            ShowMainteError(nCode);
            break;
        case Request::Print:
            ShowPrintError(nCode);
            break;
        case Request::SpecialPrint:
            ShowSpecialPrintError(nCode);
            break;
        case Request::InformationPrint:
            ShowInformationPrintError(nCode);
            break;
    }
    return false;
}

// 0 means the read was good, -1 that it failed, and any other value that some received values were
// corrected. The last two are traced even when the page is hidden, but the box appears only on a
// visible page.
void CPage::ReportRead(int nResult, const char* pszTrace, UINT nFailedId) {
    if (nResult == 0) return;
    theApp.m_TraceLog.Add(pszTrace, -1, nResult == -1 ? 0 : nResult);
    if (!IsWindowVisible()) return;
    PageErrorBox(nResult == -1 ? nFailedId : kStrCorrected);
}

// Ids without a control in the dialog are skipped, so one list can serve templates that lack some
// of them.
void CPage::EnableDlgItems(const std::vector<UINT>& vIds, BOOL bEnable) {
    for (UINT id : vIds)
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
}

void CPage::ShowDlgItem(UINT nId, bool bShow) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nId))) p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CPage::EnableControls(BOOL bEnable) { EnableDlgItems(m_vCommandIds, bEnable); }

// The flag reads the other way round from its name: non-zero enables the command controls, 0
// disables them.
void CPage::ShowPageState() { EnableControls(theApp.m_bOperationLock ? TRUE : FALSE); }

bool CPage::IsMainteView() { return theApp.m_nViewMode == 2; }

void CPage::SetAttention(bool bAttention) {
    // The panel is told only about a change, so pages may call this after every read.
    if (bAttention == m_bAttention) return;
    m_bAttention = bAttention;
    NotifyPanel();
}

// ---- read / modify / Set ----

void CPage::UseSetRecords(CInfoData& reference, CInfoData& work) {
    // Only the addresses are kept: both records have to outlive their use by the page. They must
    // also be equally large, since copies and comparisons take the size of the reference.
    m_pReference = &reference;
    m_pWork = &work;
}

// With nReadFailedId 0 the read stays silent. A failed read leaves the controls and the reference
// as they were but withdraws m_bHasPrinterData; corrected values are shown and used like good
// ones.
int CPage::LoadPageData(const char* pszTrace, UINT nReadFailedId) {
    const int r = ReadPageData();
    if (nReadFailedId != 0) ReportRead(r, pszTrace, nReadFailedId);
    if (r == -1) {
        m_bHasPrinterData = false;
        return r;
    }
    ShowPageData();
    UpdateReferenceRecords();
    m_bHasPrinterData = true;
    return r;
}

void CPage::UpdateReferenceRecords() {
    if (!m_pReference || !m_pWork) return;
    m_pReference->Clear();
    FillReference(*m_pReference);
    // Both records start out equal, so nothing differs right after a read.
    std::memcpy(m_pWork->GetData(), m_pReference->GetData(), static_cast<size_t>(m_pReference->GetSize()));
}

bool CPage::IsModified() {
    // Nothing read from the printer: nothing can have been changed from its values, and no Set could
    // go out; leaving the page asks nothing.
    if (!m_pReference || !m_pWork || !m_bHasPrinterData) return false;
    // The work record is scratch space, overwritten by each call. Clearing it first gives bytes
    // BuildSetRecord does not write the same start as in the reference; otherwise leftovers would
    // count as changes.
    m_pWork->Clear();
    BuildSetRecord(*m_pWork);
    return std::memcmp(m_pWork->GetData(), m_pReference->GetData(),
                       static_cast<size_t>(m_pReference->GetSize())) != 0;
}

bool CPage::SetPageData(const char* pszTrace, UINT nSetFailedId) {
    if (!m_pReference || !m_pWork) return false;
    m_pWork->Clear();
    // Without values read from the printer the fields the controls do not cover would go out as
    // zeros: nothing is sent, and the box says so rather than that the printer refused.
    if (!m_bHasPrinterData) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        PageErrorBox(IDS_SVC_NOT_READ);
        return false;
    }
    // A record that cannot be built is not sent. In both failures the reference stays unchanged,
    // so the user's edits still count as modified.
    if (!BuildSetRecord(*m_pWork) || !SendSetRecord(*m_pWork)) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        PageErrorBox(nSetFailedId);
        return false;
    }
    // The values just sent become the new reference, so IsModified turns false until a control
    // changes again.
    std::memcpy(m_pReference->GetData(), m_pWork->GetData(), static_cast<size_t>(m_pReference->GetSize()));
    return true;
}

void CPage::UpdateSetButton() {
    if (!m_pSetButton || !m_pSetButton->GetSafeHwnd()) return;
    const int face = IsModified() ? kFaceModified : kFaceUnchanged;
    // m_nSetFace remembers the face on display, so frequent calls do not reload and repaint an
    // unchanged button.
    if (face == m_nSetFace) return;
    m_nSetFace = face;
    m_pSetButton->SetBitmaps(face, kFacePressed, 4);
    m_pSetButton->Invalidate();
}

// Copies the device and units as they are now; an object kept longer does not follow a later
// change in theApp, so get a new one for each use.
CUsbIf CPage::CurrentUsb() {
    CUsbIf usb(theApp.m_nCurDevice);
    usb.m_nSizeUnit = theApp.m_nSizeUnit;
    usb.m_nTempUnit = theApp.m_nTempUnit;
    return usb;
}
