/*
 * Derives, writes and checks password hashes on top of a self-contained SHA-256. Sha256 feeds
 * 64-byte blocks to Block, Hmac runs Sha256 twice, and Pbkdf2Sha256 chains Hmac calls.
 * MakePasswordHash writes the result as text; VerifyPasswordHash parses that text and derives the
 * key again with the stored salt and iteration count. The working state lives in locals, so calls
 * do not affect one another.
 */
#include "core/Sha256.h"

#include "core/PathText.h"

#include <cstring>
#include <vector>

namespace orvn {

namespace {

constexpr uint32_t kK[64] = {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
    0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152,
    0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138,
    0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70,
    0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5,
    0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa,
    0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be 1 to 31, since 0 would shift by 32, which is undefined. The callers here pass 2 to 25.
uint32_t Rotr(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// Folds one block into h; p must have 64 readable bytes. The sums rely on uint32_t wrapping modulo
// 2^32.
void Block(uint32_t h[8], const uint8_t* p)
{
    uint32_t w[64];
    // The words are built big-endian from single bytes, so neither host byte order nor the
    // alignment of p matters.
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t(p[4 * i]) << 24) | (uint32_t(p[4 * i + 1]) << 16) | (uint32_t(p[4 * i + 2]) << 8) | p[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The variables shift from the last to the first, so each takes its neighbour's old value;
        // e must be set before d is overwritten.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += k;
}

std::array<uint8_t, 32> Hmac(std::string_view key, const void* data, size_t size)
{
    uint8_t k[64] = {};
    // A key over 64 bytes is replaced by its digest, a shorter one is padded with zeros: 70 bytes
    // become 32 digest bytes and 32 zeros.
    if (key.size() > 64) {
        auto d = Sha256(key.data(), key.size());
        std::memcpy(k, d.data(), 32);
    } else {
        std::memcpy(k, key.data(), key.size());
    }
    std::vector<uint8_t> inner(64 + size);
    for (int i = 0; i < 64; ++i)
        inner[i] = k[i] ^ 0x36;
    if (size)
        std::memcpy(inner.data() + 64, data, size);
    auto ih = Sha256(inner.data(), inner.size());
    uint8_t outer[96];
    for (int i = 0; i < 64; ++i)
        outer[i] = k[i] ^ 0x5c;
    std::memcpy(outer + 64, ih.data(), 32);
    return Sha256(outer, sizeof outer);
}

std::string Hex(const uint8_t* p, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool Unhex(std::string_view s, std::string& out)
{
    // Two digits make one byte, so an odd length fails; an empty text succeeds with an empty
    // result. After a bad digit, out may hold the bytes decoded before it.
    if (s.size() % 2)
        return false;
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        int v = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = s[j];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        out += static_cast<char>(v);
    }
    return true;
}

}  // namespace

std::array<uint8_t, 32> Sha256(const void* data, size_t size)
{
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* p = static_cast<const uint8_t*>(data);
    size_t full = size / 64;
    for (size_t i = 0; i < full; ++i)
        Block(h, p + 64 * i);
    uint8_t tail[128] = {};
    size_t rest = size - full * 64;
    if (rest)
        std::memcpy(tail, p + full * 64, rest);
    // rest is 0 to 63, so the end marker fits behind the remaining bytes.
    tail[rest] = 0x80;
    // The marker and the 8-byte length need 9 bytes: a rest of 55 fits one block, a rest of 56
    // needs two.
    size_t tailLen = rest + 9 <= 64 ? 64 : 128;
    uint64_t bits = uint64_t(size) * 8;
    // The bit count goes big-endian into the last eight bytes of the part used, its lowest byte
    // last.
    for (int i = 0; i < 8; ++i)
        tail[tailLen - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    Block(h, tail);
    if (tailLen == 128)
        Block(h, tail + 64);
    std::array<uint8_t, 32> out{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = static_cast<uint8_t>(h[i] >> (24 - 8 * j));
    return out;
}

std::array<uint8_t, 32> Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations)
{
    std::string first(salt);
    // Block number 1 follows the salt, and one block suffices for a 32-byte key. The explicit
    // length 4 keeps the zero bytes, at which a C string would end.
    first += std::string("\0\0\0\x01", 4);
    auto u = Hmac(password, first.data(), first.size());
    auto t = u;
    // Counting starts at 1 because u already holds the first round.
    for (uint32_t i = 1; i < iterations; ++i) {
        u = Hmac(password, u.data(), u.size());
        for (int j = 0; j < 32; ++j)
            t[j] ^= u[j];
    }
    return t;
}

std::string MakePasswordHash(const std::wstring& password, std::string_view salt, uint32_t iterations)
{
    auto dk = Pbkdf2Sha256(ToUtf8(password), salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" +
           Hex(reinterpret_cast<const uint8_t*>(salt.data()), salt.size()) + "$" + Hex(dk.data(), dk.size());
}

bool VerifyPasswordHash(const std::wstring& stored, const std::wstring& typed)
{
    if (typed.empty() || stored.empty())
        return false;
    std::string s = ToUtf8(stored);
    const std::string prefix = "pbkdf2-sha256$";
    if (s.compare(0, prefix.size(), prefix) != 0)
        return false;
    size_t a = prefix.size();
    size_t b = s.find('$', a);
    if (b == std::string::npos)
        return false;
    size_t c = s.find('$', b + 1);
    if (c == std::string::npos)
        return false;
    unsigned long iterations = 0;
    // The limit is tested before each multiplication, so the value stays below 100000010 and
    // cannot overflow 32 bits. An empty field leaves 0, which is refused below.
    for (size_t i = a; i < b; ++i) {
        if (s[i] < '0' || s[i] > '9' || iterations > 10000000)
            return false;
        iterations = iterations * 10 + static_cast<unsigned long>(s[i] - '0');
    }
    std::string salt, want;
    if (iterations == 0 || iterations > 10000000 || !Unhex(std::string_view(s).substr(b + 1, c - b - 1), salt) ||
        !Unhex(std::string_view(s).substr(c + 1), want) || want.size() != 32)
        return false;
    auto dk = Pbkdf2Sha256(ToUtf8(typed), salt, static_cast<uint32_t>(iterations));
    // Differences are gathered over all 32 bytes without an early exit, so the time taken does not
    // show where the first one lies.
    uint8_t diff = 0;
    for (int i = 0; i < 32; ++i)
        diff |= static_cast<uint8_t>(dk[i] ^ static_cast<uint8_t>(want[i]));
    return diff == 0;
}

}  // namespace orvn
