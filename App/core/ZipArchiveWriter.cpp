#include "core/ZipArchiveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "core/PathText.h"
#include "platform/sys/AtomicFile.h"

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
    explicit FileSource(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileSource() override {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    bool IsFolder() const {
        struct stat st {};
        return ::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode);
    }
    // A regular file that gives less than asked is at its end: no second read to learn it.
    long Read(uint8_t* buf, size_t size) override {
        if (m_end) return 0;
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return -1;
            m_end = static_cast<size_t>(n) < size;
            return static_cast<long>(n);
        }
    }
    bool Rewind() override {
        m_end = false;
        return ::lseek(m_fd, 0, SEEK_SET) == 0;
    }

private:
    int m_fd;
    bool m_end = false;
};

// CRC-32 and size of everything the source holds.
bool Measure(ZipEntrySource& source, uint8_t* buf, uint32_t& crc, uint64_t& size) {
    uLong c = crc32_z(0L, Z_NULL, 0);
    size = 0;
    for (;;) {
        const long n = source.Read(buf, kChunk);
        if (n < 0) return false;
        if (n == 0) break;
        c = crc32_z(c, buf, static_cast<size_t>(n));
        size += static_cast<uint64_t>(n);
    }
    crc = static_cast<uint32_t>(c);
    return source.Rewind();
}

// minizip reads and writes through these: the archive is a stream opened by the writer, never a name
// minizip opens itself. The "file name" minizip passes on is that stream.
voidpf ZCALLBACK OpenGivenStream(voidpf, const void* stream, int) { return const_cast<void*>(stream); }

}  // namespace

// The deflate state and the two pieces every entry goes through, made once per writer: a fresh state
// and fresh buffers per entry cost more than deflating a small log file.
struct ZipDeflate {
    ZipDeflate() : in(new uint8_t[kChunk]), out(new uint8_t[kChunk]) {}
    ~ZipDeflate() {
        if (ready) deflateEnd(&zs);
    }
    // A stream for the next entry; false when zlib cannot make one.
    bool Start() {
        if (ready) return deflateReset(&zs) == Z_OK;
        zs = z_stream{};
        ready = deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL,
                             Z_DEFAULT_STRATEGY) == Z_OK;
        return ready;
    }
    z_stream zs{};
    bool ready = false;
    std::unique_ptr<uint8_t[]> in, out;
};

ZipArchiveWriter::ZipArchiveWriter() : m_extensions{".BIN", ".CSV"} {}

ZipArchiveWriter::~ZipArchiveWriter() { Abandon(); }

bool ZipArchiveWriter::Open(const std::wstring& path) {
    Abandon();
    m_path = orvn::ToUtf8(path);
    m_failed = false;
    // A fresh name made here with O_EXCL and O_NOFOLLOW: a link planted beside the archive is never
    // followed, and the archive's name is only ever replaced by the rename in Close.
    fs::path part;
    const int fd = CreateFreshFileBeside(m_path, ".part", O_RDWR | O_NOFOLLOW, part);
    m_partPath = part.string();
    if (fd < 0) {
        m_partPath.clear();
        return false;
    }
    std::FILE* stream = fdopen(fd, "w+b");
    if (!stream) {
        ::close(fd);
        ::unlink(m_partPath.c_str());
        m_partPath.clear();
        return false;
    }
    zlib_filefunc64_def io;
    fill_fopen64_filefunc(&io);
    io.zopen64_file = &OpenGivenStream;
    // minizip owns the stream from here on: it closes it with the archive, or when it fails to open one
    m_archive = zipOpen2_64(stream, APPEND_STATUS_CREATE, nullptr, &io);
    if (!m_archive) {
        ::unlink(m_partPath.c_str());
        m_partPath.clear();
    }
    return m_archive != nullptr;
}

bool ZipArchiveWriter::Close() {
    if (!m_archive) return false;
    int rc = zipClose(m_archive, nullptr);
    m_archive = nullptr;
    if (rc != ZIP_OK || m_failed || ::rename(m_partPath.c_str(), m_path.c_str()) != 0) {
        ::unlink(m_partPath.c_str());
        m_partPath.clear();
        return false;
    }
    m_partPath.clear();
    return true;
}

