/*
 * Puts a panel's pages on a tab control and decides when the user may move between them. SetupTabs
 * attaches the control and fixes the page count, then CreateTabPages makes the pages of the
 * current model, adds their tabs and lays them out. From then on m_nCurPage names the shown page:
 * OnTabSelChange moves it, and state changes are passed on to that page alone. Leaving a page or
 * the view can raise the question about unsaved settings, which the demonstration mode skips.
 */
#include "view/Panel.h"

#include <cstdio>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/ViewHost.h"
#include "pages/Page.h"
#include "pages/PageFactory.h"
#include "platform/res/Resources.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "print/TestPrintPages.h"
#include "res/named_ids.h"
#include "view/PanelPageTable.h"

// The brush stays null when the program runs without its own background colour, so code that
// paints with it has to test for that.
CPanel::CPanel(UINT nIDTemplate) : CDialog(nIDTemplate) {
    if (theApp.m_bIsBackColor) m_brushBack.CreateSolidBrush(theApp.m_clrBackColor);
}

CPanel::~CPanel() = default;

BOOL CPanel::OnInitDialog() {
    CDialog::OnInitDialog();
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_strMsgCaption = res::Resources::LoadString(IDS_MAIL_USER_AGENT);
    return TRUE;
}

int CPanel::PanelMessageBox(const std::string& text, UINT nType) {
    return ShowWndMessageBox(this, text, m_strMsgCaption, nType);
}

// The code is appended in decimal to the loaded text. The largest 16-bit value, 65535, needs five
// digits and the terminator, so 16 bytes are enough.
void CPanel::ShowJobError(UINT nStringId, uint16_t wCode) {
    char code[16];
    std::snprintf(code, sizeof code, "%u", static_cast<unsigned>(wCode));
    PanelMessageBox(res::Resources::LoadString(static_cast<int>(nStringId)) + code, MB_OK | MB_ICONERROR);
}

void CPanel::ShowMainteError(uint16_t wCode) { ShowJobError(IDS_MAINTENANCE_FAILED_JOB_NUMBER, wCode); }
void CPanel::ShowPrintError(uint16_t wCode) { ShowJobError(IDS_PRINTING_FAILED_JOB_NUMBER, wCode); }
void CPanel::ShowSpecialPrintError(uint16_t wCode) {
    ShowJobError(IDS_SPECIAL_PRINT_FAILED_JOB_NUMBER, wCode);
}
void CPanel::ShowInformationPrintError(uint16_t wCode) {
    ShowJobError(IDS_INFORMATION_PRINT_FAILED_JOB_NUMBER, wCode);
}

// Returns 0, as for a switch that did not happen, while the application has no view.
int CPanel::SwitchView(int nMode) {
    if (!theApp.m_pView) return 0;
    return theApp.m_pView->SwitchPanel(nMode);
}

// If the tab control cannot be attached, the page count stays 0 and the page loops have nothing to
// do. The count is clamped to the size of m_pPages: 9 stays 9, 15 becomes 12 and -1 becomes 0.
void CPanel::SetupTabs(int nTabCtrlId, int nPageCount) {
    if (!m_tabCtrl.Attach(this, static_cast<UINT>(nTabCtrlId))) return;
    m_nCurPage = -1;
    for (CPage*& p : m_pPages) p = nullptr;
    m_nTabCtrlId = nTabCtrlId;
    m_nPageCount = nPageCount < 0 ? 0 : (nPageCount > kMaxPages ? kMaxPages : nPageCount);
    m_imageList.Create(16, 16);
    m_tabCtrl.SetImageList(&m_imageList);
}

BOOL CPanel::LoadPngResource(UINT nId, CBitmap& bitmap) {
    CBitmap png;
    if (!png.LoadImageResource(nId, "PNG") || png.IsNull()) return FALSE;
    bitmap = png;
    return TRUE;
}

