// The TIFF print reader: bit-depth and width checks against the print mode, and the size check
// of the page. Sizes are computed in 64 bits, so no file set can wrap to a small or zero size.
#include "print/TiffReader.h"

#include <bit>
#include <cwchar>

namespace {

std::wstring WithPath(const wchar_t* pszFormat, const std::wstring& strPath) {
    wchar_t buf[1200];
    std::swprintf(buf, sizeof buf / sizeof buf[0], pszFormat, strPath.c_str());
    return buf;
}

}  // namespace

// Checks the colour count, loads the planes, then settles bit depth and line size. A true result
// may still come with text in m_strMessage, since differences in depth or width are only warnings.
bool CTiffReader::Open() {
    m_nLine = 0;
    m_strMessage.clear();
    for (int i = 0; i < 8; ++i) m_Planes.SetFile(m_strFile[i], static_cast<uint8_t>(1u << i));
    // A line holds one plane per mask bit; a colour count that says otherwise would make the line
    // buffer and the composed line disagree.
    if (m_nColorCount != static_cast<uint32_t>(std::popcount(m_nColorMask)) || m_nColorCount == 0) {
        m_strMessage += L"Illegal parameter(ColorType)\r\n";
        return false;
    }
    if (!m_Planes.OpenAll(m_nColorMask)) {
        m_strMessage += L"Can't open file!\r\n";
        if (!m_Planes.m_strError.empty())
            m_strMessage +=
                WithPath(L"%ls", m_Planes.m_strError) + WithPath(L" (%ls)\r\n", m_Planes.m_strFailedPath);
        // OpenAll stops at the first plane that fails and leaves the earlier ones loaded, so they
        // are released here.
        m_Planes.CloseAll();
        return false;
    }
    // The reference is the lowest colour of the mask that has a file.
    CTiff* pRef = nullptr;
    for (int i = 0; i < 8 && !pRef; ++i) {
        const TiffPlane& plane = m_Planes.m_Planes[i];
        if ((m_nColorMask & (1u << i)) && plane.pLoader) pRef = plane.pLoader->m_pTiff.get();
    }
    const uint16_t nRefBits = pRef ? pRef->m_nBitsPerPixel : static_cast<uint16_t>(1);
    // A depth of 0 means that the print mode leaves it open: the reference file decides, or 1 bit
    // when no plane has a file.
    if (m_nBitsPerPixel == 0) m_nBitsPerPixel = static_cast<uint8_t>(nRefBits ? nRefBits : 1);
    if (pRef && nRefBits != m_nBitsPerPixel) {
        m_strMessage += L"Bit/Pixel of TIFF file and print mode\r\n";
        m_strMessage += L"is different!!!\r\n";
        m_strMessage += L" -----\r\n";
        m_strMessage += L"[Cautions!]\r\n";
        m_strMessage += L"KTX is printed though Bit/Pixel is\r\n";
        m_strMessage += L"different...\r\n";
        m_strMessage += L" -----\r\n";
        if (m_nBitsPerPixel > 1 && nRefBits == 1) {
            // The row keeps its byte length while the pixels get deeper: 1200 pixels of 1 bit are
            // 150 bytes, and so are 600 pixels of 2 bits. The byte sizes below are computed from
            // the new width, so this has to come first.
            m_nWidth /= m_nBitsPerPixel;
            m_strMessage += L"[Cautions!]\r\n";
            m_strMessage += L"The width of the pixel of the TIFF data\r\n";
            m_strMessage += L"of 1bit becomes half.\r\n";
            m_strMessage += L" -----\r\n";
        }
    }
    m_nRowBytes = (uint64_t{m_nWidth} * m_nBitsPerPixel + 7) >> 3;
    m_nPlaneBytes = PlaneBytes(m_nWidth, m_nBitsPerPixel);
    if (m_nPlaneBytes * m_nColorCount > kMaxLineBytes) {
        m_strMessage += L"Line size too large!\r\n";
        m_Planes.CloseAll();
        return false;
    }
    if (pRef && ((uint64_t{m_nBitsPerPixel} * pRef->m_nWidth) >> 3) != m_nRowBytes)
        m_strMessage += L"Data width is different.\r\n";
    return true;
}

// pBuffer must hold GetLineBytes() bytes. The line number advances only after a complete line, so
// a failed call does not skip a row.
bool CTiffReader::ReadLine(uint8_t* pBuffer) {
    if (!m_Planes.ComposeLine(m_nLine, pBuffer, m_nPlaneBytes, m_nRowBytes)) return false;
    ++m_nLine;
    return true;
}

// Opens every file of the mask through a local CTiff that closes again at the end of each pass, so
// the planes loaded by Open are left alone. The result is 0 on failure, with the reason in
// m_strMessage, and also 0 without a message when no colour has a file.
uint64_t CTiffReader::CheckFiles() {
    m_strMessage.clear();
    uint64_t nWidth = 0, nHeight = 0, nBits = 0, nFiles = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(m_nColorMask & (1u << i)) || m_strFile[i].empty()) continue;
        ++nFiles;
        CTiff tiff;
        // Loading the first window as well shows that image rows can be read, not just the header.
        if (!tiff.Open(m_strFile[i]) || !tiff.LoadFirstWindow()) {
            m_strMessage += WithPath(L"Can't open file(%ls)!", m_strFile[i]);
            if (!tiff.GetError().empty()) m_strMessage += L" " + tiff.GetError();
            return 0;
        }
        // The first file found sets the size that the others must match; its bit depth is used for
        // the total.
        if (nFiles == 1) {
            nWidth = tiff.m_nWidth;
            nHeight = tiff.m_nHeight;
            nBits = tiff.m_nBitsPerPixel;
        } else if (tiff.m_nWidth != nWidth || tiff.m_nHeight != nHeight) {
            m_strMessage += WithPath(L"Mismatch width or height (%ls)!", m_strFile[i]);
            return 0;
        }
    }
    // Rows are rounded up to whole bytes: 1201 pixels of 1 bit take 151 bytes, so 100 rows in 4
    // files make 60400.
    const uint64_t nSize = ((nBits * nWidth + 7) >> 3) * nHeight * nFiles;
    if (nSize != 0) {
        wchar_t buf[64];
        // Above 2147483647 bytes the text changes to KB, rounded down: 3000000000 is shown as
        // 2929687 KB.
        if (nSize > 0x7FFFFFFF)
            std::swprintf(buf, 64, L"DataSize --- %llu KB", static_cast<unsigned long long>(nSize >> 10));
        else
            std::swprintf(buf, 64, L"DataSize --- %llu B", static_cast<unsigned long long>(nSize));
        m_strMessage += buf;
    }
    return nSize;
}
