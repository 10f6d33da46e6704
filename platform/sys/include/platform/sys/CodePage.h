#pragma once
// Text conversions between the code pages the program meets: UTF-8, UTF-16LE (bytes), CP932 (Japanese
// Windows), CP1252 (Western Windows). Wide text is std::wstring (UTF-32 on this system). CP_ACP, the
// "ANSI" code page of the program's text files, is UTF-8 here.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint32_t CP_ACP = 0;
inline constexpr uint32_t CP_932 = 932;
inline constexpr uint32_t CP_UTF16LE = 1200;
inline constexpr uint32_t CP_1252 = 1252;
inline constexpr uint32_t CP_UTF8 = 65001;

// Strict: false (and `out` empty) for an unknown code page or bytes that are not valid in it.
bool MultiByteToWideChar(uint32_t codePage, std::string_view in, std::wstring& out);
// Characters the code page cannot hold become '?' and set *pUsedDefaultChar; false only for an unknown
// code page or invalid wide text (a surrogate or a value above U+10FFFF).
bool WideCharToMultiByte(uint32_t codePage, std::wstring_view in, std::string& out,
                         bool* pUsedDefaultChar = nullptr);
// Bytes to bytes; strict like MultiByteToWideChar (unmappable characters fail too).
bool ConvertCodePage(uint32_t fromCodePage, uint32_t toCodePage, std::string_view in, std::string& out);

// Lenient shorthands: invalid input becomes U+FFFD ('?' towards bytes).
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
