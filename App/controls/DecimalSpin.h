// The up-down partner of CDecimalEdit: its position is the value times 10 (1 decimal) or times 100
// (2 decimals), rounded half away from zero after the product is taken in single precision. A value
// set from outside the range (a printer's 0 for a value never entered) is shown as it is and read back
// as it is until the spin or its edit moves away from it.
#pragma once

#include <string>

#include "controls/MySpin.h"

class CDecimalSpin : public CMySpin {
public:
    using CMySpin::Attach;
    // 16-bit range from the converted limits, the position and the enable state.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fLower, float fUpper, float fValue,
                        BOOL bEnable);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fLower, float fUpper, float fValue);
    // Binds; the two values are not applied.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fUnused1, float fUnused2);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals);
    // 32-bit range (UDM_SETRANGE32) from the converted limits, and the position.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, double dMin, double dMax, double dValue);
    // Sets the position of the value; with bUpdateEdit the edit before the spin shows the value.
    virtual void SetValue(float fValue, int nDecimals, bool bUpdateEdit);
    virtual float GetValue(int nDecimals);
    virtual void SetRawPos(int nPos, bool bUpdateEdit);
    virtual int GetRawPos();

    int GetDecimals() const { return m_nDecimals; }

    static int ValueToPos(float fValue, int nDecimals);
    static float PosToValue(int nPos, int nDecimals);
    // "%.2f" for 2 decimals, "%.1f" otherwise.
    static std::string FormatValue(float fValue, int nDecimals);
    // Leading blanks skipped, ASCII digits with an optional sign, point and exponent, stopping at the
    // first character that does not fit; 0 without digits. Independent of the locale.
    static float ParseValue(const std::string& strText);

protected:
    BOOL OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    void Hold(int nWanted, const std::string& strShown);
    int HeldOr(int nPos);

    int m_nDecimals = 1;
    bool m_bHeld = false;
    int m_nHeldPos = 0;  // the value set, outside the range
    int m_nHeldAt = 0;   // the position the range allowed for it
    std::string m_strHeldText;
};
