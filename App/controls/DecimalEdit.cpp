/*
 * Filters what is typed into a decimal field and passes the result to the spin control that
 * follows it. OnChar refuses or accepts a character and, on acceptance, raises m_bSyncOnChange;
 * the change notification that follows consumes the flag and moves the spin. Losing the focus
 * sends the text through the spin once more and rewrites it in the field's format.
 */
#include "controls/DecimalEdit.h"

#include "controls/DecimalSpin.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

BOOL CDecimalEdit::Attach(CWnd* pParent, UINT nID, int nDecimals) {
    m_nDecimals = nDecimals;
    return CMyEdit::Attach(pParent, nID);
}

BOOL CDecimalEdit::Attach(CWnd*, UINT, int, float, float, float, BOOL) { return FALSE; }

BOOL CDecimalEdit::Attach(CWnd*, UINT, int, float, float, float) { return FALSE; }

BOOL CDecimalEdit::Attach(CWnd* pParent, UINT nID, int nDecimals, float fValue, BOOL bEnable) {
    if (!CDecimalEdit::Attach(pParent, nID, nDecimals, fValue)) return FALSE;
    EnableWindow(bEnable);
    return TRUE;
}

BOOL CDecimalEdit::Attach(CWnd* pParent, UINT nID, int nDecimals, float fValue) {
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    m_nDecimals = nDecimals;
    SetText(CDecimalSpin::FormatValue(fValue, nDecimals));
    return TRUE;
}

BOOL CDecimalEdit::Attach(CWnd* pParent, UINT nID, int nDecimals, float fMin, float fMax) {
    m_fMin = fMin;
    m_fMax = fMax;
    m_nDecimals = nDecimals;
    return CMyEdit::Attach(pParent, nID);
}

bool CDecimalEdit::IsAcceptedChar(UINT c) {
    // ASCII digits only: a full-width digit must not pass and then read as 0.
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '\b';
}

// The spin must come directly after this edit among the siblings; with another kind of window
// there the cast gives null and callers skip the spin.
CDecimalSpin* CDecimalEdit::Spin() const { return dynamic_cast<CDecimalSpin*>(GetWindow(GW_HWNDNEXT)); }

void CDecimalEdit::ShowTip(int nTextId) {
    ShowBalloonTip(res::Resources::LoadString(IDS_INPUT_ERROR_TITLE), res::Resources::LoadString(nTextId),
                   TTI_WARNING);
}

void CDecimalEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Cleared first, so a refused character leaves no request behind that a later change of the
    // text would pick up.
    m_bSyncOnChange = false;
    const std::string text = GetWindowText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (!text.empty() && text.find('.') != std::string::npos && nChar == '.') {
        ShowTip(IDS_INPUT_ONE_POINT);
        return;
    }
    // start is where the selection or caret begins: with the caret after the 1 of "12" it is 1 and
    // the minus is refused, at the front it is 0.
    if (start != 0 && nChar == '-') {
        ShowTip(IDS_INPUT_MINUS_FIRST);
        return;
    }
    if (IsAcceptedChar(nChar)) {
        // The control inserts the character after this handler; the spin follows on the change.
        m_bSyncOnChange = true;
        CMyEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    ShowTip(IDS_INPUT_DECIMAL_CHARS);
}

BOOL CDecimalEdit::OnReflectCommand(UINT code) {
    // Only a change caused by typing moves the spin; text set by the program arrives with the flag
    // down.
    if (code == EN_CHANGE && m_bSyncOnChange) {
        m_bSyncOnChange = false;
        // The last argument keeps the spin from rewriting the text under the user's caret.
        if (CDecimalSpin* spin = Spin())
            spin->SetValue(CDecimalSpin::ParseValue(GetWindowText()), m_nDecimals == 2 ? 2 : 1, false);
    } else if (code == EN_KILLFOCUS) {
        m_bSyncOnChange = false;
        const std::string text = GetWindowText();
        CDecimalSpin* spin = Spin();
        // An emptied field stays empty and the spin keeps its position.
        if (!text.empty() && spin) {
            spin->SetValue(CDecimalSpin::ParseValue(text), m_nDecimals, false);
            // Reading back from the spin puts the text on its grid: with 2 decimals and a range
            // that holds it, "1.256" becomes position 126 and is shown as "1.26".
            SetText(CDecimalSpin::FormatValue(spin->GetValue(m_nDecimals), m_nDecimals));
        }
    }
    return FALSE;
}
