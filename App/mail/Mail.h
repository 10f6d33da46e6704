// The mail transport interface: recipient, subject and body in, one blocking send out.
#pragma once

#include <string>

class Mail {
public:
    virtual ~Mail() = default;
    virtual void SetTo(const std::wstring& strTo) = 0;
    virtual void SetSubject(const std::wstring& strSubject) = 0;
    virtual void SetBody(const std::wstring& strBody) = 0;
    virtual bool SendMail() = 0;
};
