// The demonstration start's second question: the ink type or colour set of the chosen model.
#include "dialogs/DlgDemoColor.h"

#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

// Offers a run of string ids chosen by m_nMode and answers the selected text with its id. The id
// is worked out as first id plus list position, so a mode's strings need consecutive ids in list
// order.
struct ModeList {
    int nLabel;
    int nFirst;
    int nCount;
};
const ModeList kModes[3] = {
    {IDS_INK_TYPE, IDS_QB_AND_VB, 2}, {IDS_COLOR, IDS_8COLOR, 2}, {IDS_COLOR, IDS_7COLOR, 4}};

}  // namespace

CDlgDemoColor::CDlgDemoColor(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CDlgDemoColor::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lblList.Attach(this, IDC_LABEL);
    m_cmbList.Attach(this, IDC_LIST);
    // Any other mode, such as the default 3, adds no entries.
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
        // The third entry of mode 2 gives IDS_7COLOR + 2.
        m_nResultId = m_nFirstId + sel;
    }
    CDialog::OnOK();
}
