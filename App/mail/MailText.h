// The encoders of the mail code and the mail date: small pure functions shared by both transports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Standard base64 (RFC 4648), padded, without line breaks.
std::string Base64Encode(const uint8_t* pData, size_t nLen);
std::string Base64Encode(const std::string& strData);
// The URL-safe alphabet without padding.
std::string Base64UrlEncode(const uint8_t* pData, size_t nLen);
std::string Base64UrlEncode(const std::string& strData);
// `strLine` cut into lines of at most `nWidth` characters joined by CR LF (the MIME body limit is 76).
std::string WrapLines(const std::string& strLine, size_t nWidth);
// "Mon, 07 Jan 2030 09:05:03 +0000" for the given UTC time in milliseconds since 1970; empty on failure.
std::string FormatMailDate(int64_t nUtcMs);
// True when the text holds a carriage return or a line feed (it would end an SMTP command or header).
bool HasLineBreak(const std::string& strText);
