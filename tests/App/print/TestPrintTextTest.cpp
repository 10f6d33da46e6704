// The pure texts and conversions of the test-print pages.
#include <gtest/gtest.h>

#include "core/UsbIf.h"
#include "print/TestPrintText.h"
#include "print/UsbVendorTable.h"

namespace {

// Both outputs start at -1, so an expected 0 proves that the parser wrote it instead of leaving
// the variable alone. The digit in the folder name "data 2" must not count, a name with a single
// number gives 0 and 0, and a doubled underscore before 12_7 does no harm.
TEST(TestPrintText, BinFileNamesGiveTheLastTwoNumbers) {
    struct Case {
        const char* path;
        int width, height;
    } cases[] = {{"image_1024_600.bin", 1024, 600}, {"C:\\data 2\\img_640_480.bin", 640, 480},
                 {"/data/plain.bin", 0, 0},         {"/data/one_300.bin", 0, 0},
                 {"/d/a__12_7.bin", 12, 7},         {"/d/x_-5_9_0.bin", 0, 0},
                 {"/d/x_8_9_0.bin", 8, 9}};
    for (const Case& c : cases) {
        int w = -1, h = -1;
        testprint::ParseBinFileName(c.path, w, h);
        EXPECT_EQ(w, c.width) << c.path;
        EXPECT_EQ(h, c.height) << c.path;
    }
}

// The flag is true for Celsius and false for Fahrenheit. One degree Fahrenheit is five ninths of a
// degree Celsius, so whole degrees of both scales are stored as exact integers: (104 - 32) * 5 =
// 360 = 40 * 9. Zero is an exception: a stored 0 reads back as 0 in Fahrenheit too, not as 32.
TEST(TestPrintText, HeatersAreStoredAsNinthsOfADegreeCelsius) {
    EXPECT_EQ(testprint::HeaterToStored(104, false), 360);
    EXPECT_EQ(testprint::HeaterToStored(40, true), 360);
    EXPECT_EQ(testprint::HeaterToStored(15, true), 135);
    EXPECT_EQ(testprint::HeaterToStored(59, false), 135);
    EXPECT_EQ(testprint::HeaterToStored(0, true), 0);
    EXPECT_EQ(testprint::HeaterFromStored(360, false), 104);
    EXPECT_EQ(testprint::HeaterFromStored(360, true), 40);
    EXPECT_EQ(testprint::HeaterFromStored(0, false), 0);
}

TEST(TestPrintText, SizeQuestionCountsInKilobytesPast2GiBWithoutWrapping) {
    EXPECT_EQ(testprint::DataSizeQuestion(1000, 2000),
              "    FileSize     ... 1000 B\n    PrintDataSize     ... 2000 B");
    // 5 GiB and 4 GiB + 1 KiB: 32-bit arithmetic would report 1 GiB and 1 KiB.
    EXPECT_EQ(testprint::DataSizeQuestion(5ull << 30, (4ull << 30) + 1024),
              "    FileSize     ... 5242880 KB\n    PrintDataSize     ... 4194305 KB");
}

TEST(TestPrintText, PrintAreaFailureShowsEachStatusWordAlone) {
    UsbStatusRecord s{0x0020, 0, 0, 14, 0, 0};
    const auto lines = testprint::PrintAreaReport(false, nullptr, true, s);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], (testprint::LogEntry{"Status  (0x 20)", true}));
    EXPECT_EQ(lines[4], (testprint::LogEntry{"Cor1    (0x e)", true}));
    EXPECT_EQ(lines[6], (testprint::LogEntry{"Warning (0x 0)", false}));
    // Five big-endian 32-bit numbers. Bytes 0x3F 0x7A give 16250, and FF FF FF FE must be read as
    // signed to give -2. That third number is expected on the last report line, so the lines do
    // not follow the order of the record.
    const uint8_t record[20] = {0,    0,    0x3F, 0x7A, 0, 0,  0, 50, 0xFF, 0xFF,
                                0xFF, 0xFE, 0,    0,    0, 30, 0, 0,  0,    31};
    const auto zw = testprint::PrintAreaReport(true, record, false, s);
    ASSERT_EQ(zw.size(), 5u);
    EXPECT_EQ(zw[1].first, "Current media size : 16250");
    EXPECT_EQ(zw[4], (testprint::LogEntry{"Right margin size  : -2", false}));
}

TEST(TestPrintText, UsbReportNamesTheVendorAndTheStrings) {
    UsbInfo info;
    // Multi-byte fields are little-endian: 0x5B 0x2A is vendor 0x2A5B. The 1, 2, 3 near the end
    // are indexes into StringList, whose entry 0 is the language code.
    const uint8_t device[18] = {18,   1,    0x00, 0x02, 0,    0, 0, 64, 0x5B,
                                0x2A, 0x04, 0x01, 0x00, 0x01, 1, 2, 3,  1};
    std::copy(device, device + 18, info.DeviceDescriptor);
    // Attributes 0x60 combine self powered (0x40) and remote wakeup (0x20). The last byte counts
    // in units of 2 mA, so 50 is reported as 100 mA.
    const uint8_t config[9] = {9, 2, 0x20, 0, 1, 1, 0, 0x60, 50};
    std::copy(config, config + 9, info.ConfigurationDescriptor);
    const uint8_t iface[9] = {9, 4, 0, 0, 2, 7, 1, 2, 0};
    std::copy(iface, iface + 9, info.InterfaceDescriptor);
    info.EndpointList.push_back({7, 5, 0x81, 0x02, 0x00, 0x02, 0});
    info.StringList = {L"0409", L"Tintara", L"VRQKT-4100", L"XQ000001"};
    CUsbVendorTable vendors = CUsbVendorTable::FromFile("/nonexistent");
    const std::string r = testprint::UsbInfoReport(info, vendors);
    // Each piece is searched for on its own, so the order of the sections is not tested. A failure
    // prints the whole report.
    for (const char* line :
         {"Device Descriptor:\r\nbcdUSB:             0x0200\r\n", "bMaxPacketSize0:      0x40 (64)\r\n",
          "idVendor:           0x2A5B (Tintara)\r\n", "idProduct:          0x0104 (VRQKT-4100)\r\n",
          "iSerialNumber:        0x03 (XQ000001)\r\n",
          "bmAttributes:         0x60 (Self Powered, Remote Wakeup)\r\n",
          "MaxPower:             0x32 (100 mA)\r\n", "bInterfaceClass:      0x07\r\n (Printer)\r\n",
          "Transfer Type:        Bulk\r\nwMaxPacketSize:     0x0200 (512)\r\n",
          "String Descriptor:\r\n0(LanguageCode) : 0409\r\n1 : Tintara\r\n"})
        EXPECT_NE(r.find(line), std::string::npos) << line << "\n" << r;
}

}  // namespace
