// The head information of the XQ family: eight heads, two colour histories each.
#pragma once

#include "dialogs/DlgHeadInfo.h"
#include "records/InfoHeadXQ.h"

class CDlgHeadInfoXQ : public CDlgHeadInfo {
public:
    CDlgHeadInfoXQ();

    static const Row HeadInfoRowTableXQ[8];
    CInfoHeadXQ m_HeadInfo;

protected:
    CInfoHead& Record() override { return m_HeadInfo; }
    Color ColorOf(int nRow) const override;
    std::wstring HistoryText(const Row& row, bool bSecond) override;
};
