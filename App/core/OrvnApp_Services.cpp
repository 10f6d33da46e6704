// COrvnApp: date texts, model and family tests, status snapshots.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "core/OrvnApp.h"
#include "platform/sys/SingleLock.h"

namespace {

// Turns times and version numbers into text, answers questions about the printer model, and keeps
// byte snapshots of printer status. The public date methods choose an order and a time zone and
// leave the work to DateText and DateTimeText, where time 0 means "no date". Add-in tests compare
// a stored accept flag and version with the text AddInVersionText builds. The unit status is
// shared state, read and replaced as a whole under m_csUnitStatus.
const wchar_t* const kAddInVersionFormat = L"%d.%d.%d.%s";

// The _r functions fill the caller's own structure, so threads do not overwrite each other's
// result.
std::tm Broken(uint32_t t, bool local) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tmv{};
    if (local)
        localtime_r(&tt, &tmv);
    else
        gmtime_r(&tt, &tmv);
    return tmv;
}

// The buffer holds 63 characters and a terminator. vswprintf returns a negative number when the
// text does not fit, and the result is then empty rather than cut.
std::wstring Printf(const wchar_t* format, ...) {
    wchar_t buf[64];
    va_list args;
    va_start(args, format);
    int n = std::vswprintf(buf, sizeof buf / sizeof buf[0], format, args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buf, static_cast<size_t>(n));
}

// Order 0 is year first, 1 is month first and any other value day first. For 86400 in UTC these
// give "1970/01/02", "01/02/1970" and "02/01/1970".
std::wstring DateText(int order, uint32_t t, bool local) {
    if (t == 0) return order == 0 ? L"----/--/--" : L"--/--/----";
    std::tm v = Broken(t, local);
    int y = v.tm_year + 1900, m = v.tm_mon + 1, d = v.tm_mday;
    if (order == 0) return Printf(L"%d/%02d/%02d", y, m, d);
    if (order == 1) return Printf(L"%02d/%02d/%d", m, d, y);
    return Printf(L"%02d/%02d/%d", d, m, y);
}

// For 90061 in UTC, order 0 with seconds gives "1970/01/02 01:01:01". The dashes for time 0 keep
// the same width, so columns stay aligned.
std::wstring DateTimeText(int order, uint32_t t, bool local, bool seconds) {
    if (t == 0) {
        std::wstring s = order == 0 ? L"----/--/-- --:--" : L"--/--/---- --:--";
        return seconds ? s + L":--" : s;
    }
    std::tm v = Broken(t, local);
    std::wstring s = DateText(order, t, local) + Printf(L" %02d:%02d", v.tm_hour, v.tm_min);
    if (seconds) s += Printf(L":%02d", v.tm_sec);
    return s;
}

}  // namespace

// Local time as 14 digits and a closing underscore, which StampWithoutUnderscore removes for
// archive names.
void COrvnApp::GetTimeStamp(std::wstring& strOut) const {
    std::time_t now = std::time(nullptr);
    std::tm v{};
    localtime_r(&now, &v);
    wchar_t buf[32];
    std::wcsftime(buf, 32, L"%Y%m%d%H%M%S_", &v);
    strOut = buf;
}

// The GLN and XQ kinds are fixed to year first whatever is stored. For others a setting of 0 to 2
// wins; since a missing setting reads as 0, the printer's own format is used only when a value
// outside that range is stored.
int COrvnApp::GetDateFormat() {
    if (IsModelGLN() || IsFamilyXQ()) return 0;
    int setting = GetSettingInt(L"DateFormat");
    if (setting >= 0 && setting <= 2) return setting;
    return m_nPrinterDateFormat;
}

void COrvnApp::FormatLocalDate(int nOrder, uint32_t tTime, std::wstring& strOut) const {
    strOut = DateText(nOrder, tTime, true);
}

void COrvnApp::FormatLocalDateTime(int nOrder, uint32_t tTime, std::wstring& strOut) const {
    strOut = DateTimeText(nOrder, tTime, true, false);
}

// Shows the time as UTC, unlike FormatLocalDate; the two can differ by a day near midnight.
void COrvnApp::FormatDate(int nOrder, uint32_t tTime, std::wstring& strOut) const {
    strOut = DateText(nOrder, tTime, false);
}

void COrvnApp::FormatDateTime(int nOrder, uint32_t tTime, bool bSeconds, std::wstring& strOut) const {
    strOut = DateTimeText(nOrder, tTime, false, bSeconds);
}

void COrvnApp::FormatYearMonth(int nFlag, uint32_t tTime, std::wstring& strOut) const {
    if (tTime == 0) {
        strOut = nFlag == 0 ? L"----/--" : L"--/----";
        return;
    }
    std::tm v = Broken(tTime, false);
    strOut = nFlag == 0 ? Printf(L"%d/%02d", v.tm_year + 1900, v.tm_mon + 1)
                        : Printf(L"%02d/%d", v.tm_mon + 1, v.tm_year + 1900);
}

bool COrvnApp::IsModelGLN() const { return Kind().IsGLN(); }
bool COrvnApp::IsModelXQ() const { return Kind().IsXQ(); }
bool COrvnApp::IsModelXQ2() const { return Kind().IsXQ2(); }
bool COrvnApp::IsModelXQ3() const { return Kind().IsXQ3(); }
bool COrvnApp::IsFamilyXQ() const { return Kind().IsFamilyXQ(); }

std::wstring COrvnApp::AddInVersionText() { return Printf(kAddInVersionFormat, 4, 2, 0, "0"); }

