// The rows follow the ZW head order and the ZW swatches of the head selection.
#include "dialogs/DlgRemainderSensor.h"

#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

struct Swatch {
    int nId, nLabel;
    COLORREF clrText, clrBack;
};
// COLORREF keeps blue in the high byte and red in the low one, so 0xFFFF00 is cyan and 0x00FFFF is
// yellow. The order of entries fixes which row each label stands beside.
constexpr Swatch kSwatch[CDlgRemainderSensor::kRows] = {
    {IDC_TP_LBL_LC, IDS_LC, 0x000000, 0xFFFF00}, {IDC_TP_LBL_LM, IDS_LM, 0x000000, 0xFF00FF},
    {IDC_TP_LBL_C, IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDC_TP_LBL_Y, IDS_Y, 0x000000, 0x00FFFF},
    {IDC_TP_LBL_K, IDS_K, 0xFFFFFF, 0x000000},   {IDC_TP_LBL_M, IDS_M_2, 0x000000, 0x0000FF}};

}  // namespace

CDlgRemainderSensor::CDlgRemainderSensor(CWnd* pParent) : CDialog(IDD_REMAINDER_SENSOR, pParent) {}

// Both arrays must hold at least kValues entries. Call it before the window opens, because
// OnInitDialog reads the values once.
void CDlgRemainderSensor::SetValues(const int16_t* pA, const int16_t* pB) {
    for (int i = 0; i < kValues; ++i) {
        m_nValueA[i] = pA[i];
        m_nValueB[i] = pB[i];
    }
}

// Writes kRows entries to each array, the ones the window edits.
void CDlgRemainderSensor::GetValues(int16_t* pA, int16_t* pB) const {
    for (int i = 0; i < kRows; ++i) {
        pA[i] = m_nValueA[i];
        pB[i] = m_nValueB[i];
    }
}

BOOL CDlgRemainderSensor::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kRows; ++i) {
        if (m_swatch[i].Attach(this, static_cast<UINT>(kSwatch[i].nId), kSwatch[i].clrText,
                               kSwatch[i].clrBack))
            m_swatch[i].SetWindowText(res::Resources::LoadString(kSwatch[i].nLabel));
        m_editA[i].Attach(this, static_cast<UINT>(IDC_SENSOR_A_EDIT1 + i), 2, 0.0f);
        m_editB[i].Attach(this, static_cast<UINT>(IDC_SENSOR_B_EDIT1 + i), 2, 0.0f);
        m_spinA[i].Attach(this, static_cast<UINT>(IDC_SENSOR_A_SPIN1 + i), 2, 0.0f, 20.0f, 0.0f);
        m_spinB[i].Attach(this, static_cast<UINT>(IDC_SENSOR_B_SPIN1 + i), 2, 0.0f, 20.0f, 0.0f);
        // Values are kept in hundredths: a stored 250 shows as 2.50, and the upper limit of 20.0
        // corresponds to 2000, well within int16_t.
        m_spinA[i].SetValue(m_nValueA[i] / 100.0f, 2, true);
        m_spinB[i].SetValue(m_nValueB[i] / 100.0f, 2, true);
    }
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    return TRUE;
}

void CDlgRemainderSensor::OnOK() {
    for (int i = 0; i < kRows; ++i) {
        // The raw position is stored unscaled, so it has to be in the hundredths that OnInitDialog
        // divides by 100. Only OK copies it back; after a cancel the members keep their old
        // values.
        m_nValueA[i] = static_cast<int16_t>(m_spinA[i].GetRawPos());
        m_nValueB[i] = static_cast<int16_t>(m_spinB[i].GetRawPos());
    }
    EndDialog(IDOK);
}
