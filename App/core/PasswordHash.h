// The stored form of the service-mode password (and traffic-sign code) hash.
//
// Stored form: "pbkdf2-sha256$<iterations>$<salt, hex>$<32-byte key, hex>", the UTF-8 password as
// PBKDF2 input. Python makes one with hashlib.pbkdf2_hmac("sha256", pw, salt, iterations).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvn {

// PBKDF2-HMAC-SHA256; all zeros when the derivation cannot be made (iterations 0).
std::array<uint8_t, 32> Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations);
// The stored form for a password and salt.
std::string MakePasswordHash(const std::wstring& password, std::string_view salt, uint32_t iterations);
// False for an empty password, an empty or malformed stored hash, or a mismatch.
bool VerifyPasswordHash(const std::wstring& stored, const std::wstring& typed);

}  // namespace orvn
