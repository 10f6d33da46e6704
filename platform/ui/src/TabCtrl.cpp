/*
 * Lays out, paints and hit-tests a single row of tabs, with a pair of scroll arrows when the row
 * is too narrow. The state lives in the window's WndImpl: the tabs, the selection, the first tab
 * scrolled to and the image list. Rectangles are not cached; painting, hit testing and item
 * queries each call TabLayout, which also clamps the scroll position, so they agree with one
 * another. TabArrowsLeft then tells where the arrows start, or gives a negative value when there
 * are none. Calls that change the tabs, selection or images ask the widget to repaint.
 */
#include "platform/ui/TabCtrl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "DCImpl.h"
#include "Widgets.h"
#include "WndImpl.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"

namespace {

// The taller of text and image sets the height: a 16-pixel font and 16-pixel images give max(23,
// 22) = 23. The extra pixels leave room for the offsets used when painting.
int ItemHeight(const WndImpl* impl) {
    const int fh = QFontMetrics(FontAccess::Font(WndFramework::FontOf(impl))).height();
    const int ih = impl->imageList ? impl->imageList->GetImageSize().cy : 0;
    return std::max(fh + 7, ih + 6);
}

// The arrows are square, so this is their height too: 21 for a row height of 23.
int ArrowWidth(const WndImpl* impl) { return ItemHeight(impl) - 2; }

// The width of the row a user sees: a tab control reaching past its parent's edge (a template wider
// than the window) is cut there, so its arrows go where the row is cut, not off-screen.
int RowWidth(const WndImpl* impl) {
    QWidget* w = impl->widget;
    if (!w) return 0;
    int width = w->width();
    for (QWidget* p = w->isWindow() ? nullptr : w->parentWidget(); p;
         p = p->isWindow() ? nullptr : p->parentWidget())
        width = std::min(width, p->width() - w->mapTo(p, QPoint(0, 0)).x());
    // A control lying wholly past its parent's edge would otherwise get a negative width.
    return std::max(width, 0);
}

}  // namespace

// Tabs in one row from the left; when they do not all fit, a pair of scroll arrows takes the right
// end of the row and the row starts at the first tab scrolled to, as the system's tab control does.
void WndFramework::TabLayout(WndImpl* impl, std::vector<CRect>* rects) {
    rects->clear();
    const QFontMetrics fm(FontAccess::Font(FontOf(impl)));
    const int h = ItemHeight(impl);
    int x = 2;
    for (const TabItem& t : impl->tabs) {
        // Text 40 wide takes 52. With a 16-pixel image and a 4-pixel space it takes 72, and no tab
        // is narrower than 24.
        int w = fm.horizontalAdvance(Q(StripPrefix(t.text))) + 12;
        if (impl->imageList && t.image >= 0)
            w += impl->imageList->GetImageSize().cx + fm.horizontalAdvance(QChar(' '));
        w = std::max(w, 24);
        rects->emplace_back(x, 2, x + w, 2 + h);
        x += w;
    }
    const int width = RowWidth(impl);
    // Here x is the right edge of the last tab. Once everything fits, the scroll position is
    // reset, so a widened row starts at its first tab again.
    if (rects->empty() || x <= width) {
        impl->tabFirst = 0;
        return;
    }
    const int room = width - 2 * ArrowWidth(impl);
    // the last first tab: from there on every tab fits beside the arrows
    int maxFirst = static_cast<int>(rects->size()) - 1;
    // Five tabs of 60 start at 2, 62, 122, 182 and 242 and end at 302. With a width of 200 and
    // arrows of 21 the room is 158: starting at tab 3 needs 302 - 182 + 2 = 122 and fits, starting
    // at tab 2 needs 182 and does not, so maxFirst is 3.
    while (maxFirst > 0 &&
           rects->back().right - (*rects)[static_cast<std::size_t>(maxFirst - 1)].left + 2 <= room)
        --maxFirst;
    impl->tabFirst = std::clamp(impl->tabFirst, 0, maxFirst);
    // Tabs scrolled past keep their entry with negative coordinates, so the rectangle index stays
    // equal to the tab index.
    const int shift = (*rects)[static_cast<std::size_t>(impl->tabFirst)].left - 2;
    for (CRect& r : *rects) r.OffsetRect(-shift, 0);
}

