#include "core/PathText.h"

#include <cwchar>

namespace orvn {

namespace {
bool TakenAsIs(wchar_t c) {
    return !(c < 0x20 || c == 0x7F || c == L'/' || c == L'\\' || c == L':' || c == L'*' || c == L'?' ||
             c == L'"' || c == L'<' || c == L'>' || c == L'|' || c == L'%');
}
}  // namespace

std::wstring SafePathComponent(std::wstring_view name) {
    std::wstring out(name);
    for (auto& c : out) {
        if (!TakenAsIs(c) && c != L'%') c = L'_';
    }
    if (out.empty() || out == L"." || out == L"..") out = L"_";
    return out;
}

std::wstring UniquePathComponent(std::wstring_view name) {
    // Every character a path cannot take (and the escape itself) is written as %XX, so two names never
    // share a safe form; a name of only safe characters stays as it is.
    if (name.empty()) return L"%";
    std::wstring out;
    const bool dots = name == L"." || name == L"..";
    for (wchar_t c : name) {
        if (TakenAsIs(c) && !dots) {
            out += c;
            continue;
        }
        wchar_t hex[4];
        std::swprintf(hex, 4, L"%%%02X", static_cast<unsigned>(c));
        out += hex;
    }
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
