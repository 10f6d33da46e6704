#include "platform/profile/PrivateProfile.h"

#include "platform/profile/ProfileFile.h"

// One call is a batch of one: the same parser and the same writer as CProfileFile.

uint32_t GetPrivateProfileString(std::wstring_view section, std::wstring_view key, std::wstring_view def,
                                 std::wstring& returned, uint32_t nSize, const std::filesystem::path& file) {
    CProfileFile profile(file);
    profile.Load();
    return profile.GetString(section, key, def, returned, nSize);
}

int GetPrivateProfileInt(std::wstring_view section, std::wstring_view key, int nDefault,
                         const std::filesystem::path& file) {
    CProfileFile profile(file);
    profile.Load();
    return profile.GetInt(section, key, nDefault);
}

bool WritePrivateProfileString(std::wstring_view section, std::optional<std::wstring_view> key,
                               std::optional<std::wstring_view> value, const std::filesystem::path& file) {
    // Save() reads the file itself, under the writers' lock, so no Load() first.
    CProfileFile profile(file);
    // A media export once wrote hundreds of keys one call at a time; a disk flush per call costs seconds.
    // The rename alone keeps every reader and every crash of the program on a whole file.
    return profile.WriteString(section, key, value) && profile.Save(false);
}
