// The standard USB descriptors a simulated printer presents, encoded here from the USB 2.0 layout and
// not by the driver's own code, so a fault in either shows up against the other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "printersim/Engine.h"

namespace printersim {

class SimDescriptors {
public:
    SimDescriptors() = default;
    // A printer: device class 0, one configuration with interface 0 of the printer class (7/1/2) and
    // four bulk endpoints of 512 bytes; strings 1 manufacturer, 2 product, 3 serial, US English.
    SimDescriptors(const Identity& id, const std::string& serial);

    // The descriptor {type, index} as the device sends it, or nothing when it has none.
    std::optional<std::vector<uint8_t>> Get(uint8_t type, uint8_t index) const;
    // The get-descriptor request {type, index, length16}: at most out.size() bytes of the descriptor;
    // nothing for a short request or a descriptor the device lacks.
    std::optional<uint32_t> Answer(std::span<const uint8_t> request, std::span<uint8_t> out) const;

private:
    std::vector<uint8_t> m_device;
    std::vector<uint8_t> m_configuration;  // with its interface and endpoints
    std::vector<uint8_t> m_qualifier;
    std::vector<std::u16string> m_strings;  // string i is m_strings[i - 1]
};

}  // namespace printersim
