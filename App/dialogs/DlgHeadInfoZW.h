// The head information of the ZW family: seven heads, one colour history, and per nozzle entry the
// printer's lock mark on printers of type level 4 and up.
#pragma once

#include "dialogs/DlgHeadInfo.h"
#include "records/InfoHeadZW.h"

class CDlgHeadInfoZW : public CDlgHeadInfo {
public:
    CDlgHeadInfoZW();

    static const Row HeadInfoRowTableZW[7];
    CInfoHeadZW m_HeadInfo;

protected:
    CInfoHead& Record() override { return m_HeadInfo; }
    Color ColorOf(int nRow) const override;
    std::wstring HistoryText(const Row& row, bool bSecond) override;
    void HideAbsent() override;
};
