// Receives a firmware file in either transfer protocol: the current one (announce, then blocks of up
// to 2048 raw bytes each announced by a request, then an empty block, then execute or cancel) and
// the older one (a 12-byte announce, then fixed 2052-byte packets; the printer installs on its own).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace printersim {

class FirmwareReceiver {
public:
    // Refusal codes the printer puts after a refusing reply's head.
    static constexpr uint16_t kTooLarge = 0x0101, kBadBlock = 0x0102, kShortFile = 0x0103,
                              kNothingToInstall = 0x0105;

    // Current protocol. Each returns 0 when accepted, else the refusal code.
    uint16_t announce(uint32_t size);
    uint16_t block(uint32_t n);  // n raw bytes follow on the command pipe; n = 0 ends the transfer
    uint16_t execute();
    void cancel();
    bool expectingRaw() const { return m_expectRaw > 0; }
    // Raw bytes of the announced block; returns the bytes beyond it (dropped).
    size_t raw(std::span<const uint8_t> bytes);

    // Older protocol. Announce answers 123, each accepted block 1, a refused one 0.
    uint16_t oldAnnounce(uint32_t size);
    uint16_t oldBlock(std::span<const uint8_t> packet);
    bool oldActive() const { return m_old && m_active; }

    void reset();
    const std::vector<uint8_t>& installed() const { return m_installed; }
    int installs() const { return m_installs; }

private:
    static constexpr uint32_t kMaxSize = 64u << 20;
    bool m_active = false;  // a transfer is under way
    bool m_old = false;
    bool m_complete = false;  // transferred, waiting for execute or cancel
    uint32_t m_size = 0;
    uint32_t m_expectRaw = 0;
    std::vector<uint8_t> m_data;
    std::vector<uint8_t> m_installed;
    int m_installs = 0;
};

}  // namespace printersim
