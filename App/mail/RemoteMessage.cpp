// The family-independent half of the notification texts: status section, printer line, shared
// subjects, the body recipes and the five sends.
#include "mail/RemoteMessage.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "mail/SendNotifyMail.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "res/mail_ids.h"

namespace {
// Composes notification texts from the latest poll's record bytes and status and passes them on.
// Send checks one setting, then gives the message to the callback kept here, which the whole
// process shares, or hands a subject and body to SendNotifyMail. The bodies ask virtual section
// methods for their parts, and the subclasses build those with the formatters at the end. The
// separators start out empty, so ResetSeparators must run before texts are composed outside Send.
RemoteMessage::Sender& CurrentSender() {
    static RemoteMessage::Sender sender;
    return sender;
}

// Once a first non-blank is found a last one exists, so only b needs the npos test.
std::wstring Trim(const std::wstring& s) {
    const wchar_t* ws = L" \t\r\n\u3000";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::wstring::npos) return std::wstring();
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

struct ModelName {
    const wchar_t* model;
    const wchar_t* name;
    const wchar_t* nameWithBit30;
};
constexpr ModelName kModelNames[] = {
    {L"VRQKT-1500", L"G-33x", L"G-33x"},       {L"VRQKT-1600", L"G-44x", L"G-44x"},
    {L"VRQKT-4300", L"R-66x", L"R-66x"},       {L"VRQKT-4100", L"R-88x", L"R-88x"},
    {L"VRQKT-4300-2x", L"R2-66x", L"R2Y-66x"}, {L"VRQKT-4100-2x", L"R2-88x", L"R2Y-88x"},
    {L"VRQKT-2200", L"T-44x", L"T-44x"},
};

// IsXQ3 is asked first because the table has no R3-88x row. A model without a row gives an empty
// name.
std::wstring ModelDisplayName(const PrinterKind& kind) {
    if (kind.IsXQ3()) return L"R3-88x";
    for (const ModelName& row : kModelNames)
        if (kind.ModelName() == row.model) return kind.HasModelVariant() ? row.nameWithBit30 : row.name;
    return std::wstring();
}
}  // namespace

RemoteMessage::RemoteMessage() : m_CurStatus(theApp.m_nCurDevice) {}

// Returns the sender it replaces, so that a test can put the old one back.
RemoteMessage::Sender RemoteMessage::SetSender(Sender sender) {
    return std::exchange(CurrentSender(), std::move(sender));
}

// Trimming drops line breaks at the ends of a string-table text, which would otherwise add to the
// separators.
std::wstring RemoteMessage::Text(int id) { return Trim(FromUtf8(res::Resources::LoadString(id))); }

void RemoteMessage::ResetSeparators() { m_strTitleSep = m_strSectionSep = m_strLineSep = L"\n"; }

// Raises no notice unless the setting is exactly 1. True means that the sender was called or that
// a mail worker was started, not that the mail arrived.
bool RemoteMessage::Send(Kind kind, const wchar_t* pszSetting) {
    ResetSeparators();
    if (theApp.GetSettingInt(pszSetting) != 1) return false;
    if (CurrentSender()) {
        CurrentSender()(kind, *this);
        return true;
    }
    std::wstring subject, body;
    switch (kind) {
        case PrintEnd:
            subject = GetPrintEndSubject(), body = GetPrintEndBody();
            break;
        case CleaningEnd:
            subject = GetCleaningEndSubject(), body = GetCleaningEndBody();
            break;
        case Progress:
            subject = GetProgressSubject(), body = GetProgressBody();
            break;
        case Warning:
            subject = GetWarningSubject(), body = GetWarningBody();
            break;
        case Error:
            subject = GetErrorSubject(), body = GetErrorBody();
            break;
    }
    return SendNotifyMail(subject, body);
}

// The bits are tested from 0x10 up and the first one set wins: 0x60 gives 2, not 3.
int RemoteMessage::ErrorClass() const {
    if (theApp.m_bDemo) return 0;
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    if (ds & 0x10) return 1;
    if (ds & 0x20) return 2;
    if (ds & 0x40) return 3;
    if (ds & 0x80) return 4;
    return 0;
}

