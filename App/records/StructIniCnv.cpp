/*
 * Converts between the slots of a media record and INI text, driven by a table whose rows give a
 * key, a byte position, a type and a count. Export copies a slot into the converter's buffer,
 * formats the rows and saves the file. Import fills a cleared buffer from the file, copies it to
 * the slot and then lets the record check itself. The current file, section and problem report are
 * members shared by these steps, so they must be set up before any row is handled.
 */
#include "records/StructIniCnv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <filesystem>

#include "platform/profile/ProfileFile.h"
#include "platform/sys/CodePage.h"
#include "records/InfoMedia.h"
#include "records/RecordContext.h"

namespace {

// The value text buffer of the original readers: 128 characters with the terminator.
constexpr uint32_t kValueChars = 128;

// Copying the bytes allows a field to start at any position; reading through a cast pointer would
// need an aligned address.
template <class T>
T Load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
void Store(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

std::wstring Dec(long long v) { return std::to_wstring(v); }

// Puts a blank before every item, the first included: the bytes 10 and 255 become " 0x0A 0xFF".
// The list reader splits at blanks and skips the leading one.
std::wstring HexList(const uint8_t* p, int nCount, int nWidth) {
    std::wstring out;
    wchar_t item[16];
    for (int i = 0; i < nCount; ++i) {
        const uint8_t* e = p + i * nWidth;
        switch (nWidth) {
            case 1:
                std::swprintf(item, 16, L" 0x%02X", static_cast<unsigned>(*e));
                break;
            case 2:
                std::swprintf(item, 16, L" 0x%04X", static_cast<unsigned>(Load<uint16_t>(e)));
                break;
            default:
                std::swprintf(item, 16, L" 0x%08X", static_cast<unsigned>(Load<uint32_t>(e)));
                break;
        }
        out += item;
    }
    return out;
}

std::wstring Trim(const std::wstring& s) {
    const wchar_t* ws = L" \t\r\n\v\f";
    const size_t a = s.find_first_not_of(ws);
    // Text that is empty or all white space ends here; substr would throw on a start of npos.
    if (a == std::wstring::npos) return std::wstring();
    const size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// One token of a number list: "0x" (lower-case x) and hexadecimal digits, else a signed decimal;
// what does not parse gives 0.
uint32_t ParseToken(const std::wstring& token) {
    if (token.size() >= 2 && token[0] == L'0' && token[1] == L'x') {
        unsigned int v = 0;
        return std::swscanf(token.c_str() + 2, L"%x", &v) == 1 ? v : 0;
    }
    // The cast keeps the bit pattern: "-1" becomes 0xFFFFFFFF, and the list reader then stores its
    // low bytes, 0xFF in a one-byte item.
    int v = 0;
    return std::swscanf(token.c_str(), L"%d", &v) == 1 ? static_cast<uint32_t>(v) : 0;
}

// The integer a key's text stands for, read as the profile reader reads it but without its 32-bit
// wrap, so that a value too wide for its field shows.
long long IniInteger(const std::wstring& value) {
    size_t i = 0;
    while (i < value.size() && (value[i] == L' ' || value[i] == L'\t')) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == L'-' || value[i] == L'+')) negative = value[i++] == L'-';
    long long n = 0;
    // The cap at 2^40 keeps a long row of digits from overflowing, and is still above every 4-byte
    // value, so the width check refuses it.
    for (; i < value.size() && value[i] >= L'0' && value[i] <= L'9'; ++i)
        n = std::min(n * 10 + (value[i] - L'0'), 1LL << 40);
    return negative ? -n : n;
}

// A field of nWidth bytes holds the signed and the unsigned numbers of that width.
bool FitsWidth(long long v, int nWidth) {
    // One byte takes -128 to 255 and two bytes take -32768 to 65535, so 300 fits only from width 2
    // on.
    const long long bits = 8LL * nWidth;
    return v >= -(1LL << (bits - 1)) && v <= (1LL << bits) - 1;
}

// One number-list token as a number, for the width check; tokens that do not parse are 0.
long long TokenInteger(const std::wstring& token) {
    if (token.size() >= 2 && token[0] == L'0' && token[1] == L'x') {
        unsigned long long v = 0;
        // Capped before the cast, since a huge hexadecimal number would otherwise turn negative
        // and might pass as fitting.
        return std::swscanf(token.c_str() + 2, L"%llx", &v) == 1
                   ? static_cast<long long>(std::min(v, 1ULL << 40))
                   : 0;
    }
    long long v = 0;
    return std::swscanf(token.c_str(), L"%lld", &v) == 1 ? v : 0;
}

// Gives the bytes a row covers in the buffer, so that a changed byte can be traced back to its
// key: a TYPE_HEXM row with count 5 covers 10. An unknown type covers none.
int RowWidth(const IniFieldDef& row) {
    switch (row.nType) {
        case CStructIniCnv::TYPE_UIS:
            return 1;
        case CStructIniCnv::TYPE_UIM:
        case CStructIniCnv::TYPE_USB_STATUS:
        case CStructIniCnv::TYPE_USB_BUSY:
        case CStructIniCnv::TYPE_USB_WARNING:
            return 2;
        case CStructIniCnv::TYPE_UIL:
        case CStructIniCnv::TYPE_TIME:
            return 4;
        case CStructIniCnv::TYPE_STR:
        case CStructIniCnv::TYPE_HEX:
            return row.nCount;
        case CStructIniCnv::TYPE_HEXM:
            return 2 * row.nCount;
        case CStructIniCnv::TYPE_HEXL:
            return 4 * row.nCount;
        default:
            return 0;
    }
}

// Points the converter at a file for one pass and forgets it afterwards.
class CFileScope {
public:
    // Holds a reference to the pointer itself, so the destructor can reset it on every way out.
    // The file must be declared before the scope, to be destroyed after it.
    CFileScope(CProfileFile*& pSlot, CProfileFile& file) : m_pSlot(pSlot) { m_pSlot = &file; }
    ~CFileScope() { m_pSlot = nullptr; }
    CFileScope(const CFileScope&) = delete;
    CFileScope& operator=(const CFileScope&) = delete;

private:
    CProfileFile*& m_pSlot;
};

}  // namespace

