// Composing print lines from the per-colour TIFF planes.
#include "print/TiffPlaneSet.h"

#include <algorithm>
#include <bit>
#include <cstring>

// 0x10 gives 4. Zero is handled apart because countr_zero would return 8, one past the last plane.
int TiffPlaneSet::IndexOf(uint8_t nMaskBit) { return nMaskBit ? std::countr_zero(nMaskBit) : 0; }

void TiffPlaneSet::SetFile(const std::wstring& strPath, uint8_t nMaskBit) {
    if (!strPath.empty()) m_Planes[IndexOf(nMaskBit)].strPath = strPath;
}

bool TiffPlaneSet::OpenAll(uint8_t nMask) {
    m_nMask = nMask;
    m_strError.clear();
    m_strFailedPath.clear();
    for (int i = 0; i < 8; ++i) {
        if (!(nMask & (1u << i))) continue;
        TiffPlane& plane = m_Planes[i];
        if (plane.strPath.empty()) continue;
        plane.pLoader = std::make_unique<CLoadTifBin>();
        if (!plane.pLoader->Load(plane.strPath)) {
            m_strError = plane.pLoader->m_strError;
            m_strFailedPath = plane.strPath;
            // Planes loaded before the failing one stay open; the caller releases them with
            // CloseAll, as CTiffReader::Open does.
            return false;
        }
    }
    return true;
}

void TiffPlaneSet::CloseAll() {
    for (TiffPlane& plane : m_Planes) plane.pLoader.reset();
}

// pBuffer needs room for nPlaneBytes times the number of bits set in the mask given to OpenAll.
// After a false return it may be partly filled.
bool TiffPlaneSet::ComposeLine(uint32_t nRow, uint8_t* pBuffer, uint64_t nPlaneBytes, uint64_t nRowBytes) {
    for (int i = 0; i < 8; ++i) {
        if (!(m_nMask & (1u << i))) continue;
        const TiffPlane& plane = m_Planes[i];
        uint64_t nCopied = 0;
        if (plane.pLoader && plane.pLoader->m_pTiff) {
            CTiff& tiff = *plane.pLoader->m_pTiff;
            const uint8_t* pRow = tiff.GetRow(nRow);
            if (!pRow) return false;
            // The smallest of the three limits protects both source and target. With 100 row
            // bytes, a file row of 80 and a plane of 104, 80 bytes are copied and 24 cleared.
            nCopied = std::min({nRowBytes, tiff.GetRowBytes(), nPlaneBytes});
            std::memcpy(pBuffer, pRow, nCopied);
        }
        std::memset(pBuffer + nCopied, 0, nPlaneBytes - nCopied);
        pBuffer += nPlaneBytes;
    }
    return true;
}
