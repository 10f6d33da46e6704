// The image readers against TIFF files written by libtiff's tools and .bin files of known bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TiffFiles.h"
#include "core/PathText.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WinApp.h"
#include "print/BinReader.h"
#include "print/LoadTifBin.h"
#include "print/Tiff.h"
#include "print/TiffReader.h"
#include "print/UsbVendorTable.h"

namespace {

using tifftest::Raster;
using tifftest::WriteTiff;

// Gives each test a fresh folder and removes it with everything inside, including the FIFO and the
// sparse file of over 4 GiB. W turns a path into the wide string that the readers take.
class ImageReaderTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tifftest::TempFolder("readers"); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    static std::wstring W(const std::filesystem::path& p) { return orvn::FromUtf8(p.string()); }
    std::filesystem::path m_dir;
};

// Row and byte position both enter the value, so a shifted row or swapped bytes show up. The sum
// wraps at 256: row 1, byte 2 gives 7 + 26 + 1 = 34, and row 4, byte 24 gives 341, stored as 85.
uint8_t Pattern(uint32_t r, uint32_t i) { return static_cast<uint8_t>(r * 7 + i * 13 + 1); }

// One plane of width 200 at 1 bit: 25 bytes of the row, then zeros up to 32 bytes.
std::vector<uint8_t> ExpectedPlane(uint32_t r) {
    // Lines are padded to units of 128 pixels, or 16 bytes at 1 bit. 200 pixels need two units,
    // hence 32 bytes with the last 7 zero.
    std::vector<uint8_t> plane(32, 0);
    for (uint32_t i = 0; i < 25; ++i) plane[i] = Pattern(r, i);
    return plane;
}

TEST_F(ImageReaderTest, LittleAndBigEndianTiffGiveTheSameLinesAndAColourWithoutFileIsBlank) {
    const auto raster = Raster(200, 5, Pattern);
    for (const char* order : {"-L", "-B"}) {
        SCOPED_TRACE(order);
        CTiffReader reader;
        reader.m_strFile[0] = W(WriteTiff(m_dir, std::string("k") + order, 200, 5, raster, order));
        // The file index is the colour's bit in the mask. Index 1 stays empty although bit 1 is
        // set, which makes it the colour without a file.
        reader.m_strFile[2] = W(WriteTiff(m_dir, std::string("m") + order, 200, 5, raster, order));
        reader.m_nWidth = 200;
        reader.m_nHeight = 5;
        reader.m_nColorMask = 0x07;  // K, C without a file, M
        reader.m_nColorCount = 3;
        reader.m_nBitsPerPixel = 1;
        // The raw raster of the two existing files, 25 bytes by 5 rows each, makes 250. The colour
        // without a file adds nothing here, yet it still takes its 32 bytes in the line size of 96
        // below.
        EXPECT_EQ(reader.CheckFiles(), 25u * 5 * 2);
        EXPECT_EQ(reader.GetMessageText(), L"DataSize --- 250 B");
        ASSERT_TRUE(reader.Open()) << reader.GetMessageText();
        // A clean Open must also clear the size text that CheckFiles left behind.
        EXPECT_EQ(reader.GetMessageText(), L"");
        EXPECT_EQ(reader.GetLineBytes(), 96u);
        EXPECT_EQ(reader.GetLinePixel(), 256u);
        std::vector<uint8_t> line(96);
        reader.Rewind();
        for (uint32_t r = 0; r < 5; ++r) {
            ASSERT_TRUE(reader.ReadLine(line.data()));
            const auto plane = ExpectedPlane(r);
            EXPECT_EQ(std::vector<uint8_t>(line.begin(), line.begin() + 32), plane) << r;
            // The planes follow each other within the line in mask order. The blank one keeps its
            // place as zeros, so the third colour still starts at byte 64.
            EXPECT_EQ(std::vector<uint8_t>(line.begin() + 32, line.begin() + 64),
                      std::vector<uint8_t>(32, 0));
            EXPECT_EQ(std::vector<uint8_t>(line.begin() + 64, line.end()), plane) << r;
        }
        reader.Close();
    }
}