std::wstring RemoteMessage::GetStatusSection() const {
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    const bool demo = theApp.m_bDemo != 0;
    int id = IDS_MAIL_STATUS_IDLE;
    // Errors outrank printing, and printing outranks cleaning and offline: 0x22 reads as an error,
    // 0x06 as printing. Demonstration mode ignores DEVICE_STATUS, so only cleaning or idle can
    // come out.
    if (!demo && (ds & 0x70))
        id = IDS_MAIL_STATUS_ERROR;
    else if (!demo && (ds & 0x02))
        id = IDS_MAIL_STATUS_PRINTING;
    else if (m_CurStatus.HasBusyFlag())
        id = IDS_MAIL_STATUS_CLEANING;
    else if (!demo && (ds & 0x04))
        id = IDS_MAIL_STATUS_OFFLINE;
    return Text(IDS_MAIL_STATUS_TITLE) + m_strTitleSep + Text(id);
}

std::wstring RemoteMessage::GetPrinterLine() const {
    wchar_t nick[16] = {};
    std::wstring name;
    if (theApp.GetNickname(nick) > 0)
        name = nick;
    else
        name = ModelDisplayName(theApp.Kind()) + L" " + theApp.m_strCurSerial;
    // The line is string IDS_MAIL_PRINTER_LINE, a plain "%s".
    const std::string fmt = res::Resources::LoadFormatString(IDS_MAIL_PRINTER_LINE, "%s").value_or("%s");
    // The format is narrow text, so the name goes through UTF-8 and back. A result over 511 bytes
    // is cut.
    const std::string utf8 = ToUtf8(name);
    char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buf, sizeof buf, fmt.c_str(), utf8.c_str());
#pragma GCC diagnostic pop
    return FromUtf8(buf);
}

// Only classes 1 and 2 select the error text; class 3 or 4 keeps the normal one.
std::wstring RemoteMessage::GetPrintEndSubject() const {
    const int cls = ErrorClass();
    return Text(cls == 1 || cls == 2 ? IDS_MAIL_PRINT_END_ERROR : IDS_MAIL_PRINT_END);
}
std::wstring RemoteMessage::GetCleaningEndSubject() const { return Text(IDS_MAIL_CLEANING_END); }
std::wstring RemoteMessage::GetErrorSubject() const { return Text(IDS_MAIL_ERROR_OCCURRED); }
std::wstring RemoteMessage::GetWarningSubject() const { return Text(IDS_MAIL_WARNING_OCCURRED); }

// Empty parts vanish together with their separator, which lets a family leave a section unwritten.
// With line feeds, {A, empty, B} gives A, line feed, B, line feed.
std::wstring RemoteMessage::JoinBody(const std::vector<std::wstring>& parts) const {
    std::wstring body;
    for (const std::wstring& p : parts)
        if (!p.empty()) body += p + m_strSectionSep;
    return body;
}

std::wstring RemoteMessage::GetPrintEndBody() const {
    return JoinBody({GetPrinterLine(), GetPrintEndSubject(), GetStatusSection(), GetErrorSection(),
                     GetWarningSection(), GetInkSection(), GetMediaSection(), GetHeaterSection()});
}
std::wstring RemoteMessage::GetProgressBody() const {
    return JoinBody({GetPrinterLine(), GetProgressSubject(), GetErrorSection(), GetWarningSection(),
                     GetInkSection(), GetMediaSection(), GetHeaterSection()});
}
std::wstring RemoteMessage::GetCleaningEndBody() const {
    return JoinBody({GetPrinterLine(), GetCleaningEndSubject(), GetStatusSection(), GetErrorSection(),
                     GetWarningSection(), GetInkSection(), GetMediaSection(), GetHeaterSection()});
}
std::wstring RemoteMessage::GetErrorBody() const {
    return JoinBody({GetPrinterLine(), Text(IDS_MAIL_ERROR_OCCURRED), GetStatusSection(), GetErrorSection(),
                     GetWarningSection(), GetInkSection(), GetMediaSection(), GetHeaterSection()});
}
// Lists the new warnings ahead of the others; a family has to keep the two sections disjoint or a
// warning appears twice.
std::wstring RemoteMessage::GetWarningBody() const {
    return JoinBody({GetPrinterLine(), Text(IDS_MAIL_WARNING_OCCURRED), GetStatusSection(), GetErrorSection(),
                     GetNewWarningSection(), GetWarningSection(), GetInkSection(), GetMediaSection(),
                     GetHeaterSection()});
}

// ---- shared formatting of the family sections ----

int32_t RemoteMessage::Int32(int nOffset) const {
    int32_t v;
    // memcpy reads at any alignment, which offset 11 needs. The bytes are taken in the host's
    // order, and the range is unchecked: nOffset must lie between 0 and 508.
    std::memcpy(&v, m_Record.data() + nOffset, sizeof v);
    return v;
}

