// CDC over QPainter. Drawing is aliased and pixel-exact, the way the program computes its coordinates.
#include "platform/ui/DC.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DCImpl.h"
#include "WndImpl.h"
#include "platform/ui/Brush.h"

QColor QC(COLORREF c, int alpha) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha); }
// Alpha is dropped, because a COLORREF carries only the three colours.
COLORREF FromQ(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
QRect QR(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
// CRect's right and bottom lie just outside the area, while QRect::right() is the last column
// inside. So the width is added: left 10 and width 20 give right 30, where QRect::right() would
// give 29. QR is the inverse.
CRect FromQR(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// Painting calls get their painter here. One supplied from outside is used as it is; otherwise the
// first call opens one on the device, so a CDC used only for measuring opens none. A clip set
// before that moment is applied on opening.
QPainter& DCImpl::P() {
    if (external) return *external;
    if (!own) {
        own = std::make_unique<QPainter>(device);
        own->setRenderHint(QPainter::Antialiasing, false);
        own->setRenderHint(QPainter::TextAntialiasing, true);
        if (clipped) own->setClipPath(clip);
    }
    return *own;
}

// Ends only the painter opened by P(); an external one stays with its owner. The clip remains
// stored, so a later P() opens a new painter with the same clip.
void DCImpl::End() {
    if (own) {
        own->end();
        own.reset();
    }
}

// Takes the address of the image inside target. The bitmap must outlive this object and must not
// be created, loaded or assigned again meanwhile, since that would replace the image behind the
// pointers.
CDC::CDC(CBitmap& target) : m_p(std::make_unique<DCImpl>()) {
    QImage& img = BitmapAccess::Image(target);
    m_p->target = &img;
    m_p->device = &img;
    m_p->bounds = img.rect();
    m_p->font = CFont::DialogFont();
}

CDC::CDC(std::unique_ptr<DCImpl> impl) : m_p(std::move(impl)) {}

CDC::~CDC() { m_p->End(); }

COLORREF CDC::SetTextColor(COLORREF c) {
    // The swap leaves the former colour in c, which is returned so that the caller can restore it.
    // SetBkColor and SetBkMode work the same way.
    std::swap(m_p->text, c);
    m_p->textSet = true;
    return c;
}
COLORREF CDC::GetTextColor() const { return m_p->text; }
COLORREF CDC::SetBkColor(COLORREF c) {
    std::swap(m_p->back, c);
    return c;
}
COLORREF CDC::GetBkColor() const { return m_p->back; }
int CDC::SetBkMode(int mode) {
    std::swap(m_p->bkMode, mode);
    return mode;
}
int CDC::GetBkMode() const { return m_p->bkMode; }
void CDC::SelectFont(const CFont& font) { m_p->font = font.IsNull() ? CFont::DialogFont() : font; }
const CFont& CDC::GetCurrentFont() const { return m_p->font; }
void CDC::SelectPen(COLORREF colour, int width, int style) {
    m_p->penColour = colour;
    // A width of 0 is taken as 1 pixel, so the drawing functions can count on at least 1.
    m_p->penWidth = std::max(1, width);
    m_p->penStyle = style;
    m_p->penNull = style == PS_NULL;
}
// Only the flag changes; colour and width stay stored, and the next SelectPen with a visible style
// clears it.
void CDC::SelectNullPen() { m_p->penNull = true; }
void CDC::SelectBrush(COLORREF colour) {
    m_p->brushColour = colour;
    m_p->brushNull = false;
}
void CDC::SelectNullBrush() { m_p->brushNull = true; }

void CDC::FillSolidRect(const CRect& r, COLORREF c) {
    if (r.IsRectEmpty()) return;
    m_p->P().fillRect(QR(r), QC(c));
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    FillSolidRect(CRect(x, y, x + cx, y + cy), c);
}
void CDC::FillRect(const CRect& r, const CBrush& b) {
    if (!b.IsNull()) FillSolidRect(r, b.GetColor());
}
void CDC::FrameRect(const CRect& r, COLORREF c) {
    if (r.IsRectEmpty()) return;
    QPainter& p = m_p->P();
    const QColor q = QC(c);
    p.fillRect(QRect(r.left, r.top, r.Width(), 1), q);
    // Right and bottom lie outside the rectangle, so the last row and column are one less. The
    // strips overlap at the corners, which does no harm with an opaque colour.
    p.fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), q);
    p.fillRect(QRect(r.left, r.top, 1, r.Height()), q);
    p.fillRect(QRect(r.right - 1, r.top, 1, r.Height()), q);
}

void CDC::Rectangle(const CRect& r) {
    if (r.IsRectEmpty()) return;
    // The fill comes first and covers the whole area, so the border has to be painted after it or
    // it would be lost.
    if (!m_p->brushNull) FillSolidRect(r, m_p->brushColour);
    if (m_p->penNull) return;
    QPainter& p = m_p->P();
    // The border grows inwards only and is held to the size of the rectangle: a pen of 3 in a
    // rectangle 10 wide and 2 high is drawn 2 thick and does not spill out.
    const int w = std::min({m_p->penWidth, r.Width(), r.Height()});
    const QColor q = QC(m_p->penColour);
    p.fillRect(QRect(r.left, r.top, r.Width(), w), q);
    p.fillRect(QRect(r.left, r.bottom - w, r.Width(), w), q);
    p.fillRect(QRect(r.left, r.top, w, r.Height()), q);
    p.fillRect(QRect(r.right - w, r.top, w, r.Height()), q);
}

void CDC::RoundRect(const CRect& r, int ew, int eh) {
    if (r.IsRectEmpty()) return;
    QPainter& p = m_p->P();
    p.save();
    const double pw = m_p->penNull ? 0.0 : m_p->penWidth;
    // A stroke lies half on each side of its path, so the path is moved in by half the pen. For a
    // pen of 2 and an area from 0 to 20, the path runs from 1 to 19 and the stroke covers 0 to 20.
    QRectF box(r.left + pw / 2.0, r.top + pw / 2.0, r.Width() - pw, r.Height() - pw);
    QPainterPath path;
    // ew and eh are the full width and height of the corner ellipse, while Qt wants the radii.
    path.addRoundedRect(box, ew / 2.0, eh / 2.0);
    if (!m_p->brushNull) p.fillPath(path, QC(m_p->brushColour));
    if (!m_p->penNull) {
        QPen pen(QC(m_p->penColour));
        pen.setWidthF(pw);
        pen.setJoinStyle(Qt::MiterJoin);
        p.strokePath(path, pen);
    }
    p.restore();
}

void CDC::MoveTo(int x, int y) { m_p->cur = QPoint(x, y); }

void CDC::LineTo(int x, int y) {
    const QPoint a = m_p->cur;
    const QPoint b(x, y);
    // The position moves on even when nothing is drawn, so a chain of LineTo calls stays connected
    // with a null pen as well.
    m_p->cur = b;
    if (m_p->penNull || a == b) return;
    QPainter& p = m_p->P();
    const QColor c = QC(m_p->penColour);
    if (m_p->penWidth <= 1) {
        // Bresenham without the end point, as the line functions of the target system draw
        int x0 = a.x(), y0 = a.y();
        const int dx = std::abs(b.x() - x0), sx = x0 < b.x() ? 1 : -1;
        const int dy = -std::abs(b.y() - y0), sy = y0 < b.y() ? 1 : -1;
        // err holds the combined deviation in x and y. From (0,0) to (3,1) dx is 3, dy is -1 and
        // err starts at 2, which paints (0,0), (1,0) and (2,1). The end point is left to the next
        // segment.
        int err = dx + dy;
        p.save();
        p.setPen(Qt::NoPen);
        while (!(x0 == b.x() && y0 == b.y())) {
            p.fillRect(QRect(x0, y0, 1, 1), c);
            // Taken once before either step, so that both tests judge the same error; a diagonal
            // step passes both.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        p.restore();
        return;
    }
    QPen pen(c);
    pen.setWidth(m_p->penWidth);
    // A flat cap ends the wide line at its end points; the other cap styles would add half the
    // width beyond them.
    pen.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void CDC::DrawFocusRect(const CRect& r) {
    if (r.IsRectEmpty()) return;
    QPainter& p = m_p->P();
    p.save();
    // a dotted frame inverting what is below, like the system's focus rectangle
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Every second pixel is inverted, so drawing the same rectangle again restores what was below
    // it.
    for (int x = r.left; x < r.right; x += 2) {
        p.fillRect(QRect(x, r.top, 1, 1), Qt::white);
        p.fillRect(QRect(x, r.bottom - 1, 1, 1), Qt::white);
    }
    // Starts 2 below the top and stops before the bottom row, because a corner pixel inverted by
    // both loops would return to its old colour.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        p.fillRect(QRect(r.left, y, 1, 1), Qt::white);
        p.fillRect(QRect(r.right - 1, y, 1, 1), Qt::white);
    }
    p.restore();
}

// Alpha 0 leaves the target as it is and 255 covers it fully.
void CDC::BlendSolidRect(const CRect& r, COLORREF c, BYTE alpha) {
    if (r.IsRectEmpty()) return;
    m_p->P().fillRect(QR(r), QC(c, alpha));
}

void CDC::IntersectClipRect(const CRect& r) {
    QPainterPath path;
    path.addRect(QR(r));
    // Clips can only shrink until ResetClip: each call keeps the part shared with the path so far.
    m_p->clip = m_p->clipped ? m_p->clip.intersected(path) : path;
    m_p->clipped = true;
    // A painter already at work needs the new clip now; otherwise P() applies the stored path when
    // it opens its own.
    if (m_p->Painted()) m_p->P().setClipPath(m_p->clip);
}

void CDC::IntersectClipRoundRect(const CRect& r, int ew, int eh) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QR(r)), ew / 2.0, eh / 2.0);
    m_p->clip = m_p->clipped ? m_p->clip.intersected(path) : path;
    m_p->clipped = true;
    if (m_p->Painted()) m_p->P().setClipPath(m_p->clip);
}

