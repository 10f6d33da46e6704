/*
 * Copies the picture list, so the caller's array may go afterwards.
 */
#include "view/DlgPrintingZK.h"

BOOL CDlgPrintingZK::SetImages(const int* pIds, int nCount) {
    if (!pIds || nCount <= 0) return FALSE;
    m_vImages.assign(pIds, pIds + nCount);
    return TRUE;
}
