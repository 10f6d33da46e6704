// printf into a std::string through a buffer of a fixed size, so longer output is cut exactly as
// the fixed buffers of the status and print texts always cut it.
#pragma once

#include <cstddef>
#include <string>

std::string FormatCut(std::size_t nBuffer, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
