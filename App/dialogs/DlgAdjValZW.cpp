#include "dialogs/DlgAdjValZW.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

constexpr AdjValRow kRowsZW[CDlgAdjValZW::kRows] = {
    {0, 14201, 14207, 14213, 14217}, {1, 14202, 14208, 14214, 14218}, {2, 14204, 14210, 14221, 14220},
    {3, 14206, 14212, 14216, 14224}, {4, 14203, 14209, 14215, 14219}, {5, 14205, 14211, 14222, 14223},
    {6, 14234, 14236, 14235, 14237}};

constexpr AdjValSwatch kSwatchZW[CDlgAdjValZW::kRows] = {
    {11115, 16104, 0x000000, 0xFFFF00}, {11114, 16105, 0x000000, 0xFF00FF},
    {11112, 16102, 0xFFFFFF, 0xFF0000}, {11110, 16100, 0x000000, 0x00FFFF},
    {11113, 16103, 0xFFFFFF, 0x000000}, {11111, 16101, 0x000000, 0x0000FF},
    {11116, 16106, 0x000000, 0x5F5F5F}};

}  // namespace

CDlgAdjValZW::CDlgAdjValZW(int nCaptionId) : CDlgAdjustValue(IDD_ADJVAL_ZW), m_nCaptionId(nCaptionId) {}

void CDlgAdjValZW::SetValues(const int16_t* pL, const int16_t* pR) {
    for (int i = 0; i < kRows; ++i) {
        m_nRawL[i] = pL[i];
        m_nRawR[i] = pR[i];
        m_nValueL[i] = ToDisplayValue(pL[i]);
        m_nValueR[i] = ToDisplayValue(pR[i]);
    }
}

void CDlgAdjValZW::GetValues(int16_t* pL, int16_t* pR) const {
    for (int i = 0; i < kRows; ++i) {
        const bool hidden = m_bGrayHidden && i == kRows - 1;
        pL[i] = hidden ? m_nRawL[i] : ToPrinterValue(m_nValueL[i]);
        pR[i] = hidden ? m_nRawR[i] : ToPrinterValue(m_nValueR[i]);
    }
}

void CDlgAdjValZW::GetPatternCaption(std::string& strCaption) {
    strCaption = res::Resources::LoadString(m_nCaptionId);
}

BOOL CDlgAdjValZW::OnInitDialog() {
    CDialog::OnInitDialog();
    SetupRows(kRowsZW, kSwatchZW, m_nValueL, m_nValueR);
    // Six inks: the Gy column is hidden; its values pass through as the printer has them.
    m_bGrayHidden = theApp.m_nInkColors == 6;
    if (m_bGrayHidden) HideRow(6);
    return TRUE;
}

void CDlgAdjValZW::OnBnClickedOk() {
    ReadRows(kRowsZW, m_nValueL, m_nValueR);
    EndDialog(IDOK);
}
