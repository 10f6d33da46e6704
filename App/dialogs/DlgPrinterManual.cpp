// The movie-tile usage window: each tile opens a nested guidance for the current model.
#include "dialogs/DlgPrinterManual.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgGidWmp.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"

namespace {

constexpr int kCaption[CDlgPrinterManual::kTiles] = {15510, 15512, 15511, 15513, 15514, 15515};
constexpr int kPictureCtrl[CDlgPrinterManual::kTiles] = {15620, 15621, 15622, 15623, 15624, 15625};
constexpr int kPicture[CDlgPrinterManual::kTiles] = {15610, 15612, 15611, 15613, 15614, 15615};

int ForFamily(int nFor4100, int nFor4300) {
    const std::wstring& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4100" || m == L"VRQKT-4100-2x") return nFor4100;
    if (m == L"VRQKT-4300" || m == L"VRQKT-4300-2x") return nFor4300;
    return -1;
}

}  // namespace

CDlgPrinterManual::CDlgPrinterManual() : CDialog(15500) {
    for (int i = 0; i < kTiles; ++i) MapCommand(kButton[i], BN_CLICKED, [this, i] { OnTile(i); });
}

BOOL CDlgPrinterManual::OnInitDialog() {
    m_staticTitle.Attach(this, 15516, RGB(0, 0, 0), RGB(255, 255, 255));
    m_staticTitle.SetWindowText(res::Resources::LoadString(15626));
    for (int i = 0; i < kTiles; ++i) {
        m_staticCaption[i].Attach(this, 15510 + i, RGB(0, 0, 0), RGB(255, 255, 255));
        m_staticCaption[i].SetWindowText(res::Resources::LoadString(kCaption[i]));
        m_picture[i].Attach(this, kPictureCtrl[i], kPicture[i]);
        m_btnTile[i].Attach(this, kButton[i], 17006, 0, 0);
    }
    CDialog::OnInitDialog();
    return TRUE;
}

CDlgPrinterManual::Start CDlgPrinterManual::TileStart(int i) {
    Start s;
    const std::wstring& m = theApp.m_strCurDevice;
    switch (i) {
        case 0:
            s.nPhaseSet = ForFamily(103, 102);
            break;
        case 1:
            s.nPhaseSet = ForFamily(105, 104);
            break;
        case 2:
            s.nRow = ForFamily(39, 38);
            break;
        case 3:
            s.nPhaseSet = 110;
            break;
        case 4:
            s.nRow = (m == L"VRQKT-4300" || m == L"VRQKT-4100") ? 68 : 67;
            break;
        case 5:
            s.nRow = 69;
            break;
        default:
            break;
    }
    return s;
}

void CDlgPrinterManual::OnTile(int i) {
    const Start s = TileStart(i);
    if (s.nPhaseSet >= 0) {
        CDlgGidWmpPhase dlg;
        dlg.SetPhaseSet(s.nPhaseSet);
        dlg.DoModal();
    } else if (s.nRow >= 0) {
        CDlgGidWmp dlg;
        dlg.SetGuidance(s.nRow);
        dlg.DoModal();
    }
}

const CBrush* CDlgPrinterManual::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_DLG) return CBrush::GetStockBrush(WHITE_BRUSH);
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