// The icon is drawn onto white and added with white as the mask colour, so white areas show the
// tab's own background. A missing or broken picture still gives a tab, only with image -1.
void CPanel::AddTab(int nIndex, UINT nCaptionId, UINT nPngId) {
    CBitmap png;
    int nImage = -1;
    if (LoadPngResource(nPngId, png)) {
        CBitmap onWhite = png.OnBackground(RGB(255, 255, 255));
        if (onWhite.Width() != 16 || onWhite.Height() != 16) onWhite = onWhite.Scaled(16, 16);
        int added = m_imageList.Add(onWhite, RGB(255, 255, 255));
        nImage = added >= 0 ? nIndex : -1;
    }
    m_tabCtrl.InsertItem(nIndex, res::Resources::LoadString(static_cast<int>(nCaptionId)), nImage);
}

// Needs the tabs in place, because the first tab's rectangle gives the height of the strip. With
// one row, a tab from top 2 to bottom 22, left 2 and a frame of 3, h is 20 + 4 = 24. A 400 x 300
// page then makes the panel 406 x 327, and the page sits at (3, 24).
void CPanel::LayoutPages(CRect rcPage) {
    CRect rcTab;
    m_tabCtrl.GetItemRect(0, &rcTab);
    int rows = m_tabCtrl.GetRowCount();
    int h = rows * (rcTab.bottom - rcTab.top) + 2 * rcTab.left;
    int f = GetSystemMetrics(SM_CXDLGFRAME);
    int w = rcPage.Width() + 2 * f;
    int height = rcPage.Height() + f + h;
    m_tabCtrl.MoveWindow(0, 0, w, height, FALSE);
    MoveWindow(0, 0, w, height, FALSE);
    rcPage.OffsetRect(f, h);
    for (int i = 0; i < m_nPageCount; ++i) {
        if (!m_pPages[i]) continue;
        m_pPages[i]->MoveWindow(rcPage, FALSE);
        m_pPages[i]->SetOwnerPanel(this);
    }
}