int WndFramework::TabArrowsLeft(WndImpl* impl) {
    std::vector<CRect> rects;
    TabLayout(impl, &rects);
    if (rects.empty() || !impl->widget) return -1;
    // The rectangles may already be shifted, so their widths are summed again from the starting
    // margin of 2 instead of using the last right edge.
    int total = 2;
    for (const CRect& r : rects) total += r.Width();
    if (total <= RowWidth(impl)) return -1;
    return RowWidth(impl) - 2 * ArrowWidth(impl);
}

// Scrolls the row so the tab is whole beside the arrows.
void WndFramework::TabEnsureVisible(WndImpl* impl, int index) {
    const int arrows = TabArrowsLeft(impl);
    if (arrows < 0 || index < 0 || index >= static_cast<int>(impl->tabs.size())) return;
    // A tab hidden on the left becomes the first one. The loop below deals with tabs cut on the
    // right, one step at a time.
    if (index < impl->tabFirst) impl->tabFirst = index;
    for (int guard = 0; guard < static_cast<int>(impl->tabs.size()); ++guard) {
        std::vector<CRect> rects;
        TabLayout(impl, &rects);
        // A tab wider than the room can never fit, so scrolling stops when it is the first in the
        // row.
        if (rects[static_cast<std::size_t>(index)].right <= arrows || impl->tabFirst >= index) break;
        ++impl->tabFirst;
    }
}

void PaintNativeTabs(WndImpl* impl, CDC* dc) {
    QWidget* w = impl->widget;
    const CRect client(0, 0, w->width(), w->height());
    std::vector<CRect> rects;
    WndFramework::TabLayout(impl, &rects);
    const int h = ItemHeight(impl);
    dc->DrawThemeBackground(TABP_BODY, 0, client);
    dc->DrawThemeBackground(TABP_PANE, 0, CRect(0, 2 + h, client.right, client.bottom));
    const bool ownerDraw = (impl->style & TCS_OWNERDRAWFIXED) && impl->object;
    auto drawOne = [&](int i) {
        const bool sel = i == impl->curSel;
        CRect r = rects[static_cast<std::size_t>(i)];
        // The selected tab grows by 2 on each side and overlaps its neighbours, which is why it is
        // drawn after all the others.
        if (sel) r.InflateRect(2, 2);
        const int last = static_cast<int>(rects.size()) - 1;
        // The part depends on the place in the whole list, not in the visible portion; a lone tab
        // has both edges.
        const int part = last == 0   ? TABP_TABITEMBOTHEDGE
                         : i == 0    ? TABP_TABITEMLEFTEDGE
                         : i == last ? TABP_TABITEMRIGHTEDGE
                                     : TABP_TABITEM;
        dc->DrawThemeBackground(part, sel ? TIS_SELECTED : TIS_NORMAL, r);
        // With owner drawing only the tab's background is painted here. The owner adds image and
        // text and gets the rectangle before it was inflated.
        if (ownerDraw) {
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_TAB;
            dis.CtlID = static_cast<UINT>(impl->id);
            dis.itemID = static_cast<UINT>(i);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = sel ? ODS_SELECTED : 0;
            dis.hwndItem = impl->Handle();
            dis.pDC = dc;
            dis.rcItem = rects[static_cast<std::size_t>(i)];
            WndFramework::CallDrawItem(impl->object, &dis);
            return;
        }
        const TabItem& t = impl->tabs[static_cast<std::size_t>(i)];
        const CRect item = rects[static_cast<std::size_t>(i)];
        const CSize tw = dc->GetTextExtent(StripPrefix(t.text));
        const int sw = dc->GetTextExtent(" ").cx;
        const CBitmap* img = impl->imageList ? impl->imageList->GetImage(t.image) : nullptr;
        const int iw = img ? img->Width() : 0;
        // Image, space and text are centred as one block. In a tab 72 wide at left 2, with a
        // 16-pixel image, a 4-pixel space and text 40 wide, x is 2 + (72 - 60) / 2 = 8 and the
        // text starts at 28.
        const int x = item.left + (item.Width() - (tw.cx + (img ? sw + iw : 0))) / 2;
        if (img) dc->DrawBitmap(*img, x, item.top + 2);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(w->isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        dc->TextOut(x + (img ? iw + sw : 0), item.top + 3, StripPrefix(t.text));
    };
    const int arrows = WndFramework::TabArrowsLeft(impl);
    QPainter& p = WndFramework::PainterOf(dc);
    p.save();
    // A tab cut by the arrows must not paint into their area. The save and restore around this
    // keep the clip from affecting later painting.
    if (arrows >= 0) p.setClipRect(QRect(0, 0, arrows, client.bottom));
    for (int i = 0; i < static_cast<int>(rects.size()); ++i)
        if (i != impl->curSel) drawOne(i);
    if (impl->curSel >= 0 && impl->curSel < static_cast<int>(rects.size())) drawOne(impl->curSel);
    p.restore();
}

void PaintTabArrows(WndImpl* impl, CDC* dc) {
    QWidget* w = impl->widget;
    if (!w || impl->className != "SysTabControl32") return;
    const int arrows = WndFramework::TabArrowsLeft(impl);
    if (arrows < 0) return;
    std::vector<CRect> rects;
    WndFramework::TabLayout(impl, &rects);
    QPainter& p = WndFramework::PainterOf(dc);
    const int aw = ArrowWidth(impl);
    // Covers whatever was painted where the arrows go, including the strip above them.
    p.fillRect(QRect(arrows, 0, 2 * aw, 2 + aw), w->palette().button());
    for (int k = 0; k < 2; ++k) {
        QStyleOptionButton o;
        o.initFrom(w);
        o.rect = QRect(arrows + k * aw, 2, aw, aw);
        o.state = QStyle::State_Raised;
        // The left arrow is live when tabs are scrolled off, the right one while the last tab
        // still reaches past the arrows.
        const bool can = k == 0 ? impl->tabFirst > 0 : rects.back().right > arrows;
        if (w->isEnabled() && can) o.state |= QStyle::State_Enabled;
        w->style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p);
        QStyleOption arrow;
        arrow.rect = o.rect.adjusted(2, 2, -2, -2);
        arrow.state = o.state;
        arrow.palette = w->palette();
        w->style()->drawPrimitive(k == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                                  &arrow, &p);
    }
}

