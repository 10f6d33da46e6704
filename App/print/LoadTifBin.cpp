// Loading one TIFF: open, then the first window.
#include "print/LoadTifBin.h"

bool CLoadTifBin::Load(const std::wstring& strPath) {
    if (m_pTiff) return false;
    auto tiff = std::make_unique<CTiff>();
    if (!tiff->Open(strPath) || !tiff->LoadFirstWindow()) {
        m_strError = tiff->GetError();
        return false;
    }
    m_pTiff = std::move(tiff);
    return true;
}
