// Free choice of the ZW heads: ALL and seven colour boxes; the variant decides which choices OK
// accepts. Gy is hidden on printers with six inks.
#pragma once

#include "dialogs/DlgColorSelect.h"

class CDlgColorSelectBaseZW : public CDlgColorSelect {
public:
    CDlgColorSelectBaseZW();

    void OnBnClickedChkAll();
    void OnBnClickedChkColor();
    void UpdateSelectionState();

    virtual bool IsSelectionValid() = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Ticked boxes among the first n of the head order (Lc, Lm, C, Y, K, M, Gy).
    int CountTicked(int n) const;
    bool IsTicked(int nBit) const;

    CMyCheck m_chkAll;
    std::array<CMyCheck, 7> m_chkColor;  // in head order
    std::array<CColorSwatch, 7> m_swatch;
    CMyStatic m_staticAll;  // the ALL label
};

class CDlgColorSelectHeadChangeZW : public CDlgColorSelectBaseZW {
public:
    bool IsSelectionValid() override { return true; }
};

class CDlgColorSelectAutoNozzleMapZW : public CDlgColorSelectBaseZW {
public:
    bool IsSelectionValid() override { return true; }
};

// Ink operations: the C, Y and K heads share a supply, so two of them alone are refused.
class CDlgColorSelectInkOpeZW : public CDlgColorSelectBaseZW {
public:
    bool IsSelectionValid() override;
};

// Exactly one head; the dialog opens with nothing ticked.
class CDlgColorSelectHeadWipePosAdjZW : public CDlgColorSelectBaseZW {
public:
    bool IsSelectionValid() override;

protected:
    BOOL OnInitDialog() override;
};

class CDlgColorSelectRemainderSensorZW : public CDlgColorSelectHeadWipePosAdjZW {};
