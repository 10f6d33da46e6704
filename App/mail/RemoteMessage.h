// The notification composer a status panel feeds after every successful poll: the poll's record image
// and the previous and current status. Each Send checks its own setting, composes the subject and the
// body and hands them to SendNotifyMail; the family subclasses write the sections that read the record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/UsbIf.h"

class RemoteMessage {
public:
    enum Kind { PrintEnd, CleaningEnd, Progress, Warning, Error };
    // Replaces the dispatch for tests that watch which notices a panel raises; none: SendNotifyMail.
    using Sender = std::function<void(Kind kind, const RemoteMessage& message)>;

    RemoteMessage();
    virtual ~RemoteMessage() = default;

    bool SendPrintEndMail() { return Send(PrintEnd, L"PrintEndMailOn"); }
    bool SendCleaningEndMail() { return Send(CleaningEnd, L"CleaningEndMailOn"); }
    bool SendProgressMail() { return Send(Progress, L"ProgressMailOn"); }
    bool SendWarningMail() { return Send(Warning, L"WaringMailOn"); }
    bool SendErrorMail() { return Send(Error, L"ErrorMailOn"); }

    static Sender SetSender(Sender sender);

    // ---- the texts; every section ends without a separator, the body adds m_strSectionSep ----
    std::wstring GetStatusSection() const;
    virtual std::wstring GetErrorSection() const { return {}; }
    virtual std::wstring GetWarningSection() const { return {}; }
    virtual std::wstring GetCurrentWarningSection() const { return {}; }
    virtual std::wstring GetNewWarningSection() const { return {}; }
    virtual std::wstring GetInkSection() const = 0;
    virtual std::wstring GetMediaSection() const = 0;
    virtual std::wstring GetHeaterSection() const = 0;
    virtual std::wstring GetJobSection() const { return {}; }
    std::wstring GetPrinterLine() const;
    virtual std::wstring GetPrintEndSubject() const;
    virtual std::wstring GetProgressSubject() const { return {}; }
    std::wstring GetCleaningEndSubject() const;
    virtual std::wstring GetErrorSubject() const;
    virtual std::wstring GetWarningSubject() const;
    std::wstring GetPrintEndBody() const;
    std::wstring GetProgressBody() const;
    std::wstring GetCleaningEndBody() const;
    std::wstring GetErrorBody() const;
    std::wstring GetWarningBody() const;

    // Sets the three separators to a line feed, as every send does first.
    void ResetSeparators();

    std::array<uint8_t, 512> m_Record{};
    CUsbIf m_PrevStatus;
    CUsbIf m_CurStatus;
    bool m_bCommFailure = false;
    std::string m_strProgress;  // ZW: job progress as "%d%%"

    std::wstring m_strTitleSep;
    std::wstring m_strSectionSep;
    std::wstring m_strLineSep;

    // A string-table text trimmed of white space at both ends (empty when missing).
    static std::wstring Text(int id);
    // 1 fatal, 2 COR1, 3 COR2, 4 warning, 0 none (always 0 in demonstration mode).
    int ErrorClass() const;

protected:
    // (label, slot) pairs of an ink list.
    using InkList = std::vector<std::pair<const wchar_t*, int>>;
    std::wstring FormatInkList(int nOffset, const InkList& list) const;
    std::wstring FormatHeaterLine(int nLabelId, const int values[3]) const;
    std::wstring FormatRoomTemperature() const;
    // The media line of GLN and XQ; ZW prefixes the slot and takes its width in inches from the record.
    std::wstring FormatMediaLine(int nNameLen, int nInchOffset) const;
    std::wstring FormatHeaterSection(int nSetOffset, int nCurOffset, const std::wstring& strState) const;
    int32_t Int32(int nOffset) const;
    uint16_t UInt16(int nOffset) const;

private:
    bool Send(Kind kind, const wchar_t* pszSetting);
    std::wstring JoinBody(const std::vector<std::wstring>& parts) const;
};

// Converts NUL-terminated UTF-8 of at most `nMax` bytes to wide text.
std::wstring Utf8ToCString(const uint8_t* pData, size_t nMax);
