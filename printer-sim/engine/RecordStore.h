// The records the printer keeps, by name, as big-endian images built from the presets. Pokes of the
// control channel go straight into the image, except for the current-status record, whose fields the
// printer's state rewrites on every read: its pokes are kept as an overlay laid over each copy served.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "DeviceModel.h"

namespace printersim {

class RecordStore {
public:
    explicit RecordStore(const DeviceModel& model);

    bool has(const std::string& name) const;
    // The stored image; throws std::invalid_argument for a record this printer does not keep.
    std::vector<uint8_t>& image(const std::string& name);
    const std::vector<uint8_t>& image(const std::string& name) const;
    // The image as the printer sends it (the current-status overlay applied).
    std::vector<uint8_t> served(const std::string& name) const;

    // Writes bytes at offset; throws std::invalid_argument when they do not fit.
    void poke(const std::string& name, size_t offset, std::span<const uint8_t> bytes);
    void clearOverlay() { m_overlay.clear(); }

    std::string names() const;

private:
    std::map<std::string, std::vector<uint8_t>> m_records;
    std::map<size_t, uint8_t> m_overlay;  // current-status pokes, by offset
};

}  // namespace printersim