TEST_F(ImageReaderTest, RowsPastTheWindowReloadItAndRowsPastTheDataAreBlank) {
    const uint32_t nRows = 1100;
    const auto raster =
        Raster(128, nRows, [](uint32_t r, uint32_t i) { return static_cast<uint8_t>(r ^ i); });
    CTiffReader reader;
    reader.m_strFile[0] = W(WriteTiff(m_dir, "tall", 128, nRows, raster));
    reader.m_nWidth = 128;
    // Two rows more than the file holds. ReadLine must still succeed for rows 1100 and 1101 and
    // deliver zeros.
    reader.m_nHeight = nRows + 2;
    reader.m_nColorMask = 0x01;
    reader.m_nColorCount = 1;
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.m_nBitsPerPixel, 1);  // taken from the file
    std::vector<uint8_t> line(16);
    for (uint32_t r = 0; r < nRows + 2; ++r) {
        ASSERT_TRUE(reader.ReadLine(line.data())) << r;
        for (uint32_t i = 0; i < 16; ++i)
            ASSERT_EQ(line[i], r < nRows ? static_cast<uint8_t>(r ^ i) : 0) << "row " << r << " byte " << i;
    }
    // The expected bytes repeat every 256 rows, so row 1024 looks just like row 0 and the data
    // alone cannot prove a reload. The window start does: after the last row it must have moved to
    // 1024.
    EXPECT_EQ(reader.m_Planes.m_Planes[0].pLoader->m_pTiff->m_nWindowFirst, 1024u);
}

TEST_F(ImageReaderTest, OneBitTiffInATwoBitModeHalvesTheWidthWithBothCautions) {
    CTiffReader reader;
    reader.m_strFile[0] = W(WriteTiff(m_dir, "w1000", 1000, 2, Raster(1000, 2, Pattern)));
    reader.m_nWidth = 1000;
    reader.m_nHeight = 2;
    reader.m_nColorMask = 0x01;
    reader.m_nColorCount = 1;
    reader.m_nBitsPerPixel = 2;
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.m_nWidth, 500u);
    // The file keeps its 1000 / 8 = 125 bytes per row. Read at 2 bits per pixel, the same bytes
    // hold 500 pixels, which is why the width is halved and the row length is not.
    EXPECT_EQ(reader.m_nRowBytes, 125u);  // the TIFF's own row length
    // Open succeeded, so a message text is no sign of failure: cautions are reported the same way
    // as errors. Callers have to go by the return value.
    EXPECT_EQ(reader.GetMessageText(),
              L"Bit/Pixel of TIFF file and print mode\r\nis different!!!\r\n -----\r\n[Cautions!]\r\n"
              L"KTX is printed though Bit/Pixel is\r\ndifferent...\r\n -----\r\n[Cautions!]\r\n"
              L"The width of the pixel of the TIFF data\r\nof 1bit becomes half.\r\n -----\r\n"
              L"Data width is different.\r\n");
}

