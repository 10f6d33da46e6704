// Firmware transfer in both protocols, execute and cancel, byte for byte on the command pipe.
#include <cstring>
#include <fstream>

#include "SimFixture.h"

using namespace tinttest;

namespace {

// Fixture whose fake printer and test bodies share state: m_file holds what was written to disk,
// m_received what the scripted printer took in, so comparing the two checks the transfer.
class FirmwareTest : public SimFixture {
protected:
    // The file and m_file come from the same formula, so bytes run 0x07, 0x26, 0x45 and so on,
    // modulo 256. Each call replaces the earlier file and m_file.
    std::string WriteFile(size_t size) {
        const auto path = m_dir / "firmware.bin";
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(i * 31 + 7));
        m_file.clear();
        for (size_t i = 0; i < size; ++i) m_file.push_back(static_cast<uint8_t>(i * 31 + 7));
        return path.string();
    }

    // A printer of the current protocol: raw data follow each 0x0B04 request that announces them.
    void CurrentProtocol(ScriptedPrinter* p, uint16_t refuseBlockCode = 0) {
        p->setHandler([this, refuseBlockCode](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
            if (pipe != 1) return std::nullopt;
            // Raw data must be tested for before any code is read, since firmware bytes carry no
            // header and could look like a request.
            if (m_rawExpected > 0) {
                m_received.insert(m_received.end(), d.begin(), d.end());
                // The min keeps the unsigned counter from wrapping when a message is longer than
                // announced.
                m_rawExpected -= std::min(m_rawExpected, d.size());
                return std::vector<Reply>{};
            }
            const uint16_t code = Be16(d, 0);
            if (code == 0x0B02) return std::vector<Reply>{{2, ShortReply(code, 1)}};
            if (code == 0x0B04) {
                const uint32_t n = Be32(d, 4);
                // Refusal needs bytes already received, so the first block passes and the request
                // for the second is refused. The closing request with length 0 is exempt.
                if (refuseBlockCode && n > 0 && !m_received.empty())
                    return std::vector<Reply>{
                        {2, ShortReply(code, 0, {uint8_t(refuseBlockCode >> 8), uint8_t(refuseBlockCode)})}};
                // A length of 0 leaves the counter at 0, so the next message is read as a request
                // again.
                m_rawExpected = n;
                return std::vector<Reply>{{2, ShortReply(code, 1)}};
            }
            if (code == 0x0B05 || code == 0x0B06)
                return std::vector<Reply>{{2, ShortReply(code, m_execStatus, {0x01, 0x05})}};
            return std::nullopt;
        });
    }

    Bytes m_file;
    Bytes m_received;
    size_t m_rawExpected = 0;
    uint16_t m_execStatus = 1;
};

// Raw blocks travel on the same pipe and stay in the result. They survive the filter because each
// 2048-byte block of the test pattern starts with 07 26, not 02 02.
std::vector<Bytes> Requests(const std::vector<Bytes>& sent) {
    std::vector<Bytes> out;
    for (const auto& b : sent)
        if (b.size() >= 2 && Be16(b, 0) != 0x0202) out.push_back(b);
    return out;
}

