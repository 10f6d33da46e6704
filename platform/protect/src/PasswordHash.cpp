/*
 * Thin layer over OpenSSL: one function stretches a password into a key, the other compares two
 * buffers without stopping at the first difference.
 */
#include "platform/protect/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>

std::optional<std::array<uint8_t, 32>> DerivePbkdf2Sha256(std::string_view password, std::string_view salt,
                                                          uint32_t iterations) {
    // OpenSSL takes these as int, so larger values are refused before the casts could turn them
    // negative.
    if (iterations == 0 || iterations > INT_MAX || password.size() > INT_MAX || salt.size() > INT_MAX)
        return std::nullopt;
    std::array<uint8_t, 32> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.size()),
                          key.data()) != 1)
        return std::nullopt;
    return key;
}

// CRYPTO_memcmp tells only equal from unequal, not which is greater.
bool ConstantTimeEqual(const void* a, const void* b, size_t size) { return CRYPTO_memcmp(a, b, size) == 0; }
