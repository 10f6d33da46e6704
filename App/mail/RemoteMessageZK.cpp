// ZW sections and subjects, with the family's error and warning vocabulary as code tables.
#include "mail/RemoteMessageZK.h"

#include <algorithm>
#include <cstdio>

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "res/mail_ids.h"

namespace {
// Words the ZW notices: error codes and warning bits select string ids, which become trimmed
// texts, while job name, inks, media and heaters come from the poll's record. Warnings are split
// by comparing the previous status with the current one, so both must be filled before a warning
// notice is composed. The error, warning and job sections return an empty string when they have
// nothing to say, and a body skips empty parts.
struct CodeText {
    int code;
    int id;
};
// Codes 39, 40 and 41 share one text. Row order does not matter while each code stands once.
constexpr CodeText Cor1ErrorTextTable[] = {
    {3, IDS_MAIL_COR1_3},   {6, IDS_MAIL_COR1_6},   {7, IDS_MAIL_COR1_7},   {8, IDS_MAIL_COR1_8},
    {12, IDS_MAIL_COR1_12}, {14, IDS_MAIL_COR1_14}, {10, IDS_MAIL_COR1_10}, {11, IDS_MAIL_COR1_11},
    {13, IDS_MAIL_COR1_13}, {15, IDS_MAIL_COR1_15}, {16, IDS_MAIL_COR1_16}, {18, IDS_MAIL_COR1_18},
    {19, IDS_MAIL_COR1_19}, {20, IDS_MAIL_COR1_20}, {27, IDS_MAIL_COR1_27}, {28, IDS_MAIL_COR1_28},
    {29, IDS_MAIL_COR1_29}, {31, IDS_MAIL_COR1_31}, {32, IDS_MAIL_COR1_32}, {33, IDS_MAIL_COR1_33},
    {36, IDS_MAIL_COR1_36}, {37, IDS_MAIL_COR1_37}, {38, IDS_MAIL_COR1_38}, {39, IDS_MAIL_COR1_39},
    {40, IDS_MAIL_COR1_39}, {41, IDS_MAIL_COR1_39}, {42, IDS_MAIL_COR1_42},
};
constexpr CodeText Cor2ErrorTextTable[] = {
    {1, IDS_MAIL_COR2_1},   {2, IDS_MAIL_COR2_2},   {9, IDS_MAIL_COR2_9},   {3, IDS_MAIL_COR2_3},
    {4, IDS_MAIL_COR2_4},   {5, IDS_MAIL_COR2_5},   {6, IDS_MAIL_COR2_6},   {7, IDS_MAIL_COR2_7},
    {8, IDS_MAIL_COR2_8},   {10, IDS_MAIL_COR2_10}, {11, IDS_MAIL_COR2_11}, {12, IDS_MAIL_COR2_12},
    {13, IDS_MAIL_COR2_13}, {14, IDS_MAIL_COR2_14}, {15, IDS_MAIL_COR2_15}, {16, IDS_MAIL_COR2_16},
    {18, IDS_MAIL_COR2_18}, {19, IDS_MAIL_COR2_19}, {20, IDS_MAIL_COR2_20},
};
// Bit i of the warning word; 0 marks a bit without a text of its own.
constexpr int WarningTextTable[16] = {
    IDS_MAIL_WARN_0,  IDS_MAIL_WARN_1,  IDS_MAIL_WARN_2,  IDS_MAIL_WARN_3,  0,
    IDS_MAIL_WARN_5,  IDS_MAIL_WARN_6,  IDS_MAIL_WARN_7,  IDS_MAIL_WARN_8,  IDS_MAIL_WARN_9,
    IDS_MAIL_WARN_10, IDS_MAIL_WARN_11, IDS_MAIL_WARN_12, IDS_MAIL_WARN_13, IDS_MAIL_WARN_14,
    IDS_MAIL_WARN_15};

// A code without a row, such as 17 in either table, gives the unknown-error text, so the result is
// a usable id.
template <size_t N>
int Lookup(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table)
        if (row.code == code) return row.id;
    return IDS_MAIL_UNKNOWN_ERROR;
}

