// The GLN correction-value dialog (six colours) and its four patterns.
#pragma once

#include "dialogs/DlgAdjustValue.h"

class CDlgAdjValGLN : public CDlgAdjustValue {
public:
    static constexpr int kRows = 6;

    CDlgAdjValGLN();

    // Printer values (eighths), in the data order Y, M, C, K, Lm, Lc.
    void GetValues(int16_t* pL, int16_t* pR) const;

    int m_nValueL[kRows] = {};  // display values
    int m_nValueR[kRows] = {};

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;
};

class CDlgAdjValAutoGLN : public CDlgAdjValGLN {
public:
    void GetPatternCaption(std::string& strCaption) override;
    int GetMaxValue() override { return 15; }
    int GetMinValue() override { return -15; }
};

class CDlgAdjVal1GLN : public CDlgAdjValAutoGLN {
public:
    void GetPatternCaption(std::string& strCaption) override;
};

class CDlgAdjVal2GLN : public CDlgAdjValAutoGLN {
public:
    void GetPatternCaption(std::string& strCaption) override;
};

class CDlgAdjVal3GLN : public CDlgAdjValAutoGLN {
public:
    void GetPatternCaption(std::string& strCaption) override;
};
