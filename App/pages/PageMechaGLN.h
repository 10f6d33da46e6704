// The GLN mechanical adjustment page: head position, head left/right and nozzle position per
// colour, the media sensor positions and, in the maintenance view, cap, wiper and cap up/down.
#pragma once

#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "dialogs/ColorSwatch.h"
#include "pages/PageMecha.h"
#include "records/InfoAdjustGLN.h"

class CPageMechaGLN : public CPageMecha {
public:
    CPageMechaGLN() { UseSetRecords(m_adjust, m_adjustScratch); }
    const CInfoAdjustGLN& GetPrinterRecord() const { return m_adjustPrinter; }
    void OnBnClickedBtnSet();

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

    CIntegerEdit m_editRow[3][6];
    CIntegerSpin m_spinRow[3][6];
    CColorSwatch m_label[3][6];
    CDecimalEdit m_editMm[4];
    CDecimalSpin m_spinMm[4];
    CIntegerEdit m_editCapUpDown;
    CIntegerSpin m_spinCapUpDown;
    CBmpButton m_btnCommand[6];
    CBmpButton m_btnHelp[6];
    CBmpButton m_btnSet;
    CInfoAdjustGLN m_adjust;
    CInfoAdjustGLN m_adjustScratch;
    CInfoAdjustGLN m_adjustPrinter;
};