void CDC::ResetClip() {
    m_p->clipped = false;
    m_p->clip = QPainterPath();
    if (m_p->Painted()) m_p->P().setClipping(false);
}

// The enclosing rectangle of the clip, limited to the drawing area. For a rounded clip it includes
// corners where nothing can be painted.
CRect CDC::GetClipBox() const {
    if (m_p->clipped) return FromQR(m_p->clip.boundingRect().toAlignedRect().intersected(m_p->bounds));
    return FromQR(m_p->bounds);
}

namespace {

// Where flags conflict, centre wins over right and vertical centre over bottom; left and top are
// the defaults. A single-line request switches word wrapping off.
int QtFlags(UINT f) {
    int q = 0;
    if (f & DT_CENTER)
        q |= Qt::AlignHCenter;
    else if (f & DT_RIGHT)
        q |= Qt::AlignRight;
    else
        q |= Qt::AlignLeft;
    // DT_VCENTER centres also wrapped text, which is what the owner-drawn statics mean by it
    if (f & DT_VCENTER)
        q |= Qt::AlignVCenter;
    else if (f & DT_BOTTOM)
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    if ((f & DT_WORDBREAK) && !(f & DT_SINGLELINE)) q |= Qt::TextWordWrap;
    return q;
}

QString TextFor(const std::string& s, UINT f) {
    QString t = Q(f & DT_NOPREFIX ? s : StripPrefix(s));
    if (f & DT_SINGLELINE) {
        // The pair has to be replaced before the lone line feed, or a carriage return would remain
        // in the text. "a\r\nb" becomes "a b" here, and keeps one line break in the other branch.
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QChar('\n'), QChar(' '));
    } else {
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return t;
}

}  // namespace

