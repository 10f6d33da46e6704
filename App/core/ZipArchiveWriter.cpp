#include "core/ZipArchiveWriter.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "core/PathText.h"

namespace fs = std::filesystem;

// Where an entry's bytes come from: a file read piece by piece, or a buffer. Rewind starts again from
// the first byte (an encrypted entry reads its data twice: once for the CRC its header needs).
class ZipEntrySource {
public:
    virtual ~ZipEntrySource() = default;
    // Bytes read into buf (0 at the end), or -1 on a read error.
    virtual long Read(uint8_t* buf, size_t size) = 0;
    virtual bool Rewind() = 0;
};

namespace {

zip_fileinfo EntryInfo() {
    zip_fileinfo info{};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string JoinEntry(const std::string& prefix, const std::string& name) {
    if (prefix.empty()) return name;
    return prefix + "/" + name;
}

// The traditional PKWARE stream cipher that every ZIP reader understands.
class ZipCrypto {
public:
    ZipCrypto(const std::string& password, uint32_t crc) : m_crc(crc) {
        for (unsigned char c : password) Update(c);
    }

    // The 12-byte encryption header that opens the entry's data; its last two bytes check the password.
    void Header(uint8_t out[12]) {
        std::random_device rd;
        for (int i = 0; i < 10; ++i) out[i] = static_cast<uint8_t>(rd());
        out[10] = static_cast<uint8_t>(m_crc >> 16);
        out[11] = static_cast<uint8_t>(m_crc >> 24);
        Encrypt(out, 12);
    }
    void Encrypt(uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) data[i] = EncodeByte(data[i]);
    }

private:
    static uint32_t Crc(uint32_t crc, uint8_t b) { return kTable[(crc ^ b) & 0xFF] ^ (crc >> 8); }
    void Update(uint8_t c) {
        m_k0 = Crc(m_k0, c);
        m_k1 = (m_k1 + (m_k0 & 0xFF)) * 134775813u + 1;
        m_k2 = Crc(m_k2, static_cast<uint8_t>(m_k1 >> 24));
    }
    uint8_t EncodeByte(uint8_t plain) {
        uint32_t t = (m_k2 | 2) & 0xFFFF;
        auto key = static_cast<uint8_t>((t * (t ^ 1)) >> 8);
        Update(plain);
        return plain ^ key;
    }

    static inline const z_crc_t* const kTable = get_crc_table();
    uint32_t m_k0 = 0x12345678u, m_k1 = 0x23456789u, m_k2 = 0x34567890u;
    uint32_t m_crc;
};

// Files go into the archive in pieces of this size, so memory stays flat however big a log grows.
constexpr size_t kChunk = 256 * 1024;

class BufferSource final : public ZipEntrySource {
public:
    BufferSource(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    long Read(uint8_t* buf, size_t size) override {
        const size_t n = std::min(size, m_size - m_at);
        if (n) std::memcpy(buf, m_data + m_at, n);
        m_at += n;
        return static_cast<long>(n);
    }
    bool Rewind() override {
        m_at = 0;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

class FileSource final : public ZipEntrySource {
public:
    explicit FileSource(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {}
    ~FileSource() override {
        if (m_file) std::fclose(m_file);
    }
    bool ok() const { return m_file != nullptr; }
    long Read(uint8_t* buf, size_t size) override {
        const size_t n = std::fread(buf, 1, size, m_file);
        if (n < size && std::ferror(m_file)) return -1;
        return static_cast<long>(n);
    }
    bool Rewind() override { return std::fseek(m_file, 0, SEEK_SET) == 0; }

private:
    std::FILE* m_file;
};

// CRC-32 and size of everything the source holds.
bool Measure(ZipEntrySource& source, uint32_t& crc, uint64_t& size) {
    std::vector<uint8_t> buf(kChunk);
    uLong c = crc32_z(0L, Z_NULL, 0);
    size = 0;
    for (;;) {
        const long n = source.Read(buf.data(), buf.size());
        if (n < 0) return false;
        if (n == 0) break;
        c = crc32_z(c, buf.data(), static_cast<size_t>(n));
        size += static_cast<uint64_t>(n);
    }
    crc = static_cast<uint32_t>(c);
    return source.Rewind();
}
}  // namespace

ZipArchiveWriter::ZipArchiveWriter() : m_extensions{".BIN", ".CSV"} {}

ZipArchiveWriter::~ZipArchiveWriter() { Abandon(); }

bool ZipArchiveWriter::Open(const std::wstring& path) {
    Abandon();
    m_path = orvn::ToUtf8(path);
    m_partPath = m_path + ".part";
    m_failed = false;
    m_archive = zipOpen64(m_partPath.c_str(), APPEND_STATUS_CREATE);
    return m_archive != nullptr;
}

bool ZipArchiveWriter::Close() {
    if (!m_archive) return false;
    int rc = zipClose(m_archive, nullptr);
    m_archive = nullptr;
    if (rc != ZIP_OK || m_failed) {
        std::remove(m_partPath.c_str());
        return false;
    }
    if (std::rename(m_partPath.c_str(), m_path.c_str()) != 0) {
        std::remove(m_partPath.c_str());
        return false;
    }
    return true;
}

void ZipArchiveWriter::Abandon() {
    if (!m_archive) return;
    zipClose(m_archive, nullptr);
    m_archive = nullptr;
    std::remove(m_partPath.c_str());
}

bool ZipArchiveWriter::IsIncluded(const std::string& entryName) const {
    size_t slash = entryName.find_last_of("/\\");
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = entryName.rfind('.');
    if (dot == std::string::npos || dot < start) return false;
    return m_extensions.count(entryName.substr(dot)) != 0;
}

int ZipArchiveWriter::OpenEntry(const std::string& entryName, uint32_t crc) {
    // The packaged minizip's own encryption writes headers that no reader accepts, so encrypted
    // entries are deflated and encrypted here and handed to minizip as raw data.
    (void)crc;
    return OpenRawEntry(entryName, !m_password.empty());
}

int ZipArchiveWriter::OpenRawEntry(const std::string& entryName, bool encrypted) {
    if (!m_archive) return ZIP_PARAMERROR;
    zip_fileinfo info = EntryInfo();
    uLong flags = IsAscii(entryName) ? 0 : (1u << 11);  // names are UTF-8
    if (encrypted) flags |= 1u;
    return zipOpenNewFileInZip4_64(m_archive, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, encrypted ? 1 : 0, -MAX_WBITS,
                                   DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flags, 1);
}

bool ZipArchiveWriter::WriteEntry(const std::string& entryName, ZipEntrySource& source) {
    if (!m_password.empty()) return WriteEncryptedEntry(entryName, source);
    bool ok = OpenEntry(entryName, 0) == ZIP_OK;
    std::vector<uint8_t> buf(kChunk);
    while (ok) {
        const long n = source.Read(buf.data(), buf.size());
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = zipWriteInFileInZip(m_archive, buf.data(), static_cast<unsigned>(n)) == ZIP_OK;
    }
    if (zipCloseFileInZip(m_archive) != ZIP_OK) ok = false;
    if (!ok) m_failed = true;
    return ok;
}

// The packaged minizip cannot encrypt readably, so the data is deflated and encrypted here, piece by
// piece, and handed to minizip raw.
bool ZipArchiveWriter::WriteEncryptedEntry(const std::string& entryName, ZipEntrySource& source) {
    uint32_t crc = 0;
    uint64_t size = 0;
    if (!Measure(source, crc, size)) {
        m_failed = true;
        return false;
    }
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        m_failed = true;
        return false;
    }
    ZipCrypto crypto(m_password, crc);
    bool ok = OpenEntry(entryName, crc) == ZIP_OK;
    if (ok) {
        uint8_t header[12];
        crypto.Header(header);
        ok = zipWriteInFileInZip(m_archive, header, sizeof header) == ZIP_OK;
    }
    std::vector<uint8_t> in(kChunk), out(kChunk);
    uLong check = crc32_z(0L, Z_NULL, 0);
    uint64_t seen = 0;
    for (bool end = false; ok && !end;) {
        const long n = source.Read(in.data(), in.size());
        if (n < 0) {
            ok = false;
            break;
        }
        end = n == 0;
        check = crc32_z(check, in.data(), static_cast<size_t>(n));
        seen += static_cast<uint64_t>(n);
        zs.next_in = in.data();
        zs.avail_in = static_cast<uInt>(n);
        int rc = Z_OK;
        do {
            zs.next_out = out.data();
            zs.avail_out = static_cast<uInt>(out.size());
            rc = deflate(&zs, end ? Z_FINISH : Z_NO_FLUSH);
            const size_t have = out.size() - zs.avail_out;
            if (have) {
                crypto.Encrypt(out.data(), have);
                ok = zipWriteInFileInZip(m_archive, out.data(), static_cast<unsigned>(have)) == ZIP_OK;
            }
        } while (ok && rc != Z_STREAM_ERROR && zs.avail_out == 0);
        if (rc == Z_STREAM_ERROR) ok = false;
    }
    deflateEnd(&zs);
    // A file that changed between the two reads would carry a CRC that does not match its data.
    if (seen != size || static_cast<uint32_t>(check) != crc) ok = false;
    if (zipCloseFileInZipRaw64(m_archive, size, crc) != ZIP_OK) ok = false;
    if (!ok) m_failed = true;
    return ok;
}

bool ZipArchiveWriter::AddFolder(const std::wstring& folder) {
    std::error_code ec;
    fs::path p(orvn::ToUtf8(folder));
    if (!fs::is_directory(p, ec)) return false;
    std::string name = p.filename().string();
    if (name.empty()) name = p.parent_path().filename().string();
    return AddFolderTree(folder, name);
}

bool ZipArchiveWriter::AddFolderTree(const std::wstring& folder, const std::string& prefix) {
    if (!m_archive) return false;
    std::error_code ec;
    fs::directory_iterator it(orvn::ToUtf8(folder), ec);
    if (ec) return false;
    // Folder entries hold no data and are never encrypted.
    if (OpenRawEntry(prefix + "/", false) != ZIP_OK) {
        m_failed = true;
        return false;
    }
    zipCloseFileInZip(m_archive);
    // Sorted, so that the same folder always gives the same archive.
    std::vector<fs::directory_entry> items;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        items.push_back(*it);
    }
    std::sort(items.begin(), items.end());
    for (const auto& item : items) {
        std::string name = item.path().filename().string();
        std::wstring full = orvn::FromUtf8(item.path().string());
        bool ok = item.is_directory(ec) ? AddFolderTree(full, prefix + "/" + name) : AddFile(full, prefix);
        if (!ok) return false;
    }
    return true;
}

bool ZipArchiveWriter::AddFile(const std::wstring& path, const std::string& prefix) {
    std::string p = orvn::ToUtf8(path);
    std::error_code ec;
    if (fs::is_directory(p, ec)) return false;
    FileSource source(p);
    if (!source.ok()) return false;
    std::string name = fs::path(p).filename().string();
    std::string entry = JoinEntry(prefix, name);
    if (!IsIncluded(entry)) return true;
    return WriteEntry(entry, source);
}

bool ZipArchiveWriter::AddBuffer(const std::wstring& name, const std::string& prefix, const void* data,
                                 size_t size) {
    std::string entry = JoinEntry(prefix, orvn::ToUtf8(name));
    if (!IsIncluded(entry)) return true;
    if (!m_archive || (!data && size > 0)) return false;
    BufferSource source(data, size);
    return WriteEntry(entry, source);
}
