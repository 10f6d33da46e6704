// Reader of a TIFF print: up to eight single-colour TIFF files, one per colour-mask bit, composed
// into print lines plane by plane.
#pragma once

#include <string>

#include "print/ImageReader.h"
#include "print/TiffPlaneSet.h"

class CTiffReader : public CImageReader {
public:
    bool Open() override;
    void Rewind() override { m_nLine = 0; }
    bool ReadLine(uint8_t* pBuffer) override;
    uint32_t GetLineBytes() override { return static_cast<uint32_t>(m_nPlaneBytes * m_nColorCount); }
    uint64_t CheckFiles() override;
    void Close() override { m_Planes.CloseAll(); }

    std::wstring m_strFile[8];  // by mask bit: 0 K, 1 C, 2 M, 3 Y, 4 Lc, 5 Lm, 6 Gy, 7 Lg
    uint64_t m_nRowBytes = 0;
    uint64_t m_nPlaneBytes = 0;
    uint32_t m_nLine = 0;
    TiffPlaneSet m_Planes;
};