TEST_F(FirmwareTest, CurrentProtocolSendsBlocksOf2048) {
    ScriptedPrinter* p = StartScripted(4);
    CurrentProtocol(p);
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    const std::string path = WriteFile(5000);
    ASSERT_EQ(USB_SetSystemProgram(1, path.c_str(), &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    const auto sent = Requests(Sent(1));
    // 5000 bytes split into 2048 + 2048 + 904: one size request, three pairs of block request and
    // data, and one closing request make 8.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0], Hex("0B 02 00 04 00 00 13 88"));
    EXPECT_EQ(sent[1], Hex("0B 04 00 04 00 00 08 00"));
    EXPECT_EQ(sent[2].size(), 2048u);
    EXPECT_EQ(sent[3], Hex("0B 04 00 04 00 00 08 00"));
    EXPECT_EQ(sent[5], Hex("0B 04 00 04 00 00 03 88"));
    EXPECT_EQ(sent[6].size(), 904u);
    EXPECT_EQ(sent[7], Hex("0B 04 00 04 00 00 00 00"));
    EXPECT_EQ(m_received, m_file);

    ASSERT_EQ(USB_ExecVersionUp(1, &st), 1);
    EXPECT_EQ(Requests(Sent(1)).back(), Hex("0B 05 00 00"));
    // The handler reads this member at each call, so changing it alters the next reply without
    // installing a new handler.
    m_execStatus = 0;
    EXPECT_EQ(USB_ExecVersionUp(1, &st), -261);  // minus the printer's code 0x0105
    EXPECT_EQ(st, kNoDevice);
    // The reply carries the same 0x0105 as for execute, yet cancel reports plain -1.
    EXPECT_EQ(USB_CancelVersionUp(1, &st), -1);
    EXPECT_EQ(Requests(Sent(1)).back(), Hex("0B 06 00 00"));
    USB_Close(1);
}

TEST_F(FirmwareTest, EmptyMissingAndRefused) {
    ScriptedPrinter* p = StartScripted(8);
    CurrentProtocol(p);
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    std::string path = WriteFile(0);
    ASSERT_EQ(USB_SetSystemProgram(1, path.c_str(), &st), 1);
    EXPECT_EQ(Requests(Sent(1)),
              (std::vector<Bytes>{Hex("0B 02 00 04 00 00 00 00"), Hex("0B 04 00 04 00 00 00 00")}));

    // Without this the requests of the empty file would still be in the log and the check for no
    // traffic would fail.
    ClearLog();
    EXPECT_EQ(USB_SetSystemProgram(1, (m_dir / "missing.bin").c_str(), &st), -1);
    EXPECT_EQ(st, kNoDevice);
    EXPECT_TRUE(Requests(Sent(1)).empty());

    CurrentProtocol(p, 0x0033);
    // Leftover bytes would make the handler refuse the first block instead of the second.
    m_received.clear();
    path = WriteFile(5000);
    EXPECT_EQ(USB_SetSystemProgram(1, path.c_str(), &st), -0x33);
    EXPECT_EQ(st, kNoDevice);
    USB_Close(1);
}

TEST_F(FirmwareTest, OlderProtocolOnEarlyTypeOnePrinters) {
    ScriptedPrinter* p = StartScripted(1);
    std::vector<Bytes> packets;
    p->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1) return std::nullopt;
        const uint16_t code = Be16(d, 0);
        if (code == 0x0302) {
            Bytes info(512, 0);
            std::memcpy(&info[260], "0.30", 4);
            return std::vector<Reply>{{2, ShortReply(code, 1, info)}};
        }
        // The status here is 123, not 1, and the transfer is still expected to succeed.
        if (code == 0x0B02) return std::vector<Reply>{{2, ShortReply(code, 123)}};
        if (code == 0x0B04) {
            // Length and data arrive in one message in this protocol, so no count of expected raw
            // bytes is needed.
            packets.push_back(d);
            return std::vector<Reply>{{2, ShortReply(code, 1)}};
        }
        return std::nullopt;
    });
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    const std::string path = WriteFile(5000);
    ASSERT_EQ(USB_SetSystemProgram(1, path.c_str(), &st), 1);
    const auto requests = Requests(Sent(1));
    ASSERT_GE(requests.size(), 5u);
    EXPECT_EQ(requests[1], Hex("0B 02 00 08 00 00 00 01 00 00 13 88"));  // after the information read
    ASSERT_EQ(packets.size(), 3u);
    const uint32_t sizes[] = {2048, 2048, 904};
    Bytes data;
    for (size_t i = 0; i < 3; ++i) {
        // Packets have a fixed size, 4 header bytes plus 2048. The last one carries 904 data
        // bytes, and only its length field tells where they end.
        ASSERT_EQ(packets[i].size(), 2052u);
        EXPECT_EQ(Be16(packets[i], 2), sizes[i]);
        data.insert(data.end(), packets[i].begin() + 4, packets[i].begin() + 4 + sizes[i]);
    }
    EXPECT_EQ(data, m_file);
    // The older printer installs by itself: execute and cancel succeed without traffic.
    ClearLog();
    EXPECT_EQ(USB_ExecVersionUp(1, &st), 1);
    EXPECT_EQ(USB_CancelVersionUp(1, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Sent(1).empty());
    USB_Close(1);
}

}  // namespace