int CDC::DrawText(const std::string& text, CRect* rect, UINT format) {
    if (rect == nullptr) return 0;
    const QFont font = FontAccess::Font(m_p->font);
    const QFontMetrics fm(font);
    const QString t = TextFor(text, format);
    const int flags = QtFlags(format);
    // Measures only: no painter is opened, left and top stay, and right and bottom are set to fit
    // the text. Empty text gives a rectangle of size 0.
    if (format & DT_CALCRECT) {
        QRect r;
        if (t.isEmpty()) {
            r = QRect(rect->left, rect->top, 0, 0);
        } else if (flags & Qt::TextWordWrap) {
            // The given width, at least 1, decides where lines break, and the height is large
            // enough not to matter. Alignment is replaced by left and top because only the size is
            // used.
            r = fm.boundingRect(
                QRect(rect->left, rect->top, std::max(1, rect->Width()), 100000),
                (flags & ~Qt::AlignVertical_Mask & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::AlignTop,
                t);
        } else {
            r = fm.boundingRect(QRect(rect->left, rect->top, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                t);
        }
        rect->right = rect->left + r.width();
        rect->bottom = rect->top + r.height();
        return r.height();
    }
    if (t.isEmpty()) return 0;
    QPainter& p = m_p->P();
    p.save();
    p.setFont(font);
    const QRect box = QR(*rect);
    const QRect used = fm.boundingRect(box, flags, t);
    // Only the area behind the text is filled, not the whole box, and it must be painted before
    // the text.
    if (m_p->bkMode == OPAQUE) p.fillRect(used.intersected(box), QC(m_p->back));
    p.setPen(QC(m_p->text));
    // Text is cut at the box unless DT_NOCLIP is given. An existing clip is narrowed and not
    // replaced, so the text cannot leave it; restore() brings the old clip back.
    if (!(format & DT_NOCLIP)) p.setClipRect(box, m_p->clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    p.drawText(box, flags, t);
    p.restore();
    // The height the text needs, which can exceed that of the box.
    return used.height();
}

void CDC::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const QFont font = FontAccess::Font(m_p->font);
    const QFontMetrics fm(font);
    const QString t = Q(text);
    QPainter& p = m_p->P();
    p.save();
    p.setFont(font);
    if (m_p->bkMode == OPAQUE) p.fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), QC(m_p->back));
    p.setPen(QC(m_p->text));
    // Qt places text by its baseline, while y is the top edge here, so the ascent is added. The
    // text is drawn as given, with neither prefix nor line break handling.
    p.drawText(QPoint(x, y + fm.ascent()), t);
    p.restore();
}

