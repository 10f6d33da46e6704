// A small engine for the transport's tests: answers every command-pipe write with the same bytes on
// the reply pipe (pipe 3 when the first byte has bit 0x80), after a settable delay, and records the
// rest of what the transport hands it.
#pragma once

#include <mutex>
#include <stdexcept>

#include "printersim/Engine.h"

// Each entry point takes the one mutex, because the transport's calls and a test's own reads can
// come from different threads. A write on the command pipe comes back as a transfer stamped with
// the time it falls due; raster writes are only counted, and writes on other pipes are dropped.
// Control requests and unplugs leave a record that the getters return as copies. The text commands
// change the delay, the product name or the silence, and so affect the calls that come after them.
class EchoEngine : public printersim::Engine {
public:
    explicit EchoEngine(std::string serial, uint16_t pid = 0x0104) {
        m_identity.vendorId = 0x2A5B;
        m_identity.productId = pid;
        m_identity.manufacturer = "Varnholt";
        m_identity.product = "VRQKT-4100";
        m_identity.serial = std::move(serial);
    }

    printersim::Identity identity() const override {
        std::lock_guard lock(m_mutex);
        return m_identity;
    }

    std::vector<printersim::DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                                      printersim::Clock::time_point now) override {
        std::lock_guard lock(m_mutex);
        // Raster bytes are counted before the early return below, so silence does not stop the
        // count.
        m_rasterBytes += pipe == printersim::kPipeRaster ? data.size() : 0;
        if (pipe != printersim::kPipeCommand || m_silent) return {};
        printersim::DeviceTransfer t;
        // The size test comes first because an empty write has no first byte; its empty echo goes
        // to the reply pipe. 0x82 & 0x80 is non-zero and picks the PC reply pipe, while 0x02 &
        // 0x80 is 0.
        t.pipe = !data.empty() && (data[0] & 0x80) ? printersim::kPipePcReply : printersim::kPipeReply;
        t.bytes.assign(data.begin(), data.end());
        t.readyAt = now + m_delay;
        return {t};
    }

    bool controlRequest(bool dataIn, uint8_t recipient, uint8_t request, uint16_t value, uint16_t index,
                        std::vector<uint8_t>& data) override {
        std::lock_guard lock(m_mutex);
        m_lastControl = {dataIn, recipient, request, value, index};
        if (request == 0xFF) return false;  // stall
        // An IN request fills the buffer at the size the caller gave it: 4 bytes become 1, 2, 3,
        // 4.
        if (dataIn)
            for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
        else
            m_lastOut = data;
        return true;
    }

    void tick(printersim::Clock::time_point) override {}

    std::string control(const std::vector<std::string>& args) override {
        std::lock_guard lock(m_mutex);
        if (args.size() == 2 && args[0] == "delay") {
            // Replies already handed out keep their time, since readyAt is worked out at each
            // write.
            m_delay = std::chrono::milliseconds(std::stoi(args[1]));
            return {};
        }
        if (args.size() == 2 && args[0] == "product") {
            m_identity.product = args[1];
            return {};
        }
        if (args.size() == 1 && args[0] == "silent") {
            // No command clears this again, so the engine stays silent for the rest of its life.
            m_silent = true;
            return {};
        }
        throw std::invalid_argument("unknown command \"" + args.at(0) + "\"");
    }

    void onUnplug() override {
        std::lock_guard lock(m_mutex);
        ++m_unplugs;
    }

    struct Control {
        bool dataIn = false;
        uint8_t recipient = 0, request = 0;
        uint16_t value = 0, index = 0;
    };
    Control lastControl() const {
        std::lock_guard lock(m_mutex);
        return m_lastControl;
    }
    std::vector<uint8_t> lastOut() const {
        std::lock_guard lock(m_mutex);
        return m_lastOut;
    }
    size_t rasterBytes() const {
        std::lock_guard lock(m_mutex);
        return m_rasterBytes;
    }
    int unplugs() const {
        std::lock_guard lock(m_mutex);
        return m_unplugs;
    }

private:
    // Mutable so that the const getters can lock it too.
    mutable std::mutex m_mutex;
    printersim::Identity m_identity;
    std::chrono::milliseconds m_delay{0};
    bool m_silent = false;
    Control m_lastControl;
    std::vector<uint8_t> m_lastOut;
    size_t m_rasterBytes = 0;
    int m_unplugs = 0;
};
