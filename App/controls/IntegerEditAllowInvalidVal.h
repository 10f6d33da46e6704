// An integer edit that may also be left unset, shown as "*": the spin's lower end (the minimum - 1)
// stands for the unset value, which the edit reports as the caller's invalid value.
#pragma once

#include <string>

#include "controls/IntegerEdit.h"

class CIntegerEditAllowInvalidVal : public CIntegerEdit {
public:
    using CIntegerEdit::Attach;
    // Stores the invalid value (also when binding fails) and binds.
    BOOL Attach(CWnd* pParent, UINT nID, int nInvalidValue) override;
    int GetInt() override;
    // Above the lower end "%d"; at or below it the marker text.
    void SetInt(int nValue) override;
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLimit, BOOL bEnable, int nInvalidValue);
    // The character limit and the invalid value.
    BOOL Attach(CWnd* pParent, UINT nID, int nLimit, int nInvalidValue) override;
    virtual BOOL Attach(CWnd* pParent, UINT nID, bool bEnable, int nInvalidValue);

    int GetInvalidValue() const { return m_nInvalid; }
    const std::string& GetMarkerText() const { return m_strMarker; }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnReflectCommand(UINT code) override;

private:
    int m_nInvalid = 0;
    UINT m_chMarker = '*';
    std::string m_strMarker = "*";
};
