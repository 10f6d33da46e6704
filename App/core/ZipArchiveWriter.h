// Stores a folder tree or memory buffers as deflated ZIP entries, keeping only the files whose
// extension is in a set, optionally encrypted with a password.
//
// The archive is built in a fresh file beside its name (made with O_EXCL, never through a link) and
// renamed to its name by Close(), so a reader never finds a half-written archive and a link at either
// name is never written through; Abandon() (and destruction without Close) removes the fresh file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ZipEntrySource;
struct ZipDeflate;

class ZipArchiveWriter {
public:
    ZipArchiveWriter();
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    // Starts a new archive at path (an existing file there is replaced on Close); false when the
    // file cannot be created.
    bool Open(const std::wstring& path);
    // Finishes the archive and gives it its name; false when writing or renaming failed (then the
    // fresh file is gone and an earlier file at path is untouched).
    bool Close();
    // Drops the archive being written.
    void Abandon();

    void SetPassword(const std::string& password) { m_password = password; }
    void AddExtension(const std::string& extension) { m_extensions.insert(extension); }
    // Files whose names begin with namePrefix are not stored.
    void LeaveOut(const std::string& namePrefix) { m_leftOut.push_back(namePrefix); }

    // folder must be a folder; its entries are prefixed with its last path component.
    bool AddFolder(const std::wstring& folder);
    bool AddFolderTree(const std::wstring& folder, const std::string& prefix);
    bool AddFile(const std::wstring& path, const std::string& prefix);
    bool AddBuffer(const std::wstring& name, const std::string& prefix, const void* data, size_t size);
    // The extension from the last dot of the last path component, compared case-sensitively.
    bool IsIncluded(const std::string& entryName) const;
    // minizip result (ZIP_OK = 0 on success). The entry takes deflated data (raw); with a password
    // the entry is encrypted, which needs the CRC-32 of its data in advance.
    int OpenEntry(const std::string& entryName, uint32_t crc);

private:
    // raw: the caller deflates (file entries); folder entries let minizip write their empty stream.
    int OpenRawEntry(const std::string& entryName, bool encrypted, bool raw);
    bool WriteEntry(const std::string& entryName, ZipEntrySource& source);

    void* m_archive = nullptr;  // minizip zipFile
    std::string m_password;
    std::set<std::string> m_extensions;
    std::vector<std::string> m_leftOut;
    std::string m_path;      // final name, UTF-8
    std::string m_partPath;  // file being written
    std::unique_ptr<ZipDeflate> m_deflate;
    bool m_failed = false;  // a write into the archive failed; Close refuses to publish it
};
