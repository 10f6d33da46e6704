// The GLN correction-value dialog (six colours) and its four patterns.
#pragma once

#include "dialogs/DlgAdjustValue.h"
#include "res/named_ids.h"

// Printer values in the data order Y, M, C, K, Lm, Lc.
class CDlgAdjValGLN : public CDlgAdjValRows<6> {
public:
    CDlgAdjValGLN();

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;
};

// The GLN range is -15 .. 15.
class CDlgAdjValAutoGLN
    : public CDlgAdjValPattern<CDlgAdjValGLN, IDS_AUTOMATIC_BIDIRECTIONAL_CORRECTION_VALUE> {
public:
    int GetMaxValue() override { return 15; }
    int GetMinValue() override { return -15; }
};

class CDlgAdjVal1GLN : public CDlgAdjValPattern<CDlgAdjValAutoGLN, IDS_BIDIRECTIONAL_CORRECTION_VALUE_1> {};
class CDlgAdjVal2GLN : public CDlgAdjValPattern<CDlgAdjValAutoGLN, IDS_BIDIRECTIONAL_CORRECTION_VALUE_2> {};
class CDlgAdjVal3GLN : public CDlgAdjValPattern<CDlgAdjValAutoGLN, IDS_BIDIRECTIONAL_CORRECTION_VALUE_3> {};
