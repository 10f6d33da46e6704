// The operations of the standard controls: static, button, edit, combo box, list box, up-down and
// progress. Each checks that the window is alive and of its class, and does nothing otherwise.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "WndImpl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"

namespace {
// The gate for the control methods: it yields null for a dead handle, another window class or a
// window whose widget is gone. The methods turn that null into their failure value.
WndImpl* Of(const CWnd* w, const char* cls) {
    WndImpl* i = WndFramework::Get(w->GetSafeHwnd());
    return (i && i->className == cls && i->widget) ? i : nullptr;
}
// Accepts null and returns null when the widget is of another Qt class, so calls can be chained as
// W<T>(Of(...)). An "Edit" may be a QLineEdit or a QPlainTextEdit, and the edit methods try the
// casts to tell them apart.
template <class T>
T* W(WndImpl* i) {
    return i ? qobject_cast<T*>(i->widget.data()) : nullptr;
}
// Marks a stretch in which the program itself changes a widget. It is a counter and not a flag, so
// nested scopes work and the mark goes away with the outermost one, on early returns too. The
// pointer must not be null, which is why it is created only after the widget check.
struct Quiet {
    explicit Quiet(WndImpl* i) : impl(i) { ++impl->quiet; }
    ~Quiet() { --impl->quiet; }
    WndImpl* impl;
};
}  // namespace

// ---------------------------------------------------------------------------------------------
// static

BOOL CStatic::SetBitmap(const CBitmap* pBitmap) {
    // The return value tells whether a bitmap was shown before this call, not whether the call
    // succeeded; a dead window also gives FALSE.
    WndImpl* i = Of(this, "Static");
    if (!i) return FALSE;
    const BOOL had = i->hasBitmap;
    if (pBitmap && !pBitmap->IsNull()) {
        // The control keeps its own copy, so the caller may change or delete its bitmap
        // afterwards.
        i->bitmap = *pBitmap;
        i->hasBitmap = true;
    } else {
        i->bitmap.DeleteObject();
        i->hasBitmap = false;
    }
    i->widget->update();
    return had;
}

// The pointer leads into the control's own storage: a later SetBitmap changes what it shows, and
// it must not outlive the window.
const CBitmap* CStatic::GetBitmap() const {
    WndImpl* i = Of(this, "Static");
    return (i && i->hasBitmap) ? &i->bitmap : nullptr;
}

// ---------------------------------------------------------------------------------------------
// button

int CButton::GetCheck() const {
    WndImpl* i = Of(this, "Button");
    return i ? i->check : 0;
}

void CButton::SetCheck(int nCheck) {
    WndImpl* i = Of(this, "Button");
    if (!i) return;
    WndFramework::SetCheckState(i, nCheck);
}

// Built anew from the live widget on each call. A widget that is no QAbstractButton can report the
// focus but not the pressed state.
UINT CButton::GetState() const {
    WndImpl* i = Of(this, "Button");
    if (!i) return 0;
    UINT s = 0;
    if (auto* b = W<QAbstractButton>(i); b && b->isDown()) s |= ODS_SELECTED;
    if (i->widget->hasFocus()) s |= ODS_FOCUS;
    return s;
}

UINT CButton::GetButtonStyle() const {
    WndImpl* i = Of(this, "Button");
    return i ? (i->style & 0xFFFF) : 0;
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    WndImpl* i = Of(this, "Button");
    if (!i) return;
    // Only the low 16 bits belong to the button; the high half holds the general window style and
    // is carried over. GetButtonStyle masks the same way.
    i->style = (i->style & 0xFFFF0000u) | (nStyle & 0xFFFF);
    WndFramework::ApplyStyle(i);
    if (bRedraw) i->widget->update();
}

// A disabled button ignores the call, as it would a mouse click. Qt buttons go through their own
// click(), so checking and signals run as for the user; other widgets have no such path and go to
// ButtonClicked directly.
void CButton::Click() {
    WndImpl* i = Of(this, "Button");
    if (!i || !i->widget->isEnabled()) return;
    if (auto* b = W<QAbstractButton>(i))
        b->click();
    else
        WndFramework::ButtonClicked(i);
}

// ---------------------------------------------------------------------------------------------
// edit

