#include "dialogs/DlgAdjustValue.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/res/Resources.h"

CDlgAdjustValue::CDlgAdjustValue(UINT nIDTemplate) : CDialog(nIDTemplate) {}

void CDlgAdjustValue::SetupRows(std::span<const AdjValRow> rows, std::span<const AdjValSwatch> swatches,
                                const int* pL, const int* pR) {
    const int nMin = GetMinValue();
    const int nMax = GetMaxValue();
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxRows); ++i) {
        const AdjValRow& row = rows[i];
        if (m_editL[i].SubclassDlgItem(row.nEditL, this)) m_editL[i].SetLimitText(3);
        if (m_editR[i].SubclassDlgItem(row.nEditR, this)) m_editR[i].SetLimitText(3);
        if (m_spinL[i].SubclassDlgItem(row.nSpinL, this)) {
            m_spinL[i].SetRange32(nMin, nMax);
            m_spinL[i].SetPos32(pL[row.nIndex]);
            m_editL[i].SetWindowText(std::to_string(m_spinL[i].GetPos32()));
        }
        if (m_spinR[i].SubclassDlgItem(row.nSpinR, this)) {
            m_spinR[i].SetRange32(nMin, nMax);
            m_spinR[i].SetPos32(pR[row.nIndex]);
            m_editR[i].SetWindowText(std::to_string(m_spinR[i].GetPos32()));
        }
        if (i < swatches.size() &&
            m_swatch[i].Attach(swatches[i].nID, this, swatches[i].clrText, swatches[i].clrBack))
            m_swatch[i].SetWindowText(res::Resources::LoadString(swatches[i].nLabel));
    }
    if (m_staticCaption.SubclassDlgItem(kCaptionStatic, this)) {
        std::string caption;
        GetPatternCaption(caption);
        m_staticCaption.SetWindowText(caption);
    }
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
}

void CDlgAdjustValue::HideRow(size_t nRow) {
    m_editL[nRow].ShowWindow(SW_HIDE);
    m_editR[nRow].ShowWindow(SW_HIDE);
    m_spinL[nRow].ShowWindow(SW_HIDE);
    m_spinR[nRow].ShowWindow(SW_HIDE);
    m_swatch[nRow].ShowWindow(SW_HIDE);
}

int CDlgAdjustValue::ReadEdit(CEdit& edit) {
    const std::string text = edit.GetWindowText();
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) v = 0;
    return static_cast<int>(std::clamp<long>(v, GetMinValue(), GetMaxValue()));
}

void CDlgAdjustValue::ReadRows(std::span<const AdjValRow> rows, int* pL, int* pR) {
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaxRows); ++i) {
        if (m_editL[i].GetSafeHwnd() != nullptr) pL[rows[i].nIndex] = ReadEdit(m_editL[i]);
        if (m_editR[i].GetSafeHwnd() != nullptr) pR[rows[i].nIndex] = ReadEdit(m_editR[i]);
    }
}
