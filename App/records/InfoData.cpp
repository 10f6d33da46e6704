/*
 * Supplies the field checks and the raw field access that the printer records share. A record's
 * Check resets the count and calls the field checks, directly or through a table given to
 * RunChecks. Each field check first asks Fits, then reads the value, and on a bad one calls
 * Corrected before it overwrites the field. All access goes through the virtual GetData and
 * GetSize, so the same code serves images of different sizes.
 */
#include "records/InfoData.h"

#include <algorithm>

#include "records/RecordContext.h"

uint8_t* CInfoData::GetData() { return nullptr; }
int CInfoData::GetSize() { return 0; }

int CInfoData::Check() {
    m_nCorrect = 0;
    return 0;
}

// Only the trace is silenced: the virtual call still runs the record's own Check, which corrects
// and counts as usual. The flag is lowered again so that later checks write their trace.
int CInfoData::CheckUntraced() {
    m_bUntraced = true;
    const int n = Check();
    m_bUntraced = false;
    return n;
}

void CInfoData::Clear() {
    // A record without an image has nothing to clear.
    if (uint8_t* p = GetData()) std::memset(p, 0, static_cast<size_t>(GetSize()));
}

// The end may touch the image size but not pass it: in 512 bytes a 4-byte field fits at 508 (508 +
// 4 = 512) but not at 509. Without an image nothing fits.
bool CInfoData::Fits(int nOffset, int nWidth) {
    return GetData() && nOffset >= 0 && nWidth >= 0 && nOffset + nWidth <= GetSize();
}

// Must be called before the field is overwritten, because the trace shows the wrong value. The
// count rises even when the trace is off.
void CInfoData::Corrected(const char* pszKind, uint32_t nWrong) {
    if (!m_bUntraced) IRecordContext::Current().Trace(pszKind, -1, static_cast<int>(nWrong));
    ++m_nCorrect;
}

int8_t CInfoData::GetInt8(int o) const { return static_cast<int8_t>(GetUInt8(o)); }
// The getters and setters do not test the offset; the caller must know that the field lies inside
// the image, as the checks do through Fits.
uint8_t CInfoData::GetUInt8(int o) const { return GetData()[o]; }
int16_t CInfoData::GetInt16(int o) const { return static_cast<int16_t>(GetUInt16(o)); }
uint16_t CInfoData::GetUInt16(int o) const {
    uint16_t v;
    std::memcpy(&v, GetData() + o, 2);
    return v;
}
int32_t CInfoData::GetInt32(int o) const { return static_cast<int32_t>(GetUInt32(o)); }
uint32_t CInfoData::GetUInt32(int o) const {
    uint32_t v;
    // Fields may start at odd offsets, such as the 32-bit one at 11 in the status records, so the
    // bytes are copied instead of read through a typed pointer.
    std::memcpy(&v, GetData() + o, 4);
    return v;
}
void CInfoData::SetUInt8(int o, uint8_t v) { GetData()[o] = v; }
void CInfoData::SetUInt16(int o, uint16_t v) { std::memcpy(GetData() + o, &v, 2); }
void CInfoData::SetUInt32(int o, uint32_t v) { std::memcpy(GetData() + o, &v, 4); }

// Compares the byte as signed and moves a bad value to the nearer limit. With limits -1 and 100,
// 0xFF reads as -1 and stays, 120 becomes 100, and 0x80 reads as -128 and becomes -1, stored as
// 0xFF.
void CInfoData::ChkCharMinMax(int o, int nMin, int nMax) {
    if (!Fits(o, 1)) return;
    const int v = GetInt8(o);
    if (v >= nMin && v <= nMax) return;
    Corrected("CInfoData::ChkCharMinMax", GetUInt8(o));
    SetUInt8(o, static_cast<uint8_t>(v < nMin ? nMin : nMax));
}

void CInfoData::ChkShortMinMax(int o, int nMin, int nMax) {
    if (!Fits(o, 2)) return;
    const int v = GetInt16(o);
    if (v >= nMin && v <= nMax) return;
    Corrected("CInfoData::ChkShortMinMax", GetUInt16(o));
    SetUInt16(o, static_cast<uint16_t>(v < nMin ? nMin : nMax));
}

void CInfoData::ChkIntMinMax(int o, int32_t nMin, int32_t nMax) {
    if (!Fits(o, 4)) return;
    const int32_t v = GetInt32(o);
    if (v >= nMin && v <= nMax) return;
    Corrected("CInfoData::ChkIntMinMax", GetUInt32(o));
    SetUInt32(o, static_cast<uint32_t>(v < nMin ? nMin : nMax));
}

void CInfoData::ChkLongMinMax(int o, int32_t nMin, int32_t nMax) {
    if (!Fits(o, 4)) return;
    const int32_t v = GetInt32(o);
    if (v >= nMin && v <= nMax) return;
    Corrected("CInfoData::ChkLongMinMax", GetUInt32(o));
    SetUInt32(o, static_cast<uint32_t>(v < nMin ? nMin : nMax));
}

