// The text-fit measure of the test driver: a label's text against the room its control gives it, with the
// control's own font and the same wrapping rules the painting uses, so a cut-off label fails a test
// instead of waiting for someone to spot it on a screenshot.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <sstream>

#include "DCImpl.h"
#include "KitStyle.h"
#include "WndImpl.h"
#include "platform/ui/DC.h"
#include "platform/ui/TestDriver.h"

namespace uitest {
namespace {

// Shown itself and with every parent up to the root; the root may be hidden (a dialog rendered for a
// picture without being shown).
bool ShownWithParents(const WndImpl* impl, const WndImpl* root) {
    for (const WndImpl* i = impl; i && i != root; i = i->IsChild() ? i->parent : nullptr) {
        if (!i->widget || i->widget->isHidden()) return false;
    }
    return true;
}

// A static shows its text unless it is a picture, a frame or a filled rectangle.
bool StaticShowsText(const WndImpl* impl) {
    const DWORD type = impl->style & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON || type == SS_BLACKRECT || type == SS_WHITERECT ||
        type == SS_BLACKFRAME || type == SS_ETCHEDFRAME)
        return false;
    if (impl->hasBitmap) return false;
    return !impl->text.empty() && impl->text[0] != '#';
}

// The flags a static's text is drawn with (as the native painting and the owner-drawn kit use them).
UINT StaticFlags(const WndImpl* impl, int lineHeight, int height) {
    const DWORD type = impl->style & SS_TYPEMASK;
    UINT flags = DT_LEFT;
    if (type == SS_OWNERDRAW) {
        // the program draws it: one line unless the control is tall enough for two
        flags |= height >= 2 * lineHeight ? DT_WORDBREAK : DT_SINGLELINE;
    } else if (type == SS_LEFTNOWORDWRAP || (impl->style & SS_CENTERIMAGE)) {
        flags |= DT_SINGLELINE;
    } else {
        flags |= DT_WORDBREAK;
    }
    if (impl->style & 0x80) flags |= DT_NOPREFIX;  // SS_NOPREFIX
    return flags;
}

void Check(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    QWidget* w = impl->widget;
    if (!w || (visibleOnly && !ShownWithParents(impl, root))) return;
    const QFont font = FontAccess::Font(WndFramework::FontOf(impl));
    const QFontMetrics fm(font);
    CSize needed, given;
    bool measured = false;
    if (impl->className == "Static" && StaticShowsText(impl)) {
        const UINT flags = StaticFlags(impl, fm.height(), w->height());
        auto dc = WndFramework::MakeLazyDC(nullptr, impl);
        CRect r(0, 0, w->width(), w->height());
        dc->DrawText(impl->text, &r, flags | DT_CALCRECT);
        needed = CSize(r.Width(), r.Height());
        given = CSize(w->width(), w->height());
        measured = true;
    } else if (visibleOnly && impl->className == "Button" && impl->text.empty() &&
               (impl->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON && !impl->hasBitmap) {
        // (a bare template's picture buttons get their pictures only from the program)
        // a push button with neither caption nor picture says nothing at all
        out->push_back(
            {impl->Handle(), impl->id, impl->className, "(blank button)", CSize(1, 1), CSize(0, 0)});
        return;
    } else if (impl->className == "Button" && !impl->text.empty()) {
        const DWORD type = impl->style & BS_TYPEMASK;
        const QString text = Q(StripPrefix(impl->text));
        QStyleOptionButton o;
        o.initFrom(w);
        o.rect = w->rect();
        o.text = text;
        QRect room = w->rect();
        if (type == BS_OWNERDRAW || impl->hasTextRoom) {
            // the kit's buttons, radios and checks draw their caption word-wrapped inside the border,
            // beside their picture or mark
            room = impl->hasTextRoom ? QRect(impl->textRoom.left, impl->textRoom.top, impl->textRoom.Width(),
                                             impl->textRoom.Height())
                                     : w->rect().adjusted(2, 2, -2, -2);
            // beside a picture (its room is narrower than the button) a caption of mere signs, such as
            // a "?" next to the help picture, says what the picture says already
            const bool besidePicture = impl->hasTextRoom && impl->textRoom.Width() < w->width() - 4;
            if (besidePicture &&
                std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
                out->push_back({impl->Handle(), impl->id, impl->className,
                                impl->text + " (a sign beside a picture)", CSize(0, 0), CSize(0, 0)});
                return;
            }
            if (room.height() >= 2 * fm.height()) {
                // a line with no space to break at is wrapped inside its word ("ガイダン/ス"): a
                // caption breaks where its own line breaks say
                for (const QString& line : QString(text).remove(QChar('\r')).split(QChar('\n'))) {
                    if (!line.contains(QChar(' ')) && fm.horizontalAdvance(line) > room.width()) {
                        out->push_back({impl->Handle(), impl->id, impl->className,
                                        impl->text + " (broken inside a word)",
                                        CSize(fm.horizontalAdvance(line), fm.height()),
                                        CSize(room.width(), room.height())});
                        return;
                    }
                }
                auto dc = WndFramework::MakeLazyDC(nullptr, impl);
                CRect r(0, 0, room.width(), room.height());
                dc->DrawText(impl->text, &r, DT_WORDBREAK | DT_CALCRECT);
                if (r.Width() > room.width() || r.Height() > room.height())
                    out->push_back({impl->Handle(), impl->id, impl->className, impl->text,
                                    CSize(r.Width(), r.Height()), CSize(room.width(), room.height())});
                return;
            }
        } else if (qobject_cast<QCheckBox*>(w)) {
            room = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, w);
        } else if (qobject_cast<QRadioButton*>(w)) {
            room = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, w);
        } else if (qobject_cast<QGroupBox*>(w)) {
            // the caption sits in the frame's top line, indented on both sides
            room = QRect(0, 0, std::max(0, w->width() - 2 * fm.averageCharWidth()), fm.height());
        } else {
            room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &o, w);
        }
        // a label's own line breaks are kept; it is never wrapped
        int widest = 0, lines = 0;
        for (const QString& line : QString(text).remove(QChar('\r')).split(QChar('\n'))) {
            widest = std::max(widest, fm.horizontalAdvance(line));
            ++lines;
        }
        needed = CSize(widest, lines * fm.height());
        given = CSize(room.width(), room.height());
        measured = true;
    }
    if (impl->className == "Edit" && !(impl->style & ES_MULTILINE) && !(impl->style & ES_AUTOHSCROLL) &&
        !impl->text.empty()) {
        // a number edit (a spin's buddy) shows its whole value: it does not scroll
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame o;
            o.initFrom(edit);
            o.lineWidth =
                edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, edit) : 0;
            const QMargins m = edit->textMargins();
            // the line edit's own 2-pixel margin on each side of its contents
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &o, edit).width() -
                             m.left() - m.right() - 4;
            const int need = fm.horizontalAdvance(Q(impl->text));
            if (need > room)
                out->push_back({impl->Handle(), impl->id, impl->className, impl->text,
                                CSize(need, fm.height()), CSize(room, w->height())});
        }
        return;
    }
    if (impl->className == "ComboBox") {
        // every entry of a list, not only the chosen one, is read in the list's own field
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(combo);
            o.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, combo);
            for (int k = 0; k < combo->count(); ++k) {
                const int need = fm.horizontalAdvance(combo->itemText(k));
                if (need > field.width())
                    out->push_back({impl->Handle(), impl->id, impl->className,
                                    S(combo->itemText(k)) + " (entry " + std::to_string(k) + ")",
                                    CSize(need, fm.height()), CSize(field.width(), field.height())});
            }
        }
        return;
    }
    if (measured && (needed.cx > given.cx || needed.cy > given.cy))
        out->push_back({impl->Handle(), impl->id, impl->className, impl->text, needed, given});
    if (!impl->textCells.empty()) {
        // each text of a grid in its own room, with the flags it is drawn with; a room that reaches
        // past the control is cut where the control ends
        auto dc = WndFramework::MakeLazyDC(nullptr, impl);
        for (const CWnd::TextCell& cell : impl->textCells) {
            if (cell.text.empty()) continue;
            CRect r(0, 0, cell.room.Width(), cell.room.Height());
            dc->DrawText(cell.text, &r, cell.format | DT_CALCRECT);
            const int roomRight = std::min(cell.room.right, w->width());
            const int roomBottom = std::min(cell.room.bottom, w->height());
            const CSize room(std::max(0, roomRight - cell.room.left),
                             std::max(0, roomBottom - cell.room.top));
            if (r.Width() > room.cx || r.Height() > room.cy)
                out->push_back({impl->Handle(), impl->id, impl->className, cell.text + " (a cell)",
                                CSize(r.Width(), r.Height()), room});
        }
    }
}

