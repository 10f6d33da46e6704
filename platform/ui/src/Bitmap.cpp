/*
 * Keeps one 32-bit image behind a bitmap class that behaves like a value, and moves its pixels
 * between resources, files, single-pixel calls and the painting code. Create, FromPicture,
 * LoadFile and Scaled all leave premultiplied ARGB. A missing BitmapImpl and a null QImage both
 * count as no bitmap, which the readers answer with 0, FALSE or an empty result. Copies get a
 * BitmapImpl of their own, and BitmapAccess hands out the QImage inside it, so such a reference
 * ends when the bitmap is created, loaded, assigned or deleted again.
 */
#include "platform/ui/Bitmap.h"

#include <QImage>
#include <cmath>

#include "DCImpl.h"
#include "WndImpl.h"
#include "platform/res/Resources.h"

// The writable form makes an empty BitmapImpl when there is none and detaches before it returns,
// so a write through the reference reaches this bitmap alone.
QImage& BitmapAccess::Image(CBitmap& b) {
    if (!b.m_p) b.m_p = std::make_shared<BitmapImpl>();
    b.Detach();
    return b.m_p->image;
}

const QImage* BitmapAccess::Image(const CBitmap& b) {
    if (!b.m_p || b.m_p->image.isNull()) return nullptr;
    return &b.m_p->image;
}

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;
CBitmap::CBitmap(const CBitmap& o) : m_p(o.m_p ? std::make_shared<BitmapImpl>(*o.m_p) : nullptr) {}
CBitmap& CBitmap::operator=(const CBitmap& o) {
    if (this != &o) m_p = o.m_p ? std::make_shared<BitmapImpl>(*o.m_p) : nullptr;
    return *this;
}
CBitmap::CBitmap(CBitmap&& o) noexcept = default;
CBitmap& CBitmap::operator=(CBitmap&& o) noexcept = default;

// QImage shares its pixels between copies itself; one owner per BitmapImpl keeps that simple.
void CBitmap::Detach() {
    if (m_p && m_p.use_count() > 1) m_p = std::make_shared<BitmapImpl>(*m_p);
}

BOOL CBitmap::Create(int cx, int cy, COLORREF fill) {
    // The size is checked before m_p is touched, so a refused call leaves the former bitmap in
    // place.
    if (cx <= 0 || cy <= 0 || cx > 16384 || cy > 16384) return FALSE;
    m_p = std::make_shared<BitmapImpl>();
    m_p->image = QImage(cx, cy, QImage::Format_ARGB32_Premultiplied);
    m_p->image.fill(QC(fill));
    return TRUE;
}

BOOL CBitmap::FromPicture(const res::Picture& pic) {
    // The pixel count must match width times height exactly, because the row copy below relies on
    // it and checks no further.
    if (pic.IsNull() || pic.pixels.size() != static_cast<std::size_t>(pic.width) * pic.height) return FALSE;
    QImage img(pic.width, pic.height, QImage::Format_ARGB32);
    for (int y = 0; y < pic.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        // The source rows are packed without gaps: with width 5, row 2 is elements 10 to 14. The
        // target row comes from scanLine because QImage decides where its rows start.
        std::copy(pic.pixels.begin() + static_cast<std::ptrdiff_t>(y) * pic.width,
                  pic.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * pic.width, line);
    }
    m_p = std::make_shared<BitmapImpl>();
    m_p->image = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) {
    auto pic = res::Resources::LoadBitmap(static_cast<int>(id));
    return pic ? FromPicture(*pic) : FALSE;
}

BOOL CBitmap::LoadImageResource(UINT id, const std::string& type, double sx, double sy) {
    auto pic = res::Resources::LoadPicture(static_cast<int>(id), type == "PNG" ? "PNG" : "BITMAP");
    if (!pic || !FromPicture(*pic)) return FALSE;
    if (sx == 1.0 && sy == 1.0) return TRUE;
    // Written as negations so that NaN is refused along with zero and negative factors.
    if (!(sx > 0.0) || !(sy > 0.0)) return FALSE;
    // Rounds up, so a fraction of a pixel is not cut off: 15 pixels at 1.5 give 22.5 and become
    // 23.
    const int w = static_cast<int>(std::ceil(Width() * sx));
    const int h = static_cast<int>(std::ceil(Height() * sy));
    *this = Scaled(w, h);
    return !IsNull();
}

BOOL CBitmap::LoadFile(const std::string& path) {
    QImage img;
    if (!img.load(Q(path))) return FALSE;
    m_p = std::make_shared<BitmapImpl>();
    m_p->image = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return TRUE;
}

void CBitmap::DeleteObject() { m_p.reset(); }
bool CBitmap::IsNull() const { return !m_p || m_p->image.isNull(); }
int CBitmap::Width() const { return IsNull() ? 0 : m_p->image.width(); }
int CBitmap::Height() const { return IsNull() ? 0 : m_p->image.height(); }

COLORREF CBitmap::GetPixel(int x, int y) const {
    if (IsNull() || !m_p->image.rect().contains(x, y)) return 0;
    return FromQ(m_p->image.pixelColor(x, y));
}

BYTE CBitmap::GetAlpha(int x, int y) const {
    if (IsNull() || !m_p->image.rect().contains(x, y)) return 0;
    return static_cast<BYTE>(qAlpha(m_p->image.pixel(x, y)));
}

void CBitmap::SetPixel(int x, int y, COLORREF c, BYTE alpha) {
    if (IsNull() || !m_p->image.rect().contains(x, y)) return;
    // Runs after the range check, so a write outside the image costs no copy.
    Detach();
    m_p->image.setPixelColor(x, y, QC(c, alpha));
}

CBitmap CBitmap::Scaled(int cx, int cy) const {
    CBitmap out;
    if (IsNull() || cx <= 0 || cy <= 0) return out;
    out.m_p = std::make_shared<BitmapImpl>();
    out.m_p->image = m_p->image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

CBitmap CBitmap::OnBackground(COLORREF back) const {
    CBitmap out;
    if (IsNull()) return out;
    out.Create(Width(), Height(), back);
    QPainter p(&out.m_p->image);
    // Source-over drawing mixes translucent pixels with the fill that Create has just laid down.
    p.drawImage(0, 0, m_p->image);
    return out;
}

BOOL CBitmap::SaveToPng(const std::string& path) const {
    if (IsNull()) return FALSE;
    return m_p->image.save(Q(path), "PNG") ? TRUE : FALSE;
}
