// The XQ correction-value dialog (eight head channels) and its five patterns.
#pragma once

#include "dialogs/DlgAdjustValue.h"

class CDlgAdjValXQ : public CDlgAdjustValue {
public:
    static constexpr int kRows = 8;

    CDlgAdjValXQ();

    // Printer values (eighths), by head channel 1..8.
    void GetValues(int16_t* pL, int16_t* pR) const;

    int m_nValueL[kRows] = {};  // display values
    int m_nValueR[kRows] = {};

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;
};

// The XQ range is -32 .. 31.
class CDlgAdjValAutoXQ : public CDlgAdjValXQ {
public:
    void GetPatternCaption(std::string& strCaption) override;
    int GetMaxValue() override { return 31; }
    int GetMinValue() override { return -32; }
};

class CDlgAdjVal1XQ : public CDlgAdjValAutoXQ {
public:
    void GetPatternCaption(std::string& strCaption) override;
};

class CDlgAdjVal2XQ : public CDlgAdjValAutoXQ {
public:
    void GetPatternCaption(std::string& strCaption) override;
};

class CDlgAdjVal3XQ : public CDlgAdjValAutoXQ {
public:
    void GetPatternCaption(std::string& strCaption) override;
};

class CDlgAdjVal4XQ : public CDlgAdjValAutoXQ {
public:
    void GetPatternCaption(std::string& strCaption) override;
};
