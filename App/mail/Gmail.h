// The web mail API as a mail transport: success when the send ends with status 200.
#pragma once

#include "mail/Mail.h"

class Gmail : public Mail {
public:
    void SetTo(const std::wstring& strTo) override { m_strTo = strTo; }
    void SetSubject(const std::wstring& strSubject) override { m_strSubject = strSubject; }
    void SetBody(const std::wstring& strBody) override { m_strBody = strBody; }
    bool SendMail() override;

private:
    std::wstring m_strTo;
    std::wstring m_strSubject;
    std::wstring m_strBody;
};