BOOL CPanel::CanLeavePage() {
    if (HasCurrentPage() && m_pPages[m_nCurPage] && m_pPages[m_nCurPage]->IsModified() && !theApp.m_bDemo)
        return PanelMessageBox(res::Resources::LoadString(IDS_THE_SETTINGS_HAVE_NOT_BEEN),
                               MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    return TRUE;
}

void CPanel::UpdateCurrentPage() {
    if (HasCurrentPage() && m_pPages[m_nCurPage]) m_pPages[m_nCurPage]->UpdateSetButton();
}

void CPanel::OnChangeStateToUpdate(int bReady) {
    if (HasCurrentPage() && m_pPages[m_nCurPage] && bReady && CanRefreshPage())
        m_pPages[m_nCurPage]->RefreshPage();
}

void CPanel::EnablePage(int bEnable) {
    if (HasCurrentPage() && m_pPages[m_nCurPage]) m_pPages[m_nCurPage]->EnableControls(bEnable);
}

void CPanel::OnBusyStateChanged() {
    if (HasCurrentPage() && m_pPages[m_nCurPage]) m_pPages[m_nCurPage]->OnBusyStateChanged();
}

// The tab control has already moved its selection when this runs, so a refusal has to set it back
// to m_nCurPage. The busy test comes first, so no question appears while the printer is busy.
void CPanel::OnTabSelChange() {
    int sel = m_tabCtrl.GetCurSel();
    if (sel == m_nCurPage) return;
    if (theApp.m_bPrinterBusy || !CanLeavePage()) {
        m_tabCtrl.SetCurSel(m_nCurPage);
        return;
    }
    if (sel < 0 || sel >= m_nPageCount) return;
    for (int i = 0; i < m_nPageCount; ++i) {
        if (!m_pPages[i]) continue;
        if (i == sel) {
            m_pPages[i]->ShowWindow(SW_SHOW);
            m_pPages[i]->Invalidate();
            m_tabCtrl.Invalidate();
            m_pPages[i]->SetFocus();
        } else {
            m_pPages[i]->ShowWindow(SW_HIDE);
        }
    }
    m_nCurPage = sel;
}

// A page whose state cannot be refreshed keeps its former tab mark, and the others are still
// handled. The false result tells the caller to try again. UpdateTabAttention only shows what the
// pages already know.
bool CPanel::RefreshTabAttention() {
    bool ok = true;
    for (int i = 0; i < m_nPageCount; ++i) {
        if (!m_pPages[i]) continue;
        if (!m_pPages[i]->RefreshState()) {
            ok = false;
            continue;
        }
        m_tabCtrl.SetTabAttention(i, m_pPages[i]->NeedsAttention());
    }
    return ok;
}

void CPanel::UpdateTabAttention() {
    for (int i = 0; i < m_nPageCount; ++i)
        if (m_pPages[i]) m_tabCtrl.SetTabAttention(i, m_pPages[i]->NeedsAttention());
}

void CPanel::CreateTabPages(bool bMainte) {
    auto group = CPanelPageTable::GroupOf(theApp.m_strCurDevice, theApp.m_dwCapability);
    auto entries = CPanelPageTable::Pages(group, theApp.m_dwCapability, bMainte);
    CPage* pInfo = nullptr;
    int n = 0;
    RegisterTestPrintPages();
    for (const PanelPageSpec& entry : entries) {
        if (n >= m_nPageCount || n >= kMaxPages) break;
        auto page = CPageFactory::Make(entry.kind, CPanelPageTable::FamilyOf(group), bMainte);
        page->Create(entry.nTemplate, &m_tabCtrl);
        page->ShowWindow(SW_HIDE);
        // The raw pointer stays valid after the move below, since moving a unique_ptr does not
        // move the page. m_pPages and m_vPageKinds grow together, which lets PageOfKind use one
        // index for both.
        m_pPages[n] = page.get();
        if (entry.kind == PageKind::PrinterInfo) pInfo = page.get();
        m_vPageKinds.push_back(static_cast<int>(entry.kind));
        m_vOwnedPages.push_back(std::move(page));
        ++n;
    }
    for (int i = 0; i < n; ++i)
        AddTab(i, entries[static_cast<size_t>(i)].nCaption, entries[static_cast<size_t>(i)].nIcon);
    // The printer information page sets the size for the other pages too.
    if (pInfo) {
        CRect rc;
        pInfo->GetClientRect(&rc);
        LayoutPages(rc);
    }
}

CPage* CPanel::PageOfKind(int nKind) const {
    for (size_t i = 0; i < m_vPageKinds.size(); ++i)
        if (m_vPageKinds[i] == nKind) return m_pPages[i];
    return nullptr;
}

// Ends with either the new tab or the old page in view. The first OnTabSelChange settles a
// selection that already differs from m_nCurPage, and the second carries out the one set here. If
// that is refused, the selection is back on the old tab and m_nCurPage differs from nTab.
void CPanel::ActivateTab(int nTab) {
    if (nTab >= m_nPageCount || !m_pPages[nTab]) return;
    m_pPages[nTab]->ShowWindow(SW_HIDE);
    m_pPages[nTab]->ShowWindow(SW_SHOW);
    OnTabSelChange();
    // Giving tab 2 the focus selects it and notifies as a user's choice would.
    m_tabCtrl.SetCurSel(nTab);
    OnTabSelChange();
    if (m_nCurPage == nTab)
        m_pPages[nTab]->SetFocus();
    else
        m_pPages[nTab]->ShowWindow(SW_HIDE);  // the shown page may not be left: keep it alone in view
}

int CPanel::SwitchViewAsking(int nMode, bool bUnsaved) {
    bool ok = true;
    if (nMode != theApp.m_nViewMode && bUnsaved && !theApp.m_bDemo)
        ok = PanelMessageBox(res::Resources::LoadString(IDS_THE_SETTINGS_HAVE_NOT_BEEN),
                             MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    // The busy flag is read after the question, so a printer that became busy while the box was
    // open still stops the switch.
    if (!theApp.m_bPrinterBusy && ok && theApp.m_pView) return theApp.m_pView->SwitchPanel(nMode);
    return 0;
}

// The position in the list is the mode number: the entry goes to index 2 and the selection is
// taken from m_nViewMode. The selection is set even when the entry was there before.
void CPanel::AddMainteModeEntry(CPage* pInfoPage) {
    if (!pInfoPage) return;
    auto* combo = dynamic_cast<CComboBox*>(pInfoPage->GetDlgItem(IDC_VIEW_MODE_LIST));
    if (!combo) return;
    // Entered once; a second entry of the service password adds nothing.
    if (combo->GetCount() < 3) combo->InsertString(2, res::Resources::LoadString(IDS_MAINTENANCE_MODE));
    combo->SetCurSel(theApp.m_nViewMode);
}
