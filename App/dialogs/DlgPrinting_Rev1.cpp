// The XQ printing window: two frames of printing, or seven frames that advise maintenance; the XQ3
// models point at their job-start maintenance window in the sixth frame.
#include "dialogs/DlgPrinting_Rev1.h"

#include "core/OrvnApp.h"
#include "platform/ui/Brush.h"
#include "res/named_ids.h"

void CDlgPrinting_Rev1::FrameLists(int (&aPlain)[2], int (&aAdvice)[7]) {
    aPlain[0] = IDB_PRINTING;
    aPlain[1] = IDB_PRINTING_XQ_2;
    const bool jobMenu = theApp.Kind().IsXQ3();
    const int advice[7] = {
        IDB_PRINTING_ADVICE_1, IDB_PRINTING_ADVICE_2,
        IDB_PRINTING_ADVICE_3, IDB_PRINTING_ADVICE_4,
        IDB_PRINTING_ADVICE_5, jobMenu ? IDB_PRINTING_ADVICE_JOB_MENU : IDB_PRINTING_ADVICE_6,
        IDB_PRINTING_ADVICE_7};
    for (int i = 0; i < 7; ++i) aAdvice[i] = advice[i];
}

BOOL CDlgPrinting_Rev1::Create(CWnd* pParent) {
    int plain[2];
    int advice[7];
    FrameLists(plain, advice);
    m_pParentWnd = pParent;
    if (!CDialog::Create(IDD, pParent)) return FALSE;
    m_picture.Attach(this, IDC_PRINTING_PICTURE_REV1, plain, advice, 2, 7, 3000);
    m_picture.SetState(0);
    return TRUE;
}

const CBrush* CDlgPrinting_Rev1::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
    return nCtlColor == CTLCOLOR_DLG ? CBrush::GetStockBrush(BLACK_BRUSH) : nullptr;
}