// A subject is a mail header and must stay on one line. CR LF becomes one space, as the CR is
// dropped and the LF replaced.
std::wstring OneLine(std::wstring s) {
    std::wstring out;
    for (wchar_t c : s) {
        if (c == L'\r') continue;
        out += c == L'\n' ? L' ' : c;
    }
    return out;
}

// The arguments go through varargs, so numberFirst has to agree with reference: false for %s%d,
// true for %d%s. When no format is returned the result is empty.
std::wstring Format(int id, const char* reference, const std::string& s, int n, bool numberFirst) {
    const auto fmt = res::Resources::LoadFormatString(id, reference);
    if (!fmt) return std::wstring();
    char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (numberFirst)
        std::snprintf(buf, sizeof buf, fmt->c_str(), n, s.c_str());
    else
        std::snprintf(buf, sizeof buf, fmt->c_str(), s.c_str(), n);
#pragma GCC diagnostic pop
    return FromUtf8(buf);
}
}  // namespace

// Same order as ErrorClass: the fatal bit hides COR1, and COR1 hides COR2.
std::wstring RemoteMessageZK::GetErrorText() const {
    if (theApp.m_bDemo) return std::wstring();
    const UsbStatusRecord& st = m_CurStatus.m_Status;
    if (st.DEVICE_STATUS & 0x10) return Text(IDS_MAIL_FATAL);
    if (st.DEVICE_STATUS & 0x20) return Text(Lookup(Cor1ErrorTextTable, st.COR1));
    if (st.DEVICE_STATUS & 0x40) return Text(Lookup(Cor2ErrorTextTable, st.COR2));
    return std::wstring();
}

std::vector<std::wstring> RemoteMessageZK::GetWarningTexts(uint16_t mask) {
    std::vector<std::wstring> out;
    // Bit 4, whose table entry is 0, still gets the unknown-warning text, so no set bit is passed
    // over.
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit))
            out.push_back(Text(WarningTextTable[bit] ? WarningTextTable[bit] : IDS_MAIL_UNKNOWN_WARNING));
    return out;
}

uint16_t RemoteMessageZK::ContinuingWarnings() const {
    if (theApp.m_bDemo) return 0;
    return m_PrevStatus.m_Status.WARNING & m_CurStatus.m_Status.WARNING;
}
// Together with ContinuingWarnings this splits the current bits without overlap: previous 0x0003
// and current 0x0006 give 0x0002 continuing and 0x0004 new. Bits that have gone, here 0x0001,
// appear in neither.
uint16_t RemoteMessageZK::NewWarnings() const {
    if (theApp.m_bDemo) return 0;
    return m_CurStatus.m_Status.WARNING & static_cast<uint16_t>(~m_PrevStatus.m_Status.WARNING);
}
uint16_t RemoteMessageZK::CurrentWarnings() const {
    return theApp.m_bDemo ? 0 : m_CurStatus.m_Status.WARNING;
}

// An empty mask returns no title either, so JoinBody drops the section.
std::wstring RemoteMessageZK::WarningList(int nTitleId, uint16_t mask) const {
    const auto texts = GetWarningTexts(mask);
    if (texts.empty()) return std::wstring();
    std::wstring out = Text(nTitleId);
    for (const auto& t : texts) out += m_strTitleSep + t;
    return out;
}

std::wstring RemoteMessageZK::GetErrorSection() const {
    if (theApp.m_bDemo || !(m_CurStatus.m_Status.DEVICE_STATUS & 0x70)) return std::wstring();
    return Text(IDS_MAIL_ERROR_TITLE) + m_strTitleSep + GetErrorText();
}
std::wstring RemoteMessageZK::GetWarningSection() const {
    return WarningList(IDS_MAIL_WARNING_TITLE, ContinuingWarnings());
}
std::wstring RemoteMessageZK::GetNewWarningSection() const {
    return WarningList(IDS_MAIL_NEW_WARNING_TITLE, NewWarnings());
}
std::wstring RemoteMessageZK::GetCurrentWarningSection() const {
    return WarningList(IDS_MAIL_WARNING_TITLE, CurrentWarnings());
}

