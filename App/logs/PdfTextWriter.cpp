// The PDF text writer.
#include "logs/PdfTextWriter.h"

#include <hpdf.h>

#include <cstdio>
#include <cstring>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/CodePage.h"

namespace {

// Writes text downwards over A4 pages through libHaru, with fY as the top of the current line.
// Each drawing method calls BeginLine, which starts a new page when the height does not fit and
// opens a text object that the caller must end. WriteText and WriteTextBlock leave fY alone so
// that cells can stand side by side; WriteLine moves it down. NewDocument must succeed before
// anything is drawn, and Free releases the document.
constexpr float kLine = 8.0f;
constexpr float kFontSize = 7.0f;
constexpr float kTop = 812.0f;
// The page header takes three lines, so the body starts at 812 - 24 = 788 and holds 94 lines of 8
// points before BeginLine turns the page.
constexpr float kBottom = 30.0f;

// Only records the codes and returns, so a failed library call comes back to its caller as a
// status or a null handle.
void HPDF_STDCALL OnError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
    auto* w = static_cast<PdfTextWriter*>(user);
    w->nLastError = static_cast<int>(error);
    w->nLastDetail = static_cast<int>(detail);
}

HPDF_TextAlignment Align(int n) {
    return n == 1 ? HPDF_TALIGN_RIGHT : n == 2 ? HPDF_TALIGN_CENTER : HPDF_TALIGN_LEFT;
}

}  // namespace

std::string ToIso8859_15(const std::wstring& text) {
    // The eight places where 8859-15 differs from Latin-1.
    static const struct {
        wchar_t w;
        unsigned char b;
    } kDiff[] = {{L'\u20AC', 0xA4}, {L'\u0160', 0xA6}, {L'\u0161', 0xA8}, {L'\u017D', 0xB4},
                 {L'\u017E', 0xB8}, {L'\u0152', 0xBC}, {L'\u0153', 0xBD}, {L'\u0178', 0xBE}};
    // Latin-1 characters whose codes 8859-15 gave to others. The euro sign becomes 0xA4, while
    // U+00A4 itself becomes '?'.
    static const wchar_t kReplaced[] = L"\u00A4\u00A6\u00A8\u00B4\u00B8\u00BC\u00BD\u00BE";
    std::string out;
    for (wchar_t c : text) {
        char b = '?';
        bool mapped = false;
        for (const auto& d : kDiff)
            if (d.w == c) {
                b = static_cast<char>(d.b);
                mapped = true;
            }
        const bool latin1 = c < 0x80 || (c >= 0xA0 && c < 0x100);
        if (!mapped && latin1 && !std::wcschr(kReplaced, c)) b = static_cast<char>(c);
        out += b;
    }
    return out;
}

PdfTextWriter::~PdfTextWriter() { Free(); }

void PdfTextWriter::Free() {
    if (hDoc) HPDF_Free(static_cast<HPDF_Doc>(hDoc));
    // The font and the pages belong to the document and go with it, so their pointers are cleared
    // too; a second call does nothing.
    hDoc = hFont = hPage = nullptr;
}

std::string PdfTextWriter::Encode(const std::wstring& text) const {
    if (!bJapanese) return ToIso8859_15(text);
    std::string out;
    WideCharToMultiByte(CP_932, text, out);
    return out;
}

bool PdfTextWriter::NewDocument(int nLanguage) {
    nLastError = nLastDetail = 0;
    Free();
    // The library keeps this pointer for OnError, so the writer must stay at its address while the
    // document lives; copying is deleted.
    HPDF_Doc doc = HPDF_New(&OnError, this);
    if (!doc) return false;
    // Stored before the font is set up, so that Free still releases the document when a later step
    // fails.
    hDoc = doc;
    bJapanese = nLanguage == 1;
    HPDF_Font font = nullptr;
    if (bJapanese) {
        // The Japanese fonts and encodings have to be registered before HPDF_GetFont can find them
        // by name.
        if (HPDF_UseJPFonts(doc) != HPDF_OK || HPDF_UseJPEncodings(doc) != HPDF_OK) return false;
        font = HPDF_GetFont(doc, "MS-Gothic", "90ms-RKSJ-H");
    } else {
        font = HPDF_GetFont(doc, "Courier", "ISO8859-15");
    }
    if (!font) return false;
    hFont = font;
    nPage = 0;
    hPage = nullptr;
    return NewPage();
}

