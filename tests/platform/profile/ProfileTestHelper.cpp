// Another instance writing an INI file: "write FILE SECTION COUNT" sets COUNT keys of its own section.

#include <string>

#include "platform/profile/PrivateProfile.h"

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "write") return 2;
    const std::string s = argv[3];
    const std::wstring section(s.begin(), s.end());
    for (int i = 0, n = std::stoi(argv[4]); i < n; ++i)
        if (!WritePrivateProfileString(section, L"Key" + std::to_wstring(i), std::to_wstring(i), argv[2]))
            return 3;
    return 0;
}