std::wstring RemoteMessageZK::GetInkSection() const {
    static const InkList all = {{L"Lc", 0}, {L"Lm", 1}, {L"C", 2}, {L"Y", 3},
                                {L"K", 4},  {L"M", 5},  {L"Gy", 6}};
    // The clamp keeps all.begin() + n inside the seven entries. A count of 4 lists Lc, Lm, C and
    // Y.
    const size_t n = static_cast<size_t>(std::clamp(theApp.m_nInkColors, 0, 7));
    std::wstring out =
        Text(IDS_MAIL_INK_TITLE) + m_strTitleSep + FormatInkList(46, InkList(all.begin(), all.begin() + n));
    const int bottle = m_Record[99];
    // Rounds down to a quarter step: 74 shows 50%, 20 shows 0%, and values above 100 show 100%.
    const int quarter = bottle >= 100 ? 100 : bottle >= 75 ? 75 : bottle >= 50 ? 50 : bottle >= 25 ? 25 : 0;
    return out + m_strLineSep + Text(IDS_MAIL_WASTE_BOTTLE) + L":" + std::to_wstring(quarter) + L"%";
}

// Offset 100 makes the media line carry the slot prefix and read its inches from the record.
std::wstring RemoteMessageZK::GetMediaSection() const {
    return Text(IDS_MAIL_MEDIA_TITLE) + m_strTitleSep + FormatMediaLine(8, 100);
}

std::wstring RemoteMessageZK::GetHeaterSection() const {
    // Any value but 1 and 2 counts as off.
    const int state = m_Record[7];
    const int id = state == 1   ? IDS_MAIL_HEATER_STATE_HEATING
                   : state == 2 ? IDS_MAIL_HEATER_STATE_KEEPING
                                : IDS_MAIL_HEATER_STATE_OFF;
    return FormatHeaterSection(32, 38, Text(id));
}

// The name takes bytes 320 to 383, and the progress byte follows at 384; without a NUL all 64
// bytes are used.
std::wstring RemoteMessageZK::JobName() const { return Utf8ToCString(m_Record.data() + 320, 64); }

std::wstring RemoteMessageZK::GetJobSection() const {
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    if (!(ds & 0x02) || (ds & 0x04)) return std::wstring();
    return Text(IDS_MAIL_JOB_TITLE) + m_strTitleSep + JobName() + m_strLineSep +
           std::to_wstring(JobProgress()) + L"%";
}

std::wstring RemoteMessageZK::GetPrintEndSubject() const {
    return Format(IDS_MAIL_PRINT_END_ZW, "%s%d", ToUtf8(JobName()), JobProgress(), false);
}

std::wstring RemoteMessageZK::GetProgressSubject() const {
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    const std::string name = ToUtf8(JobName());
    // Paused means COR2 (0x40) without a fatal error or COR1: 0x42 is paused, 0x62 is not.
    if (!theApp.m_bDemo && (ds & 0x40) && !(ds & 0x30))
        return Format(IDS_MAIL_PAUSED_ZW, "%s%d", name, JobProgress(), false);
    // Both calls load the same string id; the reference and the argument order must change
    // together, as the language decides whether name or number comes first.
    if (theApp.m_nLaguage == 1) return Format(IDS_MAIL_PROGRESS_ZW, "%s%d", name, JobProgress(), false);
    return Format(IDS_MAIL_PROGRESS_ZW, "%d%s", name, JobProgress(), true);
}

std::wstring RemoteMessageZK::GetErrorSubject() const {
    return Text(IDS_MAIL_ERROR_TITLE) + L" " + OneLine(GetErrorText());
}

std::wstring RemoteMessageZK::GetWarningSubject() const {
    // Names only the new warning with the lowest bit; the body lists the others. Without a new one
    // the general text is used.
    const auto texts = GetWarningTexts(NewWarnings());
    if (!texts.empty()) return Text(IDS_MAIL_NEW_WARNING_TITLE) + L" " + OneLine(texts.front());
    return Text(IDS_MAIL_WARNING_OCCURRED);
}
