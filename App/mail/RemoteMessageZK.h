// Notification texts of the ZW family: up to seven inks and the waste bottle, the media slot, the
// heater state, and the error, warning and job texts with the family's own subjects.
#pragma once

#include <vector>

#include "mail/RemoteMessage.h"

class RemoteMessageZK : public RemoteMessage {
public:
    std::wstring GetErrorSection() const override;
    std::wstring GetWarningSection() const override;
    std::wstring GetCurrentWarningSection() const override;
    std::wstring GetNewWarningSection() const override;
    std::wstring GetInkSection() const override;
    std::wstring GetMediaSection() const override;
    std::wstring GetHeaterSection() const override;
    std::wstring GetJobSection() const override;
    std::wstring GetPrintEndSubject() const override;
    std::wstring GetProgressSubject() const override;
    std::wstring GetErrorSubject() const override;
    std::wstring GetWarningSubject() const override;

    // The error text of the current status (trimmed; empty without an error or in demonstration mode).
    std::wstring GetErrorText() const;
    // One trimmed text per set bit of `mask`, from bit 0 up.
    static std::vector<std::wstring> GetWarningTexts(uint16_t mask);

private:
    uint16_t ContinuingWarnings() const;
    uint16_t NewWarnings() const;
    uint16_t CurrentWarnings() const;
    std::wstring WarningList(int nTitleId, uint16_t mask) const;
    std::wstring JobName() const;
    int JobProgress() const { return m_Record[384]; }
};
