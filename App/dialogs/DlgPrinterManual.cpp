// The movie-tile usage window: each tile opens a nested guidance for the current model.
#include "dialogs/DlgPrinterManual.h"

#include "core/OrvnApp.h"
#include "core/PrinterKind.h"
#include "dialogs/DlgGidWmp.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"
#include "res/named_ids.h"

namespace {

// The ids are not in plain sequence: tile 1 takes IDS_MANUAL_CAPTION1 + 2 and tile 2 takes + 1, so
// a caption has to be looked up here and cannot be computed from the tile index. This table,
// kPicture and the cases of TileStart share that index and must be reordered together.
constexpr int kCaption[CDlgPrinterManual::kTiles] = {IDS_MANUAL_CAPTION1,     IDS_MANUAL_CAPTION1 + 2,
                                                     IDS_MANUAL_CAPTION1 + 1, IDS_MANUAL_CAPTION1 + 3,
                                                     IDS_MANUAL_CAPTION1 + 4, IDS_MANUAL_CAPTION1 + 5};
constexpr int kPictureCtrl[CDlgPrinterManual::kTiles] = {IDC_MANUAL_PICTURE1,     IDC_MANUAL_PICTURE1 + 1,
                                                         IDC_MANUAL_PICTURE1 + 2, IDC_MANUAL_PICTURE1 + 3,
                                                         IDC_MANUAL_PICTURE1 + 4, IDC_MANUAL_PICTURE1 + 5};
constexpr int kPicture[CDlgPrinterManual::kTiles] = {IDB_MANUAL_TILE_MEDIA,   IDB_MANUAL_TILE_REMOVAL,
                                                     IDB_MANUAL_TILE_TAKE_UP, IDB_MANUAL_TILE_INK_PACK,
                                                     IDB_MANUAL_TILE_FEED,    IDB_MANUAL_TILE_BIDIR};

// Matches the whole device name, so a model outside these four gets -1, which OnTile takes as
// nothing to start. On a VRQKT-4300-2x, ForFamily(103, 102) gives 102.
int ForFamily(int nFor4100, int nFor4300) {
    const std::wstring& m = theApp.m_strCurDevice;
    if (m == L"VRQKT-4100" || m == L"VRQKT-4100-2x") return nFor4100;
    if (m == L"VRQKT-4300" || m == L"VRQKT-4300-2x") return nFor4300;
    return -1;
}

}  // namespace

CDlgPrinterManual::CDlgPrinterManual() : CDialog(IDD_PRINTER_MANUAL) {
    // The lambda copies i, so each button keeps its own tile number after the loop has moved on.
    for (int i = 0; i < kTiles; ++i) MapCommand(kButton[i], BN_CLICKED, [this, i] { OnTile(i); });
}

BOOL CDlgPrinterManual::OnInitDialog() {
    m_staticTitle.Attach(this, IDC_MANUAL_TITLE, RGB(0, 0, 0), RGB(255, 255, 255));
    m_staticTitle.SetWindowText(res::Resources::LoadString(IDS_PRINTER_USAGE));
    for (int i = 0; i < kTiles; ++i) {
        m_staticCaption[i].Attach(this, IDC_MANUAL_CAPTION1 + i, RGB(0, 0, 0), RGB(255, 255, 255));
        m_staticCaption[i].SetWindowText(res::Resources::LoadString(kCaption[i]));
        m_picture[i].Attach(this, kPictureCtrl[i], kPicture[i]);
        m_btnTile[i].Attach(this, kButton[i], IDB_BTN_GUIDE, 0, 0);
    }
    CDialog::OnInitDialog();
    return TRUE;
}

// Fills at most one of the two fields and leaves the other at -1. The device name is read on each
// call, so the answer follows the current model. Tiles 3 and 5 start the same guidance for every
// model, and an index outside 0 to 5 returns both fields as -1.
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
            // Unlike ForFamily, this choice has no empty result: a name that IsXQName rejects gets
            // row 67.
            s.nRow = PrinterKind::IsXQName(m) ? 68 : 67;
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
    // Zero is a valid row, so the tests compare with >= 0 and only -1 means nothing. DoModal
    // returns when the nested window closes, which is why the dialog can live on the stack.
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