// Files outside the subset are refused with their reason instead of being streamed as raw rows.
TEST_F(ImageReaderTest, TiffOutsideTheSubsetIsRefusedWithAReason) {
    const auto raster = Raster(64, 4, Pattern);
    struct Case {
        const char* name;
        const char* tiffcp;
        const char* tiffset;
        const wchar_t* reason;
    } cases[] = {
        {"lzw", "-c lzw", "", L"Compressed data is not supported"},
        {"strips", "-r 1", "", L"Several strips are not supported"},
        {"wide", "", "-s 256 4000000000", L"Image width out of range"},
        {"deep", "", "-s 258 200", L"Bits per pixel out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = WriteTiff(m_dir, c.name, 64, 4, raster, c.tiffcp);
        // An empty string means that no tag is changed.
        if (*c.tiffset) {
            ASSERT_TRUE(tifftest::Run(std::string("tiffset ") + c.tiffset + " '" + path.string() + "'"));
        }
        CTiffReader reader;
        reader.m_strFile[0] = W(path);
        reader.m_nWidth = 64;
        reader.m_nHeight = 4;
        reader.m_nColorMask = 0x01;
        reader.m_nColorCount = 1;
        EXPECT_EQ(reader.CheckFiles(), 0u);
        EXPECT_EQ(reader.GetMessageText(), L"Can't open file(" + W(path) + L")! " + c.reason);
        EXPECT_FALSE(reader.Open());
        EXPECT_NE(reader.GetMessageText().find(c.reason), std::wstring::npos) << reader.GetMessageText();
        // Close must also be possible after an Open that failed.
        reader.Close();
        // The other loader has to refuse the same file too, not just the reader.
        CLoadTifBin load;
        EXPECT_FALSE(load.Load(W(path)));
    }
}

TEST_F(ImageReaderTest, CheckFilesNamesTheMismatchAndNeedsAFile) {
    const auto a = WriteTiff(m_dir, "a", 64, 4, Raster(64, 4, Pattern));
    const auto b = WriteTiff(m_dir, "b", 64, 5, Raster(64, 5, Pattern));
    CTiffReader mismatch;
    mismatch.m_strFile[1] = W(a);
    mismatch.m_strFile[3] = W(b);
    // 0x0A has bits 1 and 3 set, matching the two file slots filled above. The files differ in
    // height alone, 4 against 5, and the message names the later one, which did not fit the first.
    mismatch.m_nColorMask = 0x0A;
    EXPECT_EQ(mismatch.CheckFiles(), 0u);
    EXPECT_EQ(mismatch.GetMessageText(), L"Mismatch width or height (" + W(b) + L")!");

    CTiffReader none;
    none.m_nColorMask = 0xFF;
    // Every colour is wanted but none has a file. The size is 0 as for an error, and the empty
    // message is what tells the two apart.
    EXPECT_EQ(none.CheckFiles(), 0u);
    EXPECT_EQ(none.GetMessageText(), L"");
}

TEST_F(ImageReaderTest, LineSizesFollowTheWidthIn128PixelUnits) {
    struct Case {
        uint32_t width, colours;
        uint8_t bits;
        uint32_t lineBytes, pixels;
    } cases[] = {{1, 1, 1, 16, 128},
                 {128, 1, 1, 16, 128},
                 {129, 1, 1, 32, 256},
                 {1024, 2, 2, 512, 1024},
                 {300, 6, 2, 576, 384}};
    const auto bin = m_dir / "any.bin";
    std::ofstream(bin) << "x";
    for (const Case& c : cases) {
        CBinReader reader;
        reader.m_strFile = W(bin);
        reader.m_nWidth = c.width;
        reader.m_nColorCount = c.colours;
        reader.m_nBitsPerPixel = c.bits;
        ASSERT_TRUE(reader.Open());
        EXPECT_EQ(reader.GetLineBytes(), c.lineBytes) << c.width;
        EXPECT_EQ(reader.GetLinePixel(), c.pixels) << c.width;
    }
    CBinReader wide;  // a line of 2^31 pixels in eight colours cannot be streamed in int-sized chunks
    wide.m_strFile = W(bin);
    wide.m_nWidth = 0x7FFFFFFF;
    wide.m_nColorCount = 8;
    wide.m_nBitsPerPixel = 2;
    // The width rounds up to 2^31 pixels, which makes 2^29 bytes per colour and 2^32 for eight. In
    // 32 bits that product would wrap to 0 and look harmless, so the limit must be tested on a
    // wider type.
    EXPECT_FALSE(wide.Open());
    EXPECT_EQ(wide.GetMessageText(), L"Line size too large!\r\n");
}

TEST_F(ImageReaderTest, BinReaderDefaultsToOneBitAndFillsAShortFileWithZeros) {
    const auto bin = m_dir / "img_128_2.bin";
    std::vector<uint8_t> data(20);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
    std::ofstream(bin, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), 20);
    CBinReader reader;
    reader.m_strFile = W(bin);
    reader.m_nWidth = 128;
    reader.m_nHeight = 2;
    reader.m_nColorCount = 1;
    // This is the size of the file itself, not the 2 rows of 16 bytes that width and height would
    // call for.
    EXPECT_EQ(reader.CheckFiles(), 20u);
    EXPECT_EQ(reader.GetMessageText(), L"DataSize --- 20");
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.m_nBitsPerPixel, 1);
    std::vector<uint8_t> line(16, 0xEE);
    ASSERT_TRUE(reader.ReadLine(line.data()));
    EXPECT_EQ(line, std::vector<uint8_t>(data.begin(), data.begin() + 16));
    ASSERT_TRUE(reader.ReadLine(line.data()));
    // The buffer still holds the first line when the second is read, so the twelve zeros must have
    // been written by the reader. The short read counts as success.
    EXPECT_EQ(line, (std::vector<uint8_t>{17, 18, 19, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    reader.Rewind();
    ASSERT_TRUE(reader.ReadLine(line.data()));
    EXPECT_EQ(line[0], 1);

    // A file of 4 GiB and more keeps its whole size (a sparse file: nothing is written).
    const auto big = m_dir / "big.bin";
    std::ofstream(big, std::ios::binary) << "x";
    // Cut to 32 bits, this size would be 20, the same as the small file above, so a narrowed value
    // would be noticed at once.
    std::filesystem::resize_file(big, (4ull << 30) + 20);
    CBinReader large;
    large.m_strFile = W(big);
    EXPECT_EQ(large.CheckFiles(), (4ull << 30) + 20);
    EXPECT_EQ(large.GetMessageText(), L"DataSize --- 4294967316");

    CBinReader missing;
    missing.m_strFile = W(m_dir / "none.bin");
    EXPECT_EQ(missing.CheckFiles(), 0u);
    EXPECT_EQ(missing.GetMessageText(), L"Can't open file(" + W(m_dir / "none.bin") + L")!");
    EXPECT_FALSE(missing.Open());
    // Open ends its message with a line break and CheckFiles does not. The texts are compared
    // whole, so this difference is part of what is checked.
    EXPECT_EQ(missing.GetMessageText(), L"Can't open file(" + W(m_dir / "none.bin") + L")!\r\n");
}

// A FIFO chosen as the image or the print data: refused at once with a box that names it, where an
// open would wait for a writer for ever.
TEST_F(ImageReaderTest, AFifoIsRefusedWithItsNameAndNothingWaitsOnIt) {
    UiEnsureApplication();
    const auto fifo = m_dir / "image.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The complete text is compared, so rewording the message in the program means changing it
    // here too.
    const std::string box =
        "「" + fifo.string() +
        "」は通常のファイルではない（FIFO、デバイス、フォルダーなど）ため、開けません。ファイルを選び直して"
        "ください。";
    {
        CScriptedMessageBoxes boxes;
        CTiff tiff;
        EXPECT_FALSE(tiff.Open(W(fifo)));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, box);
    }
    {
        CScriptedMessageBoxes boxes;
        CBinReader reader;
        reader.m_strFile = W(fifo);
        reader.m_nWidth = 128;
        reader.m_nHeight = 2;
        reader.m_nColorCount = 1;
        EXPECT_EQ(reader.CheckFiles(), 0u);
        EXPECT_FALSE(reader.Open());
        // CheckFiles and Open each put up their own box. The separate scope gives this reader a
        // fresh recorder, so the box from CTiff above is not counted.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].text, box);
    }
}

TEST(UsbVendorTableTest, VendorLinesOfUsbIdsAfterTheBuiltInRows) {
    // A file that cannot be read is no error: the table then holds just its built-in rows, and an
    // unknown id gives an empty name.
    CUsbVendorTable t = CUsbVendorTable::FromFile("/nonexistent/usb.ids");
    EXPECT_EQ(t.Find(0x2A5B), "Tintara");
    EXPECT_EQ(t.Find(0x1234), "");
    // The text packs several rules together. The first name for an id wins over a repeat, the
    // tab-indented line is a device and not vendor 0001, the line starting with C is no vendor 0,
    // and 2a5b cannot replace the built-in row.
    t.AddUsbIdsText(
        "# comment\n1234  First Maker\n\t0001  A device\n1234  Second Maker\nC 00  (Defined at Interface "
        "level)\n"
        "2a5b  Someone Else\n");
    EXPECT_EQ(t.Find(0x1234), "First Maker");
    EXPECT_EQ(t.Find(0x0001), "");
    EXPECT_EQ(t.Find(0x2A5B), "Tintara");
    EXPECT_EQ(t.Find(0), "");
    // Debian's usb.ids is installed by the setup.
    EXPECT_EQ(CUsbVendorTable::System().Find(0x1d6b), "Linux Foundation");
}

}  // namespace
