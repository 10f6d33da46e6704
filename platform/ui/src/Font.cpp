#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

#include "DCImpl.h"
#include "WndImpl.h"

namespace {

// The proportional IPA Gothic first: at the dialog font's 12 pixels its line is 13 pixels high, one row of
// 8 dialog units, as the templates were laid out for; Noto Sans CJK's line is 17 pixels and cuts the
// bottom off every such label.
QString DefaultFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* f : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans", "DejaVu Sans"}) {
            if (families.contains(QLatin1String(f))) return QString::fromLatin1(f);
        }
        return QString::fromLatin1("Sans Serif");
    }();
    return family;
}

QFont::Weight QtWeight(int w) {
    if (w <= 0) return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(w, 100, 900));
}

}  // namespace

QFont FontAccess::Font(const CFont& f) {
    if (f.m_p) return f.m_p->font;
    return CFont::DialogFont().m_p->font;
}

CFont::CFont() = default;
CFont::~CFont() = default;
CFont::CFont(const CFont& o) = default;
CFont& CFont::operator=(const CFont& o) = default;

BOOL CFont::CreateFont(int nHeight, int nWeight, const std::string& face, bool italic) {
    auto impl = std::make_shared<FontImpl>();
    QFont font(face.empty() ? DefaultFamily() : Q(face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QtWeight(nWeight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (nHeight < 0) {
        font.setPixelSize(-nHeight);
    } else if (nHeight > 0) {
        // a positive height is the cell height: the largest pixel size whose line fits
        int px = nHeight;
        for (; px > 1; --px) {
            font.setPixelSize(px);
            if (QFontMetrics(font).height() <= nHeight) break;
        }
        font.setPixelSize(std::max(1, px));
    } else {
        font.setPixelSize(12);
    }
    impl->font = font;
    impl->height = nHeight;
    impl->weight = nWeight;
    m_p = std::move(impl);
    return TRUE;
}

BOOL CFont::CreateGuiFont(int nHeight, int nWeight) { return CreateFont(nHeight, nWeight); }
void CFont::DeleteObject() { m_p.reset(); }
bool CFont::IsNull() const { return !m_p; }
int CFont::GetHeight() const { return m_p ? m_p->height : 0; }
int CFont::GetWeight() const { return m_p ? m_p->weight : 0; }
int CFont::GetPixelHeight() const { return QFontMetrics(FontAccess::Font(*this)).height(); }
std::string CFont::GetFaceName() const { return S(FontAccess::Font(*this).family()); }

CFont CFont::Crisp() const {
    CFont crisp;
    crisp.m_p = std::make_shared<FontImpl>(m_p ? *m_p : *DialogFont().m_p);
    crisp.m_p->font.setStyleStrategy(QFont::NoAntialias);
    return crisp;
}

const CFont& CFont::DialogFont() {
    static const CFont* font = [] {
        auto* f = new CFont;
        f->CreateFont(-12, FW_NORMAL);
        return f;
    }();
    return *font;
}
