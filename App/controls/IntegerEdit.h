// An edit for integers, followed in the template by its CIntegerSpin, which hands it the limits.
// It lets through ASCII digits, a leading minus and backspace, keeps the spin's position in step
// with what is typed, and sets a value outside the limits back to the nearer one when it loses the
// focus (limits 0 and 0: no limits).
#pragma once

#include "controls/MyEdit.h"

class CIntegerEdit : public CMyEdit {
public:
    void SetLimits(int nMin, int nMax) {
        m_nMin = nMin;
        m_nMax = nMax;
    }
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnReflectCommand(UINT code) override;

    // The filter the integer edits share: TRUE when the character goes to the control.
    bool FilterIntegerChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // After a typed character changed the text: the next window's position follows it.
    void SyncSpinFromText();

    bool m_bSyncOnChange = false;

private:
    int m_nMin = 0;
    int m_nMax = 0;
};
