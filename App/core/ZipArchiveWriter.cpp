#include "core/ZipArchiveWriter.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include "core/PathText.h"

namespace fs = std::filesystem;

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

// Raw deflate of a whole buffer at the default level.
bool Deflate(const void* data, size_t size, std::vector<uint8_t>& out) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return false;
    out.resize(deflateBound(&zs, static_cast<uLong>(size)));
    zs.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END;
}

// The traditional PKWARE stream cipher that every ZIP reader understands.
class ZipCrypto {
public:
    ZipCrypto(const std::string& password, uint32_t crc) : m_crc(crc) {
        for (unsigned char c : password) Update(c);
    }

    std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain) {
        std::vector<uint8_t> out;
        out.reserve(plain.size() + 12);
        std::random_device rd;
        uint8_t header[12];
        for (int i = 0; i < 10; ++i) header[i] = static_cast<uint8_t>(rd());
        header[10] = static_cast<uint8_t>(m_crc >> 16);
        header[11] = static_cast<uint8_t>(m_crc >> 24);
        for (uint8_t b : header) out.push_back(EncodeByte(b));
        for (uint8_t b : plain) out.push_back(EncodeByte(b));
        return out;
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

bool ZipArchiveWriter::WriteEntry(const std::string& entryName, const void* data, size_t size) {
    if (!m_password.empty()) return WriteEncryptedEntry(entryName, data, size);
    bool ok = OpenEntry(entryName, 0) == ZIP_OK;
    const auto* p = static_cast<const char*>(data);
    size_t left = size;
    while (ok && left > 0) {
        unsigned chunk = left > (1u << 30) ? (1u << 30) : static_cast<unsigned>(left);
        ok = zipWriteInFileInZip(m_archive, p, chunk) == ZIP_OK;
        p += chunk;
        left -= chunk;
    }
    if (zipCloseFileInZip(m_archive) != ZIP_OK) ok = false;
    if (!ok) m_failed = true;
    return ok;
}

bool ZipArchiveWriter::WriteEncryptedEntry(const std::string& entryName, const void* data, size_t size) {
    uint32_t crc = static_cast<uint32_t>(crc32_z(0L, static_cast<const Bytef*>(data), size));
    std::vector<uint8_t> packed;
    if (!Deflate(data, size, packed)) {
        m_failed = true;
        return false;
    }
    std::vector<uint8_t> out = ZipCrypto(m_password, crc).Encrypt(packed);
    bool ok = OpenEntry(entryName, crc) == ZIP_OK;
    if (ok) ok = zipWriteInFileInZip(m_archive, out.data(), static_cast<unsigned>(out.size())) == ZIP_OK;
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
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::string name = fs::path(p).filename().string();
    std::string entry = JoinEntry(prefix, name);
    if (!IsIncluded(entry)) return true;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return WriteEntry(entry, bytes.data(), bytes.size());
}

bool ZipArchiveWriter::AddBuffer(const std::wstring& name, const std::string& prefix, const void* data,
                                 size_t size) {
    std::string entry = JoinEntry(prefix, orvn::ToUtf8(name));
    if (!IsIncluded(entry)) return true;
    if (!m_archive || (!data && size > 0)) return false;
    return WriteEntry(entry, data, size);
}