void ZipArchiveWriter::Abandon() {
    if (!m_archive) return;
    zipClose(m_archive, nullptr);
    m_archive = nullptr;
    ::unlink(m_partPath.c_str());
    m_partPath.clear();
}

bool ZipArchiveWriter::IsIncluded(const std::string& entryName) const {
    size_t slash = entryName.find_last_of("/\\");
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = entryName.rfind('.');
    if (dot == std::string::npos || dot < start) return false;
    return m_extensions.count(entryName.substr(dot)) != 0;
}

int ZipArchiveWriter::OpenEntry(const std::string& entryName, uint32_t crc) {
    // Entries are deflated here, through the writer's one deflate state, and handed to minizip raw;
    // encrypted ones are also encrypted here (the packaged minizip's own encryption writes headers
    // that no reader accepts), so the CRC is the caller's to put in the encryption header.
    (void)crc;
    return OpenRawEntry(entryName, !m_password.empty(), true);
}

int ZipArchiveWriter::OpenRawEntry(const std::string& entryName, bool encrypted, bool raw) {
    if (!m_archive) return ZIP_PARAMERROR;
    zip_fileinfo info = EntryInfo();
    uLong flags = IsAscii(entryName) ? 0 : (1u << 11);  // names are UTF-8
    if (encrypted) flags |= 1u;
    return zipOpenNewFileInZip4_64(m_archive, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                   Z_DEFAULT_STRATEGY, nullptr, 0, 0, flags, 1);
}

// Every file entry is deflated here and handed to minizip raw, through the writer's one deflate state.
// With a password the data is also encrypted here: the packaged minizip cannot encrypt readably.
bool ZipArchiveWriter::WriteEntry(const std::string& entryName, ZipEntrySource& source) {
    if (!m_deflate) m_deflate = std::make_unique<ZipDeflate>();
    ZipDeflate& d = *m_deflate;
    const bool encrypted = !m_password.empty();
    uint32_t crc = 0;
    uint64_t size = 0;
    if ((encrypted && !Measure(source, d.in.get(), crc, size)) || !d.Start()) {
        m_failed = true;
        return false;
    }
    std::optional<ZipCrypto> crypto;
    bool ok = OpenEntry(entryName, crc) == ZIP_OK;
    if (ok && encrypted) {
        crypto.emplace(m_password, crc);
        uint8_t header[12];
        crypto->Header(header);
        ok = zipWriteInFileInZip(m_archive, header, sizeof header) == ZIP_OK;
    }
    z_stream& zs = d.zs;
    uLong check = crc32_z(0L, Z_NULL, 0);
    uint64_t seen = 0;
    for (bool end = false; ok && !end;) {
        const long n = source.Read(d.in.get(), kChunk);
        if (n < 0) {
            ok = false;
            break;
        }
        end = n == 0;
        check = crc32_z(check, d.in.get(), static_cast<size_t>(n));
        seen += static_cast<uint64_t>(n);
        zs.next_in = d.in.get();
        zs.avail_in = static_cast<uInt>(n);
        int rc = Z_OK;
        do {
            zs.next_out = d.out.get();
            zs.avail_out = static_cast<uInt>(kChunk);
            rc = deflate(&zs, end ? Z_FINISH : Z_NO_FLUSH);
            const size_t have = kChunk - zs.avail_out;
            if (have) {
                if (crypto) crypto->Encrypt(d.out.get(), have);
                ok = zipWriteInFileInZip(m_archive, d.out.get(), static_cast<unsigned>(have)) == ZIP_OK;
            }
        } while (ok && rc != Z_STREAM_ERROR && zs.avail_out == 0);
        if (rc == Z_STREAM_ERROR) ok = false;
    }
    // A file that changed between the two reads would carry a CRC that does not match its data.
    if (encrypted && (seen != size || static_cast<uint32_t>(check) != crc)) ok = false;
    if (zipCloseFileInZipRaw64(m_archive, seen, static_cast<uint32_t>(check)) != ZIP_OK) ok = false;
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
    if (OpenRawEntry(prefix + "/", false, false) != ZIP_OK) {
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
    FileSource source(p);
    if (!source.ok() || source.IsFolder()) return false;
    std::string name = fs::path(p).filename().string();
    std::string entry = JoinEntry(prefix, name);
    if (!IsIncluded(entry)) return true;
    for (const std::string& left : m_leftOut)
        if (name.starts_with(left)) return true;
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
