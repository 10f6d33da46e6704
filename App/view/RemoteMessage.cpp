/*
 * Gates each notification on a setting of exactly 1, then hands it to the one sender shared by all
 * composers.
 */
#include "view/RemoteMessage.h"

#include "core/OrvnApp.h"

namespace {
RemoteMessage::Sender& CurrentSender() {
    static RemoteMessage::Sender sender;
    return sender;
}
}  // namespace

RemoteMessage::Sender RemoteMessage::SetSender(Sender sender) {
    // The previous sender is returned, so a caller can restore it.
    return std::exchange(CurrentSender(), std::move(sender));
}

void RemoteMessage::Send(Kind kind, const wchar_t* pszSetting) {
    if (theApp.GetSettingInt(pszSetting) != 1) return;
    if (CurrentSender()) CurrentSender()(kind, *this);
}
