// Stock brushes, system colours and metrics, and the image list.
#include <QPainter>

#include "DCImpl.h"
#include "WndImpl.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WinTypes.h"

// The brushes are function-local statics, built on the first call and kept until the program ends,
// so callers may hold the pointer but must not delete it. Any other index gives null, which
// callers have to check.
const CBrush* CBrush::GetStockBrush(int index) {
    static const CBrush white(RGB(255, 255, 255));
    static const CBrush black(RGB(0, 0, 0));
    if (index == WHITE_BRUSH) return &white;
    if (index == BLACK_BRUSH) return &black;
    return nullptr;
}

// The palette is fixed rather than read from the desktop theme, and an index not listed here comes
// out black.
COLORREF GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
            return RGB(0, 0, 0);
        case COLOR_HIGHLIGHT:
            return RGB(0, 120, 215);
        case COLOR_HIGHLIGHTTEXT:
            return RGB(255, 255, 255);
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        default:
            return RGB(0, 0, 0);
    }
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXBORDER:
            return 1;  // SM_CYBORDER has the same value
        case SM_CXEDGE:
            return 2;
        case SM_CXDLGFRAME:
            return 3;
        default:
            return 0;
    }
}

// A refused size leaves the old size and images as they were. Success empties the list, so indexes
// handed out earlier no longer hold.
BOOL CImageList::Create(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    return TRUE;
}

int CImageList::Add(const CBitmap& bitmap) {
    if (m_cx <= 0 || bitmap.IsNull()) return -1;
    // Each stored image has exactly the list's cell size, which the tab layout relies on when it
    // reserves room for one.
    m_images.push_back(bitmap.Width() == m_cx && bitmap.Height() == m_cy ? bitmap
                                                                         : bitmap.Scaled(m_cx, m_cy));
    return static_cast<int>(m_images.size()) - 1;
}

int CImageList::Add(const CBitmap& bitmap, COLORREF mask) {
    if (m_cx <= 0 || bitmap.IsNull()) return -1;
    // The caller's bitmap stays untouched. Masking has to come before the other Add scales the
    // copy, because the comparison needs the exact mask colour.
    CBitmap copy = bitmap;
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x)
            if (copy.GetAlpha(x, y) == 255 && copy.GetPixel(x, y) == mask) copy.SetPixel(x, y, 0, 0);
    return Add(copy);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, CPoint pt) const {
    const CBitmap* b = GetImage(nImage);
    if (!pDC || !b) return FALSE;
    pDC->DrawBitmap(*b, pt.x, pt.y);
    return TRUE;
}

const CBitmap* CImageList::GetImage(int nImage) const {
    if (nImage < 0 || nImage >= static_cast<int>(m_images.size())) return nullptr;
    // The pointer refers into the vector, so a later Add or Create can invalidate it; use it at
    // once and do not keep it.
    return &m_images[static_cast<std::size_t>(nImage)];
}
