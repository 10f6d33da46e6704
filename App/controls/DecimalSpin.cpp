/*
 * Lets an integer up-down control stand for decimal values. The Attach overloads and SetValue
 * scale values to positions, and GetValue scales back. After each set, Hold compares the wanted
 * position with the one the control took and remembers a difference, which HeldOr gives back on
 * reading while nothing has moved. Arrow clicks arrive in OnReflectNotify, which writes the new
 * value to the buddy window. The edit has to stand directly before the spin among the siblings.
 */
#include "controls/DecimalSpin.h"

#include <charconv>
#include <cstdio>

#include "controls/MyEdit.h"

int CDecimalSpin::ValueToPos(float fValue, int nDecimals) {
    // The product is rounded to single precision before the half is added: 1.005 -> 101.
    volatile float product = fValue * (nDecimals == 2 ? 100.0f : 10.0f);
    // The cast below cuts toward zero, so half is added away from zero first: -1.27 with 1 decimal
    // gives -12.7, then -13.2, then -13.
    float p = product;
    if (p > 0)
        p += 0.5f;
    else if (p < 0)
        p -= 0.5f;
    // Converting a float outside the int range is undefined, so both ends are capped before the
    // cast.
    if (p >= 2147483647.0f) return 2147483647;
    if (p <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(p);
}

float CDecimalSpin::PosToValue(int nPos, int nDecimals) {
    // The product is taken in double and narrowed once: 126 with 2 decimals gives 1.26.
    return static_cast<float>(nPos * (nDecimals == 2 ? 0.01 : 0.1));
}

std::string CDecimalSpin::FormatValue(float fValue, int nDecimals) {
    // Large enough for the longest float: sign, 39 digits, point, 2 decimals and the terminator
    // take 44 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, nDecimals == 2 ? "%.2f" : "%.1f", static_cast<double>(fValue));
    return buf;
}

float CDecimalSpin::ParseValue(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    const size_t start = i;
    // Moves k past a run of digits and returns how many there were.
    auto digits = [&](size_t& k) {
        const size_t from = k;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
        return k - from;
    };
    size_t k = i;
    bool negative = false;
    // The sign is taken off here and applied at the end, since std::from_chars does not accept a
    // leading plus.
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        negative = s[k] == '-';
        ++k;
    }
    const size_t numberStart = k;
    size_t n = digits(k);
    if (k < s.size() && s[k] == '.') {
        ++k;
        n += digits(k);
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "-" and "." give 0.
    if (n == 0) return 0.0f;
    size_t end = k;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        size_t e = k + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        // An exponent counts only when digits follow it: "1e2" reads as 100, "12e" as 12.
        if (digits(e) > 0) end = e;
    }
    (void)start;
    float value = 0.0f;
    const auto r = std::from_chars(s.data() + numberStart, s.data() + end, value);
    if (r.ec == std::errc::result_out_of_range) value = 3.402823466e38f;
    return negative ? -value : value;
}

BOOL CDecimalSpin::Attach(CWnd* pParent, UINT nID, int nDecimals, float fLower, float fUpper, float fValue,
                          BOOL bEnable) {
    m_nDecimals = nDecimals;
    // Limits and value become positions: 0.5 to 20 with 1 decimal is a range of 5 to 200.
    return CMySpin::Attach(pParent, nID, ValueToPos(fLower, nDecimals), ValueToPos(fUpper, nDecimals),
                           ValueToPos(fValue, nDecimals), bEnable);
}

BOOL CDecimalSpin::Attach(CWnd* pParent, UINT nID, int nDecimals, float fLower, float fUpper, float fValue) {
    m_nDecimals = nDecimals;
    return CMySpin::Attach(pParent, nID, ValueToPos(fLower, nDecimals), ValueToPos(fUpper, nDecimals),
                           ValueToPos(fValue, nDecimals));
}

BOOL CDecimalSpin::Attach(CWnd* pParent, UINT nID, int nDecimals, float /*fUnused1*/, float /*fUnused2*/) {
    m_nDecimals = nDecimals;
    return CMySpin::Attach(pParent, nID);
}

