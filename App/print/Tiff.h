// One opened TIFF file of the supported subset: uncompressed, one strip, rows back to back. The
// rows are read through a window of 1024 rows, so sequential reading costs one file read per
// 1024 rows and a row is handed out as a pointer into the window.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class CTiff {
public:
    static constexpr uint32_t kWindowRows = 1024;
    // Refused as absurd: more bits per pixel than a sample of a printer plane can mean, or rows so
    // long that one window would not fit a sane allocation.
    static constexpr uint32_t kMaxBitsPerPixel = 32;
    static constexpr uint64_t kMaxRowBytes = 8u << 20;
    // A window holds 1024 rows, or fewer when that would pass this size: very long rows must not
    // turn one file into gigabytes of memory.
    static constexpr uint64_t kMaxWindowBytes = 64u << 20;

    CTiff() = default;
    ~CTiff() { Close(); }
    CTiff(const CTiff&) = delete;
    CTiff& operator=(const CTiff&) = delete;

    bool Open(const std::wstring& strPath);
    bool LoadFirstWindow();
    // The row's bytes inside the window (reloaded when the row lies outside it), or null.
    const uint8_t* GetRow(uint32_t nRow);
    void Close();

    uint64_t GetRowBytes() const { return (uint64_t{m_nWidth} * m_nBitsPerPixel + 7) >> 3; }
    // Why the last Open or read failed, empty when it did not say.
    const std::wstring& GetError() const { return m_strError; }

    std::FILE* m_hFile = nullptr;
    bool m_bLittleEndian = true;
    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
    uint16_t m_nBitsPerPixel = 1;
    uint32_t m_nDataOffset = 0;
    std::unique_ptr<uint8_t[]> m_pWindow;
    uint64_t m_nWindowBytes = 0;
    uint32_t m_nWindowFirst = 0;
    uint32_t m_nWindowRows = kWindowRows;

private:
    bool ReadWindow(uint32_t nFirst);
    uint16_t U16(const uint8_t* p) const;
    uint32_t U32(const uint8_t* p) const;
    bool Refuse(const wchar_t* pszWhy);

    std::wstring m_strError;
};
