#pragma once
// One INI file read once and written once: the batch form of the private-profile functions, with the
// same rules (PrivateProfile.h). Reads are answered from the text loaded by Load() with this object's own
// writes applied; writes collect in memory until Save(). Save() takes the same turns as the single-call
// writer, reads the file again and applies the writes to what is on disk then, so changes another writer
// made in between are kept.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CProfileFile {
public:
    explicit CProfileFile(std::filesystem::path file);

    // Reads the file. A missing file is empty (true); false when it cannot be read (also a FIFO or
    // another non-regular file, over 16 MB, text with NUL characters, lines ended by CR alone), and
    // reads then give their defaults. LoadError() then says why.
    bool Load();
    const std::string& LoadError() const { return m_error; }
    // False when the last Load decoded some bytes only approximately (LoadError says so).
    bool IsExact() const { return m_exact; }
    bool HasSection(std::wstring_view section) const;

    // As GetPrivateProfileString / GetPrivateProfileInt, from memory.
    uint32_t GetString(std::wstring_view section, std::wstring_view key, std::wstring_view def,
                       std::wstring& returned, uint32_t nSize) const;
    int GetInt(std::wstring_view section, std::wstring_view key, int nDefault) const;

    // As WritePrivateProfileString, in memory until Save(). False, and nothing changed, when a name or the
    // value would write lines the caller never meant.
    bool WriteString(std::wstring_view section, std::optional<std::wstring_view> key,
                     std::optional<std::wstring_view> value);

    // Writes the collected changes, replacing the file whole; true with nothing to write. False when the
    // file cannot be read exactly or written: it is then left as it was and the changes stay pending.
    // `bFlush` false skips the disk flush (the rename alone still keeps readers on a whole file).
    bool Save(bool bFlush = true);

    bool HasChanges() const { return !m_edits.empty(); }
    // The next Save writes the changes alone as the whole new file, whatever is on disk now (an export
    // that replaces its file): the old file stays as it was until the new one is complete.
    void ReplaceWhole() {
        m_bReplace = true;
        m_text = Text{};
    }
    const std::filesystem::path& GetPath() const { return m_file; }

    // The text model, public for the implementation's helpers.
    struct Section {
        std::wstring header;  // the "[name]" line as it stands
        std::wstring name;    // the name within it, trimmed
        std::vector<std::wstring> lines;
    };
    struct Edit {
        std::wstring section;
        std::optional<std::wstring> key;
        std::optional<std::wstring> value;
    };
    struct Text {
        std::vector<std::wstring> preamble;  // lines before the first section
        std::vector<Section> sections;
    };

private:
    std::filesystem::path m_file;
    Text m_text;
    std::vector<Edit> m_edits;
    std::string m_error;
    bool m_exact = true;
    bool m_bReplace = false;
};
