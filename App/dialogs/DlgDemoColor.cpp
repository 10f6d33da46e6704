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
    m_lblList.SubclassDlgItem(IDC_LABEL, this);
    m_cmbList.SubclassDlgItem(IDC_LIST, this);
    if (m_nMode >= 0 && m_nMode <= 2) {
        const ModeList& m = kModes[m_nMode];
        m_lblList.SetWindowText(res::Resources::LoadString(m.nLabel));
        m_nFirstId = m.nFirst;
        for (int i = 0; i < m.nCount; ++i) m_cmbList.AddString(res::Resources::LoadString(m.nFirst + i));
    }
    m_cmbList.SetCurSel(0);
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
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
