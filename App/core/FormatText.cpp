// printf into a std::string of at most nBuffer - 1 bytes.
#include "core/FormatText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string FormatCut(std::size_t nBuffer, const char* pszFormat, ...) {
    std::vector<char> buf(nBuffer, '\0');
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
    va_end(args);
    return buf.data();
}
