// Fusion with the group box of the dialog templates: caption indented in the frame's top line, the
// line broken where the caption stands.
#include "KitStyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace kitstyle {
namespace {

class CKitStyle final : public QProxyStyle {
public:
    CKitStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc == CC_GroupBox && sc == SC_GroupBoxLabel) r.translate(GroupCaptionIndent(opt->fontMetrics), 0);
        return r;
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override {
        auto* g = qobject_cast<const QGroupBox*>(w);
        if (pe != PE_FrameGroupBox || !g) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        const QFontMetrics& fm = opt->fontMetrics;
        const QRect frame = opt->rect.adjusted(0, GroupFrameTop(fm), -1, -1);
        p->save();
        if (!g->title().isEmpty()) {
            QStyleOptionGroupBox box;
            box.initFrom(g);
            box.text = g->title();
            box.textAlignment = g->alignment();
            box.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
            const QRect label = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, g).adjusted(-2, 0, 2, 0);
            p->setClipRegion(QRegion(opt->rect).subtracted(QRegion(label)));
        }
        // Fusion's own frame colours: a dark line with a light one inside it
        const QColor dark = opt->palette.window().color().darker(140);
        const QColor light = opt->palette.window().color().lighter(108);
        p->setPen(light);
        p->drawRect(frame.adjusted(1, 1, 1, 1));
        p->setPen(dark);
        p->drawRect(frame);
        p->restore();
    }
};

}  // namespace

QStyle* Create() { return new CKitStyle; }

}  // namespace kitstyle
