// Base of the image-file readers: each delivers print lines in the printer's raster layout (one
// plane per colour of the mask, in mask-bit order, each padded to a multiple of 128 pixels), so the
// print job does not care whether the data came from TIFF files or from a raw .bin file.
#pragma once

#include <cstdint>
#include <string>

class CImageReader {
public:
    // The largest print line a reader hands out: 256 of them must still fit one int-sized chunk.
    static constexpr uint64_t kMaxLineBytes = 0x7FFFFFFFu / 256u;

    virtual ~CImageReader() = default;

    virtual bool Open() = 0;
    virtual void Rewind() = 0;
    // Writes the next print line (GetLineBytes bytes) to pBuffer.
    virtual bool ReadLine(uint8_t* pBuffer) = 0;
    virtual uint32_t GetLineBytes() = 0;
    // Examines the files without keeping them open: the data size in bytes, 0 on failure.
    virtual uint64_t CheckFiles() = 0;
    virtual void Close() = 0;
    // Pixels per print line as announced to the printer (the width rounded up to 128).
    virtual uint32_t GetLinePixel();

    std::wstring GetMessageText() const { return m_strMessage; }

    // Bytes of one plane of a line: bits per pixel x ceil(width / 128) x 16.
    static uint64_t PlaneBytes(uint64_t nWidth, uint64_t nBitsPerPixel) {
        return ((nWidth + 127) >> 7) * nBitsPerPixel * 16;
    }

    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
    uint8_t m_nColorMask = 0;
    uint8_t m_nBitsPerPixel = 0;
    uint32_t m_nColorCount = 0;
    std::wstring m_strMessage;
};