namespace {
// The limit holds for what the operator types, pastes or drops, never for the program's own text:
// a longer text the program set is kept whole, typing cannot lengthen it, deleting may shorten it.
// An input that would pass the limit keeps only the part of the insertion that fits.
class TypedLimit : public QValidator {
public:
    // The edit is the parent and deletes the validator with itself. The window is kept as a handle
    // and looked up on each validation, so no pointer to a destroyed WndImpl is held.
    TypedLimit(QLineEdit* edit, HWND hwnd) : QValidator(edit), hwnd_(hwnd), before_(edit->text().size()) {
        // QLineEdit validates an edit before it emits textChanged, so during validate() before_
        // still holds the length from before the edit. That is what lets the size of the insertion
        // be worked out.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t.size(); });
    }
    State validate(QString& input, int& pos) const override {
        const WndImpl* i = WndFramework::Get(hwnd_);
        // A limit of 0 means none, and settingText marks text that the program is putting in.
        if (!i || i->limit == 0 || i->settingText) return Acceptable;
        // The room is the larger of the limit and the present length. With limit 10 and a program
        // text of 15, the room is 15: one more typed character is dropped, while deletions pass.
        const qsizetype room = std::max<qsizetype>(static_cast<qsizetype>(i->limit), before_);
        const qsizetype excess = input.size() - room;
        if (excess <= 0) return Acceptable;
        // the inserted characters end at the cursor; drop the ones beyond the room
        const qsizetype inserted = input.size() - before_;
        // Fewer characters before the cursor than have to go means the excess cannot be taken from
        // there, so the whole edit is refused and QLineEdit restores the old text.
        if (inserted <= 0 || pos < excess) return Invalid;
        // With limit 10 and 8 characters present, pasting 5 at the end gives 13 and an excess of
        // 3: positions 10 to 12 are removed, the cursor moves from 13 to 10, and the first 2
        // pasted characters stay.
        input.remove(pos - excess, excess);
        pos -= static_cast<int>(excess);
        return Acceptable;
    }

private:
    HWND hwnd_;
    qsizetype before_;
};
}  // namespace

void CEdit::SetLimitText(UINT nMax) {
    WndImpl* i = Of(this, "Edit");
    if (!i) return;
    i->limit = nMax;
    // One validator serves for the life of the edit, since it reads i->limit afresh each time;
    // later calls only change the number. The cast keeps a second one from being installed.
    if (auto* e = W<QLineEdit>(i); e && !dynamic_cast<const TypedLimit*>(e->validator()))
        e->setValidator(new TypedLimit(e, i->Handle()));
}

UINT CEdit::GetLimitText() const {
    WndImpl* i = Of(this, "Edit");
    if (!i) return 0;
    // An unset limit is reported as 30000, although the validator then lets text of any length
    // through.
    return i->limit == 0 ? 30000u : i->limit;
}

// Follows the edit control's convention: a negative start removes the selection, a negative end
// means the end of the text. For a text of 5 characters, (0, -1) selects all 5 and (2, 99) selects
// from 2 to 5.
void CEdit::SetSel(int nStart, int nEnd, BOOL bNoScroll) {
    WndImpl* i = Of(this, "Edit");
    if (!i) return;
    if (auto* e = W<QLineEdit>(i)) {
        const int len = static_cast<int>(e->text().size());
        if (nStart < 0) {
            e->deselect();
            return;
        }
        if (nEnd < 0 || nEnd > len) nEnd = len;
        nStart = std::min(nStart, len);
        // Qt takes a start and a length here. A start behind the end gives a negative length,
        // which selects backwards.
        e->setSelection(nStart, nEnd - nStart);
    } else if (auto* pe = W<QPlainTextEdit>(i)) {
        QTextCursor c = pe->textCursor();
        // QTextDocument counts a closing paragraph separator that is not part of the text, hence
        // the 1 less.
        const int len = pe->document()->characterCount() - 1;
        if (nStart < 0) {
            c.clearSelection();
        } else {
            if (nEnd < 0 || nEnd > len) nEnd = len;
            // The first call places the anchor and the second, with KeepAnchor, drags the cursor
            // to the end; the order decides which end the cursor sits at.
            c.setPosition(std::min(nStart, len));
            c.setPosition(nEnd, QTextCursor::KeepAnchor);
        }
        pe->setTextCursor(c);
        if (!bNoScroll) pe->ensureCursorVisible();
    }
}

