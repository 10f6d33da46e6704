// Reader of a raw print-data file (".bin"): no header, the lines already in the printer's layout.
#pragma once

#include <cstdio>
#include <string>

#include "print/ImageReader.h"

class CBinReader : public CImageReader {
public:
    ~CBinReader() override;

    bool Open() override;
    void Rewind() override;
    bool ReadLine(uint8_t* pBuffer) override;
    uint32_t GetLineBytes() override { return m_nLineBytes; }
    uint64_t CheckFiles() override;
    void Close() override;

    std::wstring m_strFile;
    std::FILE* m_hFile = nullptr;
    uint32_t m_nLineBytes = 0;
};
