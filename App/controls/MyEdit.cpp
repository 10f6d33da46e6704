/*
 * Binds an edit control and moves text and integers in and out of it. The Attach overloads all
 * bind through BindEdit and then apply the limit or enable state they were given. Reading a number
 * always ends in TextToInt, which accepts any text and never fails.
 */
#include "controls/MyEdit.h"

#include <climits>

BOOL CMyEdit::BindEdit(CWnd* pParent, UINT nID) {
    // A second binding of the same object is refused.
    if (!pParent || GetSafeHwnd()) return FALSE;
    return SubclassDlgItemOfClass(nID, pParent, "Edit");
}

BOOL CMyEdit::Attach(CWnd* pParent, UINT nID, int nLimit, BOOL bEnable) {
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    SetLimitText(static_cast<UINT>(nLimit));
    EnableWindow(bEnable);
    return TRUE;
}

BOOL CMyEdit::Attach(CWnd* pParent, UINT nID, int nLimit) {
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    SetLimitText(static_cast<UINT>(nLimit));
    return TRUE;
}

BOOL CMyEdit::Attach(CWnd* pParent, UINT nID, bool bEnable) {
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    EnableWindow(bEnable ? TRUE : FALSE);
    return TRUE;
}

BOOL CMyEdit::Attach(CWnd* pParent, UINT nID) { return BindEdit(pParent, nID); }

void CMyEdit::SetText(const std::string& strText) {
    if (!GetSafeHwnd()) return;
    SetWindowText(strText);
    Invalidate(TRUE);
}

void CMyEdit::GetText(std::string& strText) {
    // Without a window the caller's string keeps its old content.
    if (GetSafeHwnd()) strText = GetWindowText();
}

int CMyEdit::GetInt() {
    if (!GetSafeHwnd()) return 0;
    return TextToInt(GetWindowText());
}

void CMyEdit::SetInt(int nValue) {
    if (GetSafeHwnd()) SetText(std::to_string(nValue));
}

// Reading stops at the first character that does not fit, so " -12x" gives -12, and "abc" or a
// lone "-" gives 0.
int CMyEdit::TextToInt(const std::string& strText) {
    size_t i = 0;
    while (i < strText.size() && (strText[i] == ' ' || (strText[i] >= '\t' && strText[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-')) {
        negative = strText[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i) {
        value = value * 10 + (strText[i] - '0');
        // The cap is one above INT_MAX, so that "-2147483648" still comes out exactly after the
        // sign is applied. A longer run such as "99999999999" ends as INT_MAX, or as INT_MIN with
        // a minus.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;  // saturate, never overflow
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
