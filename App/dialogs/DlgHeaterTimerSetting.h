// The heater timer schedule: for each of the sixteen time slots of the day the heaters are always on
// or on only while printing. The dialog loads and stores the schedule itself.
#pragma once

#include <array>
#include <cstdint>

#include "controls/MyButton.h"
#include "platform/ui/Dialog.h"
#include "res/heatertimer_ids.h"

class CDlgHeaterTimerSetting : public CDialog {
public:
    static constexpr int kSlots = 16;

    explicit CDlgHeaterTimerSetting(CWnd* pParent = nullptr);

    // One byte a slot, 1 always on; read from the radios.
    std::array<uint8_t, kSlots> GetSlots() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowSlots(const std::array<uint8_t, kSlots>& slots);
    void SetAll(bool bAlways);
    // The ALL radios follow the slots: checked only when every slot agrees.
    void UpdateAll();

    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};