// A press on the arrows scrolls the row by one tab.
bool TabArrowPress(WndImpl* impl, CPoint pt) {
    const int arrows = WndFramework::TabArrowsLeft(impl);
    const int aw = ArrowWidth(impl);
    // True means the press belongs to the arrows, even if the row cannot scroll further that way;
    // false leaves it to the tabs. With arrows at 158 and a width of 21, x from 158 to 178 scrolls
    // left and from 179 on scrolls right.
    if (arrows < 0 || pt.x < arrows || pt.y < 2 || pt.y >= 2 + aw) return false;
    impl->tabFirst += pt.x < arrows + aw ? -1 : 1;
    if (impl->tabFirst < 0) impl->tabFirst = 0;
    std::vector<CRect> rects;
    WndFramework::TabLayout(impl, &rects);  // clamps to the last useful first tab
    if (impl->widget) impl->widget->update();
    return true;
}

namespace {
// Gives null for a missing window or one of another class, which turns the CTabCtrl methods into
// no-ops or failure results.
WndImpl* Tab(const CTabCtrl* t) {
    WndImpl* i = WndFramework::Get(t->GetSafeHwnd());
    return (i && i->className == "SysTabControl32") ? i : nullptr;
}
}  // namespace

int CTabCtrl::InsertItem(int nItem, const std::string& text, int nImage) {
    WndImpl* i = Tab(this);
    if (!i || nItem < 0) return -1;
    // An index past the end appends, so the returned position can be smaller than the one asked
    // for.
    nItem = std::min(nItem, static_cast<int>(i->tabs.size()));
    i->tabs.insert(i->tabs.begin() + nItem, TabItem{text, nImage});
    // Keeps the same tab selected when one is inserted at or before it: with tab 1 selected, an
    // insert at 0 moves the selection to 2.
    if (i->curSel >= nItem) ++i->curSel;
    if (i->curSel < 0) i->curSel = 0;  // the first tab is selected, as the system's tab control does
    if (i->widget) i->widget->update();
    return nItem;
}

