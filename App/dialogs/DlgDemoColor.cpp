// The demonstration start's second question: the ink type or colour set of the chosen model.
#include "dialogs/DlgDemoColor.h"

#include "platform/res/Resources.h"

namespace {

struct ModeList {
    int nLabel;
    int nFirst;
    int nCount;
};
const ModeList kModes[3] = {{11185, 11181, 2}, {11186, 11183, 2}, {11186, 11177, 4}};

}  // namespace

CDlgDemoColor::CDlgDemoColor(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CDlgDemoColor::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lblList.Attach(this, IDC_LABEL);
    m_cmbList.Attach(this, IDC_LIST);
    if (m_nMode >= 0 && m_nMode <= 2) {
        const ModeList& m = kModes[m_nMode];
        m_lblList.SetText(res::Resources::LoadString(m.nLabel));
        m_nFirstId = m.nFirst;
        m_cmbList.SetItems(static_cast<UINT>(m.nFirst), m.nCount, 0);
    }
    m_cmbList.SetCurSel(0);
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    return TRUE;
}

void CDlgDemoColor::OnOK() {
    int sel = m_cmbList.GetCurSel();
    if (sel >= 0) {
        m_strResult = m_cmbList.GetLBText(sel);
        m_nResultId = m_nFirstId + sel;
    }
    CDialog::OnOK();
}
