#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

// A file opened for writing that denies other writers while it is open (readers are not hindered): a
// second open of the same file through this class fails until the first is closed. A link at the path
// is never followed: the open fails.
class CDenyWriteFile {
public:
    enum class Mode {
        CreateAlways,  // create or truncate
        OpenAlways,    // create when missing, keep the contents
        OpenExisting,  // fail when missing
    };

    CDenyWriteFile() = default;
    CDenyWriteFile(const CDenyWriteFile&) = delete;
    CDenyWriteFile& operator=(const CDenyWriteFile&) = delete;
    ~CDenyWriteFile();

    // False when it cannot be opened or another writer holds it (IsSharingViolation).
    bool Open(const std::filesystem::path& path, Mode mode);
    bool SeekToEnd();
    // Writes everything or reports failure.
    bool Write(const void* data, size_t len);
    bool Flush();
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    bool IsSharingViolation() const { return m_bSharingViolation; }
    const std::string& GetLastErrorText() const { return m_strError; }

private:
    int m_fd = -1;
    bool m_bSharingViolation = false;
    std::string m_strError;
};