DWORD ButtonType(const WndImpl* impl) {
    return impl->className == "Button" ? (impl->style & BS_TYPEMASK) : 0xFFFF;
}

// How the children of one window stand to each other: a frame with nothing shown in it, and a check
// box without its own caption placed right of the label that names it (every other option has its box
// at the left).
void CheckSiblings(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    auto shown = [&](const WndImpl* c) { return c->widget && (!visibleOnly || ShownWithParents(c, root)); };
    const auto& kids = impl->children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const WndImpl* c = kids[i];
        if (!shown(c)) continue;
        const QRect g = c->widget->geometry();
        if (ButtonType(c) == BS_GROUPBOX && !c->text.empty()) {
            const bool holds = std::any_of(kids.begin(), kids.end(), [&](const WndImpl* o) {
                return o != c && shown(o) && ButtonType(o) != BS_GROUPBOX &&
                       g.contains(o->widget->geometry().center());
            });
            if (!holds)
                out->push_back({c->Handle(), c->id, c->className, c->text + " (a frame with nothing in it)",
                                CSize(0, 0), CSize(0, 0)});
        }
        const DWORD type = ButtonType(c);
        const bool check =
            type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
        if (check && c->text.empty() && i > 0 && kids[i - 1]->className == "Static" && shown(kids[i - 1]) &&
            !kids[i - 1]->text.empty()) {
            const QRect l = kids[i - 1]->widget->geometry();
            if (l.right() < g.left() && l.top() < g.bottom() && g.top() < l.bottom())
                out->push_back({c->Handle(), c->id, c->className,
                                kids[i - 1]->text + " (its check box stands right of it)", CSize(0, 0),
                                CSize(0, 0)});
        }
    }
}

