/*
 * Adds an unset state to the integer edit, held in the text itself as the marker. SetInt and
 * GetInt translate between marker and number, OnChar lets the marker be typed, and
 * OnReflectCommand removes it on entry and restores or corrects the text on leaving. The lower
 * limit is one below the smallest real value, so the limits must be set before SetInt is used.
 */
#include "controls/IntegerEditAllowInvalidVal.h"

#include "platform/ui/SpinButtonCtrl.h"

// This overrides the base overload whose third argument is a text limit; here that argument is the
// invalid value and no limit is set.
BOOL CIntegerEditAllowInvalidVal::Attach(CWnd* pParent, UINT nID, int nInvalidValue) {
    m_nInvalid = nInvalidValue;
    return CMyEdit::Attach(pParent, nID);
}

BOOL CIntegerEditAllowInvalidVal::Attach(CWnd* pParent, UINT nID, int nLimit, BOOL bEnable,
                                         int nInvalidValue) {
    m_nInvalid = nInvalidValue;
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    SetLimitText(static_cast<UINT>(nLimit));
    EnableWindow(bEnable);
    return TRUE;
}

// The base overload takes the enable state as its fourth argument; here it is the invalid value,
// and the enable state is left alone.
BOOL CIntegerEditAllowInvalidVal::Attach(CWnd* pParent, UINT nID, int nLimit, int nInvalidValue) {
    m_nInvalid = nInvalidValue;
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    SetLimitText(static_cast<UINT>(nLimit));
    return TRUE;
}

BOOL CIntegerEditAllowInvalidVal::Attach(CWnd* pParent, UINT nID, bool bEnable, int nInvalidValue) {
    m_nInvalid = nInvalidValue;
    if (!CMyEdit::Attach(pParent, nID)) return FALSE;
    EnableWindow(bEnable ? TRUE : FALSE);
    return TRUE;
}

int CIntegerEditAllowInvalidVal::GetInt() {
    if (!GetSafeHwnd()) return 0;
    const std::string text = GetWindowText();
    if (text == m_strMarker) return m_nInvalid;
    return TextToInt(text);
}

void CIntegerEditAllowInvalidVal::SetInt(int nValue) {
    if (!GetSafeHwnd()) return;
    // With a lower end of 0, the value 1 shows as "1", while 0 and anything below show the marker.
    SetText(nValue > GetMin() ? std::to_string(nValue) : m_strMarker);
}

void CIntegerEditAllowInvalidVal::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == m_chMarker) {
        m_bSyncOnChange = false;
        int start = 0;
        int end = 0;
        GetSel(start, end);
        // Only over the whole text (or into an empty field) does "*" replace it.
        if (GetWindowTextLength() == end - start) {
            // The spin moves first, because a spin that writes its position into its buddy would
            // otherwise overwrite the marker.
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetWindow(GW_HWNDNEXT))) spin->SetPos32(GetMin());
            SetText(m_strMarker);
        }
        return;
    }
    FilterIntegerChar(nChar, nRepCnt, nFlags);
}

BOOL CIntegerEditAllowInvalidVal::OnReflectCommand(UINT code) {
    if (code == EN_CHANGE && m_bSyncOnChange) {
        m_bSyncOnChange = false;
        SyncSpinFromText();
        return FALSE;
    }
    if (code == EN_SETFOCUS) {
        // The marker makes way for an empty field, so digits can be typed straight away.
        if (GetWindowText() == m_strMarker) SetText(std::string());
        return FALSE;
    }
    if (code != EN_KILLFOCUS) return FALSE;
    m_bSyncOnChange = false;
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetWindow(GW_HWNDNEXT));
    const std::string text = GetWindowText();
    // Typing the invalid value itself also counts as unset: if it is -1, "-1" turns into the
    // marker.
    if (text.empty() || text == m_strMarker || TextToInt(text) == m_nInvalid) {
        if (spin) spin->SetPos32(GetMin());
        SetText(m_strMarker);
        return FALSE;
    }
    int v = TextToInt(text);
    if (GetMin() != 0 || GetMax() != 0) {
        // With limits 0 and 99, a typed 0 becomes 1, since 0 is reserved for unset, and 150
        // becomes 99.
        if (v <= GetMin()) {
            v = GetMin() + 1;
            SetText(std::to_string(v));
        } else if (v > GetMax()) {
            v = GetMax();
            SetText(std::to_string(v));
        }
    }
    if (spin) spin->SetPos32(v);
    return FALSE;
}
