// The ZW adjustment-value dialog (seven colours); its caption string is given to the constructor.
#pragma once

#include "dialogs/DlgAdjustValue.h"

class CDlgAdjValZW : public CDlgAdjustValue {
public:
    static constexpr int kRows = 7;

    explicit CDlgAdjValZW(int nCaptionId);

    // From and to printer values (eighths), in the order Lc, Lm, C, Y, K, M, Gy.
    void SetValues(const int16_t* pL, const int16_t* pR);
    void GetValues(int16_t* pL, int16_t* pR) const;

    void GetPatternCaption(std::string& strCaption) override;
    int GetMaxValue() override { return 15; }
    int GetMinValue() override { return -15; }

    int m_nCaptionId;
    int m_nValueL[kRows] = {};  // display values
    int m_nValueR[kRows] = {};

private:
    // The printer's own values: a hidden row hands them back unchanged, not rounded to eighths.
    int16_t m_nRawL[kRows] = {};
    int16_t m_nRawR[kRows] = {};
    bool m_bGrayHidden = false;

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;
};
