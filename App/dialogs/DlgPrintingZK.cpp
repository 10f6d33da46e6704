// The ZW printing window: the panel's picture list as the first frame list, nothing as the second.
#include "dialogs/DlgPrintingZK.h"

#include <algorithm>

#include "platform/ui/Brush.h"
#include "res/named_ids.h"

BOOL CDlgPrintingZK::SetAnimation(const int* pIds, int nCount) {
    if (!pIds || nCount <= 0) return FALSE;
    nCount = std::min(nCount, CBmpToggleStatic::kMaxFrames);
    if (!m_picture.Attach(this, IDC_PRINTING_PICTURE_ZK, pIds, nullptr, nCount, 0, 3000)) return FALSE;
    m_vFrames.assign(pIds, pIds + nCount);
    return m_picture.SetState(0);
}

const CBrush* CDlgPrintingZK::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
    return nCtlColor == CTLCOLOR_DLG ? CBrush::GetStockBrush(BLACK_BRUSH) : nullptr;
}
