// Importing a media registration from an INI file of any content, for every family: the import
// reports what it could not read and never writes outside the record.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/InfoMediaGLN.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoMediaZW.h"
#include "records/StructIniCnvGLN.h"
#include "records/StructIniCnvXQ.h"
#include "records/StructIniCnvZW.h"

namespace {

// The path is built once per process and holds the process id, so fuzzers running side by side
// don't overwrite each other's file.
const std::wstring& File() {
    static const std::wstring p =
        (std::filesystem::temp_directory_path() / ("orvant-fuzz-media-" + std::to_string(getpid()) + ".ini"))
            .wstring();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the case and never reaches the file, so one byte of input means
    // importing an empty file.
    if (size < 1) return 0;
    {
        // The inner block closes the stream, which flushes the bytes before the import opens the
        // file by name.
        std::ofstream out(std::filesystem::path(File()), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const int slot = data[0] % 21;  // 20: all slots
    // The top three bits choose the family: 41 gives slot 20 and 41 >> 5 = 1, an XQ import of all
    // slots. Each family spans 32 consecutive byte values, enough to reach all 21 slot choices.
    switch ((data[0] >> 5) % 3) {
        case 0: {
            // Record and converter are new for each input, so a crash reproduces from that input
            // alone.
            CInfoMediaGLN media;
            CStructIniCnvGLN cnv;
            slot == 20 ? CStructIniCnv::ImportAllSlots(File().c_str(), &cnv, &media)
                       : CStructIniCnv::ImportSlot(File().c_str(), &cnv, &media, slot);
            break;
        }
        case 1: {
            CInfoMediaXQ media;
            CStructIniCnvXQ cnv;
            slot == 20 ? CStructIniCnv::ImportAllSlots(File().c_str(), &cnv, &media)
                       : CStructIniCnv::ImportSlot(File().c_str(), &cnv, &media, slot);
            break;
        }
        default: {
            CInfoMediaZW media;
            CStructIniCnvZW cnv;
            slot == 20 ? CStructIniCnv::ImportAllSlots(File().c_str(), &cnv, &media)
                       : CStructIniCnv::ImportSlot(File().c_str(), &cnv, &media, slot);
            break;
        }
    }
    std::remove(std::filesystem::path(File()).c_str());
    return 0;
}
