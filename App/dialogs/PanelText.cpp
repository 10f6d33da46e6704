/*
 * Turns string resources into what the user sees about the printer: its menu lines as character
 * cells, and the message box of a refused request. A menu line passes from UTF-8 through the
 * printer's code page to one bitmap cell per byte.
 */
#include "dialogs/PanelText.h"

#include <algorithm>

#include "controls/PanelStatic.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PanelGlyphs.h"
#include "core/PathText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "tintlink.h"

void RenderPanelText(int nStringId, CPanelStatic& panel, CWnd* pParent, UINT nControlId) {
    const bool japanese = theApp.m_nLaguage == 1;
    const std::string bytes =
        theApp.ConvertCharCode(orvn::FromUtf8(res::Resources::LoadString(nStringId)), japanese ? 932 : 1252);
    // Zeroed cells leave the positions after a short text blank. The cut at kMaxCells counts
    // bytes, so a double-byte character of code page 932 takes two cells.
    PanelCellBitmap cells[CPanelStatic::kMaxCells] = {};
    const int n = std::min<int>(static_cast<int>(bytes.size()), CPanelStatic::kMaxCells);
    for (int i = 0; i < n; ++i)
        PanelGlyphRows(theApp.m_nCurDevice, static_cast<uint8_t>(bytes[static_cast<size_t>(i)]),
                       japanese ? 0 : 1, cells[i].rows);
    // Only the first call binds the control; later calls just replace the cells.
    if (panel.GetSafeHwnd() == nullptr) panel.Attach(pParent, nControlId, RGB(180, 215, 0), 2, 2);
    panel.SetCells(cells, -1, n);
}

void ShowRequestError(CWnd* pOwner, const std::string& strCaption, int nStringId, uint16_t wCode) {
    ShowWndMessageBox(pOwner,
                      res::Resources::LoadString(nStringId) + std::to_string(static_cast<unsigned>(wCode)),
                      strCaption, MB_OK | MB_ICONERROR);
}
