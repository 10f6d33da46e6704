// Wide text <-> UTF-8, the narrow form that file names and the ZIP entries use on this system.
// Also the checks that keep printer-supplied names (model, serial number) from steering a path.
#pragma once

#include <string>
#include <string_view>

#include "platform/sys/CodePage.h"

namespace orvn {

// The platform's lenient conversions (invalid input becomes U+FFFD).
inline std::string ToUtf8(std::wstring_view text) { return ::ToUtf8(text); }
inline std::wstring FromUtf8(std::string_view text) { return ::FromUtf8(text); }

// A name as one safe path component (a file name to suggest): control characters, path separators
// and characters that no file system takes become '_'; "", "." and ".." become "_".
std::wstring SafePathComponent(std::wstring_view name);
// A printer's model or serial number as one safe path component, different for different names (its
// log and media folders): control characters, path separators, characters that no file system takes
// and '%' become %XX (the character's code in two hex digits), "." and ".." are written wholly so, and
// "" becomes "%". A name without such characters is its own safe form, as SafePathComponent gives it.
std::wstring UniquePathComponent(std::wstring_view name);

// Joins a folder and a name with exactly one '/' between them.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

}  // namespace orvn
