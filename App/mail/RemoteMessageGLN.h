// Notification texts of the GLN family: six inks from offset 44, a 6-byte media name, heaters at 30/36.
#pragma once

#include "mail/RemoteMessage.h"

class RemoteMessageGLN : public RemoteMessage {
public:
    std::wstring GetInkSection() const override;
    std::wstring GetMediaSection() const override;
    std::wstring GetHeaterSection() const override;
};