// A control a user works (a list, an edit, a button) or a text, not a frame or a picture.
bool Solid(const WndImpl* c) {
    if (c->className == "ComboBox" || c->className == "Edit") return true;
    if (c->className == "Button") return ButtonType(c) != BS_GROUPBOX;
    return c->className == "Static" && StaticShowsText(c);
}

// Two controls on top of each other, one of them worked by the user: a button over a list hides it.
void CheckOverlaps(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    if (!visibleOnly) return;  // a template's alternatives lie on each other; one of them is shown
    auto shown = [&](const WndImpl* c) { return c->widget && (!visibleOnly || ShownWithParents(c, root)); };
    const auto& kids = impl->children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const WndImpl* a = kids[i];
        if (!shown(a) || !Solid(a)) continue;
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const WndImpl* b = kids[j];
            if (!shown(b) || !Solid(b)) continue;
            if (a->className == "Static" && b->className == "Static")
                continue;  // labels on labels: the eye's
            const QRect both = a->widget->geometry().intersected(b->widget->geometry());
            if (both.width() > 2 && both.height() > 2)
                out->push_back({b->Handle(), b->id, b->className,
                                b->text + " (lies over " + std::to_string(a->id) + " " + a->className + ")",
                                CSize(both.width(), both.height()), CSize(0, 0)});
        }
    }
}

