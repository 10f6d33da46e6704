/*
 * Collects a firmware file in m_data and moves it to m_installed only when it has the announced
 * size. Both protocols share the buffer and flags, so an announce of either kind throws away
 * whatever was under way. In the current one block() sets how many bytes raw() will take, and the
 * finished file waits for execute(); the older one installs with its last packet.
 */
#include "FirmwareReceiver.h"

#include <algorithm>

#include "Wire.h"

namespace printersim {

void FirmwareReceiver::reset() {
    m_active = m_old = m_complete = false;
    m_size = m_expectRaw = 0;
    m_data.clear();
}

uint16_t FirmwareReceiver::announce(uint32_t size) {
    reset();
    if (size > kMaxSize) return kTooLarge;
    m_active = true;
    m_size = size;
    m_data.reserve(size);
    return 0;
}

uint16_t FirmwareReceiver::block(uint32_t n) {
    if (!m_active || m_old) return kBadBlock;
    // A 5000-byte file comes as blocks of 2048, 2048 and 904, then this empty one.
    if (n == 0) {
        if (m_data.size() != m_size) {
            reset();
            return kShortFile;
        }
        m_active = false;
        m_complete = true;
        return 0;
    }
    if (n > 2048 || m_data.size() + n > m_size) {
        reset();
        return kBadBlock;
    }
    m_expectRaw = n;
    return 0;
}

size_t FirmwareReceiver::raw(std::span<const uint8_t> bytes) {
    // A block may arrive in pieces: of 2048 expected bytes, calls with 1500 and 600 store 1500 and
    // 548, and the second returns 52.
    const size_t take = std::min<size_t>(bytes.size(), m_expectRaw);
    m_data.insert(m_data.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    m_expectRaw -= static_cast<uint32_t>(take);
    return bytes.size() - take;
}

uint16_t FirmwareReceiver::execute() {
    if (!m_complete) return kNothingToInstall;
    m_installed = std::move(m_data);
    ++m_installs;
    reset();
    return 0;
}

void FirmwareReceiver::cancel() { reset(); }

uint16_t FirmwareReceiver::oldAnnounce(uint32_t size) {
    reset();
    if (size > kMaxSize) return 0;
    m_active = m_old = true;
    m_size = size;
    if (size == 0) {  // nothing follows: installed as it is
        m_installed.clear();
        ++m_installs;
        reset();
    }
    return 123;
}

uint16_t FirmwareReceiver::oldBlock(std::span<const uint8_t> packet) {
    // A packet of the wrong size is refused but leaves the transfer open; a bad length below ends
    // it.
    if (!oldActive() || packet.size() != 2052) return 0;
    const uint32_t n = wire::be16(packet, 2);
    if (n == 0 || n > 2048 || m_data.size() + n > m_size) {
        reset();
        return 0;
    }
    // A short last block still comes in a 2052-byte packet; only the n bytes after the 4-byte head
    // count.
    m_data.insert(m_data.end(), packet.begin() + 4, packet.begin() + 4 + n);
    if (m_data.size() == m_size) {  // the older printer installs without an execute
        m_installed = std::move(m_data);
        ++m_installs;
        reset();
    }
    return 1;
}

}  // namespace printersim