BOOL CTabCtrl::DeleteAllItems() {
    WndImpl* i = Tab(this);
    if (!i) return FALSE;
    i->tabs.clear();
    i->curSel = -1;
    i->tabFirst = 0;
    if (i->widget) i->widget->update();
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    WndImpl* i = Tab(this);
    return i ? static_cast<int>(i->tabs.size()) : 0;
}

int CTabCtrl::GetCurSel() const {
    WndImpl* i = Tab(this);
    return i ? i->curSel : -1;
}

// Returns the previous selection, so -1 can mean either a refused index or that nothing was
// selected. The new tab is scrolled into view, and no notification is sent from here.
int CTabCtrl::SetCurSel(int nItem) {
    WndImpl* i = Tab(this);
    if (!i || nItem < 0 || nItem >= static_cast<int>(i->tabs.size())) return -1;
    const int prev = i->curSel;
    i->curSel = nItem;
    WndFramework::TabEnsureVisible(i, nItem);
    if (i->widget) i->widget->update();
    return prev;
}

BOOL CTabCtrl::GetItemRect(int nItem, CRect* rect) const {
    WndImpl* i = Tab(this);
    if (!i || !rect || nItem < 0 || nItem >= static_cast<int>(i->tabs.size())) return FALSE;
    std::vector<CRect> rects;
    WndFramework::TabLayout(i, &rects);
    *rect = rects[static_cast<std::size_t>(nItem)];
    return TRUE;
}

std::string CTabCtrl::GetItemText(int nItem) const {
    WndImpl* i = Tab(this);
    if (!i || nItem < 0 || nItem >= static_cast<int>(i->tabs.size())) return std::string();
    return i->tabs[static_cast<std::size_t>(nItem)].text;
}

int CTabCtrl::GetItemImage(int nItem) const {
    WndImpl* i = Tab(this);
    if (!i || nItem < 0 || nItem >= static_cast<int>(i->tabs.size())) return -1;
    return i->tabs[static_cast<std::size_t>(nItem)].image;
}

// The row scrolls and never wraps, so a tab control has one row even without tabs.
int CTabCtrl::GetRowCount() const { return Tab(this) ? 1 : 0; }

void CTabCtrl::AdjustRect(BOOL bLarger, CRect* rect) const {
    WndImpl* i = Tab(this);
    if (!i || !rect) return;
    // Margin, tab height and pane edge: 27 for a height of 23. Shrinking (0, 0, 200, 100) gives
    // (2, 27, 198, 98), and bLarger reverses exactly that.
    const int top = 2 + ItemHeight(i) + 2;
    if (bLarger) {
        rect->left -= 2;
        rect->right += 2;
        rect->bottom += 2;
        rect->top -= top;
    } else {
        rect->left += 2;
        rect->right -= 2;
        rect->bottom -= 2;
        rect->top += top;
    }
}

CImageList* CTabCtrl::SetImageList(CImageList* list) {
    WndImpl* i = Tab(this);
    if (!i) return nullptr;
    // After the swap the parameter holds the old list, which is returned. Only the pointer is
    // stored, so the list must outlive its use by the control.
    std::swap(i->imageList, list);
    if (i->widget) i->widget->update();
    return list;
}

CImageList* CTabCtrl::GetImageList() const {
    WndImpl* i = Tab(this);
    return i ? i->imageList : nullptr;
}

int CTabCtrl::HitTest(CPoint pt) const {
    WndImpl* i = Tab(this);
    if (!i) return -1;
    std::vector<CRect> rects;
    WndFramework::TabLayout(i, &rects);
    const int arrows = WndFramework::TabArrowsLeft(i);
    // Tab rectangles can run on beneath the arrows; a point there belongs to the arrows and hits
    // no tab.
    if (arrows >= 0 && pt.x >= arrows) return -1;
    for (std::size_t k = 0; k < rects.size(); ++k)
        if (rects[k].PtInRect(pt)) return static_cast<int>(k);
    return -1;
}
