/*
 * Builds one zero-filled byte image per record the model keeps, writes the preset fields into them
 * and then hands the images out by name. Code that changes printer state writes through the
 * mutable image(), whereas poke() on the current record goes to an overlay that served() lays over
 * its copy, so rewriting the stored status does not wipe a poked byte. A name the model has no
 * record for makes image(), served() and poke() throw.
 */
#include "RecordStore.h"

#include <stdexcept>

#include "RecordPresets.h"
#include "Wire.h"

namespace printersim {

RecordStore::RecordStore(const DeviceModel& model) {
    for (const auto& def : recordDefs()) {
        const int size = recordSize(def, model);
        // A size of 0 leaves the record out of the map, so has() is false and its presets are
        // skipped below.
        if (size > 0) m_records[def.name].assign(static_cast<size_t>(size), 0);
    }
    for (const auto& p : presetFields(model)) {
        auto it = m_records.find(p.record);
        if (it == m_records.end()) continue;
        auto& img = it->second;
        for (int i = 0; i < p.count; ++i) {
            // Media names with offset 4 and stride 256 land at 4, 260, 516 and so on.
            const size_t at = static_cast<size_t>(p.offset + i * p.stride);
            if (p.width == 0) {
                std::string t = p.text;
                if (auto hash = t.find('#'); hash != std::string::npos) {
                    const std::string n = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
                    t.replace(hash, 1, n);
                }
                for (size_t k = 0; k < static_cast<size_t>(p.textLength) && at + k < img.size(); ++k)
                    img[at + k] = k < t.size() ? static_cast<uint8_t>(t[k]) : 0;
                continue;
            }
            // A number that would cross the end is dropped whole, while a text above is cut there.
            if (at + static_cast<size_t>(p.width) > img.size()) continue;
            // The cast turns a preset of -1 into 0xFFFFFFFF, which narrower fields then truncate.
            const auto v = static_cast<uint32_t>(p.values[static_cast<size_t>(i) % p.values.size()]);
            if (p.width == 1)
                img[at] = static_cast<uint8_t>(v);
            else if (p.width == 2)
                wire::put16(img, at, v);
            else
                wire::put32(img, at, v);
        }
    }
    // The media record carries its checksum over all bytes before its last four.
    if (auto it = m_records.find("media"); it != m_records.end()) {
        auto& img = it->second;
        // Summed after the presets, because a later field write would make it stale.
        const size_t slot = img.size() - 4;
        wire::put16(img, slot, wire::checksum(std::span<const uint8_t>(img).first(slot)));
    }
}

bool RecordStore::has(const std::string& name) const { return m_records.count(name) != 0; }

std::vector<uint8_t>& RecordStore::image(const std::string& name) {
    auto it = m_records.find(name);
    if (it == m_records.end())
        throw std::invalid_argument("this printer keeps no record '" + name + "' (" + names() + ")");
    return it->second;
}

const std::vector<uint8_t>& RecordStore::image(const std::string& name) const {
    return const_cast<RecordStore*>(this)->image(name);
}

std::vector<uint8_t> RecordStore::served(const std::string& name) const {
    std::vector<uint8_t> out = image(name);
    if (name == "current")
        for (const auto& [at, v] : m_overlay)
            if (at < out.size()) out[at] = v;
    return out;
}

void RecordStore::poke(const std::string& name, size_t offset, std::span<const uint8_t> bytes) {
    auto& img = image(name);
    // Subtracting, once offset is known to be inside, avoids the wrap that offset + size could
    // have.
    if (bytes.empty() || offset >= img.size() || bytes.size() > img.size() - offset)
        throw std::invalid_argument("field does not fit record '" + name + "' of " +
                                    std::to_string(img.size()) + " bytes");
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (name == "current")
            m_overlay[offset + i] = bytes[i];
        else
            img[offset + i] = bytes[i];
    }
}

std::string RecordStore::names() const {
    std::string s;
    for (const auto& [n, img] : m_records) s += (s.empty() ? "" : ", ") + n;
    return s;
}

}  // namespace printersim
