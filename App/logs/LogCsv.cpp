// The CSV tables of the logs, built line by line in a narrow buffer from the block in memory.
#include "logs/LogCsv.h"

#include <cstdio>
#include <ctime>

namespace {

// Turns a raw printer block into CSV text: FormatLogCsv picks a table function by layout, and that
// function reads numbers at fixed byte offsets and feeds them to a Line, which sets the separators
// and the closing line feed. Output is appended to one string, so lines keep the order of the
// block. The table functions check the block size before they read; the byte readers themselves
// check nothing.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
// Used just for the printer block's time at offset 256; multi-byte numbers elsewhere in these
// tables are big-endian. Bytes 01 00 00 00 give 1 here and 16777216 through Be32.
uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// One line under construction: fields joined by ", ", the line feed added by End.
class Line {
public:
    explicit Line(std::string& out) : m_out(out) {}
    // One formatted field; the formats are literals at the call (FIELD below).
    void Put(const char* buf, int n) {
        // snprintf returns a negative number on failure and the uncut length when the text is too
        // long, so both clamps keep the append inside FIELD's 512-byte buffer. A failed field
        // still gets its separator, and later columns do not shift.
        if (n < 0) n = 0;
        if (n >= 512) n = 511;
        Sep();
        m_out.append(buf, static_cast<size_t>(n));
    }
    // Text the printer chose: one with a separator, a quote or a line break is quoted (RFC 4180, the
    // quote doubled), so it stays one field; any other text stays as it is.
    void Text(const uint8_t* p, size_t nMax) {
        Sep();
        // The scan stops at a zero byte or at nMax, so a text that fills its whole width needs no
        // terminator.
        size_t n = 0;
        while (n < nMax && p[n]) ++n;
        const std::string text(reinterpret_cast<const char*>(p), n);
        if (text.find_first_of(",\"\r\n") == std::string::npos) {
            m_out += text;
            return;
        }
        // For example, a"b,c is written as "a""b,c".
        m_out += '"';
        for (char c : text) {
            if (c == '"') m_out += '"';
            m_out += c;
        }
        m_out += '"';
    }
    void Time(uint32_t t) {
        Sep();
        m_out += CsvDateTime(t);
    }
    void Signed(uint32_t v);
    void End() { m_out += '\n'; }

private:
    void Sep() {
        if (m_bAny) m_out += ", ";
        m_bAny = true;
    }
    std::string& m_out;
    bool m_bAny = false;
};

// A macro keeps the format a literal that the compiler can check against its arguments; the
// do-while makes it one statement, usable under an if or for without braces.
#define FIELD(line, ...)                                              \
    do {                                                              \
        char buf_[512];                                               \
        const int n_ = std::snprintf(buf_, sizeof buf_, __VA_ARGS__); \
        (line).Put(buf_, n_);                                         \
    } while (0)

// Defined below the class because it needs FIELD; 0xFFFFFFFF prints as -1.
void Line::Signed(uint32_t v) { FIELD(*this, "%d", static_cast<int32_t>(v)); }

// Calls f(entry) for every entry of the layout that lies wholly in the block and whose 32-bit field
// at nTimeAt is not zero (the test is on the raw bytes).
template <class F>
void ForEntries(const uint8_t* b, size_t size, int nEntries, size_t nEntrySize, size_t nTimeAt, F f) {
    for (int i = 0; i < nEntries; ++i) {
        const size_t at = 4 + nEntrySize * static_cast<size_t>(i);
        // Offsets only rise, so once one entry does not fit, no later one can. With 44-byte
        // entries, index 1022 starts at 44972 and needs a block of at least 45016 bytes.
        if (at + nEntrySize > size) break;
        const uint8_t* e = b + at;
        // A zero time skips the entry but does not end the walk, so entries behind a gap still
        // appear.
        if (Be32(e + nTimeAt) == 0) continue;
        f(e);
    }
}

void ErrorTable(std::string& out, const uint8_t* b, size_t size, int n) {
    ForEntries(b, size, n, 44, 0, [&](const uint8_t* e) {
        Line l(out);
        l.Time(Be32(e));
        FIELD(l, "0x%04x", Be32(e + 4));
        for (int at : {8, 12, 16, 20}) FIELD(l, "0x%08x", Be32(e + at));
        l.Signed(Be32(e + 24));
        FIELD(l, "0x%02x", e[28]);
        FIELD(l, "%d", e[29]);
        FIELD(l, "0x%02x", e[30]);
        FIELD(l, "%d", e[31]);
        for (int at : {32, 34, 36, 38}) FIELD(l, "%d", Be16(e + at));
        l.Signed(Be32(e + 40));
        l.End();
    });
}

void MainteTable(std::string& out, const uint8_t* b, size_t size, int n) {
    ForEntries(b, size, n, 8, 0, [&](const uint8_t* e) {
        Line l(out);
        l.Time(Be32(e));
        l.Signed(Be32(e + 4));
        l.End();
    });
}

void HeadExchangeTable(std::string& out, const uint8_t* b, size_t size, CsvLayout form) {
    ForEntries(b, size, 256, 32, 12, [&](const uint8_t* e) {
        Line l(out);
        const uint16_t v = Be16(e);
        // Three numbers packed in 16 bits, 7, 4 and 5 bits wide from the top: 0x2C6F splits into
        // 22, 3 and 15 and prints as 22/03/15.
        FIELD(l, "%02d/%02d/%02d", v >> 9, (v >> 5) & 15, v & 31);
        l.Text(e + 2, 3);
        l.Text(e + 5, 1);  // "%c" of a zero byte gives an empty field
        FIELD(l, "%d", Be16(e + 6));
        l.Signed(Be32(e + 8));
        l.Time(Be32(e + 12));
        // The first form ends after six columns; HeadExchangeZW has nine and HeadExchangeRev2 ten.
        if (form != CsvLayout::HeadExchange) {
            FIELD(l, "%d", Be16(e + 16));
            FIELD(l, "0x%04x", Be16(e + 18));
            FIELD(l, "%d", Be16(e + 20));
            if (form == CsvLayout::HeadExchangeRev2) FIELD(l, "0x%04x", Be16(e + 22));
        }
        l.End();
    });
}

void PrinterTable(std::string& out, const uint8_t* b, size_t size, CsvLayout family) {
    // One check covers the reads below, the furthest of which ends before byte 432; a shorter
    // block gives no line at all.
    if (size < 512) return;
    const bool gln = family == CsvLayout::PrinterGLN;
    Line l(out);
    l.Text(b + (gln ? 370 : 320), 32);
    l.Text(b + 12, 8);
    l.Text(b + 260, 16);
    l.Text(b + 276, 16);
    FIELD(l, "%d", b[gln ? 59 : 28]);
    FIELD(l, "%d", b[gln ? 45 : 29]);
    l.Time(Le32(b + 256));
    if (gln) {
        FIELD(l, "%d", b[403]);
        l.Text(b + 308, 16);
        l.Text(b + 324, 16);
    } else {
        l.Text(b + 384, 16);
        l.Text(b + 400, 16);
        l.Text(b + 416, 16);
    }
    if (family == CsvLayout::PrinterZW) FIELD(l, "%d", b[303]);
    l.End();
}

// The offsets fix the line count: 512 lines of a number and a time, 2048 of a number and two
// bytes, then 13 closing lines make 2573. Zero entries are printed too, unlike in the tables built
// on ForEntries, so a given line number stands for the same offset in each file.
void TotalMainteTable(std::string& out, const uint8_t* b, size_t size) {
    if (size < 21000) return;
    for (size_t at = 4; at < 4100; at += 8) {
        Line l(out);
        l.Signed(Be32(b + at));
        l.Time(Be32(b + at + 4));
        l.End();
    }
    for (size_t at = 4100; at < 20484; at += 8) {
        Line l(out);
        l.Signed(Be32(b + at));
        FIELD(l, "%d", b[at + 4]);
        FIELD(l, "%d", b[at + 5]);
        l.End();
    }
    auto bytes = [&](size_t from, size_t n) {
        Line l(out);
        for (size_t i = 0; i < n; ++i) FIELD(l, "%d", b[from + i]);
        l.End();
    };
    auto words = [&](size_t from, size_t n) {
        Line l(out);
        for (size_t i = 0; i < n; ++i) l.Signed(Be32(b + from + 4 * i));
        l.End();
    };
    bytes(20484, 8);
    words(20492, 7);
    {
        Line l(out);
        l.Time(Be32(b + 20520));
        l.End();
    }
    words(20548, 32);
    words(20676, 32);
    for (size_t from = 20804; from < 20996; from += 32) bytes(from, 32);
    bytes(20996, 1);
    bytes(20997, 1);
}

}  // namespace

