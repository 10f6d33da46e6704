// The shared set-up and read-back of the correction-value dialogs, driven by each family's tables.
#include "dialogs/DlgAdjustValue.h"

#include <algorithm>

#include "platform/res/Resources.h"

CDlgAdjustValue::CDlgAdjustValue(UINT nIDTemplate) : CDialog(nIDTemplate) {}

// Binds the controls of each table row and loads its values. pL and pR are indexed by the row's
// nIndex, not by its position, so both arrays must reach the largest nIndex in the table.
void CDlgAdjustValue::SetupRows(std::span<const AdjValRow> rows, std::span<const AdjValSwatch> swatches,
                                const int* pL, const int* pR) {
    const int nMin = GetMinValue();
    const int nMax = GetMaxValue();
    // Rows beyond kMaxRows are ignored, here and in ReadRows.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxRows); ++i) {
        const AdjValRow& row = rows[i];
        m_editL[i].Attach(this, row.nEditL, 3);
        m_editR[i].Attach(this, row.nEditR, 3);
        // The spin hands the range to its edit and shows its position there.
        if (m_spinL[i].Attach(this, row.nSpinL, nMin, nMax, pL[row.nIndex], TRUE))
            m_editL[i].SetInt(m_spinL[i].GetPos32());
        if (m_spinR[i].Attach(this, row.nSpinR, nMin, nMax, pR[row.nIndex], TRUE))
            m_editR[i].SetInt(m_spinR[i].GetPos32());
        // A swatch table shorter than the row table leaves the remaining rows without a label from
        // here.
        if (i < swatches.size() &&
            m_swatch[i].Attach(this, swatches[i].nID, swatches[i].clrText, swatches[i].clrBack))
            m_swatch[i].SetText(res::Resources::LoadString(swatches[i].nLabel));
    }
    if (m_staticCaption.Attach(this, kCaptionStatic)) {
        std::string caption;
        GetPatternCaption(caption);
        m_staticCaption.SetText(caption);
    }
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
}

// nRow is the position in the row table, not nIndex. The windows stay bound, so ReadRows still
// reads a hidden row.
void CDlgAdjustValue::HideRow(size_t nRow) {
    m_editL[nRow].ShowWindow(SW_HIDE);
    m_editR[nRow].ShowWindow(SW_HIDE);
    m_spinL[nRow].ShowWindow(SW_HIDE);
    m_spinR[nRow].ShowWindow(SW_HIDE);
    m_swatch[nRow].ShowWindow(SW_HIDE);
}

// The limits come from the derived dialog: with -15 to 15, an edit holding 40 gives 15 and one
// holding -20 gives -15.
int CDlgAdjustValue::ReadEdit(CIntegerEdit& edit) {
    return std::clamp(edit.GetInt(), GetMinValue(), GetMaxValue());
}

void CDlgAdjustValue::ReadRows(std::span<const AdjValRow> rows, int* pL, int* pR) {
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxRows); ++i) {
        // An edit that is not bound leaves its slot as it was, so the value passed in survives.
        if (m_editL[i].GetSafeHwnd() != nullptr) pL[rows[i].nIndex] = ReadEdit(m_editL[i]);
        if (m_editR[i].GetSafeHwnd() != nullptr) pR[rows[i].nIndex] = ReadEdit(m_editR[i]);
    }
}