// Where a group box draws its top line (the kit's style puts it through the caption).
int FrameLineY(const WndImpl* f) {
    return f->widget->geometry().top() + kitstyle::GroupFrameTop(QFontMetrics(f->widget->font()));
}

// A text or control half in a frame and half out of it: the frame's line runs through it. The top
// line runs through the caption's band, inside the frame's rectangle, so a control placed in that
// band sits on it.
void CheckFrames(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    if (!visibleOnly) return;  // a template's hidden alternatives have frames of their own
    auto shown = [&](const WndImpl* c) { return c->widget && (!visibleOnly || ShownWithParents(c, root)); };
    for (const WndImpl* f : impl->children) {
        if (!shown(f) || ButtonType(f) != BS_GROUPBOX) continue;
        const QRect frame = f->widget->geometry();
        const int line = FrameLineY(f);
        for (const WndImpl* c : impl->children) {
            if (c == f || !shown(c) || !Solid(c)) continue;
            const QRect g = c->widget->geometry();
            const QRect both = g.intersected(frame);
            if (both.width() > 2 && both.height() > 2 && !frame.contains(g))
                out->push_back({c->Handle(), c->id, c->className,
                                c->text + " (crosses the frame " + f->text + ")",
                                CSize(g.width(), g.height()), CSize(both.width(), both.height())});
            else if (both.width() > 2 && g.top() + 2 < line && g.bottom() - 2 > line)
                out->push_back({c->Handle(), c->id, c->className,
                                c->text + " (on the top line of the frame " + f->text + ")",
                                CSize(g.width(), g.height()), CSize(both.width(), line - g.top())});
        }
    }
}

// A control or text reaching the edge of the window it is in is cut there or glued to it.
void CheckEdges(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    if (!impl->widget) return;
    const QSize room = impl->widget->size();
    for (const WndImpl* c : impl->children) {
        if (!c->widget || (visibleOnly && !ShownWithParents(c, root)) || !Solid(c)) continue;
        const QRect g = c->widget->geometry();
        // across only: a tall page scrolls its rows up and down
        if (g.x() + g.width() > room.width() - 2)
            out->push_back({c->Handle(), c->id, c->className, c->text + " (at the window's edge)",
                            CSize(g.x() + g.width(), g.y() + g.height()),
                            CSize(room.width(), room.height())});
    }
}

void Walk(const WndImpl* impl, const WndImpl* root, bool visibleOnly, std::vector<TextMisfit>* out) {
    Check(impl, root, visibleOnly, out);
    for (const WndImpl* c : impl->children) Walk(c, root, visibleOnly, out);
    CheckSiblings(impl, root, visibleOnly, out);
    CheckOverlaps(impl, root, visibleOnly, out);
    CheckEdges(impl, root, visibleOnly, out);
    CheckFrames(impl, root, visibleOnly, out);
}

}  // namespace

std::vector<TextMisfit> TextMisfits(HWND root, bool visibleOnly) {
    std::vector<TextMisfit> out;
    if (const WndImpl* impl = WndFramework::Get(root)) Walk(impl, impl, visibleOnly, &out);
    return out;
}

std::string DescribeMisfits(const std::vector<TextMisfit>& misfits) {
    std::ostringstream s;
    for (const TextMisfit& m : misfits) {
        std::string text = m.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::replace(text.begin(), text.end(), '\r', ' ');
        s << m.id << " " << m.className << " \"" << text << "\" needs " << m.needed.cx << "x" << m.needed.cy
          << ", has " << m.given.cx << "x" << m.given.cy << "\n";
    }
    return s.str();
}

}  // namespace uitest
