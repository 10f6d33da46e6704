// The printer usage window of the older XQ models: six tiles, each starting the movie or phase
// guidance of one everyday procedure.
#pragma once

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "platform/ui/Dialog.h"
#include "res/wizard_ids.h"

class CDlgPrinterManual : public CDialog {
public:
    static constexpr int kTiles = 6;
    static constexpr int kButton[kTiles] = {IDC_MANUAL_TILE1,     IDC_MANUAL_TILE1 + 1, IDC_MANUAL_TILE1 + 2,
                                            IDC_MANUAL_TILE1 + 3, IDC_MANUAL_TILE1 + 4, IDC_MANUAL_TILE1 + 5};

    CDlgPrinterManual();

    // What tile i starts for the current model: a phase set (100..111), a guidance row (0..70), or
    // nothing (both -1).
    struct Start {
        int nPhaseSet = -1;
        int nRow = -1;
    };
    static Start TileStart(int i);
    void OnTile(int i);

protected:
    BOOL OnInitDialog() override;
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

private:
    CColorStatic m_staticTitle;
    CColorStatic m_staticCaption[kTiles];
    CBmpStatic m_picture[kTiles];
    CBmpButton m_btnTile[kTiles];
};