// A bad value becomes 0, not the nearer limit: with 135 to 495, both 134 and 500 turn into 0,
// while 0 itself passes without a correction.
void CInfoData::ChkShortMinMaxInclZero(int o, int nMin, int nMax) {
    if (!Fits(o, 2)) return;
    const int v = GetInt16(o);
    if (v == 0 || (v >= nMin && v <= nMax)) return;
    Corrected("CInfoData::ChkShortMinMaxInclZero", GetUInt16(o));
    SetUInt16(o, 0);
}

void CInfoData::ChkCharValue2(int o, int nA, int nB, int nDefault) {
    if (!Fits(o, 1)) return;
    // Read as unsigned, unlike the range check, so 0xFF compares as 255 and not as -1.
    const int v = GetUInt8(o);
    if (v == nA || v == nB) return;
    Corrected("CInfoData::ChkCharValue2", GetUInt8(o));
    SetUInt8(o, static_cast<uint8_t>(nDefault));
}

// The first value of the list is also the replacement, so the order of the list matters. An empty
// list leaves the field as it is.
void CInfoData::ChkLongRangeAry(int o, std::span<const int32_t> values) {
    if (!Fits(o, 4) || values.empty()) return;
    const int32_t v = GetInt32(o);
    if (std::find(values.begin(), values.end(), v) != values.end()) return;
    Corrected("CInfoData::ChkLongRangeAry", GetUInt32(o));
    SetUInt32(o, static_cast<uint32_t>(values.front()));
}

// Makes at most one correction per text, because it stops at the first bad byte. The bytes A, B,
// 0x05, C end up as A, B, 0, C: the text now reads "AB", and the C stays behind the zero.
void CInfoData::ChkStringSet(int o, int nLength, bool bKana, const char* pszKind) {
    if (nLength <= 0 || !Fits(o, nLength)) return;
    uint8_t* p = GetData() + o;
    for (int i = 0; i < nLength; ++i) {
        const uint8_t c = p[i];
        // Bytes after the terminator are not looked at; a text that fills the whole field needs no
        // terminator.
        if (c == 0) return;
        if (c >= 0x20 && c <= 0x7E) continue;
        // The single-byte katakana range, accepted only for the kana check.
        if (bKana && c >= 0xA1 && c <= 0xDF) continue;
        Corrected(pszKind, c);
        p[i] = 0;  // cuts the text here
        return;
    }
}

void CInfoData::ChkStringAlpha(int o, int nLength) {
    ChkStringSet(o, nLength, false, "CInfoData::ChkStringAlpha");
}
void CInfoData::ChkStringKana(int o, int nLength) {
    ChkStringSet(o, nLength, true, "CInfoData::ChkStringKana");
}

void CInfoData::RunChecks(std::initializer_list<FieldCheck> checks) {
    // The span only points at the list, which lives until this call returns.
    RunChecks(std::span<const FieldCheck>(checks.begin(), checks.size()));
}

// Rows run in table order, and their corrections add up in the same count.
void CInfoData::RunChecks(std::span<const FieldCheck> checks) {
    for (const FieldCheck& c : checks) {
        switch (c.kind) {
            case Kind::Char:
                ChkCharMinMax(c.nOffset, c.nMin, c.nMax);
                break;
            case Kind::Short:
                ChkShortMinMax(c.nOffset, c.nMin, c.nMax);
                break;
            case Kind::Int:
                ChkIntMinMax(c.nOffset, c.nMin, c.nMax);
                break;
            case Kind::Long:
                ChkLongMinMax(c.nOffset, c.nMin, c.nMax);
                break;
            case Kind::ShortInclZero:
                ChkShortMinMaxInclZero(c.nOffset, c.nMin, c.nMax);
                break;
            case Kind::StringAlpha:
                ChkStringAlpha(c.nOffset, c.nMin);
                break;
            case Kind::StringKana:
                // For both text kinds nMin carries the length and nMax is not used.
                ChkStringKana(c.nOffset, c.nMin);
                break;
        }
    }
}

bool CInfoData::AppModelVariant() { return IRecordContext::Current().HasModelVariant(); }
bool CInfoData::AppXQ3Bit() { return IRecordContext::Current().HasXQ3Bit(); }
bool CInfoData::AppExternalDryer() { return IRecordContext::Current().HasExternalDryer(); }
uint32_t CInfoData::AppCapabilityLevel() { return IRecordContext::Current().FeatureLevel(); }
// A count outside 0 to 8 moves to the nearer limit, so 12 gives 8 and -1 gives 0; loops over the
// slots rely on this to stay within their fields.
int CInfoData::AppInkSlots() { return std::clamp(IRecordContext::Current().InkSlots(), 0, 8); }
int CInfoData::AppInkColors() { return std::clamp(IRecordContext::Current().InkColors(), 0, 8); }
bool CInfoData::AppIsXQ() { return IRecordContext::Current().IsModelXQ(); }
bool CInfoData::AppIsXQ2() { return IRecordContext::Current().IsModelXQ2(); }
bool CInfoData::AppIsXQ3() { return IRecordContext::Current().IsModelXQ3(); }
bool CInfoData::AppTrafficSignActive() { return IRecordContext::Current().TrafficSignActive(); }

// Swapping twice restores the old order, so each field must be converted exactly once.
void SwapUInt16At(uint8_t* p) { std::swap(p[0], p[1]); }
void SwapUInt32At(uint8_t* p) {
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}