void CEdit::GetSel(int& nStart, int& nEnd) const {
    nStart = nEnd = 0;
    WndImpl* i = Of(this, "Edit");
    if (auto* e = W<QLineEdit>(i)) {
        // selectionStart() is -1 without a selection, so the cursor position is reported as an
        // empty range instead. Both results are 0 when the window is not a live edit.
        if (e->hasSelectedText()) {
            nStart = e->selectionStart();
            nEnd = e->selectionEnd();
        } else {
            nStart = nEnd = e->cursorPosition();
        }
    } else if (auto* pe = W<QPlainTextEdit>(i)) {
        nStart = pe->textCursor().selectionStart();
        nEnd = pe->textCursor().selectionEnd();
    }
}

// Both Qt calls replace the selected text, or insert at the cursor when nothing is selected.
void CEdit::ReplaceSel(const std::string& text) {
    WndImpl* i = Of(this, "Edit");
    if (auto* e = W<QLineEdit>(i))
        e->insert(Q(text));
    else if (auto* pe = W<QPlainTextEdit>(i))
        pe->insertPlainText(Q(text));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    WndImpl* i = Of(this, "Edit");
    if (!i) return FALSE;
    if (bReadOnly)
        i->style |= ES_READONLY;
    else
        i->style &= ~ES_READONLY;
    // The style word is the record of the state and is changed first; ApplyStyle then works from
    // it.
    WndFramework::ApplyStyle(i);
    return TRUE;
}

int CEdit::GetLineCount() const {
    WndImpl* i = Of(this, "Edit");
    // Blocks are paragraphs, so a long line wrapped over several rows counts once. A live
    // single-line edit has 1 line, a dead window 0.
    if (auto* pe = W<QPlainTextEdit>(i)) return pe->document()->blockCount();
    return i ? 1 : 0;
}

// The vertical scroll bar of a QPlainTextEdit counts in lines, so the number can be added
// directly; negative values scroll up. The scroll bar clamps the sum to its range.
void CEdit::LineScroll(int nLines) {
    WndImpl* i = Of(this, "Edit");
    if (auto* pe = W<QPlainTextEdit>(i))
        pe->verticalScrollBar()->setValue(pe->verticalScrollBar()->value() + nLines);
}

void CEdit::ScrollToEnd() {
    WndImpl* i = Of(this, "Edit");
    if (auto* pe = W<QPlainTextEdit>(i)) {
        pe->moveCursor(QTextCursor::End);
        pe->ensureCursorVisible();
        // Moving the cursor makes its line visible; this then puts the view at the very bottom of
        // the scroll range.
        pe->verticalScrollBar()->setValue(pe->verticalScrollBar()->maximum());
    } else if (auto* e = W<QLineEdit>(i)) {
        e->end(false);
    }
}

BOOL CEdit::ShowBalloonTip(const std::string& title, const std::string& text, int icon) {
    WndImpl* i = Of(this, "Edit");
    if (!i) return FALSE;
    (void)icon;
    // Kept as plain text for GetBalloonTipText, apart from the marked-up form that is shown.
    i->balloonText = title.empty() ? text : title + "\n" + text;
    QWidget* w = i->widget;
    // Title and text are escaped before they go into the markup, so characters such as < appear as
    // typed and cannot form tags.
    const QString html =
        title.empty() ? Q(text).toHtmlEscaped()
                      : QString("<b>%1</b><br>%2").arg(Q(title).toHtmlEscaped(), Q(text).toHtmlEscaped());
    // The tip is anchored under the middle of the control's lower edge, in screen coordinates as
    // QToolTip expects.
    QToolTip::showText(w->mapToGlobal(QPoint(w->width() / 2, w->height())), html, w);
    return TRUE;
}

BOOL CEdit::HideBalloonTip() {
    WndImpl* i = Of(this, "Edit");
    if (!i) return FALSE;
    i->balloonText.clear();
    // Qt has one tooltip for the whole application, so this closes whichever is showing, not just
    // one opened by this edit.
    QToolTip::hideText();
    return TRUE;
}

std::string CEdit::GetBalloonTipText() const {
    WndImpl* i = Of(this, "Edit");
    return i ? i->balloonText : std::string();
}

// ---------------------------------------------------------------------------------------------
// combo box

