// The page base: its window from the template and its notice to the panel that holds it.
#include "pages/Page.h"

#include "pages/PageHost.h"
#include "platform/res/Resources.h"
#include "res/view_ids.h"

BOOL CPage::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nRequestedTemplate = nIDTemplate;
    if (res::Resources::FindDialog(static_cast<int>(nIDTemplate)))
        return CDialog::Create(nIDTemplate, pParentWnd);
    return CDialog::Create(IDD_VIEW_EMPTY_PAGE, pParentWnd);
}

void CPage::NotifyPanel() {
    if (m_pOwnerPanel) m_pOwnerPanel->UpdateTabAttention();
}
