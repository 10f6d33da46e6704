/*
 * Binds or creates a static control and turns numbers, with or without a unit, into its text. The
 * numeric setters format their value and pass it to SetText, which compares it with the window's
 * current text and repaints only on a difference. The window itself holds the text; the object
 * keeps no copy.
 */
#include "controls/MyStatic.h"

#include <cstdio>

namespace {

std::string FormatFloat(float fValue, int nDecimals) {
    // The empty result doubles as a signal: SetFloatUnit tests it to leave the unit out.
    if (nDecimals != 1 && nDecimals != 2) return std::string();
    // The largest float prints as 39 digits, and a sign, the point and two decimals make 43
    // characters, so 64 bytes are enough.
    char buf[64];
    std::snprintf(buf, sizeof buf, nDecimals == 1 ? "%.1f" : "%.2f", static_cast<double>(fValue));
    return buf;
}

}  // namespace

BOOL CMyStatic::BindStatic(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    return SubclassDlgItemOfClass(nID, pParent, "Static");
}

BOOL CMyStatic::CreateHidden(CWnd* pParent) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    return Create("Static", std::string(), WS_CHILD, CRect(), pParent, 0xFFFF);
}

BOOL CMyStatic::Attach(CWnd* pParent, UINT nID) { return BindStatic(pParent, nID); }

void CMyStatic::SetText(const std::string& strText) {
    if (!GetSafeHwnd()) return;
    if (GetWindowText() == strText) return;  // the status poll sets the same text again and again
    SetWindowText(strText);
    Invalidate(TRUE);
}

void CMyStatic::GetText(std::string& strText) {
    // Without a window strText keeps what the caller had in it.
    if (!GetSafeHwnd()) return;
    strText = GetWindowText();
    Invalidate(TRUE);
}

void CMyStatic::SetInt(int nValue) {
    if (GetSafeHwnd()) SetText(std::to_string(nValue));
}

void CMyStatic::SetIntUnit(int nValue, const std::string& strUnit) {
    if (GetSafeHwnd()) SetText(std::to_string(nValue) + strUnit);
}

void CMyStatic::SetUInt(unsigned nValue) {
    if (GetSafeHwnd()) SetText(std::to_string(nValue));
}

void CMyStatic::SetUIntUnit(unsigned nValue, const std::string& strUnit) {
    if (GetSafeHwnd()) SetText(std::to_string(nValue) + strUnit);
}

void CMyStatic::SetFloat(float fValue, int nDecimals) {
    if (GetSafeHwnd()) SetText(FormatFloat(fValue, nDecimals));
}

void CMyStatic::SetFloatUnit(float fValue, int nDecimals, const std::string& strUnit) {
    if (!GetSafeHwnd()) return;
    std::string text = FormatFloat(fValue, nDecimals);
    SetText(text.empty() ? text : text + strUnit);
}
