/*
 * Checks the driver's byte formats: pipe names, the 16-byte control header, the four-byte
 * descriptor request and the descriptor answers. The header and the request are encoded and
 * decoded against fixed byte arrays, so a mistake made alike in both directions still shows.
 */
#include <gtest/gtest.h>

#include "platform/usbdriver/UsbDescriptors.h"

namespace {

using namespace usbdriver;

// The suffix has a fixed width: backslash, i, three digits, p, three digits. The name with
// i00p0020 has the right length but its p in the wrong place, and interface 256 is one more than a
// byte holds.
TEST(PipeName, OnlyTheExactSuffixIsAPipe) {
    struct Case {
        const char* name;
        bool pipe;
        const char* device;
        int iface, number;
    } cases[] = {
        {"\\\\?\\sim#dev\\i000p002", true, "\\\\?\\sim#dev", 0, 2},
        {"X\\i255p003", true, "X", 255, 3},
        {"X\\i256p003", false, "", 0, 0},
        {"X\\i00p0020", false, "", 0, 0},
        {"X/i000p002", false, "", 0, 0},
        {"\\i000p002", false, "", 0, 0},  // no device path in front
        {"X\\i0a0p002", false, "", 0, 0},
        {"\\\\?\\sim#dev#{guid}", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        auto p = ParsePipeName(c.name);
        ASSERT_EQ(p.has_value(), c.pipe) << c.name;
        // A refused name leaves the optional empty, so there is nothing to compare and it must not
        // be dereferenced.
        if (!p) continue;
        EXPECT_EQ(p->devicePath, c.device);
        EXPECT_EQ(p->interfaceNumber, c.iface);
        EXPECT_EQ(p->pipeNumber, c.number);
    }
}

TEST(KtxusbControlHeader, UrbFunctionsMapToTheSetupPacket) {
    // The request type is the direction bit 0x80, plus 0x20 for class or 0x40 for vendor, plus the
    // recipient 0 to 3. So 0x1C inwards gives 0x80 + 0x20 + 2 = 0xA2, and 0x1F outwards gives 0x20
    // + 3 = 0x23.
    struct Case {
        uint16_t urb;
        bool in;
        uint8_t requestType;
    } cases[] = {{0x1A, true, 0xA0}, {0x1B, false, 0x21}, {0x1C, true, 0xA2}, {0x1F, false, 0x23},
                 {0x17, true, 0xC0}, {0x18, false, 0x41}, {0x19, true, 0xC2}, {0x20, false, 0x43}};
    for (const Case& c : cases) {
        std::vector<uint8_t> h(16, 0);
        h[0] = static_cast<uint8_t>(c.urb);
        // The direction comes from the transfer flags, since the URB function gives only class or
        // vendor and the recipient.
        h[4] = c.in ? 2 : 0;
        h[9] = 0x33;
        h[10] = 0x34, h[11] = 0x12, h[12] = 0x78, h[13] = 0x56;
        auto d = DecodeControlHeader(h);
        ASSERT_TRUE(d) << c.urb;
        EXPECT_EQ(RequestType(*d), c.requestType) << c.urb;
        EXPECT_EQ(d->request, 0x33);
        EXPECT_EQ(d->value, 0x1234);
        EXPECT_EQ(d->index, 0x5678);
        EXPECT_EQ(UrbFunctionFor(d->isVendor, d->recipient), c.urb);
    }
    std::vector<uint8_t> unknown(16, 0);
    unknown[0] = 0x09;
    EXPECT_FALSE(DecodeControlHeader(unknown));
    EXPECT_FALSE(DecodeControlHeader(std::vector<uint8_t>(15, 0x1A)));
    // Recipients end at 3, so 4 has no URB function to map to.
    EXPECT_FALSE(UrbFunctionFor(false, 4));
}

TEST(Descriptors, PrinterSetAndGetDescriptorAnswers) {
    const DescriptorSet set =
        MakePrinterDescriptors(0x2A5B, 0x0104, 0x0123, "Varnholt", "VRQKT-4100", "S\xC3\xA9");
    EXPECT_EQ(set.device[12] | (set.device[13] << 8), 0x0123);
    const auto& c = set.configuration;
    // Bytes 2 and 3 hold the total length of the configuration, which has to match the bytes
    // really built.
    ASSERT_EQ(c.size(), static_cast<size_t>(c[2] | (c[3] << 8)));

    uint8_t out[64] = {};
    // Type 3, index 3, length 64 in little-endian order. The answer is shorter than that length:
    // two header bytes and two UTF-16 units make 6.
    const uint8_t serialReq[4] = {3, 3, 64, 0};
    auto n = AnswerGetDescriptor(set, serialReq, out);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 6u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{6, 3, 'S', 0, 0xE9, 0}));
    const uint8_t cut[4] = {2, 0, 0, 0};
    n = AnswerGetDescriptor(set, cut, std::span<uint8_t>(out, 9));  // the size is the output's
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 9u);
    // In turn: a string index after the last one, a second configuration, an unknown type and a
    // request of two bytes.
    for (auto bad : {std::vector<uint8_t>{3, 4, 0, 0}, std::vector<uint8_t>{2, 1, 0, 0},
                     std::vector<uint8_t>{9, 0, 0, 0}, std::vector<uint8_t>{1, 0}})
        EXPECT_FALSE(AnswerGetDescriptor(set, bad, out));
    // The four-byte sequence is U+1F5A8, which needs the surrogate pair D83D DDA8; the stray 0xFF
    // becomes a question mark.
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x96\xA8\xFF"), (std::u16string{u'a', 0xD83D, 0xDDA8, u'?'}));
}

}  // namespace

TEST(KtxusbControlHeader, FieldsSitAtTheirOffsets) {
    KtxusbControlHeader h;
    h.urbFunction = 0x1B;
    h.transferFlags = 2;
    h.request = 0x55;
    h.value = 0x1234;
    h.index = 0xABCD;
    // URB function 0-1, reserved 2-3, transfer flags 4-7, reserved 8, bRequest 9, wValue 10-11,
    // wIndex 12-13, reserved 14-15; little-endian.
    const std::array<uint8_t, 16> want = {0x1B, 0, 0, 0, 2, 0, 0, 0, 0, 0x55, 0x34, 0x12, 0xCD, 0xAB, 0, 0};
    EXPECT_EQ(EncodeControlHeader(h), want);
    auto back = DecodeControlHeader(want);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->dataIn);
    // The recipient has no byte of its own in the header; decoding derives it from URB function
    // 0x1B.
    EXPECT_EQ(back->recipient, 1);
}

TEST(KtxusbDescriptorRequest, TypeIndexAndLengthInFourBytes) {
    const std::array<uint8_t, 4> want = {3, 2, 0x00, 0x01};  // string 2, 256 bytes
    EXPECT_EQ(EncodeDescriptorRequest({3, 2, 0x0100}), want);
    auto r = DecodeDescriptorRequest(want);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type, 3);
    EXPECT_EQ(r->index, 2);
    EXPECT_EQ(r->length, 0x0100);
    EXPECT_FALSE(DecodeDescriptorRequest(std::vector<uint8_t>{1, 0, 0}));
}