namespace {
int ComboCount(QComboBox* c) { return c ? c->count() : 0; }
}  // namespace

int CComboBox::AddString(const std::string& text) { return InsertString(-1, text); }

// -1 appends, the count itself is also a valid position, and anything outside that range is
// refused. The result is the index the item really got.
int CComboBox::InsertString(int nIndex, const std::string& text) {
    WndImpl* i = Of(this, "ComboBox");
    auto* c = W<QComboBox>(i);
    if (!c) return CB_ERR;
    if (nIndex < -1 || nIndex > c->count()) return CB_ERR;
    const int at = nIndex < 0 ? c->count() : nIndex;
    Quiet q(i);
    // Remembered because QComboBox may select an item by itself when one goes into an empty list.
    // The selection is put back below: with item 2 current, inserting at 1 makes it 3, inserting
    // at 3 leaves it at 2, and no selection stays none.
    const int cur = c->currentIndex();
    // Each item starts with the number 0 as its data, so GetItemData has a defined answer before
    // SetItemData is called.
    c->insertItem(at, Q(text), QVariant::fromValue<qulonglong>(0));
    // inserting never selects anything by itself
    c->setCurrentIndex(cur < 0 ? -1 : (cur >= at ? cur + 1 : cur));
    return at;
}

// Returns the number of items left, not the index.
int CComboBox::DeleteString(UINT nIndex) {
    WndImpl* i = Of(this, "ComboBox");
    auto* c = W<QComboBox>(i);
    if (!c || static_cast<int>(nIndex) >= c->count()) return CB_ERR;
    Quiet q(i);
    c->removeItem(static_cast<int>(nIndex));
    return c->count();
}

void CComboBox::ResetContent() {
    WndImpl* i = Of(this, "ComboBox");
    if (auto* c = W<QComboBox>(i)) {
        Quiet q(i);
        c->clear();
    }
}

int CComboBox::GetCount() const { return ComboCount(W<QComboBox>(Of(this, "ComboBox"))); }

int CComboBox::GetCurSel() const {
    auto* c = W<QComboBox>(Of(this, "ComboBox"));
    return (c && c->currentIndex() >= 0) ? c->currentIndex() : CB_ERR;
}

// An index outside the list clears the selection and returns CB_ERR, even when the caller passed
// -1 on purpose to clear it; the result alone does not tell the two apart.
int CComboBox::SetCurSel(int nSelect) {
    WndImpl* i = Of(this, "ComboBox");
    auto* c = W<QComboBox>(i);
    if (!c) return CB_ERR;
    Quiet q(i);
    if (nSelect < 0 || nSelect >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(nSelect);
    return nSelect;
}

// The length is that of the std::string, so it counts bytes and not characters. On failure text is
// left as it was.
int CComboBox::GetLBText(int nIndex, std::string& text) const {
    auto* c = W<QComboBox>(Of(this, "ComboBox"));
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    text = S(c->itemText(nIndex));
    return static_cast<int>(text.size());
}

// An invalid index and an item with empty text both give an empty string; use the other overload
// to tell them apart.
std::string CComboBox::GetLBText(int nIndex) const {
    std::string t;
    GetLBText(nIndex, t);
    return t;
}

int CComboBox::GetLBTextLen(int nIndex) const {
    std::string t;
    return GetLBText(nIndex, t);
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    auto* c = W<QComboBox>(Of(this, "ComboBox"));
    // The error value shares the range of the stored data, so an item holding the same number
    // looks like a failure; check the index first where that matters.
    if (!c || nIndex < 0 || nIndex >= c->count()) return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(c->itemData(nIndex).toULongLong());
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data) {
    auto* c = W<QComboBox>(Of(this, "ComboBox"));
    if (!c || nIndex < 0 || nIndex >= c->count()) return CB_ERR;
    c->setItemData(nIndex, QVariant::fromValue<qulonglong>(data));
    return 0;
}

namespace {
// Searches in a circle, starting behind startAfter and ending with it. With 4 items and startAfter
// 2 the order is 3, 0, 1, 2; with 3 it is 0, 1, 2, 3. A negative or too large start begins at 0.
// Case is ignored in both the prefix and the exact search.
int FindIn(QComboBox* c, int startAfter, const QString& text, bool exact) {
    if (!c || c->count() == 0) return CB_ERR;
    const int n = c->count();
    const int first = (startAfter < 0 || startAfter >= n) ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        const int idx = (first + k) % n;
        const QString item = c->itemText(idx);
        const bool hit =
            exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive);
        if (hit) return idx;
    }
    return CB_ERR;
}
}  // namespace

