// The pixel count of a print line, shared by both readers.
#include "print/ImageReader.h"

#include "core/OrvnApp.h"

uint32_t CImageReader::GetLinePixel() {
    if (m_nBitsPerPixel == 0 || m_nColorCount == 0) {
        theApp.m_TraceLog.Add(u"CImageReader::GetLinePixel", -1, m_nBitsPerPixel);
        return 0;
    }
    return GetLineBytes() / m_nColorCount * 8 / m_nBitsPerPixel;
}
