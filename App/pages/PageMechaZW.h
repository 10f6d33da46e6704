// The ZW mechanical adjustment page: head position, head left/right, nozzle position and, at the
// service level, the wipe position of seven colours; the edge sensor and cap positions; the wiper
// unit and single-colour wipe adjustments and the ink remainder sensors.
#pragma once

#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyStatic.h"
#include "dialogs/ColorSwatch.h"
#include "pages/PageMecha.h"
#include "records/InfoAdjustZW.h"

class CPageMechaZW : public CPageMecha {
public:
    CPageMechaZW() { UseSetRecords(m_adjust, m_adjustScratch); }
    void OnBnClickedBtnSet();
    // The two requests that follow a colour choice; nMask is the dialog's ColorSelectMask.
    bool SendSingleColourWipe(int nMask);
    bool SendReplacedRemainderSensor(int nMask);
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
    void OnBnClickedBtnAdjHedWipPos();
    void OnBnClickedBtnAdjInitialRemainderSensor();
    void OnBnClickedBtnAdjReplacedRemainderSensor();
    int Colours() const;

    CIntegerEdit m_editRow[3][7];  // head position, head left/right, nozzle
    CIntegerSpin m_spinRow[3][7];
    CDecimalEdit m_editWipe[7];
    CDecimalSpin m_spinWipe[7];
    CColorSwatch m_label[4][7];
    CDecimalEdit m_editEdge;
    CDecimalSpin m_spinEdge;
    CDecimalEdit m_editCap;
    CDecimalSpin m_spinCap;
    CMyStatic m_staticUnit;
    CMyStatic m_staticNote;
    CBmpButton m_btnCommand[7];
    CBmpButton m_btnHelp[6];
    CBmpButton m_btnSet;
    CInfoAdjustZW m_adjust;
    CInfoAdjustZW m_adjustScratch;
    CInfoAdjustZW m_adjustPrinter;
    int16_t m_remainderA[7] = {};
    int16_t m_remainderB[7] = {};
};
