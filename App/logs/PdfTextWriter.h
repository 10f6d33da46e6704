// Text lines on A4 pages with a page header (the report's date and time on the left, the printer on
// the right, the page number below), over libHaru. Japanese reports use a Japanese CID font in its
// Shift-JIS encoding, the others Courier in ISO 8859-15.
#pragma once

#include <string>

struct PdfTextWriter {
    char szHeader1[128] = {};
    char szHeader2[128] = {};
    bool bJapanese = false;
    float fLeft = 30.0f;
    float fRight = 565.0f;
    int nPage = 0;
    float fY = 0;
    void* hDoc = nullptr;
    void* hFont = nullptr;
    void* hPage = nullptr;
    int nLastError = 0;
    int nLastDetail = 0;

    PdfTextWriter() = default;
    ~PdfTextWriter();
    PdfTextWriter(const PdfTextWriter&) = delete;
    PdfTextWriter& operator=(const PdfTextWriter&) = delete;

    bool NewDocument(int nLanguage);
    bool NewPage();
    bool BeginLine(float fHeight);
    // Alignment as the library counts it: 0 left, 1 right, 2 centred.
    bool WriteText(const std::wstring& text, float x, float fWidth, int nAlign);
    bool WriteTextBlock(const std::wstring& text, float x, float fWidth, int nLines, int nAlign);
    bool WriteLine(const std::wstring& text, float x, int nAlign);
    // Writes the document whole to path (or leaves path as it was); false when it could not.
    bool Save(const std::string& path);
    void Free();

    // The text in the bytes of the document's font.
    std::string Encode(const std::wstring& text) const;
};

// Wide text as ISO 8859-15 bytes; characters it cannot hold become '?'.
std::string ToIso8859_15(const std::wstring& text);
