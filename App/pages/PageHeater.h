// Base of the heater pages: the three heater rows (check box, temperature edit and spin, unit),
// the Set button and the conversion of an entered temperature into printer units. The families
// read the current status and printer information and build the heater record they send.
#pragma once

#include <cstdint>

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyCheck.h"
#include "controls/MyStatic.h"
#include "pages/Page.h"

class CInfoData;
class CUsbIf;

class CPageHeater : public CPage {
public:
    // d = 0 gives 0; otherwise d x 9 (Celsius) or d x 5 - 160 (Fahrenheit), never below 0.
    virtual int ToPrinterTemperature(const CUsbIf& value, int nShown);

    // Heater record fields, the same in every family.
    static constexpr int kFlags = 0, kMask = 18, kStandbyTime = 19, kDelay = 20, kOperation = 21, kDryer = 22;
    static constexpr int kStandbyTemp = 24, kAfterStandbyTemp = 28;
    static constexpr int kTempOffset[3] = {2, 6, 10};
    static constexpr uint16_t kHeaterFlag[3] = {0x0002, 0x0004, 0x0008};

protected:
    BOOL OnInitDialog() override;
    bool SendSetRecord(CInfoData& record) override;
    // Rows: after, print and pre-heater; nAfterMax is the after heater's upper end in Celsius and
    // Fahrenheit (the others end at 55 / 131).
    void AttachHeaterRows(int nAfterMaxC, int nAfterMaxF);
    // Unit texts and the heater edits' length (2 digits Celsius, 3 Fahrenheit).
    void ShowUnits();
    // Each row checked, enabled and positioned after its set temperature (16-bit at nOffset[h]).
    void ShowHeaters(const CInfoData& current, const int (&nOffset)[3]);
    // The checked rows with a temperature other than 0: their printer values and flags.
    void ReadHeaters(CInfoData& record);
    virtual void OnHeaterCheck(int nHeater);
    // A picture static showing one PNG of the resources.
    void AttachPicture(CBmpStatic& picture, UINT nId, UINT nPngId);
    void OnBnClickedBtnSet();
    virtual const char* SetTraceName() const = 0;
    static bool Celsius();

    CMyCheck m_chkHeater[3];
    CIntegerEditAllowInvalidVal m_editHeater[3];
    CIntegerSpinAllowInvalidVal m_spinHeater[3];
    CMyStatic m_staticUnit[3];
    CBmpButton m_btnSet;
};
