// A simulated XQ printer for the streaming benchmarks: it answers the status polls, the job start,
// the band headers and the job end at once and drops the raster, so the figures are the host side's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/usbdriver/PrinterIds.h"
#include "printersim/SimServer.h"

namespace benchsupport {

class SinkPrinter : public printersim::Engine {
public:
    explicit SinkPrinter(std::string serial) : m_serial(std::move(serial)) {}
    printersim::Identity identity() const override {
        const auto* ids = orvant_ids::FindPrinterType(4);
        printersim::Identity id;
        id.vendorId = ids->vendorId;
        id.productId = ids->productId;
        id.manufacturer = "Tintara";
        id.product = "VRQKT-4100";
        id.serial = m_serial;
        return id;
    }
    std::vector<printersim::DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                                      printersim::Clock::time_point now) override {
        if (pipe != 1 || data.size() < 4) return {};
        switch (static_cast<uint16_t>((data[0] << 8) | data[1])) {
            case 0x0202:
                return {{2, Reply(0x0202, false), now}};
            case 0x8202:
                return {{3, Reply(0x8202, false), now}};
            case 0x0102:
                return {{2, Reply(0x0102, true), now}};
            case 0x0106:
                return {{2, {0x01, 0x06, 0x00, 0x02, 0x00, 0x01}, now}};
            default:
                return {};
        }
    }
    bool controlRequest(bool, uint8_t, uint8_t, uint16_t, uint16_t, std::vector<uint8_t>&) override {
        return false;
    }
    void tick(printersim::Clock::time_point) override {}
    std::string control(const std::vector<std::string>&) override { return {}; }
    void onUnplug() override {}

private:
    // A reply head with the ready bit and no data.
    static std::vector<uint8_t> Reply(uint16_t code, bool longHead) {
        const size_t head = longHead ? 20 : 16;
        std::vector<uint8_t> r(head, 0);
        r[0] = static_cast<uint8_t>(code >> 8);
        r[1] = static_cast<uint8_t>(code);
        r[3] = static_cast<uint8_t>(head - 4);
        r[longHead ? 9 : 5] = 1;
        return r;
    }

    std::string m_serial;
};

}  // namespace benchsupport
