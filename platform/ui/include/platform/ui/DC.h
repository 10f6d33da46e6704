#pragma once
// CDC: a drawing context over a window being painted or over a CBitmap (off-screen drawing that is
// then copied in one operation). Coordinates are pixels of the target; fills and frames use exclusive
// right and bottom edges; LineTo leaves out its end point.
#include <memory>
#include <string>

#include "platform/ui/WinTypes.h"

class CBitmap;
class CBrush;
class CFont;
struct DCImpl;

class CDC {
public:
    // Drawing into a bitmap; the bitmap must outlive the context and is complete when it ends.
    explicit CDC(CBitmap& target);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Colours and modes.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);  // TRANSPARENT or OPAQUE
    int GetBkMode() const;
    void SelectFont(const CFont& font);
    const CFont& GetCurrentFont() const;
    void SelectPen(COLORREF colour, int width = 1, int style = PS_SOLID);
    void SelectNullPen();
    void SelectBrush(COLORREF colour);
    void SelectNullBrush();

    // Shapes.
    void FillSolidRect(const CRect& rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillRect(const CRect& rect, const CBrush& brush);
    void FrameRect(const CRect& rect, COLORREF colour);                      // 1 pixel inside the rectangle
    void Rectangle(const CRect& rect);                                       // current pen and brush
    void RoundRect(const CRect& rect, int ellipseWidth, int ellipseHeight);  // pen and brush
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void DrawFocusRect(const CRect& rect);
    // A solid colour laid over the rectangle with a constant alpha (0..255).
    void BlendSolidRect(const CRect& rect, COLORREF colour, BYTE alpha);

    // Clipping (intersected with what is set; ResetClip removes it).
    void IntersectClipRect(const CRect& rect);
    void IntersectClipRoundRect(const CRect& rect, int ellipseWidth, int ellipseHeight);
    void ResetClip();

    // Text. DrawText returns the text height; with DT_CALCRECT it only measures and sets the rectangle
    // to the text's size (the width grows only for single lines, as on the target system).
    int DrawText(const std::string& text, CRect* rect, UINT format);
    void TextOut(int x, int y, const std::string& text);
    CSize GetTextExtent(const std::string& text) const;

    // Pictures.
    void DrawBitmap(const CBitmap& bitmap, int x, int y);          // alpha-blended
    void StretchBitmap(const CBitmap& bitmap, const CRect& dest);  // alpha-blended, smooth scaling
    void CopyBitmap(const CBitmap& bitmap, int x, int y);          // replaces the pixels (SRCCOPY)
    // A copy that leaves out the source pixels of the key colour, scaled from src to dest.
    BOOL TransparentBlt(const CRect& dest, const CBitmap& bitmap, const CRect& src,
                        COLORREF key = CLR_DEFAULT_TRANSPARENT);
    // A copy with a constant source alpha (0..255) over what is there.
    BOOL AlphaBlend(const CRect& dest, const CBitmap& bitmap, const CRect& src, BYTE constantAlpha);
    // A 1-bit bitmap (rows of strideBytes, most significant bit leftmost) stretched onto dest: set bits
    // in the background colour, clear bits in the text colour, combined by SRCCOPY or SRCINVERT.
    void StretchMonoBits(const BYTE* bits, int width, int height, int strideBytes, const CRect& dest,
                         DWORD rop);

    // Themed parts drawn with the application's style: BP_PUSHBUTTON (PBS_*), BP_RADIOBUTTON (RBS_*),
    // BP_CHECKBOX, TABP_* (TIS_*), TABP_PANE and TABP_BODY.
    void DrawThemeBackground(int part, int state, const CRect& rect);
    static bool IsThemeActive() { return true; }

    CRect GetClipBox() const;

private:
    friend class WndFramework;
    explicit CDC(std::unique_ptr<DCImpl> impl);
    std::unique_ptr<DCImpl> m_p;
};
