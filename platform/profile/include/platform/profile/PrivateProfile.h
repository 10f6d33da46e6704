#pragma once
// The private-profile (INI file) functions. Sections and keys are found without regard to case; a value
// is the text after the first '=' with blanks trimmed and one pair of surrounding quotes (" or ') removed;
// lines starting with ';' are comments. Files written on Windows are read as they are: CRLF or LF line
// ends, UTF-16LE with its byte-order mark, UTF-8 (with or without mark) or, failing that, CP932. Writes
// keep every other line of the file, produce UTF-8 with CRLF and replace the file whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Copies the value, or `def` when the file, section or key is missing, into `returned`, cut to
// nSize - 1 characters; returns the number of characters copied (0 for nSize 0).
uint32_t GetPrivateProfileString(std::wstring_view section, std::wstring_view key, std::wstring_view def,
                                 std::wstring& returned, uint32_t nSize, const std::filesystem::path& file);

// The value read as a signed decimal: leading blanks, an optional sign, then digits up to the first
// other character ("12abc" is 12, "abc" is 0); `nDefault` when the file, section or key is missing.
int GetPrivateProfileInt(std::wstring_view section, std::wstring_view key, int nDefault,
                         const std::filesystem::path& file);

// Sets key = value in section, adding the section at the end and the key at the end of its section when
// missing; the file is created when missing. No value (nullopt) removes the key; no key removes the whole
// section. False when the file cannot be read (it is then left untouched) or written.
bool WritePrivateProfileString(std::wstring_view section, std::optional<std::wstring_view> key,
                               std::optional<std::wstring_view> value, const std::filesystem::path& file);