// The height is that of the font, so even empty text has one. No painter is needed, so this can be
// called before any drawing.
CSize CDC::GetTextExtent(const std::string& text) const {
    const QFontMetrics fm(FontAccess::Font(m_p->font));
    const QString t = Q(text);
    return {fm.horizontalAdvance(t), fm.height()};
}

void CDC::DrawBitmap(const CBitmap& b, int x, int y) {
    if (const QImage* img = BitmapAccess::Image(b)) m_p->P().drawImage(QPoint(x, y), *img);
}

void CDC::StretchBitmap(const CBitmap& b, const CRect& dest) {
    const QImage* img = BitmapAccess::Image(b);
    if (!img || dest.IsRectEmpty()) return;
    QPainter& p = m_p->P();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QR(dest), *img);
    p.restore();
}

// Source mode overwrites the target, alpha included, so transparent pixels replace what was there.
// DrawBitmap blends them instead.
void CDC::CopyBitmap(const CBitmap& b, int x, int y) {
    const QImage* img = BitmapAccess::Image(b);
    if (!img) return;
    QPainter& p = m_p->P();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), *img);
    p.restore();
}

BOOL CDC::TransparentBlt(const CRect& dest, const CBitmap& b, const CRect& src, COLORREF key) {
    const QImage* img = BitmapAccess::Image(b);
    if (!img || dest.IsRectEmpty() || src.IsRectEmpty()) return FALSE;
    // Works on a copy, so the source bitmap stays unchanged. The format without premultiplication
    // is needed because the colours are compared with the key as they are.
    QImage part = img->copy(QR(src)).convertToFormat(QImage::Format_ARGB32);
    const QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            // Alpha takes no part in the comparison: a pixel matches on its three colours alone.
            if ((line[x] & 0x00FFFFFF) == (k & 0x00FFFFFF))
                line[x] = 0;
            else
                line[x] |= 0xFF000000u;  // the copy is opaque, like a colour-keyed copy
        }
    }
    // scaled without smoothing, so the key colour never bleeds into its neighbours
    QPainter& p = m_p->P();
    p.drawImage(QR(dest), part);
    return TRUE;
}

BOOL CDC::AlphaBlend(const CRect& dest, const CBitmap& b, const CRect& src, BYTE alpha) {
    const QImage* img = BitmapAccess::Image(b);
    if (!img || dest.IsRectEmpty() || src.IsRectEmpty()) return FALSE;
    QPainter& p = m_p->P();
    p.save();
    // The opacity multiplies the alpha each pixel already has: a pixel at 128 drawn with alpha 128
    // ends up about a quarter visible.
    p.setOpacity(alpha / 255.0);
    p.drawImage(QR(dest), *img, QR(src));
    p.restore();
    return TRUE;
}

