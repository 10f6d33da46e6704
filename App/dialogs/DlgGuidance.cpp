// The guidance base: page range, button rules and the wizards' error box.
#include "dialogs/DlgGuidance.h"

#include <cstdint>

#include "controls/ShowMessageBox.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"

CDlgGuidance::CDlgGuidance(UINT nIDTemplate) : CDialog(nIDTemplate) {
    // Forwarders, so that a wizard's override is what runs.
    MapCommand(kBack, BN_CLICKED, [this] { OnBnClickedBtnBack(); });
    MapCommand(kNext, BN_CLICKED, [this] { OnBnClickedBtnNxt(); });
}

// The caption loaded here becomes the title of ShowGuidanceError, so a box shown before this call
// has an empty one.
void CDlgGuidance::AttachBase() {
    m_editText.Attach(this, kText);
    m_btnBack.Attach(this, kBack);
    m_btnNext.Attach(this, kNext);
    m_btnClose.Attach(this, IDCANCEL);
    m_strCaption = res::Resources::LoadString(IDS_GUIDANCE);
}

void CDlgGuidance::NotifyShown() {
    if (!s_onShown) return;
    // The handle is taken by value, so the posted call can see that the window is gone before it
    // touches this.
    const HWND hWnd = GetSafeHwnd();
    UiPost([this, hWnd] {
        // A copy, so the hook may replace itself.
        auto hook = s_onShown;
        if (CWnd::IsWindow(hWnd) && hook) hook(*this);
    });
}

void CDlgGuidance::UpdateButtons() {
    if (m_nPageSpan == 0) {
        m_btnBack.ShowWindow(SW_HIDE);
        m_btnNext.ShowWindow(SW_HIDE);
        return;
    }
    m_btnBack.ShowWindow(SW_SHOW);
    m_btnNext.ShowWindow(SW_SHOW);
    const bool back = m_nFirstPage < m_nCurPage;
    const bool next = m_nCurPage < m_nLastPage;
    m_btnBack.EnableWindow(back);
    m_btnNext.EnableWindow(next);
    // The button just disabled may hold the focus, so it moves to the one still usable. With pages
    // 0 to 2, page 0 focuses Next, page 2 focuses Back and page 1 leaves the focus alone.
    if (!back && next) m_btnNext.SetFocus();
    if (!next && back) m_btnBack.SetFocus();
}

void CDlgGuidance::OnBnClickedBtnBack() {
    if (m_nFirstPage >= m_nCurPage) return;
    --m_nCurPage;
    UpdateButtons();
    ShowPage();
}

void CDlgGuidance::OnBnClickedBtnNxt() {
    if (m_nCurPage >= m_nLastPage) return;
    ++m_nCurPage;
    UpdateButtons();
    ShowPage();
}

void CDlgGuidance::ShowGuidanceError(int nCode) {
    if (g_bMessageBoxShowing) return;
    g_bMessageBoxShowing = 1;
    // Only the low 16 bits of the code are shown, so -1 reads as 65535.
    const std::string text =
        res::Resources::LoadString(IDS_GUIDANCE_FAILED) + std::to_string(static_cast<uint16_t>(nCode));
    UiMessageBox(GetSafeHwnd(), text, m_strCaption, MB_TOPMOST | MB_ICONERROR);
    g_bMessageBoxShowing = 0;
}

const CBrush* CDlgGuidance::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const CBrush* brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Windows asks for the colours of a read-only edit as CTLCOLOR_STATIC, hence the id test under
    // that code. The text background is set too, or the letters would stand on another colour than
    // the white brush.
    if ((nCtlColor == CTLCOLOR_STATIC && pWnd && pWnd->GetDlgCtrlID() == kText) ||
        nCtlColor == CTLCOLOR_DLG) {
        if (nCtlColor == CTLCOLOR_STATIC) pDC->SetBkColor(RGB(255, 255, 255));
        return CBrush::GetStockBrush(WHITE_BRUSH);
    }
    return brush;
}
