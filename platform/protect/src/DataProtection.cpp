/*
 * Seals and opens byte strings with a key derived from a key file and the machine's id. Both
 * directions go through MachineKey, which reads the file, creates it only when protecting, and
 * hashes it with the id; AssociatedData then ties header and entropy to the ciphertext. Protecting
 * lays out header, nonce and sealed data in one buffer and unprotecting takes them from the same
 * offsets, so the two must change together. The derived key is wiped right after the cipher call.
 */
#include "platform/protect/DataProtection.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

namespace {

// Blob: magic "OVP" and a version byte, the nonce, then the sealed data with its tag.
constexpr uint8_t kMagic[4] = {'O', 'V', 'P', 1};
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kHeadBytes = sizeof kMagic + kNonceBytes;

bool SodiumReady() {
    // sodium_init gives 1 when the library was already set up, so only a negative result is a
    // failure. The static runs it once, even with several threads arriving together.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) return id;
    }
    return {};
}

bool ReadKeyFile(const std::filesystem::path& path, uint8_t key[kKeyBytes]) {
    // opened without waiting, so a FIFO in the key's place is refused, not waited on for ever
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    // The checks use the open descriptor, not the path, so they hold for the very file that is
    // read. Any size other than exactly kKeyBytes counts as no key.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              st.st_size == static_cast<off_t>(kKeyBytes);
    // a key others can read is made owner-only again before it is used; one that stays open is refused
    if (ok && (st.st_mode & 0077) != 0) ok = ::fchmod(fd, 0600) == 0;
    if (ok) ok = ::read(fd, key, kKeyBytes) == static_cast<ssize_t>(kKeyBytes);
    ::close(fd);
    return ok;
}

// A new random key, written to a private temporary file and linked into place, so two first uses at
// once end with one key that both read.
bool CreateKeyFile(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path dir = path.parent_path();
    if (!dir.empty() && !std::filesystem::exists(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return false;
        ::chmod(dir.c_str(), 0700);
    }
    uint8_t key[kKeyBytes];
    randombytes_buf(key, sizeof key);
    const std::filesystem::path temp = path.string() + "." + std::to_string(::getpid()) + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        sodium_memzero(key, sizeof key);
        return false;
    }
    // Flushed to disk before the link, so the final name is not given to a file whose contents are
    // still only in memory.
    bool ok = ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) && ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(key, sizeof key);
    if (ok && ::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) ok = false;
    ::unlink(temp.c_str());
    return ok;
}

std::mutex g_keyMutex;

// The sealing key: the key file bound to this machine's identity.
bool MachineKey(bool create, uint8_t out[kKeyBytes]) {
    if (!SodiumReady()) return false;
    const std::filesystem::path path = GetMachineKeyPath();
    if (path.empty()) return false;
    uint8_t fileKey[kKeyBytes];
    {
        // The temporary name holds only the process id, so two threads creating at once would
        // collide on O_EXCL; the lock lets the second find the finished file.
        std::lock_guard<std::mutex> lock(g_keyMutex);
        if (!ReadKeyFile(path, fileKey)) {
            // The second read picks up the key really in place, which may be another process's. A
            // file that was refused is not replaced, since the link then meets EEXIST.
            if (!create || !CreateKeyFile(path) || !ReadKeyFile(path, fileKey)) return false;
        }
    }
    const std::string context = "orvant-protect-v1:" + MachineId();
    // Keyed hash: the file's bytes are the key and the context is the message, so a change to
    // either, even to the prefix text, makes existing blobs fail to open.
    crypto_generichash(out, kKeyBytes, reinterpret_cast<const uint8_t*>(context.data()), context.size(),
                       fileKey, sizeof fileKey);
    sodium_memzero(fileKey, sizeof fileKey);
    return true;
}

// Covers the header as well as the entropy, so the four magic bytes are authenticated though
// stored in clear. Empty entropy leaves just those four.
std::vector<uint8_t> AssociatedData(std::span<const uint8_t> entropy) {
    std::vector<uint8_t> ad(sizeof kMagic + entropy.size());
    std::memcpy(ad.data(), kMagic, sizeof kMagic);
    if (!entropy.empty()) std::memcpy(ad.data() + sizeof kMagic, entropy.data(), entropy.size());
    return ad;
}

}  // namespace

std::filesystem::path GetMachineKeyPath() {
    if (const char* own = std::getenv("ORVANT_PROTECT_KEY"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "Orvant" / "machine.key";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Orvant" / "machine.key";
    return {};
}

bool CryptProtectData(std::span<const uint8_t> data, std::span<const uint8_t> entropy,
                      std::vector<uint8_t>& blob) {
    blob.clear();
    uint8_t key[kKeyBytes];
    if (!MachineKey(true, key)) return false;
    // 10 bytes of data make a blob of 4 + 24 + 10 + 16 = 54.
    blob.resize(kHeadBytes + data.size() + kTagBytes);
    std::memcpy(blob.data(), kMagic, sizeof kMagic);
    uint8_t* nonce = blob.data() + sizeof kMagic;
    // A fresh nonce for each call, so the same data sealed twice gives different blobs.
    randombytes_buf(nonce, kNonceBytes);
    const auto ad = AssociatedData(entropy);
    unsigned long long sealed = 0;
    const int rc =
        crypto_aead_xchacha20poly1305_ietf_encrypt(blob.data() + kHeadBytes, &sealed, data.data(),
                                                   data.size(), ad.data(), ad.size(), nullptr, nonce, key);
    sodium_memzero(key, sizeof key);
    if (rc != 0) {
        blob.clear();
        return false;
    }
    return true;
}

bool CryptUnprotectData(std::span<const uint8_t> blob, std::span<const uint8_t> entropy,
                        std::vector<uint8_t>& data) {
    data.clear();
    // The length test comes first: it keeps the compare within the blob and the subtraction for
    // the output size from wrapping. The shortest blob let through, 44 bytes, stands for empty
    // data.
    if (blob.size() < kHeadBytes + kTagBytes || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0)
        return false;
    uint8_t key[kKeyBytes];
    if (!MachineKey(false, key)) return false;
    const auto ad = AssociatedData(entropy);
    std::vector<uint8_t> out(blob.size() - kHeadBytes - kTagBytes);
    unsigned long long opened = 0;
    const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
        out.data(), &opened, nullptr, blob.data() + kHeadBytes, blob.size() - kHeadBytes, ad.data(),
        ad.size(), blob.data() + sizeof kMagic, key);
    sodium_memzero(key, sizeof key);
    if (rc != 0) {
        sodium_memzero(out.data(), out.size());
        return false;
    }
    out.resize(opened);
    data = std::move(out);
    return true;
}
