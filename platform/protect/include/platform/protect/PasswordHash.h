#pragma once
// Key derivation for stored password hashes (PBKDF2-HMAC-SHA256), and a comparison that takes the
// same time whatever the bytes, so a typed password cannot be found byte by byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The 32-byte key for a password and salt; none when iterations is 0 or the derivation fails.
std::optional<std::array<uint8_t, 32>> DerivePbkdf2Sha256(std::string_view password, std::string_view salt,
                                                          uint32_t iterations);

bool ConstantTimeEqual(const void* a, const void* b, size_t size);
