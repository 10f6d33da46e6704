/*
 * Converts text between code pages, with a wide string of one Unicode scalar per element as the
 * middle form. UTF-8 and UTF-16LE are coded by hand, while code pages 932 and 1252 go through
 * iconv by way of UTF-8. The strict conversions refuse malformed input and leave the output empty;
 * ToUtf8 and FromUtf8 put U+FFFD in its place and carry on. ConvertCodePage chains both directions
 * and also refuses a character that the target lacks.
 */
#include "platform/sys/CodePage.h"

#include <iconv.h>

#include <cerrno>

namespace {

// D800 to DFFF are the halves of UTF-16 pairs and no characters by themselves.
bool IsScalar(uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Expects a scalar and does not check it. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one scalar at `i`; false for a malformed, overlong or surrogate sequence.
bool NextUtf8(std::string_view in, size_t& i, uint32_t& c) {
    const auto b0 = static_cast<unsigned char>(in[i]);
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    }
    int len;
    uint32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    // A sequence cut off by the end of the input is refused before its missing bytes are read.
    if (i + len > in.size()) return false;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(in[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    // `min` catches overlong forms: C0 80 decodes to 0, which is below 0x80. `i` moves only on
    // success, so the caller decides how to get past a bad sequence.
    if (c < min || !IsScalar(c)) return false;
    i += len;
    return true;
}

bool DecodeUtf8(std::string_view in, std::wstring& out, bool lenient) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        uint32_t c;
        if (!NextUtf8(in, i, c)) {
            if (!lenient) return false;
            c = 0xFFFD;
            // Only one byte is skipped, so decoding picks up again at the next valid lead byte. A
            // cut-off E2 82 therefore yields two U+FFFD.
            ++i;
        }
        out += static_cast<wchar_t>(c);
    }
    return true;
}

bool DecodeUtf16Le(std::string_view in, std::wstring& out) {
    out.clear();
    if (in.size() % 2) return false;
    for (size_t i = 0; i < in.size(); i += 2) {
        uint32_t u = static_cast<unsigned char>(in[i]) | (static_cast<unsigned char>(in[i + 1]) << 8);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 >= in.size()) return false;
            const uint32_t lo =
                static_cast<unsigned char>(in[i + 2]) | (static_cast<unsigned char>(in[i + 3]) << 8);
            if (lo < 0xDC00 || lo > 0xDFFF) return false;
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            // A low half is valid only right after a high half, and that case was consumed above.
            return false;
        }
        out += static_cast<wchar_t>(u);
    }
    return true;
}

void AppendUtf16Le(std::string& out, uint32_t c) {
    auto unit = [&](uint32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    if (c >= 0x10000) {
        // The reverse of the decoder's sum: U+1F600 leaves 0xF600, whose upper bits give D83D and
        // whose lower ten give DE00.
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    } else {
        unit(c);
    }
}

const char* IconvName(uint32_t cp) {
    switch (cp) {
        case CP_932:
            return "CP932";
        case CP_1252:
            return "CP1252";
        default:
            return nullptr;
    }
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(m_cd);
    }
    // A copy would close the same descriptor twice.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    // Converts all of `in`; false at the first byte sequence that has no counterpart.
    bool Run(const char* in, size_t inLen, std::string& out) {
        // Puts the converter back in its initial state, as one object serves many runs and an
        // earlier one may have failed halfway.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        size_t left = inLen;
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            const size_t r = iconv(m_cd, &src, &left, &dst, &room);
            out.append(buf, static_cast<size_t>(dst - buf));
            // E2BIG only means that `buf` is full; its content is already appended, so the loop
            // continues. An incomplete sequence at the end of the input fails here as well.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        char* dst = buf;
        size_t room = sizeof buf;
        // A call without input writes out whatever the converter still holds back.
        if (iconv(m_cd, nullptr, nullptr, &dst, &room) == static_cast<size_t>(-1)) return false;
        out.append(buf, static_cast<size_t>(dst - buf));
        return true;
    }

private:
    iconv_t m_cd;
};

// The "ANSI" code page of this program is UTF-8.
bool IsUtf8(uint32_t cp) { return cp == CP_UTF8 || cp == CP_ACP; }

}  // namespace

bool MultiByteToWideChar(uint32_t codePage, std::string_view in, std::wstring& out) {
    out.clear();
    bool ok;
    if (IsUtf8(codePage)) {
        ok = DecodeUtf8(in, out, false);
    } else if (codePage == CP_UTF16LE) {
        ok = DecodeUtf16Le(in, out);
    } else if (const char* name = IconvName(codePage)) {
        Iconv cv("UTF-8", name);
        std::string utf8;
        ok = cv.ok() && cv.Run(in.data(), in.size(), utf8) && DecodeUtf8(utf8, out, false);
    } else {
        ok = false;
    }
    // The decoders append as they go, so a late failure would otherwise leave half a text behind.
    if (!ok) out.clear();
    return ok;
}

bool WideCharToMultiByte(uint32_t codePage, std::wstring_view in, std::string& out, bool* pUsedDefaultChar) {
    out.clear();
    if (pUsedDefaultChar) *pUsedDefaultChar = false;
    // Checked for the whole text before anything is written, so a refusal leaves `out` empty.
    for (wchar_t w : in) {
        if (!IsScalar(static_cast<uint32_t>(w))) return false;
    }
    if (IsUtf8(codePage)) {
        for (wchar_t w : in) AppendUtf8(out, static_cast<uint32_t>(w));
        return true;
    }
    if (codePage == CP_UTF16LE) {
        for (wchar_t w : in) AppendUtf16Le(out, static_cast<uint32_t>(w));
        return true;
    }
    const char* name = IconvName(codePage);
    if (!name) return false;
    Iconv cv(name, "UTF-8");
    if (!cv.ok()) return false;
    // Character by character, so one that the code page lacks becomes '?' and the rest goes on.
    std::string one;
    for (wchar_t w : in) {
        one.clear();
        AppendUtf8(one, static_cast<uint32_t>(w));
        std::string piece;
        if (cv.Run(one.data(), one.size(), piece)) {
            out += piece;
        } else {
            out += '?';
            if (pUsedDefaultChar) *pUsedDefaultChar = true;
        }
    }
    return true;
}

bool ConvertCodePage(uint32_t fromCodePage, uint32_t toCodePage, std::string_view in, std::string& out) {
    out.clear();
    std::wstring wide;
    bool usedDefault = false;
    if (!MultiByteToWideChar(fromCodePage, in, wide) ||
        !WideCharToMultiByte(toCodePage, wide, out, &usedDefault) || usedDefault) {
        out.clear();
        return false;
    }
    return true;
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t w : text)
        AppendUtf8(out, IsScalar(static_cast<uint32_t>(w)) ? static_cast<uint32_t>(w) : 0xFFFD);
    return out;
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring out;
    // Lenient decoding cannot fail, so the result needs no check.
    DecodeUtf8(text, out, true);
    return out;
}
