// The notification composer a status panel feeds after every successful poll: the poll's record image,
// the previous and current status and the communication-failure flag. Each Send checks its own setting.
// The mail transport is not part of the program yet: a composed notification goes to the sender set
// with SetSender (none: it is dropped after its setting was checked).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/UsbIf.h"

class RemoteMessage {
public:
    enum Kind { PrintEnd, CleaningEnd, Progress, Warning, Error };
    using Sender = std::function<void(Kind kind, const RemoteMessage& message)>;

    virtual ~RemoteMessage() = default;

    void SendPrintEndMail() { Send(PrintEnd, L"PrintEndMailOn"); }
    void SendCleaningEndMail() { Send(CleaningEnd, L"CleaningEndMailOn"); }
    void SendProgressMail() { Send(Progress, L"ProgressMailOn"); }
    void SendWarningMail() { Send(Warning, L"WaringMailOn"); }
    void SendErrorMail() { Send(Error, L"ErrorMailOn"); }

    static Sender SetSender(Sender sender);

    std::array<uint8_t, 512> m_Record{};
    CUsbIf m_PrevStatus;
    CUsbIf m_CurStatus;
    bool m_bCommFailure = false;
    std::string m_strProgress;  // ZW: job progress as "%d%%"

private:
    void Send(Kind kind, const wchar_t* pszSetting);
};

// The composers of the three families; their texts come with the mail notification.
class RemoteMessageGLN : public RemoteMessage {};
class RemoteMessageXQ : public RemoteMessage {};
class RemoteMessageZK : public RemoteMessage {};
