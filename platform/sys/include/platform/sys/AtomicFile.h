#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A fresh file beside target (".<name>.<random><suffix>" in its folder), made by this call with
// O_CREAT | O_EXCL, so never through a link; open with `flags` added. Its descriptor, or -1 (errno
// set) when none could be made.
int CreateFreshFileBeside(const std::filesystem::path& target, const char* suffix, int flags,
                          std::filesystem::path& fresh);

// A file written whole or not at all: the data goes to a temporary file in the target's folder, which
// replaces the target only on Commit (flushed to disk first). Without Commit the target stays as it was.
class CAtomicFile {
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    ~CAtomicFile();  // discards an uncommitted file

    bool Open(const std::filesystem::path& target);
    // For writers that open files by name (zip, pdf): they write here, then Commit.
    const std::filesystem::path& GetTempPath() const { return m_tempPath; }
    bool Write(const void* data, size_t len);
    bool Write(std::string_view data) { return Write(data.data(), data.size()); }
    // Replaces the target. A new file gets the usual rights (0666 less the umask); a replaced file keeps
    // its rights. With bFlushToDisk the data reaches the disk before the rename, so even a power cut leaves
    // the old file or the whole new one; without it the swap is still atomic for every reader and against
    // a crash of the program, at a fraction of the cost (for files rewritten many times in a row).
    bool Commit(bool bFlushToDisk = true);
    void Discard();
    const std::string& GetLastErrorText() const { return m_strError; }

    // Open, Write, Commit in one.
    static bool WriteWhole(const std::filesystem::path& target, std::string_view data,
                           std::string* error = nullptr, bool bFlushToDisk = true);

private:
    bool Fail(const char* what);
    std::filesystem::path m_target;
    std::filesystem::path m_tempPath;
    int m_fd = -1;
    bool m_bFailed = false;
    std::string m_strError;
};
