// The bitmap guidance: page text and picture share the page id.
#include "dialogs/DlgGidBmp.h"

#include <algorithm>

#include "platform/res/Resources.h"

// Walks a run of pages whose id names both the bitmap and the string, so each id needs both
// resources. A last page below the first is raised to it: 5 and 3 give page 5 alone.
CDlgGidBmp::CDlgGidBmp(int nFirstPage, int nLastPage) : CDlgGuidance(IDD_GUIDE_BITMAP) {
    m_nFirstPage = m_nCurPage = nFirstPage;
    m_nLastPage = std::max(nFirstPage, nLastPage);
    m_nPageSpan = m_nLastPage - m_nFirstPage;
}

BOOL CDlgGidBmp::OnInitDialog() {
    CDialog::OnInitDialog();
    AttachBase();
    m_picture.Attach(this, kPicture, IDB_GUIDE_NONE);
    UpdateButtons();
    ShowPage();
    NotifyShown();
    return TRUE;
}

void CDlgGidBmp::ShowPage() {
    m_picture.SetBitmap(m_nCurPage);
    m_editText.SetText(res::Resources::LoadString(m_nCurPage));
}

void CDlgGidBmp::UpdateButtons() { CDlgGuidance::UpdateButtons(); }
