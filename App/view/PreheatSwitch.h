// The preheat switch of the XQ family's simple panels: check box 11835 and the picture 11820 that
// shows while it is on. It owns both controls.
#pragma once

#include "controls/BmpStatic.h"
#include "controls/MyCheck.h"

class CInfoData;
class CPanel;

namespace simple {

class PreheatSwitch {
public:
    // Binds the controls: checked, picture hidden until the status says otherwise.
    void Attach(CPanel& panel);
    // From the status record: byte 45 is 1 while the heaters stay on between jobs.
    void ShowFromStatus(const CInfoData& current);
    // The user's click: the picture follows the check box.
    void OnCheck();
    bool IsOn() const;

private:
    void Show(bool bOn);

    CBmpStatic m_picture;
    CMyCheck m_check;
};

}  // namespace simple