void CDC::StretchMonoBits(const BYTE* bits, int width, int height, int stride, const CRect& dest, DWORD rop) {
    // A stride too short for the width is refused, as the loop would read into the next row. The
    // caller must supply stride times height bytes.
    if (!bits || width <= 0 || height <= 0 || stride * 8 < width || dest.IsRectEmpty()) return;
    QImage mono(width, height, QImage::Format_ARGB32_Premultiplied);
    // Set bits take the background colour and clear bits the text colour, so both colours have to
    // be chosen before the call.
    const QRgb on = QC(m_p->back).rgba();
    const QRgb off = QC(m_p->text).rgba();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(mono.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 10 is in byte 1 of the row,
            // at bit 5.
            const bool set = (bits[y * stride + x / 8] >> (7 - x % 8)) & 1;
            line[x] = set ? on : off;
        }
    }
    QPainter& p = m_p->P();
    p.save();
    // SRCINVERT combines with the target by XOR; every other code is treated as a plain copy.
    if (rop == SRCINVERT)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else
        p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QR(dest), mono);
    p.restore();
}

// Translates part and state numbers into options for the application's Qt style, which draws
// without a widget. A part outside the branches draws nothing, and save() and restore() keep the
// style's changes to the painter from leaking out.
void CDC::DrawThemeBackground(int part, int state, const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    QStyle* style = QApplication::style();
    QPainter& p = m_p->P();
    p.save();
    if (part == BP_PUSHBUTTON) {
        QStyleOptionButton o;
        o.rect = QR(rect);
        o.state = QStyle::State_Raised;
        if (state != PBS_DISABLED) o.state |= QStyle::State_Enabled;
        if (state == PBS_PRESSED) o.state |= QStyle::State_Sunken;
        if (state == PBS_HOT) o.state |= QStyle::State_MouseOver;
        style->drawControl(QStyle::CE_PushButtonBevel, &o, &p);
    } else if (part == BP_RADIOBUTTON || part == BP_CHECKBOX) {
        QStyleOptionButton o;
        const int size = std::min({13, rect.Width(), rect.Height()});
        // The mark is at most 13 pixels, sits at the left edge and is centred vertically: in a
        // height of 20 it starts 3 below the top.
        o.rect = QRect(rect.left, rect.top + (rect.Height() - size) / 2, size, size);
        const bool checked = part == BP_RADIOBUTTON ? state >= RBS_CHECKEDNORMAL : state >= 5;
        // The checked states repeat the unchecked ones 4 higher, so state 7 is checked and
        // pressed: 7 - 4 = 3.
        const int s = checked ? state - 4 : state;  // 1 normal, 2 hot, 3 pressed, 4 disabled
        o.state = checked ? QStyle::State_On : QStyle::State_Off;
        if (s != 4) o.state |= QStyle::State_Enabled;
        if (s == 2) o.state |= QStyle::State_MouseOver;
        if (s == 3) o.state |= QStyle::State_Sunken;
        style->drawPrimitive(
            part == BP_RADIOBUTTON ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o, &p);
    } else if (part >= TABP_TABITEM && part <= TABP_TABITEMBOTHEDGE) {
        QStyleOptionTab o;
        o.rect = QR(rect);
        o.shape = QTabBar::RoundedNorth;
        o.state = QStyle::State_Enabled;
        if (state == TIS_SELECTED) o.state |= QStyle::State_Selected;
        if (state == TIS_HOT) o.state |= QStyle::State_MouseOver;
        // The position tells the style which ends of the tab are outer ones; a part not named here
        // counts as a middle tab.
        o.position = part == TABP_TABITEMBOTHEDGE    ? QStyleOptionTab::OnlyOneTab
                     : part == TABP_TABITEMLEFTEDGE  ? QStyleOptionTab::Beginning
                     : part == TABP_TABITEMRIGHTEDGE ? QStyleOptionTab::End
                                                     : QStyleOptionTab::Middle;
        style->drawControl(QStyle::CE_TabBarTabShape, &o, &p);
    } else if (part == TABP_PANE) {
        QStyleOptionTabWidgetFrame o;
        o.rect = QR(rect);
        o.state = QStyle::State_Enabled;
        o.shape = QTabBar::RoundedNorth;
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p);
    } else if (part == TABP_BODY) {
        p.fillRect(QR(rect), QC(GetSysColor(COLOR_BTNFACE)));
    }
    p.restore();
}
