#include "core/PathText.h"

namespace orvn {

std::wstring SafePathComponent(std::wstring_view name) {
    std::wstring out(name);
    for (auto& c : out) {
        if (c < 0x20 || c == 0x7F || c == L'/' || c == L'\\' || c == L':' || c == L'*' || c == L'?' ||
            c == L'"' || c == L'<' || c == L'>' || c == L'|')
            c = L'_';
    }
    if (out.empty() || out == L"." || out == L"..") out = L"_";
    return out;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring out(folder);
    if (!out.empty() && out.back() != L'/') out += L'/';
    while (!name.empty() && name.front() == L'/') name.remove_prefix(1);
    out += name;
    return out;
}

}  // namespace orvn
