// An edit for values with 1 or 2 decimals, followed in the template by its CDecimalSpin. It lets
// through ASCII digits, one point, a leading minus and backspace, explains a refusal in a balloon
// tip, keeps the spin in step with what is typed, and puts the field back on the spin's grid and
// range when it loses the focus.
#pragma once

#include "controls/MyEdit.h"

class CDecimalSpin;

class CDecimalEdit : public CMyEdit {
public:
    using CMyEdit::Attach;
    // Stores the decimal count and binds.
    BOOL Attach(CWnd* pParent, UINT nID, int nDecimals) override;
    // Kept for the callers that pass spin-like arguments: do nothing and return FALSE.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float f1, float f2, float f3, BOOL bEnable);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float f1, float f2, float f3);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fValue, BOOL bEnable);
    // Binds, stores the count and shows the value.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fValue);
    // Records the two limits and the count; binds.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nDecimals, float fMin, float fMax);

    int GetDecimals() const { return m_nDecimals; }
    // Whether a typed character is one the field takes (ASCII digits, '.', '-', backspace).
    static bool IsAcceptedChar(UINT nChar);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnReflectCommand(UINT code) override;

private:
    int m_nDecimals = 1;
    float m_fMin = 0.0f;
    float m_fMax = 0.0f;
    bool m_bSyncOnChange = false;

    CDecimalSpin* Spin() const;
    void ShowTip(int nTextId);
};