bool PdfTextWriter::NewPage() {
    if (!hDoc) return false;
    // Reset before BeginLine is called below; otherwise BeginLine would find the page full again
    // and call back into NewPage without end.
    fY = kTop;
    ++nPage;
    HPDF_Page page = HPDF_AddPage(static_cast<HPDF_Doc>(hDoc));
    hPage = page;
    if (!page) return false;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    if (!BeginLine(kLine)) return false;
    HPDF_Page_TextRect(page, fLeft, fY, fRight, fY - kLine, szHeader1, HPDF_TALIGN_LEFT, nullptr);
    HPDF_Page_TextRect(page, fLeft, fY, fRight, fY - kLine, szHeader2, HPDF_TALIGN_RIGHT, nullptr);
    fY -= kLine;
    char number[16];
    std::snprintf(number, sizeof number, "- %d -", nPage);
    HPDF_Page_TextRect(page, fLeft, fY, fRight, fY - kLine, number, HPDF_TALIGN_RIGHT, nullptr);
    // The text object has to be closed here, because a BeginLine that caused this page opens its
    // own right afterwards.
    HPDF_Page_EndText(page);
    fY -= 2 * kLine;
    return true;
}

bool PdfTextWriter::BeginLine(float fHeight) {
    if (fY - fHeight <= kBottom && !NewPage()) return false;
    auto page = static_cast<HPDF_Page>(hPage);
    if (!page) return false;
    fLeft = 30.0f;
    fRight = 565.0f;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, static_cast<HPDF_Font>(hFont), kFontSize);
    return true;
}

bool PdfTextWriter::WriteText(const std::wstring& text, float x, float fWidth, int nAlign) {
    const std::string bytes = Encode(text);
    if (!BeginLine(kLine)) return false;
    auto page = static_cast<HPDF_Page>(hPage);
    HPDF_Page_TextRect(page, fLeft + x, fY, fLeft + x + fWidth, fY - kLine, bytes.c_str(), Align(nAlign),
                       nullptr);
    HPDF_Page_EndText(page);
    return true;
}

bool PdfTextWriter::WriteTextBlock(const std::wstring& text, float x, float fWidth, int nLines, int nAlign) {
    const std::string bytes = Encode(text);
    if (!BeginLine(kLine * static_cast<float>(nLines))) return false;
    auto page = static_cast<HPDF_Page>(hPage);
    // The block stands on its bottom line. With two lines at fY 788 the bottom is 772: a text that
    // fits one line is drawn from 780, a longer one from 788.
    const float bottom = fY - kLine * static_cast<float>(nLines);
    int n = nLines;
    const HPDF_TextRenderingMode mode = HPDF_Page_GetTextRenderingMode(page);
    // Measuring really draws the text, so it is done invisibly with one line first, then more. If
    // no smaller height fits, n stays at nLines.
    HPDF_Page_SetTextRenderingMode(page, HPDF_INVISIBLE);
    for (int k = 1; k < nLines; ++k) {
        const float top = fY - kLine * static_cast<float>(nLines - k);
        if (HPDF_Page_TextRect(page, fLeft + x, top, fLeft + x + fWidth, bottom, bytes.c_str(), Align(nAlign),
                               nullptr) == HPDF_OK) {
            n = k;
            break;
        }
    }
    HPDF_Page_SetTextRenderingMode(page, mode);
    nLastError = 0;  // a text that did not fit while measuring is no error
    const float top = fY - kLine * static_cast<float>(nLines - n);
    HPDF_Page_TextRect(page, fLeft + x, top, fLeft + x + fWidth, bottom, bytes.c_str(), Align(nAlign),
                       nullptr);
    HPDF_Page_EndText(page);
    return true;
}

bool PdfTextWriter::WriteLine(const std::wstring& text, float x, int nAlign) {
    const std::string bytes = Encode(text);
    if (!BeginLine(kLine)) return false;
    auto page = static_cast<HPDF_Page>(hPage);
    HPDF_Page_TextRect(page, fLeft + x, fY, fRight, fY - kLine, bytes.c_str(), Align(nAlign), nullptr);
    HPDF_Page_EndText(page);
    fY -= kLine;
    return true;
}

bool PdfTextWriter::Save(const std::string& path) {
    if (!hDoc) return false;
    CAtomicFile file;
    if (!file.Open(path)) return false;
    // The library writes to the temporary file, and only the commit puts it in place of path.
    if (HPDF_SaveToFile(static_cast<HPDF_Doc>(hDoc), file.GetTempPath().c_str()) != HPDF_OK) return false;
    return file.Commit(false);
}
