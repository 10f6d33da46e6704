// PBKDF2-HMAC-SHA256 and the stored password-hash form built on it.
#include "core/PasswordHash.h"

#include <cstring>
#include <vector>

#include "core/PathText.h"
#include "platform/protect/PasswordHash.h"

namespace orvn {

namespace {

std::string Hex(const uint8_t* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// Accepts both letter cases, and an empty string as zero bytes. On a bad digit the bytes decoded
// so far stay in out, so the caller must not use it after false.
bool Unhex(std::string_view s, std::string& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        int v = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = s[j];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        out += static_cast<char>(v);
    }
    return true;
}

}  // namespace

std::array<uint8_t, 32> Pbkdf2Sha256(std::string_view password, std::string_view salt, uint32_t iterations) {
    return DerivePbkdf2Sha256(password, salt, iterations).value_or(std::array<uint8_t, 32>{});
}

// Joins four fields with '$': scheme, decimal count, salt in hex and key in hex. Neither digits
// nor hex can contain '$', which lets VerifyPasswordHash split the text on it whatever bytes the
// salt holds.
std::string MakePasswordHash(const std::wstring& password, std::string_view salt, uint32_t iterations) {
    auto dk = Pbkdf2Sha256(ToUtf8(password), salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" +
           Hex(reinterpret_cast<const uint8_t*>(salt.data()), salt.size()) + "$" + Hex(dk.data(), dk.size());
}

bool VerifyPasswordHash(const std::wstring& stored, const std::wstring& typed) {
    if (typed.empty() || stored.empty()) return false;
    std::string s = ToUtf8(stored);
    const std::string prefix = "pbkdf2-sha256$";
    if (s.compare(0, prefix.size(), prefix) != 0) return false;
    size_t a = prefix.size();
    size_t b = s.find('$', a);
    if (b == std::string::npos) return false;
    size_t c = s.find('$', b + 1);
    if (c == std::string::npos) return false;
    unsigned long iterations = 0;
    for (size_t i = a; i < b; ++i) {
        // The limit is tested before each multiplication, so the value never passes 100,000,009
        // and fits in 32 bits. The last digit can still carry it over the limit, which the test
        // after the loop catches; that test also refuses an empty field, left at 0.
        if (s[i] < '0' || s[i] > '9' || iterations > 10000000) return false;
        iterations = iterations * 10 + static_cast<unsigned long>(s[i] - '0');
    }
    std::string salt, want;
    if (iterations == 0 || iterations > 10000000 ||
        !Unhex(std::string_view(s).substr(b + 1, c - b - 1), salt) ||
        !Unhex(std::string_view(s).substr(c + 1), want) || want.size() != 32)
        return false;
    // Calls the derivation directly because a failure then arrives as an empty optional and
    // refuses the password, where Pbkdf2Sha256 would turn it into zero bytes.
    const auto dk = DerivePbkdf2Sha256(ToUtf8(typed), salt, static_cast<uint32_t>(iterations));
    // The comparison takes the same time wherever the first difference lies. It reads 32 bytes
    // from each side, which the size check on want has ensured.
    return dk && ConstantTimeEqual(dk->data(), want.data(), dk->size());
}

}  // namespace orvn
