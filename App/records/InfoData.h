// Base of the printer data records: a fixed-size image of one printer structure, where it is and how
// long it is, and a check that clamps every field outside its documented range. A check never rejects
// a record: it corrects the field, writes one trace record and counts the correction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>

class CInfoData {
public:
    CInfoData() = default;
    virtual ~CInfoData() = default;
    CInfoData(const CInfoData&) = default;
    CInfoData& operator=(const CInfoData&) = default;

    // The image: null and 0 in the base; the records give their own.
    virtual uint8_t* GetData();
    virtual int GetSize();
    // Validates and corrects the image; returns the number of corrections.
    virtual int Check();
    // Check without a trace record per correction: the demonstration reads check images that no
    // printer filled, so their corrections say nothing about a printer.
    int CheckUntraced();

    const uint8_t* GetData() const { return const_cast<CInfoData*>(this)->GetData(); }
    int GetCorrectionCount() const { return m_nCorrect; }
    // Zeroes the image (callers clear it before a read).
    void Clear();

    // The nine field checks. Offsets count from the image's first byte; a field that does not lie
    // wholly inside the image is left alone. Each correction traces "CInfoData::<kind>", -1 and the
    // wrong value (8- and 16-bit values as their unsigned bit pattern) and adds 1 to the count.
    void ChkCharMinMax(int nOffset, int nMin, int nMax);
    void ChkShortMinMax(int nOffset, int nMin, int nMax);
    void ChkIntMinMax(int nOffset, int32_t nMin, int32_t nMax);
    void ChkLongMinMax(int nOffset, int32_t nMin, int32_t nMax);
    void ChkShortMinMaxInclZero(int nOffset, int nMin, int nMax);
    void ChkCharValue2(int nOffset, int nA, int nB, int nDefault);
    void ChkLongRangeAry(int nOffset, std::span<const int32_t> values);
    void ChkStringAlpha(int nOffset, int nLength);
    void ChkStringKana(int nOffset, int nLength);

    // One row of a record's check table.
    enum class Kind : uint8_t { Char, Short, Int, Long, ShortInclZero, StringAlpha, StringKana };
    struct FieldCheck {
        Kind kind;
        int nOffset;
        int32_t nMin;  // the length for the text checks
        int32_t nMax;
    };
    void RunChecks(std::initializer_list<FieldCheck> checks);
    void RunChecks(std::span<const FieldCheck> checks);

    // Little helpers for the records' own readers (host order, unaligned).
    int8_t GetInt8(int nOffset) const;
    uint8_t GetUInt8(int nOffset) const;
    int16_t GetInt16(int nOffset) const;
    uint16_t GetUInt16(int nOffset) const;
    int32_t GetInt32(int nOffset) const;
    uint32_t GetUInt32(int nOffset) const;
    void SetUInt8(int nOffset, uint8_t v);
    void SetUInt16(int nOffset, uint16_t v);
    void SetUInt32(int nOffset, uint32_t v);

    // The printer state some limits depend on, from the application (ink counts bounded by the
    // records, which have room for at most 8 heads, slots or colours).
    static bool AppModelVariant();
    static bool AppXQ3Bit();
    static bool AppExternalDryer();
    static uint32_t AppCapabilityLevel();  // the feature level
    static int AppInkSlots();
    static int AppInkColors();
    static bool AppIsXQ();   // VRQKT-4100, VRQKT-4300
    static bool AppIsXQ2();  // -2x without the XQ3 bit
    static bool AppIsXQ3();
    static bool AppTrafficSignActive();  // unlocked and switched on

protected:
    bool Fits(int nOffset, int nWidth);
    void Corrected(const char* pszKind, uint32_t nWrong);
    void ChkStringSet(int nOffset, int nLength, bool bKana, const char* pszKind);

    int m_nCorrect = 0;
    bool m_bUntraced = false;
};

// A record whose image of N bytes is part of the object.
template <class Base, int N>
class CInfoImage : public Base {
public:
    static constexpr int kSize = N;
    uint8_t* GetData() override { return m_aImage; }
    int GetSize() override { return N; }
    using Base::GetData;

protected:
    uint8_t m_aImage[N] = {};
};

// Reverses the byte order of 16- and 32-bit fields in place (log records loaded from their files).
void SwapUInt16At(uint8_t* p);
void SwapUInt32At(uint8_t* p);
