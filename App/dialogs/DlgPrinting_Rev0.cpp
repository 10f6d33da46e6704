// The GLN printing window: the printing picture alternates with an empty frame every second.
#include "dialogs/DlgPrinting_Rev0.h"

#include "platform/ui/Brush.h"
#include "res/named_ids.h"

BOOL CDlgPrinting_Rev0::Create(CWnd* pParent) {
    m_pParentWnd = pParent;
    if (!CDialog::Create(IDD, pParent)) return FALSE;
    m_picture.Attach(this, IDC_PRINTING_PICTURE_REV0, IDB_PRINTING_GLN, 0, 1000);
    m_picture.SetState(2);
    return TRUE;
}

const CBrush* CDlgPrinting_Rev0::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
    return nCtlColor == CTLCOLOR_DLG ? CBrush::GetStockBrush(BLACK_BRUSH) : nullptr;
}