std::string CsvDateTime(uint32_t tTime) {
    // 0x80000000 thus gives a date in 2038; read as a signed 32-bit number it would fall in 1901.
    const time_t t = static_cast<time_t>(static_cast<int64_t>(tTime));  // widened without sign
    struct tm tm {};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// There is no error result: None, and a printer or total block below its minimum size, give an
// empty string, which CLog::SaveCsv would write like any other.
std::string FormatLogCsv(CsvLayout layout, const uint8_t* pBlock, size_t nSize, int nEntries) {
    std::string out;
    switch (layout) {
        case CsvLayout::None:
            break;
        case CsvLayout::Error:
            ErrorTable(out, pBlock, nSize, nEntries);
            break;
        case CsvLayout::Mainte:
            MainteTable(out, pBlock, nSize, nEntries);
            break;
        case CsvLayout::HeadExchange:
        case CsvLayout::HeadExchangeRev2:
        case CsvLayout::HeadExchangeZW:
            HeadExchangeTable(out, pBlock, nSize, layout);
            break;
        case CsvLayout::PrinterGLN:
        case CsvLayout::PrinterXQ:
        case CsvLayout::PrinterZW:
            PrinterTable(out, pBlock, nSize, layout);
            break;
        case CsvLayout::TotalMainte:
            TotalMainteTable(out, pBlock, nSize);
            break;
    }
    return out;
}
