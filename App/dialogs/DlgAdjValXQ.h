// The XQ correction-value dialog (eight head channels) and its five patterns.
#pragma once

#include "dialogs/DlgAdjustValue.h"
#include "res/named_ids.h"

// Printer values by head channel 1..8.
class CDlgAdjValXQ : public CDlgAdjValRows<8> {
public:
    CDlgAdjValXQ();

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;
};

// The XQ range is -32 .. 31.
class CDlgAdjValAutoXQ
    : public CDlgAdjValPattern<CDlgAdjValXQ, IDS_AUTOMATIC_BIDIRECTIONAL_CORRECTION_VALUE> {
public:
    int GetMaxValue() override { return 31; }
    int GetMinValue() override { return -32; }
};

class CDlgAdjVal1XQ : public CDlgAdjValPattern<CDlgAdjValAutoXQ, IDS_BIDIRECTIONAL_CORRECTION_VALUE_1> {};
class CDlgAdjVal2XQ : public CDlgAdjValPattern<CDlgAdjValAutoXQ, IDS_BIDIRECTIONAL_CORRECTION_VALUE_2> {};
class CDlgAdjVal3XQ : public CDlgAdjValPattern<CDlgAdjValAutoXQ, IDS_BIDIRECTIONAL_CORRECTION_VALUE_3> {};
class CDlgAdjVal4XQ : public CDlgAdjValPattern<CDlgAdjValAutoXQ, IDS_BIDIRECTIONAL_CORRECTION_VALUE_4> {};