uint16_t RemoteMessage::UInt16(int nOffset) const {
    uint16_t v;
    std::memcpy(&v, m_Record.data() + nOffset, sizeof v);
    return v;
}

std::wstring RemoteMessage::FormatInkList(int nOffset, const InkList& list) const {
    std::wstring out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += m_strLineSep;
        // The cast makes the byte signed, so 0xFF becomes -1 and selects the low-ink text; without
        // it that byte would print as 255%.
        const int level = static_cast<int8_t>(m_Record[static_cast<size_t>(nOffset + list[i].second)]);
        out += std::wstring(list[i].first) + L":" +
               (level == -1 ? Text(IDS_MAIL_INK_LOW) : std::to_wstring(level) + L"%");
    }
    return out;
}

std::wstring RemoteMessage::FormatHeaterLine(int nLabelId, const int values[3]) const {
    std::wstring out = Text(nLabelId) + L":";
    for (int i = 0; i < 3; ++i) {
        if (i) out += L" /";
        out += values[i] == 0 ? L" " + Text(IDS_MAIL_HEATER_OFF) : m_CurStatus.FormatTemperature(values[i]);
    }
    return out;
}

// Integer division drops the last digit: 257 gives 25 and -5 gives 0.
std::wstring RemoteMessage::FormatRoomTemperature() const {
    return Text(IDS_MAIL_ROOM_TEMPERATURE) + L":" + m_CurStatus.FormatTemperature(Int32(11) / 10);
}

// nInchOffset does two jobs: a negative value leaves out the slot prefix and has the inches
// computed from the millimetres.
std::wstring RemoteMessage::FormatMediaLine(int nNameLen, int nInchOffset) const {
    std::wstring line;
    if (nInchOffset >= 0) {
        wchar_t slot[8];
        // The slot byte counts from 0 and is shown from 1; even 255 gives 256:, which fits the
        // buffer.
        std::swprintf(slot, 8, L"%02d:", m_Record[10] + 1);
        line = slot;
    }
    // The printer names media in ASCII and half-width katakana: the Japanese single-byte code page.
    const char* raw = reinterpret_cast<const char*>(m_Record.data() + 24);
    // A name that fills its field has no NUL, so nNameLen bounds the search.
    std::string name(raw, strnlen(raw, static_cast<size_t>(nNameLen)));
    std::wstring wide;
    if (!MultiByteToWideChar(CP_932, name, wide)) wide = FromUtf8(name);
    line += wide + L" ";
    // The width is in millimetres. Computed inches are rounded to the nearest: 1626 / 25.4 = 64.02
    // gives 64.
    const int32_t width = Int32(16);
    const int32_t length = Int32(20);
    const bool metric = m_CurStatus.m_nSizeUnit != 0;
    if (metric)
        line += std::to_wstring(width) + L"mm";
    else if (nInchOffset >= 0)
        line += std::to_wstring(Int32(nInchOffset)) + L"''";
    else
        line += std::to_wstring(static_cast<int>(std::lround(width / 25.4))) + L"''";
    // A length of -1 is left out. Otherwise the fraction is dropped: 30500 gives 30m, or 30.5 /
    // 0.3048 = 100.07 and so 100 ft.
    if (length != -1) {
        if (metric)
            line += L" x " + std::to_wstring(length / 1000) + L"m";
        else
            line += L" x " + std::to_wstring(static_cast<int>(length / 1000.0 / 0.3048)) + L" ft";
    }
    return line;
}

std::wstring RemoteMessage::FormatHeaterSection(int nSetOffset, int nCurOffset,
                                                const std::wstring& strState) const {
    std::wstring out = Text(IDS_MAIL_HEATER_TITLE) + m_strTitleSep;
    if (!strState.empty()) out += strState + m_strTitleSep;
    // Each group is three 16-bit values in a row, so it takes six bytes from its offset.
    const int cur[3] = {UInt16(nCurOffset), UInt16(nCurOffset + 2), UInt16(nCurOffset + 4)};
    const int set[3] = {UInt16(nSetOffset), UInt16(nSetOffset + 2), UInt16(nSetOffset + 4)};
    out += FormatHeaterLine(IDS_MAIL_HEATER_CURRENT, cur) + m_strLineSep;
    out += FormatHeaterLine(IDS_MAIL_HEATER_SET, set) + m_strLineSep;
    return out + FormatRoomTemperature();
}

std::wstring Utf8ToCString(const uint8_t* pData, size_t nMax) {
    const char* p = reinterpret_cast<const char*>(pData);
    return FromUtf8(std::string(p, strnlen(p, nMax)));
}
