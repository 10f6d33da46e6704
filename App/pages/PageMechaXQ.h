// The XQ mechanical adjustment page: head position and head left/right of eight head channels, the
// sensor (side), cap and wiper positions and, at the service level, the measured platen and wipe
// heights with their measurement requests.
#pragma once

#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyStatic.h"
#include "dialogs/ColorSwatch.h"
#include "pages/PageMecha.h"
#include "records/InfoAdjustXQ.h"

class CPageMechaXQ : public CPageMecha {
public:
    CPageMechaXQ() { UseSetRecords(m_adjust, m_adjustScratch); }
    void EnableControls(BOOL bEnable) override;
    void OnBnClickedBtnSet();
    int GetMechaValue();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override { BuildSetRecord(record); }
    bool BuildSetRecord(CInfoData& record) override;
    bool SendSetRecord(CInfoData& record) override;
    bool ExecMainte(uint16_t wCode) override;
    bool ExecSpecial(uint16_t wKind, uint8_t nParameter) override;
    static bool IsXQ3();
    static bool HasWiperAdjust();

    CIntegerEdit m_editRow[2][8];
    CIntegerSpin m_spinRow[2][8];
    CColorSwatch m_label[2][8];
    CDecimalEdit m_editMm[3];
    CDecimalSpin m_spinMm[3];
    CMyStatic m_static[7];
    CBmpButton m_btnCommand[5];
    CBmpButton m_btnHelp[6];
    CBmpButton m_btnSet;
    CInfoAdjustXQ m_adjust;
    CInfoAdjustXQ m_adjustScratch;
    CInfoAdjustXQ m_adjustPrinter;
    bool m_bReloadPending = false;
};
