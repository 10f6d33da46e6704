// The two adjustment values A and B of each ZW ink-remainder sensor, in hundredths from 0.00 to 20.00.
// The mechanical page supplies and takes the values; the dialog never talks to the printer.
#pragma once

#include <cstdint>

#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/MyButton.h"
#include "platform/ui/Dialog.h"
#include "res/sensor_ids.h"

class CDlgRemainderSensor : public CDialog {
public:
    static constexpr int kValues = 7;  // ZW head order Lc, Lm, C, Y, K, M, Gy
    static constexpr int kRows = 6;    // Gy has no row

    explicit CDlgRemainderSensor(CWnd* pParent = nullptr);

    virtual void SetValues(const int16_t* pA, const int16_t* pB);
    // After OK: the six rows' values; the Gy entries of the caller stay as they were.
    void GetValues(int16_t* pA, int16_t* pB) const;

    int16_t m_nValueA[kValues] = {};
    int16_t m_nValueB[kValues] = {};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CColorStatic m_swatch[kValues];
    CDecimalEdit m_editA[kValues];
    CDecimalEdit m_editB[kValues];
    CDecimalSpin m_spinA[kValues];
    CDecimalSpin m_spinB[kValues];
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};
