/*
 * Checks what each Ktxusb call hands to the driver and what it returns, using one simulated
 * printer opened in slot 0. A call goes through the slot or pipe descriptor into the fake backend,
 * which records its control code, input bytes and output size; the tests then compare that record
 * byte for byte. Pipe data takes another path, over a socket pair whose far end plays the device.
 * Calls on free slots, bad recipients or dead descriptors must fail, and several tests also check
 * that they leave no record.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "FakeFixture.h"

namespace {

using usbdriver::IOCTL_KTXUSB_ABORT_PIPE;
using usbdriver::IOCTL_KTXUSB_CONTROL_IN;
using usbdriver::IOCTL_KTXUSB_CONTROL_OUT;
using usbdriver::IOCTL_KTXUSB_GET_DESCRIPTOR;
using usbdriver::IOCTL_KTXUSB_GET_STATUS;
using usbdriver::IOCTL_KTXUSB_RESET_DEVICE;
using usbdriver::IOCTL_KTXUSB_RESET_PIPE;

class KtxusbPipes : public KtxusbFake {
protected:
    void SetUp() override {
        KtxusbFake::SetUp();
        m_id = AddPrinter("SER1");
        m_slot = OpenById();
        // The tests use literal numbers such as 1, 5, 7 and 9 as free slots, and expect a second
        // open to get slot 1. That holds only while the first printer sits in slot 0.
        ASSERT_EQ(m_slot, 0);
        // The open may itself leave records; clearing them lets the tests count calls from zero.
        fake::ClearCalls();
    }
    int m_id = -1;
    int32_t m_slot = -1;
};

TEST_F(KtxusbPipes, PipeNameUsesTheLowEightBitsAndTheDescriptorCarriesTransfers) {
    std::vector<fake::PipeRequest> asked;
    int peer = -1;
    // The provider stands in for the device side of an opened pipe: it returns one socket to the
    // library and keeps the other as the peer. SOCK_SEQPACKET preserves message boundaries, which
    // is what makes one write equal one transfer; a stream socket could merge or split them.
    fake::SetPipeProvider([&](const fake::PipeRequest& r) {
        asked.push_back(r);
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sv) != 0) return -1;
        if (peer >= 0) close(peer);
        peer = sv[1];
        return sv[0];
    });
    // Only the low byte of each number counts: 256 becomes interface 0 and 0x102 becomes pipe 2.
    const int32_t fd = Ktxusb_OpenPipe(m_slot, 256, 0x102);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].interfaceNumber, 0);
    EXPECT_EQ(asked[0].pipeNumber, 2);

    // One write is one transfer at the device; the device's transfer arrives whole.
    const uint8_t request[4] = {0x02, 0x02, 0x00, 0x00};
    ASSERT_EQ(write(fd, request, sizeof request), 4);
    uint8_t got[64];
    ASSERT_EQ(recv(peer, got, sizeof got, 0), 4);
    EXPECT_EQ(std::memcmp(got, request, 4), 0);
    const uint8_t reply[16] = {0x02, 0x02, 0x00, 0x0C, 0, 1};
    ASSERT_EQ(send(peer, reply, sizeof reply, 0), 16);
    ASSERT_EQ(read(fd, got, sizeof got), 16);
    close(fd);
    close(peer);
    // The provider captures local variables by reference, so it has to be removed before they go
    // out of scope. The overlapped open below then gets its pipe from the backend itself.
    fake::SetPipeProvider(nullptr);

    EXPECT_EQ(Ktxusb_OpenPipe(200, 0, 1), -1);
    EXPECT_EQ(Ktxusb_OpenPipe(5, 0, 1), -1);
    const int32_t overlapped = Ktxusb_OpenPipe_Overlapped(m_slot, 0, 3);
    ASSERT_GE(overlapped, 0);
    EXPECT_EQ(read(overlapped, got, sizeof got), -1);  // nothing there, and it does not block
    EXPECT_EQ(errno, EAGAIN);
    close(overlapped);
}

TEST_F(KtxusbPipes, ControlRequestsBuildTheHeaderForEachRecipient) {
    // The header's first byte depends on both the request kind and the recipient. The last row
    // shows that only the low byte of the recipient is used: 0x102 gives 0x1C, the same as
    // recipient 2.
    struct Case {
        bool vendor;
        int32_t recipient;
        uint16_t urb;
    } cases[] = {{false, 0, 0x1A}, {false, 1, 0x1B}, {false, 2, 0x1C}, {false, 3, 0x1F},    {true, 0, 0x17},
                 {true, 1, 0x18},  {true, 2, 0x19},  {true, 3, 0x20},  {false, 0x102, 0x1C}};
    for (const Case& c : cases) {
        fake::ClearCalls();
        uint8_t data[3] = {0xAA, 0xBB, 0xCC};
        auto call = c.vendor ? Ktxusb_VendorRequest : Ktxusb_ClassRequest;
        // The arguments are wider than their header fields. Request 0x1F5 is cut to F5, value
        // 0x1234 goes out low byte first as 34 12, and index 0x15678 is cut to 0x5678 and goes out
        // as 78 56. The three data bytes follow the 16-byte header.
        ASSERT_NE(call(m_slot, 0, c.recipient, 0x1F5, 0x1234, 0x15678, 3, data), 0);
        const auto calls = fake::Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].code, IOCTL_KTXUSB_CONTROL_OUT);
        const std::vector<uint8_t> expected = {static_cast<uint8_t>(c.urb),
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0,
                                               0xF5,
                                               0x34,
                                               0x12,
                                               0x78,
                                               0x56,
                                               0,
                                               0,
                                               0xAA,
                                               0xBB,
                                               0xCC};
        EXPECT_EQ(calls[0].input, expected) << "recipient " << c.recipient;
    }
}

TEST_F(KtxusbPipes, ControlRequestEdgeCases) {
    // Recipients 4 and 0xFF lie outside 0 to 3 and slot 9 is free. All three calls are refused
    // before the driver is reached, hence the empty record.
    EXPECT_EQ(Ktxusb_ClassRequest(m_slot, 0, 4, 1, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Ktxusb_VendorRequest(m_slot, 1, 0xFF, 1, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Ktxusb_ClassRequest(9, 0, 0, 1, 0, 0, 0, nullptr), 0);
    EXPECT_TRUE(fake::Calls().empty());

    ASSERT_NE(Ktxusb_ClassRequest(m_slot, 0, 1, 9, 0, 0, 0, nullptr), 0);
    ASSERT_EQ(fake::Calls().size(), 1u);
    EXPECT_EQ(fake::Calls()[0].input.size(), 16u);  // an out request of length 0 is the bare header

    fake::ClearCalls();
    uint8_t in[8] = {};
    // For an in request the driver's input is the bare header, and the 8 bytes asked for appear as
    // the output size instead.
    ASSERT_NE(Ktxusb_VendorRequest(m_slot, 1, 0, 0x42, 1, 2, 8, in), 0);
    const auto calls = fake::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, IOCTL_KTXUSB_CONTROL_IN);
    EXPECT_EQ(calls[0].input.size(), 16u);
    EXPECT_EQ(calls[0].input[4], 2);  // data in
    EXPECT_EQ(calls[0].outputSize, 8u);

    fake::SetFailures(m_id, false, false, true);
    EXPECT_EQ(Ktxusb_VendorRequest(m_slot, 1, 0, 0x42, 1, 2, 8, in), 0);
}

TEST_F(KtxusbPipes, StringDescriptorsAreTextBoundedByTheSize) {
    char text[256];
    ASSERT_EQ(Ktxusb_GetStringDescriptor(m_slot, 0, text, 256), 1);
    EXPECT_STREQ(text, "0x0409");
    ASSERT_EQ(Ktxusb_GetStringDescriptor(m_slot, 0x102, text, 256), 1);  // index 2: the product
    EXPECT_STREQ(text, "VRQKT-4100");
    const auto calls = fake::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().code, IOCTL_KTXUSB_GET_DESCRIPTOR);
    EXPECT_EQ(calls.back().input, (std::vector<uint8_t>{3, 2, 0, 1}));
    EXPECT_EQ(calls.back().outputSize, 256u);

    // The size limits both the text with its terminator and the descriptor asked for. Size 4 cuts
    // "0x0409" to "0x0". Size 6 gives only "VR", since a string descriptor spends 2 bytes on its
    // header and 2 on each UTF-16 unit. In 0x10005 only the low 16 bits count, so it behaves as 5.
    struct Case {
        int32_t index, size;
        const char* text;
    } cases[] = {{0, 4, "0x0"}, {0, 1, ""},         {2, 2, ""},     {2, 6, "VR"},
                 {3, 5, "SE"},  {3, 0x10005, "SE"}, {3, 10, "SER1"}};
    for (const Case& c : cases) {
        char out[16];
        // The fill makes a write beyond the size visible, because the byte at that position must
        // still be 'Z'.
        std::memset(out, 'Z', sizeof out);
        ASSERT_EQ(Ktxusb_GetStringDescriptor(m_slot, c.index, out, c.size), 1);
        EXPECT_STREQ(out, c.text) << c.index << "/" << c.size;
        const size_t size = static_cast<size_t>(c.size & 0xFFFF);
        EXPECT_EQ(out[size], 'Z') << "wrote past the size";
    }
    EXPECT_EQ(Ktxusb_GetStringDescriptor(m_slot, 9, text, 256), 0);  // no such string
    EXPECT_EQ(Ktxusb_GetStringDescriptor(3, 0, text, 256), 0);
}

TEST_F(KtxusbPipes, StringsWithoutLanguagesAndBeyondAscii) {
    fake::Device d = fake::MakePrinter(kVid, 0x0105, "\xE6\x97\xA5\xE6\x9C\xAC", "Caf\xC3\xA9");
    d.descriptors.languages.clear();
    fake::AddDevice(d);
    const int32_t slot = OpenById(0x0105);
    ASSERT_EQ(slot, 1);
    char text[32];
    ASSERT_EQ(Ktxusb_GetStringDescriptor(slot, 0, text, sizeof text), 1);
    EXPECT_STREQ(text, "0x0000");
    ASSERT_EQ(Ktxusb_GetStringDescriptor(slot, 2, text, sizeof text), 1);
    EXPECT_STREQ(text, "Caf\xC3\xA9");
    // Each character takes three bytes in UTF-8, so two of them and the terminator would need 7.
    // The text is cut between characters, never inside one.
    ASSERT_EQ(Ktxusb_GetStringDescriptor(slot, 3, text, 6), 1);  // room for one character only
    EXPECT_STREQ(text, "\xE6\x97\xA5");
}

TEST_F(KtxusbPipes, DescriptorReadsAskForTheirTypesAndSizes) {
    uint8_t d[18];
    ASSERT_EQ(Ktxusb_GetDeviceDescriptor(m_slot, d), 1);
    EXPECT_EQ(d[0], 18);
    EXPECT_EQ(d[8] | (d[9] << 8), kVid);
    uint8_t head[9];
    // The first 9 bytes carry the total length, low byte first, in bytes 2 and 3. The second read
    // uses it to fetch the whole set.
    ASSERT_EQ(Ktxusb_GetConfigurationDescriptor(m_slot, head, 9), 1);
    const int total = head[2] | (head[3] << 8);
    std::vector<uint8_t> all(static_cast<size_t>(total));
    ASSERT_EQ(Ktxusb_GetConfigurationDescriptor(m_slot, all.data(), total), 1);
    EXPECT_EQ(all[9 + 1], 4);  // the interface follows the configuration
    uint8_t other[9], qualifier[10];
    EXPECT_EQ(Ktxusb_GetOtherSpeedConfigurationDescriptor(m_slot, other, 9), 1);
    EXPECT_EQ(Ktxusb_GetDeviceQualifierDescriptor(m_slot, qualifier), 1);

    // The rows follow the order of the five reads above: device, configuration head, whole
    // configuration, other speed, qualifier.
    struct Expect {
        uint8_t type;
        uint32_t out;
    } expected[] = {{1, 18}, {2, 9}, {2, static_cast<uint32_t>(total)}, {7, 9}, {6, 10}};
    const auto calls = fake::Calls();
    ASSERT_EQ(calls.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(calls[i].input, (std::vector<uint8_t>{expected[i].type, 0, 0, 0}));
        EXPECT_EQ(calls[i].outputSize, expected[i].out);
    }

    fake::ClearCalls();
    uint8_t untouched[18];
    // The fill shows that a failed read leaves the caller's buffer alone, whether the slot is out
    // of range, free, or open on a failing device.
    std::memset(untouched, 0x5A, sizeof untouched);
    EXPECT_EQ(Ktxusb_GetDeviceDescriptor(200, untouched), 0);
    EXPECT_EQ(Ktxusb_GetDeviceDescriptor(1, untouched), 0);
    fake::SetFailures(m_id, false, true, false);
    EXPECT_EQ(Ktxusb_GetDeviceDescriptor(m_slot, untouched), 0);
    for (uint8_t b : untouched) EXPECT_EQ(b, 0x5A);
    EXPECT_EQ(Ktxusb_GetConfigurationDescriptor(m_slot, head, 9), 0);
}

TEST_F(KtxusbPipes, CheckReportsFreeSlotsAndUnpluggedDevices) {
    // The result is 0 for an open device, 1 for a slot that is free or outside 0 to 127, and 2 for
    // an open slot whose device is gone.
    EXPECT_EQ(Ktxusb_Check(m_slot), 0);
    EXPECT_EQ(Ktxusb_Check(1), 1);
    EXPECT_EQ(Ktxusb_Check(-1), 1);
    EXPECT_EQ(Ktxusb_Check(128), 1);
    const int32_t pipe = Ktxusb_OpenPipe(m_slot, 0, 2);
    ASSERT_GE(pipe, 0);
    fake::SetPresent(m_id, false);
    EXPECT_EQ(Ktxusb_Check(m_slot), 2);
    uint8_t buf[16];
    EXPECT_EQ(read(pipe, buf, sizeof buf), 0);  // the pipe ends at once
    close(pipe);
    EXPECT_EQ(Ktxusb_OpenPipe(m_slot, 0, 2), -1);
    EXPECT_EQ(Ktxusb_ResetDevice(m_slot), 0);
}

TEST_F(KtxusbPipes, EndpointStatusResetsAndAbort) {
    // The start value differs from the expected 0, so the check proves that the call wrote the
    // status.
    uint16_t status = 0xFFFF;
    ASSERT_NE(Ktxusb_GetStatusEndpoint(m_slot, 0x10003, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Ktxusb_GetStatusEndpoint(7, 3, &status), 0);
    EXPECT_NE(Ktxusb_ResetDevice(m_slot), 0);
    EXPECT_EQ(Ktxusb_ResetDevice(7), 0);

    const int32_t pipe = Ktxusb_OpenPipe(m_slot, 0, 3);
    ASSERT_GE(pipe, 0);
    EXPECT_NE(Ktxusb_ResetPipe(pipe), 0);
    EXPECT_NE(Ktxusb_AbortPipe(pipe), 0);
    close(pipe);
    // Pipe calls take the file descriptor, not the slot. Nothing may be opened between the close
    // and this call, or the number could be in use again.
    EXPECT_EQ(Ktxusb_ResetPipe(pipe), 0);  // closed: the driver refuses it
    EXPECT_EQ(Ktxusb_AbortPipe(-1), 0);

    const auto calls = fake::Calls();
    // Of the eight control calls only the four that succeeded are recorded. Endpoint 0x10003
    // arrives as 3, 0, its low 16 bits with the low byte first.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].code, IOCTL_KTXUSB_GET_STATUS);
    EXPECT_EQ(calls[0].input, (std::vector<uint8_t>{2, 0, 3, 0}));
    EXPECT_EQ(calls[0].outputSize, 2u);
    EXPECT_EQ(calls[1].code, IOCTL_KTXUSB_RESET_DEVICE);
    EXPECT_EQ(calls[2].code, IOCTL_KTXUSB_RESET_PIPE);
    EXPECT_TRUE(calls[2].onPipe);
    EXPECT_EQ(calls[2].pipeNumber, 3);
    EXPECT_EQ(calls[3].code, IOCTL_KTXUSB_ABORT_PIPE);
}

// What reached the host's end of a reply pipe and was not read goes with a reset or an abort, as what the
// device held does; a transfer after it arrives as usual.
TEST_F(KtxusbPipes, ResetAndAbortDropWhatTheHostHasNotRead) {
    for (auto control : {Ktxusb_ResetPipe, Ktxusb_AbortPipe}) {
        const int32_t pipe = Ktxusb_OpenPipe(m_slot, 0, 3);
        ASSERT_GE(pipe, 0);
        const int peer = fake::PipePeer(m_id, 3);
        ASSERT_GE(peer, 0);
        const uint8_t late[16] = {0x83, 0x02, 0x00, 0x0C, 0, 1};
        ASSERT_EQ(send(peer, late, sizeof late, 0), 16);
        // Two transfers are queued, so a reset that dropped just one would leave the other for the
        // read below.
        ASSERT_EQ(send(peer, late, sizeof late, 0), 16);
        EXPECT_NE(control(pipe), 0);
        uint8_t got[64];
        // MSG_DONTWAIT is needed because an ordinary read on the emptied pipe would block the
        // test.
        EXPECT_EQ(recv(pipe, got, sizeof got, MSG_DONTWAIT), -1) << "nothing left to read";
        const uint8_t next[16] = {0x84, 0x02, 0x00, 0x0C, 0, 1};
        ASSERT_EQ(send(peer, next, sizeof next, 0), 16);
        ASSERT_EQ(read(pipe, got, sizeof got), 16);
        // The first byte tells the new transfer, 0x84, from the dropped ones, 0x83.
        EXPECT_EQ(got[0], 0x84);
        close(pipe);
    }
}

}  // namespace
