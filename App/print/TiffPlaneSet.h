// The eight colour planes of a TIFF print, indexed by colour-mask bit (K 0x01 ... Lg 0x80). A
// colour of the mask without a file prints as an all-zero plane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "print/LoadTifBin.h"

struct TiffPlane {
    std::wstring strPath;
    std::unique_ptr<CLoadTifBin> pLoader;
};

class TiffPlaneSet {
public:
    void SetFile(const std::wstring& strPath, uint8_t nMaskBit);
    // Loads the plane of every mask bit that has a path; false when one cannot be loaded.
    bool OpenAll(uint8_t nMask);
    void CloseAll();
    // One print line: a plane of nPlaneBytes per mask bit in ascending order, each holding at most
    // nRowBytes of the file's row and zeros after it. False when a row cannot be read.
    bool ComposeLine(uint32_t nRow, uint8_t* pBuffer, uint64_t nPlaneBytes, uint64_t nRowBytes);

    static int IndexOf(uint8_t nMaskBit);

    TiffPlane m_Planes[8];
    uint8_t m_nMask = 0;
    std::wstring m_strError;  // the reason of the plane that failed OpenAll, if it gave one
    std::wstring m_strFailedPath;
};
