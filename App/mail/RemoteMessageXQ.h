// Notification texts of the XQ family: eight ink slots from offset 46 (named by the colour count), an
// 8-byte media name, heaters at 32/38.
#pragma once

#include "mail/RemoteMessage.h"

class RemoteMessageXQ : public RemoteMessage {
public:
    std::wstring GetInkSection() const override;
    std::wstring GetMediaSection() const override;
    std::wstring GetHeaterSection() const override;
};
