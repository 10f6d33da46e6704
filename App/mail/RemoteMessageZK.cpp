// ZW sections and subjects, with the family's error and warning vocabulary as code tables.
#include "mail/RemoteMessageZK.h"

#include <algorithm>
#include <cstdio>

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"

namespace {
struct CodeText {
    int code;
    int id;
};
constexpr CodeText kCor1ErrorTextTable[] = {
    {3, 16263},  {6, 16264},  {7, 16265},  {8, 16266},  {12, 16269}, {14, 16271}, {10, 16267},
    {11, 16268}, {13, 16270}, {15, 16272}, {16, 16273}, {18, 16274}, {19, 16275}, {20, 16276},
    {27, 16277}, {28, 16278}, {29, 16279}, {31, 16280}, {32, 16281}, {33, 16282}, {36, 16355},
    {37, 16356}, {38, 16357}, {39, 16358}, {40, 16358}, {41, 16358}, {42, 16359},
};
constexpr CodeText kCor2ErrorTextTable[] = {
    {1, 16285},  {2, 16286},  {9, 16293},  {3, 16287},  {4, 16288},  {5, 16289},  {6, 16290},
    {7, 16291},  {8, 16292},  {10, 16294}, {11, 16295}, {12, 16296}, {13, 16297}, {14, 16298},
    {15, 16299}, {16, 16360}, {18, 16361}, {19, 16362}, {20, 16363},
};
// Bit i of the warning word; 0 marks a bit without a text of its own.
constexpr int kWarningTextTable[16] = {16300, 16301, 16302, 16303, 0,     16365, 16304, 16305,
                                       16306, 16307, 16308, 16309, 16310, 16311, 16312, 16313};

template <size_t N>
int Lookup(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table)
        if (row.code == code) return row.id;
    return 16364;
}

std::wstring OneLine(std::wstring s) {
    std::wstring out;
    for (wchar_t c : s) {
        if (c == L'\r') continue;
        out += c == L'\n' ? L' ' : c;
    }
    return out;
}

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

std::wstring RemoteMessageZK::GetErrorText() const {
    if (theApp.m_bDemo) return std::wstring();
    const UsbStatusRecord& st = m_CurStatus.m_Status;
    if (st.DEVICE_STATUS & 0x10) return Text(16314);
    if (st.DEVICE_STATUS & 0x20) return Text(Lookup(kCor1ErrorTextTable, st.COR1));
    if (st.DEVICE_STATUS & 0x40) return Text(Lookup(kCor2ErrorTextTable, st.COR2));
    return std::wstring();
}

std::vector<std::wstring> RemoteMessageZK::GetWarningTexts(uint16_t mask) {
    std::vector<std::wstring> out;
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit)) out.push_back(Text(kWarningTextTable[bit] ? kWarningTextTable[bit] : 16366));
    return out;
}

uint16_t RemoteMessageZK::ContinuingWarnings() const {
    if (theApp.m_bDemo) return 0;
    return m_PrevStatus.m_Status.WARNING & m_CurStatus.m_Status.WARNING;
}
uint16_t RemoteMessageZK::NewWarnings() const {
    if (theApp.m_bDemo) return 0;
    return m_CurStatus.m_Status.WARNING & static_cast<uint16_t>(~m_PrevStatus.m_Status.WARNING);
}
uint16_t RemoteMessageZK::CurrentWarnings() const { return theApp.m_bDemo ? 0 : m_CurStatus.m_Status.WARNING; }

std::wstring RemoteMessageZK::WarningList(int nTitleId, uint16_t mask) const {
    const auto texts = GetWarningTexts(mask);
    if (texts.empty()) return std::wstring();
    std::wstring out = Text(nTitleId);
    for (const auto& t : texts) out += m_strTitleSep + t;
    return out;
}

std::wstring RemoteMessageZK::GetErrorSection() const {
    if (theApp.m_bDemo || !(m_CurStatus.m_Status.DEVICE_STATUS & 0x70)) return std::wstring();
    return Text(16234) + m_strTitleSep + GetErrorText();
}
std::wstring RemoteMessageZK::GetWarningSection() const { return WarningList(16235, ContinuingWarnings()); }
std::wstring RemoteMessageZK::GetNewWarningSection() const { return WarningList(16346, NewWarnings()); }
std::wstring RemoteMessageZK::GetCurrentWarningSection() const { return WarningList(16235, CurrentWarnings()); }

std::wstring RemoteMessageZK::GetInkSection() const {
    static const InkList all = {{L"Lc", 0}, {L"Lm", 1}, {L"C", 2}, {L"Y", 3}, {L"K", 4}, {L"M", 5}, {L"Gy", 6}};
    const size_t n = static_cast<size_t>(std::clamp(theApp.m_nInkColors, 0, 7));
    std::wstring out = Text(16236) + m_strTitleSep + FormatInkList(46, InkList(all.begin(), all.begin() + n));
    const int bottle = m_Record[99];
    const int quarter = bottle >= 100 ? 100 : bottle >= 75 ? 75 : bottle >= 50 ? 50 : bottle >= 25 ? 25 : 0;
    return out + m_strLineSep + Text(16238) + L":" + std::to_wstring(quarter) + L"%";
}

std::wstring RemoteMessageZK::GetMediaSection() const {
    return Text(16239) + m_strTitleSep + FormatMediaLine(8, 100);
}

std::wstring RemoteMessageZK::GetHeaterSection() const {
    const int state = m_Record[7];
    const int id = state == 1 ? 16242 : state == 2 ? 16243 : 16241;
    return FormatHeaterSection(32, 38, Text(id));
}

std::wstring RemoteMessageZK::JobName() const { return Utf8ToCString(m_Record.data() + 320, 64); }

std::wstring RemoteMessageZK::GetJobSection() const {
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    if (!(ds & 0x02) || (ds & 0x04)) return std::wstring();
    return Text(16248) + m_strTitleSep + JobName() + m_strLineSep + std::to_wstring(JobProgress()) + L"%";
}

std::wstring RemoteMessageZK::GetPrintEndSubject() const {
    return Format(16255, "%s%d", ToUtf8(JobName()), JobProgress(), false);
}

std::wstring RemoteMessageZK::GetProgressSubject() const {
    const uint16_t ds = m_CurStatus.m_Status.DEVICE_STATUS;
    const std::string name = ToUtf8(JobName());
    if (!theApp.m_bDemo && (ds & 0x40) && !(ds & 0x30)) return Format(16353, "%s%d", name, JobProgress(), false);
    if (theApp.m_nLaguage == 1) return Format(16251, "%s%d", name, JobProgress(), false);
    return Format(16251, "%d%s", name, JobProgress(), true);
}

std::wstring RemoteMessageZK::GetErrorSubject() const { return Text(16234) + L" " + OneLine(GetErrorText()); }

std::wstring RemoteMessageZK::GetWarningSubject() const {
    const auto texts = GetWarningTexts(NewWarnings());
    if (!texts.empty()) return Text(16346) + L" " + OneLine(texts.front());
    return Text(16254);
}
