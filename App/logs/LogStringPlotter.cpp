// The shared parts of the plotters: loading once, table set-up and the cell formats.
#include "logs/LogStringPlotter.h"

#include <cstdio>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "logs/Log.h"
#include "platform/res/Resources.h"

CLogStringPlotter::CLogStringPlotter() { m_nDateOrder = theApp.GetDateFormat(); }

bool CLogStringPlotter::ReadBin(void* pBuffer, int nSize, const char* pszName) {
    if (nSize < 0) return false;
    return ReadLogFile(orvn::ToUtf8(theApp.m_strLogFolder) + pszName, pBuffer, static_cast<size_t>(nSize));
}

std::wstring CLogStringPlotter::CharsToString(const uint8_t* p, int nLength) {
    std::string bytes;
    for (int i = 0; i < nLength && p[i]; ++i) bytes += static_cast<char>(p[i]);
    // The printer's single-byte texts: ASCII as it is, any other byte as its Latin-1 character, so
    // no byte is lost to a failed conversion.
    std::wstring out;
    for (unsigned char c : bytes) out += static_cast<wchar_t>(c);
    return out;
}

std::wstring CLogStringPlotter::FormatNumber(int32_t nValue, bool bThousands) {
    // The magnitude in 64 bits, so the most negative value keeps its digits.
    const int64_t magnitude = nValue < 0 ? -static_cast<int64_t>(nValue) : nValue;
    std::wstring digits = std::to_wstring(magnitude);
    std::wstring body;
    if (bThousands) {
        while (digits.size() > 3) {
            body = L"," + digits.substr(digits.size() - 3) + body;
            digits.resize(digits.size() - 3);
        }
    }
    body = digits + body;
    return nValue < 0 ? L"-" + body : body;
}

std::wstring CLogStringPlotter::FormatSid(const uint8_t* p) {
    wchar_t buf[20];
    std::swprintf(buf, 20, L"%02X%02X%02X%02X%02X%02X%02X%02X", p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                  p[7]);
    std::wstring s = buf;
    return s == L"0000000000000000" ? L"-" : s;
}

void CLogStringPlotter::InitTableFrom(std::span<const LogTableDef> defs, CLogString& table,
                                      int nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= defs.size()) return;
    const LogTableDef& d = defs[static_cast<size_t>(nIndex)];
    table.SetTitle(String(d.nTitleId));
    table.SetSize(d.nColumns, d.nMaxRows);
    for (int i = 0; i < d.nColumns && i < 32; ++i)
        table.SetColumn(i, String(d.columns[i].nTitleId), d.columns[i].nWidth);
}

uint32_t CLogStringPlotter::ShownTime(uint32_t tStored) const {
    if (static_cast<int32_t>(tStored) <= 0) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(tStored) + int64_t{m_nTimeZone} * 3600);
}

std::wstring CLogStringPlotter::Date(uint32_t tStored) const {
    std::wstring s;
    theApp.FormatDate(m_nDateOrder, ShownTime(tStored), s);
    return s;
}

std::wstring CLogStringPlotter::DateTime(uint32_t tStored, bool bSeconds) const {
    std::wstring s;
    theApp.FormatDateTime(m_nDateOrder, ShownTime(tStored), bSeconds, s);
    return s;
}

std::wstring CLogStringPlotter::String(int nId) {
    return TrimText(orvn::FromUtf8(res::Resources::LoadString(nId)));
}
