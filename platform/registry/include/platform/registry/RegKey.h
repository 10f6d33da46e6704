#pragma once
// The settings store that stands in for the machine's registry: keys named by backslash paths
// ("SOFTWARE\Varnholt\Orvant\Setting"), compared without regard to case, holding typed values. It lives in
// one SQLite database shared by every instance of the user ($ORVANT_REGISTRY, else
// $XDG_CONFIG_HOME/Orvant/registry.db, else ~/.config/Orvant/registry.db); each read and write is one
// transaction, so instances writing at once lose nothing (the last writer of a value wins). An operation
// waits for another process's write a few seconds at most ($ORVANT_REGISTRY_WAIT_MS, default 3000),
// and a wait in progress gives up when the program's end is signalled; it then fails with the store
// named as locked.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;  // UTF-16LE text with its terminating zero
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;  // 4 bytes, little-endian

// The program's key; created by the installation step (orvant-regtool provision), never by the program.
inline constexpr const char* kOrvantKey = "SOFTWARE\\Varnholt\\Orvant";

class CRegKey {
public:
    CRegKey() = default;
    CRegKey(CRegKey&& other) noexcept;
    CRegKey& operator=(CRegKey&& other) noexcept;
    ~CRegKey() = default;

    // Opens an existing key; false when it is missing or the store cannot be read.
    bool Open(std::string_view path);
    bool Open(const CRegKey& parent, std::string_view subKey);
    // Opens the key, creating it and every missing key above it.
    bool Create(std::string_view path);
    // Opens or creates a subkey, but only below an existing parent.
    bool Create(const CRegKey& parent, std::string_view subKey);
    void Close();
    bool IsOpen() const { return !m_strPath.empty(); }
    const std::string& GetPath() const { return m_strPath; }

    // Reading a value of a key that is no longer there fails; writing to one does nothing and fails.
    bool QueryValue(std::string_view name, uint32_t& type, std::vector<uint8_t>& data) const;
    bool SetValue(std::string_view name, uint32_t type, std::span<const uint8_t> data);
    // False when missing, of another type or, for a DWORD, not 4 bytes long.
    bool QueryDWORDValue(std::string_view name, uint32_t& value) const;
    bool QueryStringValue(std::string_view name, std::wstring& value) const;  // REG_SZ, up to its first zero
    bool QueryBinaryValue(std::string_view name, std::vector<uint8_t>& value) const;
    bool SetDWORDValue(std::string_view name, uint32_t value);
    bool SetStringValue(std::string_view name, std::wstring_view value);  // (characters + 1) x 2 bytes
    bool SetBinaryValue(std::string_view name, std::span<const uint8_t> value);
    bool DeleteValue(std::string_view name);
    // Names of the values and of the direct subkeys, sorted.
    std::vector<std::string> EnumValueNames() const;
    std::vector<std::string> EnumSubKeyNames() const;

    // Whether the store takes a write now (false when it cannot be opened, is read-only, or another
    // process holds its write lock past the wait); writes nothing.
    static bool CanWrite();

    // Where the store lives for this process.
    static std::filesystem::path GetDatabasePath();
    // Why the last operation of this thread failed, naming the store ("" when the key or value simply
    // was not there).
    static const std::string& GetLastErrorText();

private:
    std::string m_strPath;  // canonical: no leading or trailing backslash, single separators
};
