// The .bin reader: line size from the page's width, colours and the mode's bits per pixel. A file
// that ends early gives zero bytes for the rest, so a short file prints blank instead of stopping.
#include "print/BinReader.h"

#include <cstring>
#include <cwchar>

#include "core/PathText.h"
#include "platform/ui/ChosenFile.h"

namespace {

std::wstring Format(const wchar_t* pszFormat, const std::wstring& strArg) {
    wchar_t buf[1200];
    std::swprintf(buf, sizeof buf / sizeof buf[0], pszFormat, strArg.c_str());
    return buf;
}

}  // namespace

CBinReader::~CBinReader() { Close(); }

bool CBinReader::Open() {
    m_strMessage.clear();
    Close();
    m_hFile = UiOpenChosenFile(orvn::ToUtf8(m_strFile));
    if (!m_hFile) {
        m_strMessage += Format(L"Can't open file(%ls)!\r\n", m_strFile);
        return false;
    }
    if (m_nBitsPerPixel == 0) m_nBitsPerPixel = 1;
    const uint64_t nLine = PlaneBytes(m_nWidth, m_nBitsPerPixel) * m_nColorCount;
    if (nLine > kMaxLineBytes) {
        m_strMessage += L"Line size too large!\r\n";
        Close();
        return false;
    }
    m_nLineBytes = static_cast<uint32_t>(nLine);
    return true;
}

void CBinReader::Rewind() {
    if (m_hFile) std::fseek(m_hFile, 0, SEEK_SET);
}

bool CBinReader::ReadLine(uint8_t* pBuffer) {
    if (m_nLineBytes == 0) return true;
    if (!m_hFile) return false;
    const size_t nRead = std::fread(pBuffer, 1, m_nLineBytes, m_hFile);
    if (nRead < m_nLineBytes) {
        if (std::ferror(m_hFile)) return false;
        std::memset(pBuffer + nRead, 0, m_nLineBytes - nRead);
    }
    return true;
}

uint64_t CBinReader::CheckFiles() {
    m_strMessage.clear();
    std::FILE* f = UiOpenChosenFile(orvn::ToUtf8(m_strFile));
    if (!f) {
        m_strMessage += Format(L"Can't open file(%ls)!", m_strFile);
        return 0;
    }
    // The whole size: a file of 4 GiB or more must not look like a small (or empty) one.
    uint64_t nSize = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long n = std::ftell(f);
        if (n > 0) nSize = static_cast<uint64_t>(n);
    }
    std::fclose(f);
    wchar_t buf[64];
    std::swprintf(buf, 64, L"DataSize --- %llu", static_cast<unsigned long long>(nSize));
    m_strMessage += buf;
    return nSize;
}

void CBinReader::Close() {
    if (m_hFile) std::fclose(m_hFile);
    m_hFile = nullptr;
}
