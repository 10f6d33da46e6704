// Wide text <-> UTF-8, the narrow form that file names and the ZIP entries use on this system.
// Also the checks that keep printer-supplied names (model, serial number) from steering a path.
#pragma once

#include <string>
#include <string_view>

namespace orvn {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// A printer's model or serial number as one safe path component: control characters, path
// separators and characters that no file system takes become '_'; "", "." and ".." become "_".
std::wstring SafePathComponent(std::wstring_view name);

// Joins a folder and a name with exactly one '/' between them.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

}  // namespace orvn