// Writes local time with two blanks between date and time, the layout ParseIniTime scans.
std::wstring FormatIniTime(uint32_t dwSeconds) {
    const std::time_t t = static_cast<std::time_t>(dwSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    wchar_t text[48];
    std::swprintf(text, 48, L"%04d/%02d/%02d  %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

uint32_t ParseIniTime(const std::wstring& strText) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::swscanf(strText.c_str(), L"%d/%d/%d  %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    std::tm tm{};
    // struct tm counts years from 1900 and months from 0, so 2024/03 becomes 124 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = 0;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(static_cast<uint64_t>(t));
}

// The table is not copied; it must live as long as the converter.
CStructIniCnv::CStructIniCnv(const IniFieldDef* pTable, int nFieldCount)
    : m_pTable(pTable), m_nFieldCount(nFieldCount) {}

// Tests the whole span, not just its start: in a 128-byte buffer a 4-byte field at 124 fits and
// one at 126 does not. Writers and readers call it before they touch the buffer.
bool CStructIniCnv::Fits(const IniFieldDef& row, int nWidth) const {
    return row.nPosition >= 0 && nWidth >= 0 && row.nPosition + nWidth <= GetBufferSize();
}

// Needed before each read pass, because short lists and short strings store only the bytes they
// have and would leave the rest from the slot before.
void CStructIniCnv::ClearBuffer() { std::memset(GetBuffer(), 0, static_cast<size_t>(GetBufferSize())); }

// Copies a full buffer without knowing the size of the target; Usable() makes sure beforehand that
// slot and buffer are equally long.
void CStructIniCnv::CopyToRecord(uint8_t* pDest) {
    if (pDest) std::memcpy(pDest, GetBuffer(), static_cast<size_t>(GetBufferSize()));
}

void CStructIniCnv::CopyFromRecord(const uint8_t* pSource) {
    if (pSource) std::memcpy(GetBuffer(), pSource, static_cast<size_t>(GetBufferSize()));
}

// Needs m_pIniFile and m_strSection to be set. A refused key is traced and counted, and the false
// result makes WriteRows stop.
bool CStructIniCnv::WriteValue(const IniFieldDef& row, const std::wstring& strValue, const char* pszWriter,
                               int nTraced) {
    if (m_pIniFile->WriteString(m_strSection, std::wstring_view(row.pszKey), std::wstring_view(strValue))) {
        // The first key accepted in a pass is remembered, because SaveFile() traces under its name
        // when the file as a whole cannot be saved. Only the pointer is kept, so the name must be
        // a string literal.
        if (!m_pszFirstWriter) {
            m_pszFirstWriter = pszWriter;
            m_nFirstTraced = nTraced;
        }
        return true;
    }
    IRecordContext::Current().Trace(pszWriter, -1, nTraced);
    ++m_nErrorCount;
    return false;
}

// A row outside the buffer is skipped and reported as success, here and in the other writers, so
// the rest of the table is still written.
bool CStructIniCnv::SetTypeUIS(const IniFieldDef& row) {
    if (!Fits(row, 1)) return true;
    // Read as signed, so a byte 0xFF is written as -1; on import -1 fits one byte and gives 0xFF
    // again.
    const int v = Load<int8_t>(GetBuffer() + row.nPosition);
    return WriteValue(row, Dec(v), "CStructIniCnv::SetTypeUIS", v);
}
bool CStructIniCnv::SetTypeUIM(const IniFieldDef& row) {
    if (!Fits(row, 2)) return true;
    const int v = Load<int16_t>(GetBuffer() + row.nPosition);
    return WriteValue(row, Dec(v), "CStructIniCnv::SetTypeUIM", v);
}
bool CStructIniCnv::SetTypeUIL(const IniFieldDef& row) {
    if (!Fits(row, 4)) return true;
    const int32_t v = Load<int32_t>(GetBuffer() + row.nPosition);
    return WriteValue(row, Dec(v), "CStructIniCnv::SetTypeUIL", v);
}
bool CStructIniCnv::SetTypeSTR(const IniFieldDef& row) {
    if (!Fits(row, row.nCount)) return true;
    const char* p = reinterpret_cast<const char*>(GetBuffer() + row.nPosition);
    std::wstring text;
    // strnlen stops at nCount, since a string that fills its field has no terminating zero.
    MultiByteToWideChar(CP_ACP, std::string_view(p, strnlen(p, static_cast<size_t>(row.nCount))), text);
    return WriteValue(row, text, "CStructIniCnv::SetTypeSTR", row.nCount);
}
bool CStructIniCnv::SetTypeHEX(const IniFieldDef& row) {
    if (!Fits(row, row.nCount)) return true;
    return WriteValue(row, HexList(GetBuffer() + row.nPosition, row.nCount, 1), "CStructIniCnv::SetTypeHEX",
                      row.nCount);
}
bool CStructIniCnv::SetTypeHEXM(const IniFieldDef& row) {
    if (!Fits(row, row.nCount * 2)) return true;
    return WriteValue(row, HexList(GetBuffer() + row.nPosition, row.nCount, 2), "CStructIniCnv::SetTypeHEXM",
                      row.nCount);
}
bool CStructIniCnv::SetTypeHEXL(const IniFieldDef& row) {
    if (!Fits(row, row.nCount * 4)) return true;
    return WriteValue(row, HexList(GetBuffer() + row.nPosition, row.nCount, 4), "CStructIniCnv::SetTypeHEXL",
                      row.nCount);
}
bool CStructIniCnv::SetTypeTIME(const IniFieldDef& row) {
    if (!Fits(row, 4)) return true;
    const uint32_t v = Load<uint32_t>(GetBuffer() + row.nPosition);
    return WriteValue(row, FormatIniTime(v), "CStructIniCnv::SetTypeTIME", static_cast<int>(v));
}
// The USB words are written unsigned, unlike TYPE_UIM: 0xFFFF becomes 65535 here and -1 there. The
// reader takes both forms.
bool CStructIniCnv::SetUSB_Status(const IniFieldDef& row) {
    if (!Fits(row, 2)) return true;
    return WriteValue(row, Dec(Load<uint16_t>(GetBuffer() + row.nPosition)), "CStructIniCnv::SetUSB_Status",
                      0);
}
bool CStructIniCnv::SetUSB_Busy(const IniFieldDef& row) {
    if (!Fits(row, 2)) return true;
    return WriteValue(row, Dec(Load<uint16_t>(GetBuffer() + row.nPosition)), "CStructIniCnv::SetUSB_Busy", 0);
}
bool CStructIniCnv::SetUSB_Warning(const IniFieldDef& row) {
    if (!Fits(row, 2)) return true;
    return WriteValue(row, Dec(Load<uint16_t>(GetBuffer() + row.nPosition)), "CStructIniCnv::SetUSB_Warning",
                      0);
}

// Must follow the writing of the rows, whose first accepted writer it needs for the trace.
bool CStructIniCnv::SaveFile() {
    if (m_pIniFile->Save()) return true;
    // One key at a time, the first key would have failed and the pass stopped there.
    if (m_pszFirstWriter) IRecordContext::Current().Trace(m_pszFirstWriter, -1, m_nFirstTraced);
    return false;
}

// Exports the buffer under the current section. A failed save gives 1 whatever the rows returned.
int CStructIniCnv::WriteFields(const IniFieldDef* pTable, int nRows) {
    CProfileFile file{std::filesystem::path(m_strPath)};
    file.ReplaceWhole();
    CFileScope scope(m_pIniFile, file);
    // Cleared for each pass, so that a failed save is not traced under a key of an earlier one.
    m_pszFirstWriter = nullptr;
    const int nErrors = WriteRows(pTable, nRows);
    return SaveFile() ? nErrors : 1;
}

void CStructIniCnv::ReadFields(const IniFieldDef* pTable, int nRows) {
    CProfileFile file{std::filesystem::path(m_strPath)};
    file.Load();
    CFileScope scope(m_pIniFile, file);
    ReadRows(pTable, nRows);
}

// Returns 0 or 1, as the first refused key ends the loop. A null table writes nothing and returns
// 0.
int CStructIniCnv::WriteRows(const IniFieldDef* pTable, int nRows) {
    m_nErrorCount = 0;
    for (int i = 0; pTable && i < nRows; ++i) {
        const IniFieldDef& row = pTable[i];
        bool bOk = true;
        switch (row.nType) {
            case TYPE_UIS:
                bOk = SetTypeUIS(row);
                break;
            case TYPE_UIM:
                bOk = SetTypeUIM(row);
                break;
            case TYPE_UIL:
                bOk = SetTypeUIL(row);
                break;
            case TYPE_STR:
                bOk = SetTypeSTR(row);
                break;
            case TYPE_HEX:
                bOk = SetTypeHEX(row);
                break;
            case TYPE_HEXM:
                bOk = SetTypeHEXM(row);
                break;
            case TYPE_HEXL:
                bOk = SetTypeHEXL(row);
                break;
            case TYPE_TIME:
                bOk = SetTypeTIME(row);
                break;
            case TYPE_USB_STATUS:
                bOk = SetUSB_Status(row);
                break;
            case TYPE_USB_BUSY:
                bOk = SetUSB_Busy(row);
                break;
            case TYPE_USB_WARNING:
                bOk = SetUSB_Warning(row);
                break;
            default:
                break;  // an unknown type is skipped
        }
        if (!bOk) break;
    }
    return m_nErrorCount;
}

// Fills the buffer from the current section. The caller must have cleared the buffer and set the
// file; values too wide are noted in m_problem, which the import functions test afterwards.
void CStructIniCnv::ReadRows(const IniFieldDef* pTable, int nRows) {
    const CProfileFile& file = *m_pIniFile;
    uint8_t* buffer = GetBuffer();
    for (int i = 0; pTable && i < nRows; ++i) {
        const IniFieldDef& row = pTable[i];
        const std::wstring_view key(row.pszKey);
        auto readInt = [&] { return file.GetInt(m_strSection, key, 0); };
        auto readText = [&] {
            std::wstring value;
            file.GetString(m_strSection, key, L"", value, kValueChars);
            return value;
        };
        // The first value too wide for its field fails the import; it is never cut to fit.
        auto tooWide = [&](const std::wstring& value) {
            // Keeps the first problem only. Reading goes on, and the caller throws the buffer away
            // when it sees DoesNotFit.
            if (m_problem.kind != ImportProblem::Kind::None) return;
            m_problem = {ImportProblem::Kind::DoesNotFit, m_strSection, std::wstring(key), Trim(value)};
            m_strImportError = "a value does not fit its field";
        };
        // Looks at the text because readInt has already wrapped to 32 bits. For a one-byte field
        // 300 is above 255 and is reported, while 200 and -5 pass.
        auto checkInt = [&](int nWidth) {
            const std::wstring value = readText();
            if (!FitsWidth(IniInteger(value), nWidth)) tooWide(value);
        };
        // Reads at most nCount items, ignoring further ones. With count 4, "0x01 0x02 5" stores 1,
        // 2 and 5 and leaves the fourth item at the 0 of the cleared buffer.
        auto readList = [&](int nWidth) {
            if (!Fits(row, row.nCount * nWidth)) return;
            const std::wstring value = readText();
            int nFilled = 0;
            size_t pos = 0;
            while (nFilled < row.nCount) {
                // Skips a run of blanks, so doubled blanks make no empty item.
                pos = value.find_first_not_of(L' ', pos);
                if (pos == std::wstring::npos) break;
                const size_t end = value.find(L' ', pos);
                const std::wstring token =
                    Trim(value.substr(pos, end == std::wstring::npos ? end : end - pos));
                // Leaves pos on the blank after the token, where the next round starts its search.
                pos = end;
                if (!FitsWidth(TokenInteger(token), nWidth)) tooWide(value);
                const uint32_t v = ParseToken(token);
                uint8_t* e = buffer + row.nPosition + nFilled * nWidth;
                if (nWidth == 1) Store<uint8_t>(e, static_cast<uint8_t>(v));
                if (nWidth == 2) Store<uint16_t>(e, static_cast<uint16_t>(v));
                if (nWidth == 4) Store<uint32_t>(e, v);
                ++nFilled;
                if (end == std::wstring::npos) break;
            }
        };
        switch (row.nType) {
            case TYPE_UIS:
                if (!Fits(row, 1)) break;
                checkInt(1);
                Store<uint8_t>(buffer + row.nPosition, static_cast<uint8_t>(readInt()));
                break;
            case TYPE_UIM:
            case TYPE_USB_STATUS:
            case TYPE_USB_BUSY:
            case TYPE_USB_WARNING:
                if (!Fits(row, 2)) break;
                checkInt(2);
                Store<uint16_t>(buffer + row.nPosition, static_cast<uint16_t>(readInt()));
                break;
            case TYPE_UIL:
                if (!Fits(row, 4)) break;
                checkInt(4);
                Store<int32_t>(buffer + row.nPosition, readInt());
                break;
            case TYPE_STR: {
                if (!Fits(row, row.nCount)) break;
                std::wstring text = readText();
                // The value ends at the first semicolon; what follows is dropped before trimming.
                if (const size_t semi = text.find(L';'); semi != std::wstring::npos) text.resize(semi);
                std::string bytes;
                if (!WideCharToMultiByte(CP_ACP, Trim(text), bytes)) bytes.clear();
                // Copies no terminator: after a shorter text the zeros of the cleared buffer end
                // the string.
                std::memcpy(buffer + row.nPosition, bytes.data(),
                            std::min(bytes.size(), static_cast<size_t>(row.nCount)));
                break;
            }
            case TYPE_HEX:
                readList(1);
                break;
            case TYPE_HEXM:
                readList(2);
                break;
            case TYPE_HEXL:
                readList(4);
                break;
            case TYPE_TIME:
                if (Fits(row, 4)) Store<uint32_t>(buffer + row.nPosition, ParseIniTime(readText()));
                break;
            default:
                break;
        }
    }
}

// The tests run from left to right, so the pointers are known to be set before they are used. All
// four entry points call this first.
bool CStructIniCnv::Usable(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord) {
    // A converter of another family would copy a slot of the wrong size.
    return pszPath && *pszPath && pCnv && pRecord && pRecord->GetData() &&
           pCnv->GetBufferSize() == pRecord->GetSlotSize();
}

// Writes one slot under the plain section name, without a number. Returns -1 when the arguments or
// the slot cannot be used, 0 on success and 1 when a key or the save fails.
int CStructIniCnv::ExportSlot(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord, int nSlot) {
    if (!Usable(pszPath, pCnv, pRecord) || !pRecord->GetSlot(nSlot)) return -1;
    pCnv->m_strPath = pszPath;
    pCnv->m_strSection = pCnv->GetSection();
    pCnv->ClearBuffer();
    pCnv->CopyFromRecord(pRecord->GetSlot(nSlot));
    return pCnv->WriteFields(pCnv->m_pTable, pCnv->m_nFieldCount);
}

// Writes all slots into one file that is saved once at the end, so the file and its scope are set
// up here and not through WriteFields for each slot.
int CStructIniCnv::ExportAllSlots(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord) {
    if (!Usable(pszPath, pCnv, pRecord)) return -1;
    pCnv->m_strPath = pszPath;
    CProfileFile file{std::filesystem::path(pCnv->m_strPath)};
    file.ReplaceWhole();
    CFileScope scope(pCnv->m_pIniFile, file);
    // Reset once before the loop, as the single save covers the keys of all slots.
    pCnv->m_pszFirstWriter = nullptr;
    int nResult = 0;
    for (int i = 0; i < CInfoMedia::kSlots; ++i) {
        // Section numbers start at 1: slot 0 goes to the section name plus "_1". ImportAllSlots
        // builds the same names.
        pCnv->m_strSection = pCnv->GetSection() + L"_" + std::to_wstring(i + 1);
        pCnv->ClearBuffer();
        pCnv->CopyFromRecord(pRecord->GetSlot(i));
        nResult = pCnv->WriteRows(pCnv->m_pTable, pCnv->m_nFieldCount);
        if (nResult != 0) break;
    }
    // The slots written before a refused key stay, as they did one key at a time.
    return pCnv->SaveFile() ? nResult : 1;
}

// A file that cannot be read as a profile changes nothing: its reason is kept for the message.
bool CStructIniCnv::LoadForImport(CProfileFile& file) {
    // Must run before ReadRows, which keeps the first problem it finds; one left from an earlier
    // import would hide the new one.
    m_strImportError.clear();
    m_problem = {};
    if (!file.Load() || !file.IsExact()) {
        m_strImportError = file.LoadError();
        m_problem.kind = ImportProblem::Kind::File;
        return false;
    }
    return true;
}

// Finds the first byte the record's check has changed, comparing with the copy taken just before
// it, and turns it into a section, key and value for the message. Later differences are not
// reported.
void CStructIniCnv::NoteCorrection(const CProfileFile& file, CInfoMedia& record,
                                   const std::vector<uint8_t>& read, bool bAllSlots) {
    const int size = record.GetSlotSize();
    for (int i = 0; i < CInfoMedia::kSlots; ++i) {
        const uint8_t* now = record.GetSlot(i);
        // The slot's distance from the start of the record finds the same slot in the copy, so the
        // copy must hold the whole record.
        const uint8_t* was = read.data() + (now - record.GetData());
        for (int at = 0; at < size; ++at) {
            if (now[at] == was[at]) continue;
            const std::wstring section =
                bAllSlots ? GetSection() + L"_" + std::to_wstring(i + 1) : GetSection();
            // Set before the search for the key: a byte that no row covers is still reported, with
            // key and value empty.
            m_problem = {ImportProblem::Kind::OutOfRange, section, L"", L""};
            m_strImportError = "a value is out of range";
            for (int r = 0; m_pTable && r < m_nFieldCount; ++r) {
                const IniFieldDef& row = m_pTable[r];
                // A two-byte row at position 10 covers bytes 10 and 11, so a change in either one
                // leads to its key.
                if (at < row.nPosition || at >= row.nPosition + RowWidth(row)) continue;
                m_problem.key = row.pszKey;
                // A missing key reads 0; the default below cannot be a value of a file line.
                std::wstring value;
                file.GetString(section, row.pszKey, L"\n", value, kValueChars);
                if (value == L"\n") {
                    m_problem.kind = ImportProblem::Kind::Missing;
                    m_strImportError = "a key is missing";
                } else {
                    m_problem.value = Trim(value);
                }
                break;
            }
            return;
        }
    }
}

// Returns -1 when the import cannot start, 1 for a value too wide, else the number of corrections.
// A result of 1 can therefore mean two things, which m_problem.kind tells apart.
int CStructIniCnv::ImportSlot(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord, int nSlot) {
    if (!Usable(pszPath, pCnv, pRecord) || !pRecord->GetSlot(nSlot)) return -1;
    pCnv->m_strPath = pszPath;
    pCnv->m_strSection = pCnv->GetSection();
    CProfileFile file{std::filesystem::path(pCnv->m_strPath)};
    if (!pCnv->LoadForImport(file)) return -1;
    CFileScope scope(pCnv->m_pIniFile, file);
    pCnv->ClearBuffer();
    pCnv->ReadRows(pCnv->m_pTable, pCnv->m_nFieldCount);
    // Tested before the copy, so a value too wide leaves the record as it was.
    if (pCnv->m_problem.kind == ImportProblem::Kind::DoesNotFit) return 1;
    pCnv->CopyToRecord(pRecord->GetSlot(nSlot));
    // Taken after the slot is filled and before it is checked; the difference between the two
    // states is what NoteCorrection reports.
    const std::vector<uint8_t> read(pRecord->GetData(), pRecord->GetData() + pRecord->GetSize());
    const int nCorrections = pRecord->CheckSlot(nSlot);
    if (nCorrections > 0) pCnv->NoteCorrection(file, *pRecord, read, false);
    return nCorrections;
}

// Reads every slot from its numbered section, then checks the record once as a whole. Results have
// the same meaning as in ImportSlot.
int CStructIniCnv::ImportAllSlots(const wchar_t* pszPath, CStructIniCnv* pCnv, CInfoMedia* pRecord) {
    if (!Usable(pszPath, pCnv, pRecord)) return -1;
    pCnv->m_strPath = pszPath;
    CProfileFile file{std::filesystem::path(pCnv->m_strPath)};
    if (!pCnv->LoadForImport(file)) return -1;
    auto section = [&](int i) { return pCnv->GetSection() + L"_" + std::to_wstring(i + 1); };
    bool any = false;
    // One section is enough to go on; the keys of a section that is absent then read as 0 or
    // empty.
    for (int i = 0; i < CInfoMedia::kSlots && !any; ++i) any = file.HasSection(section(i));
    if (!any) {
        // not an export of all slots: reading it would zero every slot
        pCnv->m_strImportError = "holds none of the sections of an export of all slots";
        pCnv->m_problem.kind = ImportProblem::Kind::NoSections;
        pCnv->m_problem.section = pCnv->GetSection();
        return -1;
    }
    CFileScope scope(pCnv->m_pIniFile, file);
    // Slots are overwritten one after the other, so the old content is kept to undo them.
    const std::vector<uint8_t> before(pRecord->GetData(), pRecord->GetData() + pRecord->GetSize());
    for (int i = 0; i < CInfoMedia::kSlots; ++i) {
        pCnv->m_strSection = section(i);
        pCnv->ClearBuffer();
        pCnv->ReadRows(pCnv->m_pTable, pCnv->m_nFieldCount);
        if (pCnv->m_problem.kind == ImportProblem::Kind::DoesNotFit) {
            // If the third section holds a value too wide, slots 0 and 1 are already replaced;
            // this puts the whole record back.
            std::memcpy(pRecord->GetData(), before.data(), before.size());
            return 1;
        }
        pCnv->CopyToRecord(pRecord->GetSlot(i));
    }
    // A second copy, of the imported values: NoteCorrection must see what the check changed, not
    // what the import did.
    const std::vector<uint8_t> read(pRecord->GetData(), pRecord->GetData() + pRecord->GetSize());
    const int nCorrections = pRecord->Check();
    if (nCorrections > 0) pCnv->NoteCorrection(file, *pRecord, read, true);
    return nCorrections;
}
