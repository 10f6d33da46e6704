#include "controls/RowGap.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

CRect RectIn(CWnd* pParent, CWnd* pChild) {
    CRect r;
    pChild->GetWindowRect(&r);
    pParent->ScreenToClient(&r);
    return r;
}

bool SharesColumns(const CRect& a, const CRect& b) { return a.left < b.right && a.right > b.left; }

// A row below the band begins below its middle: rows may overlap their neighbours by a unit or so.
bool Below(const CRect& r, const CRect& band) { return r.top > (band.top + band.bottom) / 2; }

}  // namespace

int CloseRowGap(CWnd* pParent, const std::vector<int>& hiddenIds) {
    if (!pParent) return 0;
    CRect band;
    bool any = false;
    std::vector<CWnd*> hidden;
    for (int id : hiddenIds) {
        CWnd* p = pParent->GetDlgItem(id);
        if (!p) continue;
        hidden.push_back(p);
        const CRect r = RectIn(pParent, p);
        if (!any) {
            band = r;
            any = true;
        } else {
            band.left = std::min(band.left, r.left);
            band.top = std::min(band.top, r.top);
            band.right = std::max(band.right, r.right);
            band.bottom = std::max(band.bottom, r.bottom);
        }
    }
    if (!any) return 0;
    struct Child {
        CWnd* wnd;
        CRect rect;
    };
    std::vector<Child> all, enclosing;
    for (CWnd* c : pParent->GetChildren())
        if (std::find(hidden.begin(), hidden.end(), c) == hidden.end())
            all.push_back({c, RectIn(pParent, c)});
    int next = INT_MAX;
    for (const Child& c : all) {
        if (!SharesColumns(c.rect, band)) continue;
        if (Below(c.rect, band)) next = std::min(next, static_cast<int>(c.rect.top));
        if (c.rect.top < band.top && c.rect.bottom > band.bottom) enclosing.push_back(c);
    }
    // up to the top of the next row: the band's own spacing goes with it
    const int gap = next == INT_MAX ? band.Height() : next - band.top;
    if (gap <= 0) return 0;
    auto inside = [](const CRect& box, const CRect& r) {
        return r.left >= box.left && r.right <= box.right && r.top >= box.top && r.bottom <= box.bottom;
    };
    auto moves = [&](const Child& c) { return SharesColumns(c.rect, band) && Below(c.rect, band); };
    // A frame keeps the room below its lowest control: it loses only what its contents lose, which
    // is less than the band where a column beside it runs on.
    int shrink = gap;
    std::vector<int> shrinks;
    for (const Child& box : enclosing) {
        int before = box.rect.top, after = box.rect.top;
        for (const Child& c : all) {
            if (c.wnd == box.wnd || !inside(box.rect, c.rect)) continue;
            before = std::max(before, static_cast<int>(c.rect.bottom));
            after = std::max(after, static_cast<int>(c.rect.bottom) - (moves(c) ? gap : 0));
        }
        shrinks.push_back(before - after);
        shrink = std::min(shrink, before - after);
    }
    auto under = [&](const CRect& r) {
        for (const Child& box : enclosing)
            if (r.top >= box.rect.bottom - 1 && SharesColumns(r, box.rect)) return true;
        return false;
    };
    std::vector<CRect> lowered;  // what stands beneath the frames, and so what stands inside it
    for (const Child& c : all)
        if (under(c.rect)) lowered.push_back(c.rect);
    for (const Child& c : all) {
        bool within = false, beneath = false;
        for (const Child& box : enclosing) within = within || inside(box.rect, c.rect);
        for (const CRect& r : lowered) beneath = beneath || inside(r, c.rect);
        // inside a frame: the rows below the band in its columns; beneath the frames: everything,
        // by what the frames lose
        int by = 0;
        if (within || enclosing.empty()) {
            by = moves(c) ? gap : 0;
        } else if (beneath) {
            by = shrink;
        }
        if (by) c.wnd->MoveWindow(c.rect.left, c.rect.top - by, c.rect.Width(), c.rect.Height());
    }
    for (size_t i = 0; i < enclosing.size(); ++i) {
        const CRect& r = enclosing[i].rect;
        enclosing[i].wnd->MoveWindow(r.left, r.top, r.Width(), r.Height() - shrinks[i]);
    }
    return shrink;
}
