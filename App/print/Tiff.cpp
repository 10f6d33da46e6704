// The TIFF subset reader. Anything the printer path cannot stream unchanged (compressed data,
// several strips, offsets of another type, absurd sizes) is refused with a reason instead of being
// read as if it were raw rows.
#include "print/Tiff.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "core/PathText.h"
#include "platform/ui/ChosenFile.h"

namespace {

constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;

bool Seek(std::FILE* f, uint64_t nOffset) {
    // std::fseek takes a signed long, so an offset above INT64_MAX is turned down before the cast
    // could make it negative.
    if (nOffset > static_cast<uint64_t>(INT64_MAX)) return false;
    return std::fseek(f, static_cast<long>(nOffset), SEEK_SET) == 0;
}

}  // namespace

// Both readers depend on m_bLittleEndian, which Open takes from the first header byte. The bytes
// 01 00 give 1 in a little-endian file and 256 in a big-endian one.
uint16_t CTiff::U16(const uint8_t* p) const {
    return m_bLittleEndian ? static_cast<uint16_t>(p[0] | p[1] << 8)
                           : static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t CTiff::U32(const uint8_t* p) const {
    if (m_bLittleEndian)
        return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

bool CTiff::Refuse(const wchar_t* pszWhy) {
    m_strError = pszWhy;
    return false;
}

// Reads the header, then walks the first directory entry by entry, copying the tags it needs into
// the members. A false return by way of Refuse leaves a reason in m_strError; the plain false
// returns leave it empty. The file handle may still be open after a failure and is released by the
// next Close, which Open itself and the destructor call.
bool CTiff::Open(const std::wstring& strPath) {
    Close();
    m_strError.clear();
    if (strPath.empty()) return false;
    m_hFile = UiOpenChosenFile(orvn::ToUtf8(strPath));
    if (!m_hFile) return false;
    uint8_t header[8];
    if (std::fread(header, 1, 8, m_hFile) != 8) return false;
    m_bLittleEndian = header[0] == 0x49;
    const uint32_t nIfd = U32(header + 4);
    if (nIfd == 0) return true;
    if (!Seek(m_hFile, nIfd)) return false;
    uint8_t countBytes[2];
    if (std::fread(countBytes, 1, 2, m_hFile) != 2) return false;
    const int nEntries = static_cast<int16_t>(U16(countBytes));

    bool bResult = true;
    // Collects the product of BitsPerSample and SamplesPerPixel, so the two tags may come in
    // either order: 8 bits and 3 samples give 24.
    uint64_t nBits = 1;
    for (int i = 0; i < nEntries; ++i) {
        uint8_t e[12];
        if (std::fread(e, 1, 12, m_hFile) != 12) return false;
        const uint16_t wTag = U16(e);
        const uint16_t wType = U16(e + 2);
        const uint32_t nCount = U32(e + 4);
        const uint8_t* v = e + 8;
        const bool bNumber = wType == kShort || wType == kLong;
        // A SHORT fills only the first two bytes of the four-byte value field. Read as a LONG, a
        // big-endian 00 01 00 00 would come out as 65536 instead of 1.
        const uint32_t nValue = wType == kShort ? U16(v) : U32(v);
        switch (wTag) {
            case 256:
                if (!bNumber) return Refuse(L"ImageWidth is not SHORT or LONG");
                m_nWidth = nValue;
                break;
            case 257:
                if (!bNumber) return Refuse(L"ImageLength is not SHORT or LONG");
                m_nHeight = nValue;
                break;
            case 258:
                if (nCount == 1) {
                    if (!bNumber) return Refuse(L"BitsPerSample is not SHORT or LONG");
                    nBits *= nValue;
                }
                break;
            case 277:
                if (!bNumber) return Refuse(L"SamplesPerPixel is not SHORT or LONG");
                nBits *= nValue;
                break;
            case 259:
                if (!bNumber || nValue != 1) return Refuse(L"Compressed data is not supported");
                break;
            case 273:
                if (wType != kLong) return Refuse(L"StripOffsets is not LONG");
                if (nCount != 1) return Refuse(L"Several strips are not supported");
                m_nDataOffset = nValue;
                break;
            case 282:
            case 283: {
                // The two resolution values lie elsewhere in the file and are only tested for
                // being readable. The position is put back afterwards because the loop reads the
                // entries in sequence. A bad value does not end the loop, so a later tag can still
                // be refused with its own reason.
                const long nNext = std::ftell(m_hFile);
                uint8_t rational[8];
                if (!Seek(m_hFile, U32(v)) || std::fread(rational, 1, 8, m_hFile) != 8) bResult = false;
                if (nNext < 0 || std::fseek(m_hFile, nNext, SEEK_SET) != 0) return false;
                break;
            }
            default:
                break;
        }
        // Tested after every entry, so nBits is at most 32 before the next multiplication by a
        // 32-bit value and the 64-bit product cannot wrap.
        if (nBits > kMaxBitsPerPixel) return Refuse(L"Bits per pixel out of range");
    }
    m_nBitsPerPixel = static_cast<uint16_t>(nBits);
    if (nBits == 0) return Refuse(L"Bits per pixel out of range");
    if (GetRowBytes() > kMaxRowBytes) return Refuse(L"Image width out of range");
    // The image a header declares must be in the file: a small file claiming a huge image would
    // otherwise go out as that many blank lines.
    struct stat st {};
    // Only a regular file has a meaningful size here. The sum cannot wrap: a row is at most 2^23
    // bytes by the check above and the height is below 2^32, which keeps the product under 2^55.
    if (::fstat(::fileno(m_hFile), &st) == 0 && S_ISREG(st.st_mode) &&
        uint64_t{m_nDataOffset} + GetRowBytes() * m_nHeight > static_cast<uint64_t>(st.st_size))
        return Refuse(L"Image data exceeds the file");
    return bResult;
}

bool CTiff::ReadWindow(uint32_t nFirst) {
    if (!m_hFile) return false;
    if (!m_pWindow) {
        // At least one byte is allocated, even for rows of zero length, because a non-null
        // m_pWindow is what tells GetRow that a window is loaded.
        m_pWindow.reset(new (std::nothrow) uint8_t[m_nWindowBytes ? m_nWindowBytes : 1]);
        if (!m_pWindow) return Refuse(L"Out of memory");
    }
    // Rows past ImageLength are blank, not whatever the file holds after the image.
    const uint64_t nRows = nFirst < m_nHeight ? std::min<uint64_t>(m_nWindowRows, m_nHeight - nFirst) : 0;
    const uint64_t nOffset = uint64_t{m_nDataOffset} + uint64_t{nFirst} * GetRowBytes();
    if (!Seek(m_hFile, nOffset)) return false;
    const size_t nRead = nRows ? std::fread(m_pWindow.get(), 1, nRows * GetRowBytes(), m_hFile) : 0;
    // A short read at the end of the file is no failure; the missing bytes become zeros below.
    // Only a real read error counts.
    if (std::ferror(m_hFile)) return false;
    // Only what the file did not fill is cleared: the window is the print's hot path.
    std::memset(m_pWindow.get() + nRead, 0, m_nWindowBytes - nRead);
    m_nWindowFirst = nFirst;
    return true;
}

bool CTiff::LoadFirstWindow() {
    const uint64_t nRowBytes = GetRowBytes();
    m_nWindowRows = kWindowRows;
    // With rows of 100000 bytes, 1024 rows would pass 64 MiB, so the window shrinks to 67108864 /
    // 100000 = 671 rows. A row length of 0 never gets to the division.
    if (nRowBytes * kWindowRows > kMaxWindowBytes)
        m_nWindowRows = static_cast<uint32_t>(std::max<uint64_t>(1, kMaxWindowBytes / nRowBytes));
    m_nWindowBytes = nRowBytes * m_nWindowRows;
    if (ReadWindow(0)) return true;
    m_pWindow.reset();
    return false;
}

// Needs a successful LoadFirstWindow, otherwise it returns null. The pointer holds only until a
// later call reloads the window or Close frees it. A reload starts at the requested row, so
// reading forward is cheap while stepping back before the window costs a read each time.
const uint8_t* CTiff::GetRow(uint32_t nRow) {
    if (!m_pWindow) return nullptr;
    // The first comparison must come first: the unsigned subtraction would wrap for a row before
    // the window.
    if (nRow < m_nWindowFirst || nRow - m_nWindowFirst >= m_nWindowRows) {
        if (!ReadWindow(nRow)) {
            // The buffer may be half overwritten after a failed read, so it is dropped and later
            // calls return null too.
            m_pWindow.reset();
            return nullptr;
        }
    }
    return m_pWindow.get() + GetRowBytes() * (nRow - m_nWindowFirst);
}

void CTiff::Close() {
    if (m_hFile) std::fclose(m_hFile);
    m_hFile = nullptr;
    m_pWindow.reset();
}
