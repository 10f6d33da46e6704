// The INI reader and writer on any file: whatever it holds (any encoding, line ends, NULs, sizes), reads
// give a value or the default, and a save either writes a whole file that reads back or leaves it as it
// was.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileFile.h"

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("orvant-fuzz-ini-" + std::to_string(getpid()) + ".ini");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::wstring value;
    GetPrivateProfileString(L"Setting", L"Name", L"none", value, 64, File());
    (void)GetPrivateProfileInt(L"MEDIA01", L"FeedRevise", 7, File());

    CProfileFile ini(File());
    if (!ini.Load()) return 0;
    ini.GetString(L"USB_IO_PaperInfo", L"PaperName", L"", value, 256);
    if (ini.WriteString(L"USB_IO_PaperInfo", std::wstring_view(L"PaperName"), std::wstring_view(L"FUZZ")) &&
        ini.Save(false)) {
        // What was saved reads back.
        CProfileFile back(File());
        if (!back.Load()) __builtin_trap();
        back.GetString(L"USB_IO_PaperInfo", L"PaperName", L"", value, 256);
        if (value != L"FUZZ") __builtin_trap();
    }
    std::remove(File().c_str());
    return 0;
}
