// Test images written by real writers: a PBM raster from the test goes through libtiff's own
// ppm2tiff (and tiffcp or tiffset for byte order, strips, compression and tag values).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tifftest {

inline std::filesystem::path TempFolder(const char* pszName) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(pszName) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

inline bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A 1-bit raster: row r, byte i holds fill(r, i).
template <class Fill>
std::vector<uint8_t> Raster(uint32_t nWidth, uint32_t nHeight, Fill fill) {
    const uint32_t nRow = (nWidth + 7) / 8;
    std::vector<uint8_t> out(size_t{nRow} * nHeight);
    for (uint32_t r = 0; r < nHeight; ++r)
        for (uint32_t i = 0; i < nRow; ++i) out[size_t{r} * nRow + i] = fill(r, i);
    return out;
}

// Writes a 1-bit TIFF of the raster in one strip; extra is given to tiffcp (e.g. "-B", "-c lzw",
// "-r 1"), which then rewrites the file.
inline std::filesystem::path WriteTiff(const std::filesystem::path& dir, const std::string& name,
                                       uint32_t nWidth, uint32_t nHeight, const std::vector<uint8_t>& raster,
                                       const std::string& extra = "") {
    const auto pbm = dir / (name + ".pbm");
    {
        std::ofstream f(pbm, std::ios::binary);
        f << "P4\n" << nWidth << " " << nHeight << "\n";
        f.write(reinterpret_cast<const char*>(raster.data()), static_cast<std::streamsize>(raster.size()));
    }
    const auto tif = dir / (name + ".tif");
    const std::string rows = std::to_string(nHeight ? nHeight : 1);
    EXPECT_TRUE(Run("ppm2tiff -c none -r " + rows + " '" + pbm.string() + "' '" + tif.string() + "'"))
        << name;
    if (!extra.empty()) {
        const auto tmp = dir / (name + ".tmp.tif");
        EXPECT_TRUE(
            Run("tiffcp -c none -r " + rows + " " + extra + " '" + tif.string() + "' '" + tmp.string() + "'"))
            << name;
        std::filesystem::rename(tmp, tif);
    }
    return tif;
}

}  // namespace tifftest
