// libFuzzer target of the TIFF reader: any file must be read or refused without a crash, an
// out-of-bounds access or an allocation beyond the reader's limits.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PathText.h"
#include "print/LoadTifBin.h"
#include "print/TiffReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("tiff", 0);
    if (fd < 0) return 0;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const std::wstring path = orvn::FromUtf8("/proc/self/fd/" + std::to_string(fd));

    CLoadTifBin load;
    if (load.Load(path)) {
        CTiffReader reader;
        reader.m_strFile[0] = path;
        reader.m_strFile[2] = path;
        reader.m_nWidth = std::min<uint32_t>(load.m_pTiff->m_nWidth, 4096);
        reader.m_nHeight = std::min<uint32_t>(load.m_pTiff->m_nHeight, 2100);
        reader.m_nColorMask = 0x07;  // two files and a colour without one
        reader.m_nColorCount = 3;
        reader.m_nBitsPerPixel = static_cast<uint8_t>(size % 3);
        reader.CheckFiles();
        if (reader.Open()) {
            std::vector<uint8_t> line(reader.GetLineBytes() + 1);
            for (uint32_t r = 0; r < reader.m_nHeight; ++r)
                if (!reader.ReadLine(line.data())) break;
        }
        reader.Close();
    }
    close(fd);
    return 0;
}