int CComboBox::FindString(int nStartAfter, const std::string& text) const {
    return FindIn(W<QComboBox>(Of(this, "ComboBox")), nStartAfter, Q(text), false);
}

int CComboBox::FindStringExact(int nStartAfter, const std::string& text) const {
    return FindIn(W<QComboBox>(Of(this, "ComboBox")), nStartAfter, Q(text), true);
}

// Matches by prefix. Without a hit the present selection stays, because SetCurSel would clear it
// if it were given CB_ERR.
int CComboBox::SelectString(int nStartAfter, const std::string& text) {
    const int idx = FindString(nStartAfter, text);
    if (idx != CB_ERR) SetCurSel(idx);
    return idx;
}

// ---------------------------------------------------------------------------------------------
// list box

int CListBox::AddString(const std::string& text) { return InsertString(-1, text); }

int CListBox::InsertString(int nIndex, const std::string& text) {
    WndImpl* i = Of(this, "ListBox");
    auto* l = W<QListWidget>(i);
    if (!l || nIndex < -1 || nIndex > l->count()) return LB_ERR;
    const int at = nIndex < 0 ? l->count() : nIndex;
    Quiet q(i);
    auto* item = new QListWidgetItem(Q(text));
    item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(0));
    // The list takes over the item and deletes it later.
    l->insertItem(at, item);
    return at;
}

int CListBox::DeleteString(UINT nIndex) {
    WndImpl* i = Of(this, "ListBox");
    auto* l = W<QListWidget>(i);
    if (!l || static_cast<int>(nIndex) >= l->count()) return LB_ERR;
    Quiet q(i);
    // takeItem only removes the item from the list and hands ownership back, so it has to be
    // deleted here.
    delete l->takeItem(static_cast<int>(nIndex));
    return l->count();
}

void CListBox::ResetContent() {
    WndImpl* i = Of(this, "ListBox");
    if (auto* l = W<QListWidget>(i)) {
        Quiet q(i);
        l->clear();
    }
}

int CListBox::GetCount() const {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    return l ? l->count() : 0;
}

// Qt keeps the current row apart from the selection, so a row can be current without being
// selected. Only a row that is both counts.
int CListBox::GetCurSel() const {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    return (l && l->currentRow() >= 0 && l->currentItem() && l->currentItem()->isSelected()) ? l->currentRow()
                                                                                             : LB_ERR;
}

int CListBox::SetCurSel(int nSelect) {
    WndImpl* i = Of(this, "ListBox");
    auto* l = W<QListWidget>(i);
    if (!l) return LB_ERR;
    Quiet q(i);
    // Both cases clear the list. A negative index is a request to do so and returns 0; one past
    // the end is an error and returns LB_ERR, unlike the combo box, which returns its error value
    // for both.
    if (nSelect < 0 || nSelect >= l->count()) {
        l->setCurrentRow(-1);
        l->clearSelection();
        return nSelect < 0 ? 0 : LB_ERR;
    }
    l->setCurrentRow(nSelect);
    return nSelect;
}

int CListBox::GetText(int nIndex, std::string& text) const {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    text = S(l->item(nIndex)->text());
    return static_cast<int>(text.size());
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    if (!l || nIndex < 0 || nIndex >= l->count()) return static_cast<DWORD_PTR>(LB_ERR);
    // The number lives in the item's UserRole data, where InsertString placed the first 0.
    return static_cast<DWORD_PTR>(l->item(nIndex)->data(Qt::UserRole).toULongLong());
}

