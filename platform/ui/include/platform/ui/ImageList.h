#pragma once
// CImageList: small pictures of one size, drawn by index (tab icons).
#include <vector>

#include "platform/ui/Bitmap.h"

class CDC;

class CImageList {
public:
    BOOL Create(int cx, int cy);
    // Adds a picture; pixels of the mask colour become transparent. Returns its index or -1.
    int Add(const CBitmap& bitmap, COLORREF maskColour);
    int Add(const CBitmap& bitmap);  // keeps the picture's own alpha
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return {m_cx, m_cy}; }
    BOOL Draw(CDC* pDC, int nImage, CPoint pt) const;
    const CBitmap* GetImage(int nImage) const;
    void DeleteImageList() { m_images.clear(); }

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<CBitmap> m_images;
};
