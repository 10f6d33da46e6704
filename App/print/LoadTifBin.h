// Owner of one loaded TIFF: opened and its first window read. The test-print page also uses it on
// its own to learn a chosen file's width and length.
#pragma once

#include <memory>
#include <string>

#include "print/Tiff.h"

class CLoadTifBin {
public:
    // False when a file is already held or a step fails (the CTiff is then dropped).
    bool Load(const std::wstring& strPath);

    std::unique_ptr<CTiff> m_pTiff;
    // The reason of the last failed Load, empty when the file gave none.
    std::wstring m_strError;
};