int CListBox::SetItemData(int nIndex, DWORD_PTR data) {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    l->item(nIndex)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

int CListBox::SetTopIndex(int nIndex) {
    auto* l = W<QListWidget>(Of(this, "ListBox"));
    if (!l || nIndex < 0 || nIndex >= l->count()) return LB_ERR;
    l->scrollToItem(l->item(nIndex), QAbstractItemView::PositionAtTop);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// up-down

void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

// The limits are stored as given, and a lower limit above the upper one is allowed: 100 to 0 is
// clamped between 0 and 100. The position is pulled into the new range, but the buddy's text is
// not rewritten here.
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    WndImpl* i = Of(this, "msctls_updown32");
    if (!i) return;
    i->lower = nLower;
    i->upper = nUpper;
    const int lo = std::min(nLower, nUpper), hi = std::max(nLower, nUpper);
    i->pos = std::clamp(i->pos, lo, hi);
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
    WndImpl* i = Of(this, "msctls_updown32");
    nLower = i ? i->lower : 0;
    nUpper = i ? i->upper : 0;
}

// Clamps instead of failing, then writes the result to the buddy. The value returned is the stored
// position before the call, without looking at what the user may have typed since.
int CSpinButtonCtrl::SetPos32(int nPos) {
    WndImpl* i = Of(this, "msctls_updown32");
    if (!i) return 0;
    const int prev = i->pos;
    const int lo = std::min(i->lower, i->upper), hi = std::max(i->lower, i->upper);
    i->pos = std::clamp(nPos, lo, hi);
    WndFramework::SetBuddyText(i);
    i->widget->update();
    return prev;
}

// Although const, this may change the stored position, since it takes over what the buddy shows.
// With range 1 to 50 and position 7, the text "12 " makes the position 12; "60", "+5" or "abc" set
// the error and return 7.
int CSpinButtonCtrl::GetPos32(BOOL* pError) const {
    WndImpl* i = Of(this, "msctls_updown32");
    if (pError) *pError = i ? FALSE : TRUE;
    if (!i) return 0;
    // A buddy that shows the position as a number is where the user types it: its text, when it is
    // a whole number inside the range, becomes the position; anything else is an error and leaves it.
    if (i->style & UDS_SETBUDDYINT) {
        if (WndImpl* b = WndFramework::Get(i->buddy)) {
            // Held in a local because p and end point into it during the parse.
            const std::string text = WndFramework::Object(b)->GetWindowText();
            const char* p = text.c_str();
            while (*p == ' ') ++p;
            char* end = nullptr;
            // strtoll reports overflow only through errno and never clears it, so an old error
            // would make a good number look wrong.
            errno = 0;
            // Parsed as long long, so that a number too large for int is compared with the range
            // before it is narrowed.
            const long long v = std::strtoll(p, &end, 10);
            while (end && *end == ' ') ++end;
            const int lo = std::min(i->lower, i->upper), hi = std::max(i->lower, i->upper);
            // end equals p when no digits were read. Nothing but blanks may follow the number, and
            // a leading plus sign, which strtoll would take, is refused.
            const bool bNumber = end != p && *p != '+' && end && *end == '\0' && errno == 0;
            if (bNumber && v >= lo && v <= hi)
                i->pos = static_cast<int>(v);
            else if (pError)
                *pError = TRUE;
        }
    }
    return i->pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    WndImpl* i = Of(this, "msctls_updown32");
    if (!i) return nullptr;
    CWnd* prev = CWnd::FromHandle(i->buddy);
    // The buddy is kept as a handle and turned into an object on demand, so no CWnd pointer is
    // stored.
    i->buddy = pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr;
    return prev;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    WndImpl* i = Of(this, "msctls_updown32");
    return i ? CWnd::FromHandle(i->buddy) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// progress

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    // An upper limit below the lower one is raised to it, so the range is not reversed as it may
    // be for the up-down control.
    if (auto* p = W<QProgressBar>(Of(this, "msctls_progress32")))
        p->setRange(nLower, std::max(nLower, nUpper));
}

int CProgressCtrl::SetPos(int nPos) {
    auto* p = W<QProgressBar>(Of(this, "msctls_progress32"));
    if (!p) return 0;
    // A QProgressBar that was never set, or was reset because its value fell outside a new range,
    // holds a value below its minimum. For a range of 0 to 100 that is -1, reported as 0; GetPos
    // does the same.
    const int prev = p->value() < p->minimum() ? p->minimum() : p->value();
    p->setValue(std::clamp(nPos, p->minimum(), p->maximum()));
    return prev;
}

int CProgressCtrl::GetPos() const {
    auto* p = W<QProgressBar>(Of(this, "msctls_progress32"));
    return p ? std::max(p->value(), p->minimum()) : 0;
}