// The version must match exactly; a newer one is refused just as an older one is.
bool COrvnApp::IsComponentInstalled(int nAccept, const std::wstring& strVersion) const {
    return nAccept != 0 && strVersion == AddInVersionText();
}

// The first kind that matches decides. XQ3 is asked before the XQ family, so a model passing both
// tests is judged by the XQ3 flag and version.
bool COrvnApp::IsAddInInstalled(const std::wstring& strModel, uint32_t dwCapability) const {
    const PrinterKind kind(strModel, dwCapability);
    if (kind.IsXQ3()) return IsComponentInstalled(m_nAcceptXQ3, m_strXQ3Version);
    if (kind.IsFamilyXQ()) return IsComponentInstalled(m_nAcceptXR, m_strXRVersion);
    if (kind.IsGLN()) return IsComponentInstalled(m_nAcceptGL, m_strGLVersion);
    if (kind.IsZW()) return IsComponentInstalled(m_nAcceptZK, m_strZKVersion);
    return false;
}

// Returns the position in the chosen list, or 255 for an unlisted model. The GLN or XQ list
// applies only when that component alone is installed among the three tested. VRQKT-1600 gives 0
// with GL alone, but 5 when GL and XR are both installed.
int COrvnApp::GetModelPriority(const std::wstring& strModel) const {
    static const wchar_t* const kGlnOrder[] = {L"VRQKT-1600",    L"VRQKT-1500",    L"VRQKT-2200",
                                               L"VRQKT-4100-2x", L"VRQKT-4300-2x", L"VRQKT-4100",
                                               L"VRQKT-4300"};
    static const wchar_t* const kXqOrder[] = {L"VRQKT-4100-2x", L"VRQKT-4300-2x", L"VRQKT-4100",
                                              L"VRQKT-4300",    L"VRQKT-2200",    L"VRQKT-1600",
                                              L"VRQKT-1500"};
    static const wchar_t* const kOtherOrder[] = {L"VRQKT-2200", L"VRQKT-4100-2x", L"VRQKT-4300-2x",
                                                 L"VRQKT-4100", L"VRQKT-4300",    L"VRQKT-1600",
                                                 L"VRQKT-1500"};
    bool zw = IsComponentInstalled(m_nAcceptZK, m_strZKVersion);
    bool xq = IsComponentInstalled(m_nAcceptXR, m_strXRVersion);
    bool gl = IsComponentInstalled(m_nAcceptGL, m_strGLVersion);
    const wchar_t* const* order = kOtherOrder;
    if (gl && !xq && !zw)
        order = kGlnOrder;
    else if (xq && !gl && !zw)
        order = kXqOrder;
    // The bound is the length of all three lists, so a model added to one needs an entry in each
    // and a new bound.
    for (int i = 0; i < 7; ++i)
        if (strModel == order[i]) return i;
    return 255;
}

// The image must hold at least 226 bytes. The copy is packed to its own offsets, with bytes 15, 86
// and 87 left zero, and replaces the cache only once complete; null keeps the old one.
void COrvnApp::SetPrinterInfoCache(const uint8_t* pImage) {
    if (!pImage) return;
    PrinterInfoCache c{};
    std::memcpy(c.bytes + 0, pImage + 128, 15);
    std::memcpy(c.bytes + 16, pImage + 152, 2);
    c.bytes[18] = pImage[154];
    std::memcpy(c.bytes + 19, pImage + 160, 32);
    std::memcpy(c.bytes + 51, pImage + 192, 32);
    c.bytes[83] = pImage[224];
    c.bytes[84] = pImage[225];
    c.bytes[85] = pImage[10];
    std::memcpy(c.bytes + 88, pImage + 122, 4);
    c.bytes[92] = pImage[126];
    c.bytes[93] = pImage[127];
    m_PrinterInfoCache = c;
}

// Builds the record locally and holds the lock only for the final copy. A given image must hold at
// least 171 bytes; with null, bytes 4 to 14 stay zero.
void COrvnApp::UpdateUnitStatusZW(const uint8_t* pImage, const UsbStatusRecord& status) {
    UnitStatusZW s{};
    if (m_bDemo || (Kind().IsZW() && (status.WARNING & 0x04) != 0)) s.bytes[0] = 1;
    if (pImage) {
        std::memcpy(s.bytes + 4, pImage + 160, 4);
        std::memcpy(s.bytes + 8, pImage + 164, 4);
        s.bytes[12] = pImage[168];
        s.bytes[13] = pImage[169];
        s.bytes[14] = pImage[170] != 0 ? 1 : 0;
    }
    // 0 only when bit 0x10 is set outside the demonstration, which always reports 1.
    s.bytes[15] = (!m_bDemo && (status.DEVICE_STATUS & 0x10) != 0) ? 0 : 1;
    CSingleLock lock(&m_csUnitStatus, true);
    m_UnitStatusZW = s;
}

// The caller's buffer must hold 16 bytes. Copying under the lock keeps one result from mixing two
// updates.
void COrvnApp::GetUnitStatusZW(uint8_t* pOut16) {
    CSingleLock lock(&m_csUnitStatus, true);
    std::memcpy(pOut16, m_UnitStatusZW.bytes, 16);
}

void COrvnApp::SetUnitStatusZW(const uint8_t* pIn16) {
    CSingleLock lock(&m_csUnitStatus, true);
    std::memcpy(m_UnitStatusZW.bytes, pIn16, 16);
}
