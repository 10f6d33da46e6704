// A printer whose answers each test scripts: it speaks just enough of the protocol by default (status
// polls, job start, band headers, job end, printer commands) and hands every other request to the
// test's handler. Runs behind the real transport, so Tintlink and ktxusb are exercised unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "printersim/Engine.h"

namespace tinttest {

using Bytes = std::vector<uint8_t>;

struct Reply {
    int pipe;
    Bytes bytes;
};

// Reply heads: short (16 bytes) or long (20 bytes, with a 4-byte sub-header), data behind them.
Bytes ShortReply(uint16_t code, uint16_t deviceStatus, const Bytes& data = {}, const Bytes& statusTail = {});
Bytes LongReply(uint16_t code, uint16_t deviceStatus, const Bytes& data = {});
uint16_t Be16(const Bytes& b, size_t at);
uint32_t Be32(const Bytes& b, size_t at);

class ScriptedPrinter : public printersim::Engine {
public:
    using Handler = std::function<std::optional<std::vector<Reply>>(int pipe, const Bytes& data)>;

    ScriptedPrinter(int type, std::string serial, std::string product = "VRQKT-TEST");

    printersim::Identity identity() const override;
    std::vector<printersim::DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                                      printersim::Clock::time_point now) override;
    bool controlRequest(bool, uint8_t, uint8_t, uint16_t, uint16_t, std::vector<uint8_t>&) override {
        return false;
    }
    void tick(printersim::Clock::time_point) override {}
    std::string control(const std::vector<std::string>& args) override;
    void onUnplug() override {}

    // The handler sees every write first; nullopt falls back to the default answers.
    void setHandler(Handler handler);
    // DEVICE_STATUS of status polls (default 1).
    void setPollStatus(uint16_t deviceStatus);
    // DEVICE_STATUS of job-start and band-header replies, one per reply, then 1.
    void queueJobStatus(std::vector<uint16_t> statuses);
    // DEVICE_STATUS of printer-command replies (default 1).
    void setCommandStatus(uint16_t deviceStatus);
    // No reply at all to the next n writes on pipe 1.
    void silence(int n);

private:
    std::vector<Reply> Default(int pipe, const Bytes& data);

    int m_type;
    std::string m_serial;
    std::string m_product;
    std::mutex m_mutex;
    Handler m_handler;
    uint16_t m_pollStatus = 1;
    uint16_t m_commandStatus = 1;
    std::vector<uint16_t> m_jobStatus;
    int m_silent = 0;
};

}  // namespace tinttest
