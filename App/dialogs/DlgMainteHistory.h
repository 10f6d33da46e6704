// When the ZW maintenance tasks were last carried out, as texts the page gives.
#pragma once

#include <array>
#include <string>

#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/zwmainte_ids.h"

class CDlgMainteHistory : public CDialog {
public:
    static constexpr int kTexts = 7;

    explicit CDlgMainteHistory(CWnd* pParent = nullptr);

    // Job start, cleaning, sheet mount, wiper blade, wiper liquid, wiper sponge, extra ionizer.
    bool SetHistoryTexts(std::array<std::string, kTexts> texts);

protected:
    BOOL OnInitDialog() override;

private:
    std::array<std::string, kTexts> m_strText;
    CMyStatic m_staticValue[kTexts];
};