BOOL CDecimalSpin::Attach(CWnd* pParent, UINT nID, int nDecimals) {
    m_nDecimals = nDecimals;
    return CMySpin::Attach(pParent, nID);
}

BOOL CDecimalSpin::Attach(CWnd* pParent, UINT nID, int nDecimals, double dMin, double dMax, double dValue) {
    m_nDecimals = nDecimals;
    // With 2 decimals a 16-bit position ends at 32767, which is 327.67; larger limits need this
    // 32-bit range.
    return CMySpin::Attach32(pParent, nID, ValueToPos(static_cast<float>(dMin), nDecimals),
                             ValueToPos(static_cast<float>(dMax), nDecimals),
                             ValueToPos(static_cast<float>(dValue), nDecimals));
}

void CDecimalSpin::Hold(int nWanted, const std::string& strShown) {
    // Call this after SetPos32, because it reads back what the control accepted. With the range 5
    // to 200 and 0 wanted, the position is 5, so 0 is held at 5 with the text "0.0".
    m_bHeld = GetPos32() != nWanted;
    m_nHeldPos = nWanted;
    m_nHeldAt = GetPos32();
    m_strHeldText = strShown;
}

int CDecimalSpin::HeldOr(int nPos) {
    // The held value counts only while the position and the edit's text are both unchanged; in
    // that example position 5 with "0.0" reads as 0, and typing or an arrow click brings the real
    // position back.
    if (!m_bHeld || nPos != m_nHeldAt) return nPos;
    auto* edit = dynamic_cast<CMyEdit*>(GetWindow(GW_HWNDPREV));
    return edit && edit->GetWindowText() == m_strHeldText ? m_nHeldPos : nPos;
}

void CDecimalSpin::SetValue(float fValue, int nDecimals, bool bUpdateEdit) {
    if (!GetSafeHwnd()) return;
    // The count passed here, and in GetValue, also becomes the format of later arrow clicks.
    m_nDecimals = nDecimals;
    const int pos = ValueToPos(fValue, nDecimals);
    SetPos32(pos);
    const std::string text = FormatValue(fValue, nDecimals);
    if (bUpdateEdit) {
        if (auto* edit = dynamic_cast<CMyEdit*>(GetWindow(GW_HWNDPREV))) edit->CMyEdit::SetText(text);
    }
    Hold(pos, text);
    Invalidate(TRUE);
}

float CDecimalSpin::GetValue(int nDecimals) {
    if (!GetSafeHwnd()) return 0.0f;
    m_nDecimals = nDecimals;
    return PosToValue(HeldOr(GetPos32()), nDecimals);
}

void CDecimalSpin::SetRawPos(int nPos, bool bUpdateEdit) {
    if (!GetSafeHwnd()) return;
    SetPos32(nPos);
    if (bUpdateEdit) {
        if (auto* edit = dynamic_cast<CMyEdit*>(GetWindow(GW_HWNDPREV)))
            edit->CMyEdit::SetText(std::to_string(nPos));
    }
    // The raw position is shown as a plain integer, so that is the text to compare with later.
    Hold(nPos, std::to_string(nPos));
    Invalidate(TRUE);
}

int CDecimalSpin::GetRawPos() {
    if (!GetSafeHwnd()) return 0;
    return HeldOr(GetPos32());
}

BOOL CDecimalSpin::OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pNMHDR->code != UDN_DELTAPOS) return CMySpin::OnReflectNotify(pNMHDR, pResult);
    auto* ud = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (CWnd* buddy = GetBuddy()) {
        int lo = 0;
        int hi = 0;
        GetRange32(lo, hi);
        // The notification comes before the move, so the new position is worked out here, in 64
        // bits so that the sum cannot overflow. At 199 with a step of 5 and an upper limit of 200,
        // 204 is cut to 200 and shown as "20.0".
        long long pos = static_cast<long long>(ud->iPos) + ud->iDelta;
        if (pos < lo) pos = lo;
        if (pos > hi) pos = hi;
        buddy->SetWindowText(FormatValue(PosToValue(static_cast<int>(pos), m_nDecimals), m_nDecimals));
    }
    *pResult = 0;
    // The zero result above lets the control carry out the move itself.
    return TRUE;
}
