/*
 * Checks how USB numbers turn into device paths, pipe lists and status indexes. The functions are
 * called directly on ids, port lists and descriptor bytes, so the cases share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include "platform/usbdriver/LibusbMapping.h"
#include "platform/usbdriver/PrinterIds.h"
#include "platform/usbdriver/UsbDescriptors.h"

namespace {

using namespace usbdriver;

TEST(LibusbMapping, OnlySupportedPrintersArePaths) {
    for (const auto& e : orvant_ids::kPrinterIds) EXPECT_TRUE(IsSupportedPrinter(e.vendorId, e.productId));
    EXPECT_FALSE(IsSupportedPrinter(0x2A5B, 0x0106));  // type 6 is not assigned
    EXPECT_FALSE(IsSupportedPrinter(0x1D6B, 0x0002));
    const uint8_t ports[] = {1, 4, 2};
    // The ids become four lowercase hex digits, and bus 3 with ports 1, 4, 2 becomes 3-1.4.2.
    EXPECT_EQ(UsbDevicePath(0x2A5B, 0x0104, 3, ports),
              "\\\\?\\usb#vid_2a5b&pid_0104#3-1.4.2#{7a3f19c2-5e84-4b0d-a6c1-2d9e80f4b357}");
    // A device path must not parse as a pipe name, or the two kinds of name could not be told
    // apart.
    EXPECT_FALSE(ParsePipeName(UsbDevicePath(0x2A5B, 0x0104, 3, ports)));
}

TEST(LibusbMapping, EndpointsOfInterfaceZeroInOrder) {
    const DescriptorSet set = MakePrinterDescriptors(0x2A5B, 0x0104, 0x0100, "m", "p", "s");
    EXPECT_EQ(InterfaceEndpoints(set.configuration),
              (std::vector<uint8_t>(kPrinterEndpoints.begin(), kPrinterEndpoints.end())));

    // A second interface and an alternate setting are not pipes of interface 0.
    std::vector<uint8_t> cfg = {9, 2,    0, 0, 2, 1, 0, 0xC0, 1, 9, 4, 0, 0, 1, 7,    1, 2, 0,    7,
                                5, 0x81, 2, 0, 2, 0, 9, 4,    0, 1, 1, 7, 1, 2, 0,    7, 5, 0x82, 2,
                                0, 2,    0, 9, 4, 1, 0, 1,    7, 1, 2, 0, 7, 5, 0x03, 2, 0, 2,    0};
    EXPECT_EQ(InterfaceEndpoints(cfg), (std::vector<uint8_t>{0x81}));
    EXPECT_EQ(InterfaceEndpoints(cfg, 1), (std::vector<uint8_t>{0x03}));

    // A zero length byte or a descriptor running past the end ends the walk instead of looping.
    std::vector<uint8_t> zero = {9, 2, 0, 0, 1,    1, 0, 0xC0, 1, 9, 4, 0,    0, 2, 7, 1,
                                 2, 0, 7, 5, 0x01, 2, 0, 2,    0, 0, 5, 0x02, 2, 0, 2, 0};
    // Endpoint 0x01, read before the zero byte, is kept; 0x02 behind it is never reached.
    EXPECT_EQ(InterfaceEndpoints(zero), (std::vector<uint8_t>{0x01}));
    std::vector<uint8_t> overlong = {9, 4, 0, 0, 1, 7, 1, 2, 0, 40, 5, 0x01};
    // The length byte says 40 where only three bytes are left, so endpoint 0x01 is not taken.
    EXPECT_TRUE(InterfaceEndpoints(overlong).empty());
}

TEST(LibusbMapping, StatusIndexNamesThePipesEndpoint) {
    const std::vector<uint8_t> eps(kPrinterEndpoints.begin(), kPrinterEndpoints.end());
    // For recipient 2, an endpoint, a small index is a pipe number and gives way to that pipe's
    // address: 2 becomes 0x83. An index that already is an address stays, and so does the index
    // for recipient 0.
    EXPECT_EQ(StatusIndex(2, 2, eps), 0x83);
    EXPECT_EQ(StatusIndex(2, 3, eps), 0x84);
    EXPECT_EQ(StatusIndex(2, 0x81, eps), 0x81);
    EXPECT_EQ(StatusIndex(0, 2, eps), 2);
}

}  // namespace
