#include "dialogs/DlgGidBmp.h"

#include <algorithm>
#include <string>

#include "platform/res/Resources.h"

CDlgGidBmp::CDlgGidBmp(int nFirstPage, int nLastPage)
    : CDialog(15003), m_nFirst(nFirstPage), m_nLast(std::max(nFirstPage, nLastPage)), m_nPage(nFirstPage) {
    MapCommand(kBack, BN_CLICKED, [this] { ShowPage(m_nPage - 1); });
    MapCommand(kNext, BN_CLICKED, [this] { ShowPage(m_nPage + 1); });
}

BOOL CDlgGidBmp::OnInitDialog() {
    CDialog::OnInitDialog();
    m_picture.Attach(this, kPicture, m_nFirst);
    m_btnBack.SubclassDlgItem(kBack, this);
    m_btnNext.SubclassDlgItem(kNext, this);
    ShowPage(m_nFirst);
    return TRUE;
}

void CDlgGidBmp::ShowPage(int nPage) {
    m_nPage = std::clamp(nPage, m_nFirst, m_nLast);
    SetDlgItemText(kText, res::Resources::LoadString(m_nPage));
    m_picture.SetBitmap(m_nPage);
    SetDlgItemText(kPageNo,
                   std::to_string(m_nPage - m_nFirst + 1) + " / " + std::to_string(m_nLast - m_nFirst + 1));
    m_btnBack.EnableWindow(m_nPage > m_nFirst);
    m_btnNext.EnableWindow(m_nPage < m_nLast);
}
