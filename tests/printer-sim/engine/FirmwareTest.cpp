// Firmware transfer in the current and the older protocol, execute and cancel.
#include "SimHarness.h"

using namespace simtest;

namespace {

// The bytes run 7, 38, 69 and on, cut to eight bits. The same size always gives the same file, so
// it can be compared with what the printer kept.
Bytes file(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 31 + 7);
    return b;
}

}  // namespace

// 0x0B02 announces the size, each 0x0B04 announces one block whose raw bytes follow, 0x0B04 with 0
// ends the transfer and 0x0B05 installs. 5000 bytes go as 2048, 2048 and 904; size 0 skips the
// blocks but still needs the end and the execute.
TEST(SimFirmware, CurrentProtocolTransferThenExecuteInstalls) {
    for (size_t size : {size_t{5000}, size_t{0}}) {
        SCOPED_TRACE(size);
        Sim sim("XQ2");
        const Bytes fw = file(size);
        Reply r = sim.ask(cmd(0x0B02, w32(static_cast<uint32_t>(size))));
        ASSERT_EQ(r.pipe, 2);
        ASSERT_EQ(r.status() & 1, 1);
        for (size_t at = 0; at < size; at += 2048) {
            const size_t n = std::min<size_t>(2048, size - at);
            ASSERT_EQ(sim.ask(cmd(0x0B04, w32(static_cast<uint32_t>(n)))).status() & 1, 1);
            // The raw block gets no reply; only the announcement before it does.
            EXPECT_TRUE(sim.write(Bytes(fw.begin() + static_cast<std::ptrdiff_t>(at),
                                        fw.begin() + static_cast<std::ptrdiff_t>(at + n)))
                            .empty());
        }
        ASSERT_EQ(sim.ask(cmd(0x0B04, w32(0))).status() & 1, 1);
        EXPECT_EQ(sim.p->firmwareInstalls(), 0);
        EXPECT_EQ(sim.ask(cmd(0x0B05)).status() & 1, 1);
        EXPECT_EQ(sim.p->firmwareInstalls(), 1);
        EXPECT_EQ(sim.p->receivedFirmware(), fw);
    }
}

TEST(SimFirmware, RefusalsCarryTheirCodeAfterTheHead) {
    // A refusal is the 16-byte head plus a two-byte code, 18 bytes in all. Executing with nothing
    // transferred gives 0x0105.
    Sim sim("GLN");
    Reply r = sim.ask(cmd(0x0B05));  // nothing transferred
    ASSERT_EQ(r.bytes.size(), 18u);
    EXPECT_EQ(r.status() & 1, 0);
    EXPECT_EQ(be16(r.bytes, 16), 0x0105);

    // An end before all announced bytes arrived, and a block larger than 2048.
    ASSERT_EQ(sim.ask(cmd(0x0B02, w32(3000))).status() & 1, 1);
    r = sim.ask(cmd(0x0B04, w32(4096)));
    EXPECT_EQ(be16(r.bytes, 16), 0x0102);
    // Announcing the size again starts a new transfer, so the end below is judged on 1000 of 3000
    // bytes.
    ASSERT_EQ(sim.ask(cmd(0x0B02, w32(3000))).status() & 1, 1);
    ASSERT_EQ(sim.ask(cmd(0x0B04, w32(1000))).status() & 1, 1);
    sim.write(Bytes(1000, 0));
    r = sim.ask(cmd(0x0B04, w32(0)));
    EXPECT_EQ(be16(r.bytes, 16), 0x0103);

    // Cancel discards a complete transfer.
    ASSERT_EQ(sim.ask(cmd(0x0B02, w32(1))).status() & 1, 1);
    ASSERT_EQ(sim.ask(cmd(0x0B04, w32(1))).status() & 1, 1);
    sim.write(Bytes{9});
    ASSERT_EQ(sim.ask(cmd(0x0B04, w32(0))).status() & 1, 1);
    EXPECT_EQ(sim.ask(cmd(0x0B06)).status() & 1, 1);
    // After the cancel, execute answers with the same code as when nothing was ever sent.
    EXPECT_EQ(be16(sim.ask(cmd(0x0B05)).bytes, 16), 0x0105);
    EXPECT_EQ(sim.p->firmwareInstalls(), 0);
}

TEST(SimFirmware, OlderProtocolInstallsWithoutExecute) {
    Sim sim("XQ");
    const Bytes fw = file(5000);
    Reply r = sim.ask(cmd(0x0B02, cat({w32(1), w32(5000)})));
    EXPECT_EQ(be16(r.bytes, 4), 123);
    for (size_t at = 0; at < fw.size(); at += 2048) {
        const size_t n = std::min<size_t>(2048, fw.size() - at);
        // Packets are always 2052 bytes: command, big-endian length, then 2048 bytes of room. The
        // last one carries 904 bytes and 1144 of padding, which must not end up in the received
        // file.
        Bytes packet(2052, 0);
        packet[0] = 0x0B;
        packet[1] = 0x04;
        packet[2] = static_cast<uint8_t>(n >> 8);
        packet[3] = static_cast<uint8_t>(n);
        std::copy_n(fw.begin() + static_cast<std::ptrdiff_t>(at), n, packet.begin() + 4);
        r = sim.ask(packet);
        EXPECT_EQ(be16(r.bytes, 4), 1);
    }
    // The last packet alone triggers the install; no 0x0B05 was sent.
    EXPECT_EQ(sim.p->firmwareInstalls(), 1);
    EXPECT_EQ(sim.p->receivedFirmware(), fw);
}
