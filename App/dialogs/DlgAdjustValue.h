// Base of the correction-value entry dialogs: after a bidirectional adjustment pattern was printed
// the operator types the L and R value read off the print for each colour. The dialogs work in
// display units; the printer keeps eight times that in signed 16-bit values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyButton.h"
#include "controls/MyStatic.h"
#include "dialogs/ColorSwatch.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

// One row of a family's row table: the value index it edits and its four controls.
struct AdjValRow {
    int nIndex;
    UINT nEditL;
    UINT nEditR;
    UINT nSpinL;
    UINT nSpinR;
};

// A column label: control, label string, text and back colour (COLORREF).
struct AdjValSwatch {
    UINT nID;
    int nLabel;
    COLORREF clrText;
    COLORREF clrBack;
};

class CDlgAdjustValue : public CDialog {
public:
    static constexpr int kMaxRows = 8;
    static constexpr UINT kCaptionStatic = IDC_CAPTION_STATIC;

    // Printer value (eighths) to display value, truncated toward zero, and back.
    static int ToDisplayValue(int16_t nPrinter) { return nPrinter / 8; }
    static int16_t ToPrinterValue(int nDisplay) { return static_cast<int16_t>(nDisplay * 8); }

    virtual void GetPatternCaption(std::string& strCaption) = 0;
    virtual int GetMaxValue() = 0;
    virtual int GetMinValue() = 0;

protected:
    explicit CDlgAdjustValue(UINT nIDTemplate);

    // OK (button 1, and Enter): each family reads its rows back and closes with IDOK.
    void OnOK() override { OnBnClickedOk(); }
    virtual void OnBnClickedOk() = 0;

    // Sets up the rows (edits limited to three characters, spins over the pattern's range at the
    // values), the swatches row by row, the caption static and the buttons.
    void SetupRows(std::span<const AdjValRow> rows, std::span<const AdjValSwatch> swatches, const int* pL,
                   const int* pR);
    void HideRow(size_t nRow);
    // Reads every row back; a value outside the pattern's range is set to the nearer limit, so what
    // goes to the printer always lies within it (a value typed and confirmed with Enter never
    // passed the edit's own check on leaving it).
    void ReadRows(std::span<const AdjValRow> rows, int* pL, int* pR);
    int ReadEdit(CIntegerEdit& edit);

    // Row i's controls, in the place of the row in the family's table.
    std::array<CIntegerEdit, kMaxRows> m_editL;
    std::array<CIntegerEdit, kMaxRows> m_editR;
    std::array<CIntegerSpin, kMaxRows> m_spinL;
    std::array<CIntegerSpin, kMaxRows> m_spinR;
    std::array<CColorSwatch, kMaxRows> m_swatch;
    CMyStatic m_staticCaption;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};

// A family's dialog of N rows: the display values and their printer form (eighths) in the family's
// data order.
template <int N>
class CDlgAdjValRows : public CDlgAdjustValue {
public:
    static constexpr int kRows = N;

    void GetValues(int16_t* pL, int16_t* pR) const {
        for (int i = 0; i < N; ++i) {
            pL[i] = ToPrinterValue(m_nValueL[i]);
            pR[i] = ToPrinterValue(m_nValueR[i]);
        }
    }

    int m_nValueL[N] = {};  // display values
    int m_nValueR[N] = {};

protected:
    using CDlgAdjustValue::CDlgAdjustValue;
};

// One printed pattern of a family's dialog: the dialog with the pattern's caption string.
template <class Base, int nCaption>
class CDlgAdjValPattern : public Base {
public:
    void GetPatternCaption(std::string& strCaption) override {
        strCaption = res::Resources::LoadString(nCaption);
    }
};
