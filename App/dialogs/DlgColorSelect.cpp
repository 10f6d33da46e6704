// The shared set-up of the head selection dialogs: buttons, caption and instruction, swatches.
#include "dialogs/DlgColorSelect.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "platform/ui/WinApp.h"
#include "res/named_ids.h"

// Gives the head selection dialogs their common set-up. A derived OnInitDialog calls the base one
// first, which attaches OK and Cancel, then fills its swatches from one of the row tables here,
// and calls SetTexts, which also announces the dialog to the hook. The XQ swatches depend on
// theApp.m_nInkColors, while the ZW table is the same for every ink count.
CDlgColorSelect::CDlgColorSelect(UINT nIDTemplate, int nColorCount, int nCaptionId, int nMessageId)
    : CDialog(nIDTemplate), m_nColorCount(nColorCount), m_nCaptionId(nCaptionId), m_nMessageId(nMessageId) {}

BOOL CDlgColorSelect::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    return TRUE;
}

// Posts the hook call instead of making it, so that it runs after the current set-up has returned.
// The window handle is taken now and tested later, because the dialog may be gone when the post is
// handled; the object is touched only if the window still exists.
void CDlgColorSelect::NotifyShown() {
    if (!s_onShown) return;
    const HWND hWnd = GetSafeHwnd();
    UiPost([this, hWnd] {
        // A copy, so the hook may replace itself.
        auto hook = s_onShown;
        if (CWnd::IsWindow(hWnd) && hook) hook(*this);
    });
}

void CDlgColorSelect::SetTexts(int nInstructionId) {
    NotifyShown();
    SetWindowText(res::Resources::LoadString(m_nCaptionId));
    // With an id of 0 the static is not attached and the template's own text stays.
    if (nInstructionId != 0 && m_staticMessage.Attach(this, static_cast<UINT>(nInstructionId)))
        m_staticMessage.SetText(res::Resources::LoadString(m_nMessageId));
}

void CDlgColorSelect::SetupSwatch(CColorSwatch& swatch, UINT nID, int nLabelId, COLORREF clrText,
                                  COLORREF clrBack) {
    if (!swatch.Attach(this, nID, clrText, clrBack)) return;
    swatch.SetText(res::Resources::LoadString(nLabelId));
    // The frame follows the colour, not the control: another row with this exact grey would get it
    // too, and Lg would lose it if its grey were changed in the table alone.
    if (clrBack == RGB(180, 180, 180)) swatch.SetFrame(RGB(0, 0, 0), 1);
}

namespace {

struct SwatchRow {
    UINT nID;
    int nLabel;
    COLORREF clrText;
    COLORREF clrBack;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr SwatchRow kSwatchXQ[8] = {
    {IDC_TP_LBL_Y, IDS_Y, kBlack, RGB(255, 255, 0)},   {IDC_TP_LBL_M, IDS_M_2, kBlack, RGB(255, 0, 0)},
    {IDC_TP_LBL_C, IDS_C_2, kWhite, RGB(0, 0, 255)},   {IDC_TP_LBL_K, IDS_K, kWhite, kBlack},
    {IDC_TP_LBL_LM, IDS_LM, kBlack, RGB(255, 0, 255)}, {IDC_TP_LBL_LC, IDS_LC, kBlack, RGB(0, 255, 255)},
    {IDC_TP_LBL_GY, IDS_GY, kBlack, RGB(95, 95, 95)},  {IDC_TP_LBL_LG, IDS_LG, kBlack, RGB(180, 180, 180)}};

// The same eight boxes on a printer with four inks carry two heads per colour.
constexpr SwatchRow kSwatchXQ4[8] = {
    {IDC_TP_LBL_Y, IDS_Y1, kBlack, RGB(255, 255, 0)}, {IDC_TP_LBL_M, IDS_M7, kBlack, RGB(255, 0, 0)},
    {IDC_TP_LBL_C, IDS_C3, kWhite, RGB(0, 0, 255)},   {IDC_TP_LBL_K, IDS_K5, kWhite, kBlack},
    {IDC_TP_LBL_LM, IDS_M2, kBlack, RGB(255, 0, 0)},  {IDC_TP_LBL_LC, IDS_C6, kWhite, RGB(0, 0, 255)},
    {IDC_TP_LBL_GY, IDS_K4, kWhite, kBlack},          {IDC_TP_LBL_LG, IDS_Y8, kBlack, RGB(255, 255, 0)}};

// Gy must stay last: the ZW dialogs hide the swatch at index 6 when there are six inks.
constexpr SwatchRow kSwatchZW[7] = {{IDC_TP_LBL_LC, IDS_LC, kBlack, RGB(0, 255, 255)},
                                    {IDC_TP_LBL_LM, IDS_LM, kBlack, RGB(255, 0, 255)},
                                    {IDC_TP_LBL_C, IDS_C_2, kWhite, RGB(0, 0, 255)},
                                    {IDC_TP_LBL_Y, IDS_Y, kBlack, RGB(255, 255, 0)},
                                    {IDC_TP_LBL_K, IDS_K, kWhite, kBlack},
                                    {IDC_TP_LBL_M, IDS_M_2, kBlack, RGB(255, 0, 0)},
                                    {IDC_TP_LBL_GY, IDS_GY, kBlack, RGB(95, 95, 95)}};

}  // namespace

void CDlgColorSelect::SetupSwatchesXQ(std::array<CColorSwatch, 8>& swatches) {
    // Both tables name the same controls in the same order, so just labels and colours differ. The
    // pointer carries no length, so each table needs all eight rows the loop reads.
    const SwatchRow* rows = theApp.m_nInkColors == 4 ? kSwatchXQ4 : kSwatchXQ;
    for (size_t i = 0; i < swatches.size(); ++i)
        SetupSwatch(swatches[i], rows[i].nID, rows[i].nLabel, rows[i].clrText, rows[i].clrBack);
}

void CDlgColorSelect::SetupSwatchesZW(std::array<CColorSwatch, 7>& swatches) {
    for (size_t i = 0; i < swatches.size(); ++i)
        SetupSwatch(swatches[i], kSwatchZW[i].nID, kSwatchZW[i].nLabel, kSwatchZW[i].clrText,
                    kSwatchZW[i].clrBack);
}
