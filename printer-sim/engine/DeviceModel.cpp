/*
 * Turns the options of one simulated printer into a checked, complete identity. fromOptions looks
 * the family name up in two tables, kDefaults for what a left-out option means and kModels for the
 * model and its type number, and throws at the first value that does not fit. The one state shared
 * between calls is the counter behind generated serial numbers.
 */
#include "DeviceModel.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace printersim {

namespace {

// family is the option's text and kind the behaviour it selects. XQ3 maps to Family::XQ2, so it
// differs from XQ2 only in its reported name and its row of kDefaults.
struct ModelEntry {
    const char* family;
    Family kind;
    const char* model;
    int type;
};

// First model of a family is its default.
const ModelEntry kModels[] = {
    {"GLN", Family::GLN, "VRQKT-1500", 8},     {"GLN", Family::GLN, "VRQKT-1600", 9},
    {"XQ", Family::XQ, "VRQKT-4100", 4},       {"XQ", Family::XQ, "VRQKT-4300", 5},
    {"XQ2", Family::XQ2, "VRQKT-4100-2x", 10}, {"XQ2", Family::XQ2, "VRQKT-4300-2x", 11},
    {"XQ3", Family::XQ2, "VRQKT-4100-2x", 10}, {"XQ3", Family::XQ2, "VRQKT-4300-2x", 11},
    {"ZW", Family::ZW, "VRQKT-2200", 12},
};

struct FamilyDefaults {
    const char* family;
    int colors;
    std::vector<int> allowedColors;
    uint32_t capability;
    const char* firmware;
};

const FamilyDefaults kDefaults[] = {
    {"GLN", 6, {4, 6}, 0x00000002, "2.10"}, {"XQ", 8, {4, 8}, 0x00000001, "1.80"},
    {"XQ2", 8, {4, 8}, 0x00000001, "3.05"}, {"XQ3", 8, {4, 8}, 0x20000001, "3.20"},
    {"ZW", 7, {6, 7}, 0x00000004, "1.40"},
};

// The %c catches trailing text: "2.10" converts two fields and passes, "2.10b" converts three and
// fails.
bool validFirmware(const std::string& s) {
    int major = 0, minor = 0;
    char tail = 0;
    if (s.size() > 15) return false;
    return std::sscanf(s.c_str(), "%d.%d%c", &major, &minor, &tail) == 2 && major >= 0 && minor >= 0 &&
           minor < 100;
}

std::atomic<unsigned> g_serialCounter{0};

}  // namespace

DeviceModel DeviceModel::fromOptions(const DeviceOptions& o) {
    DeviceModel m;
    const FamilyDefaults* defaults = nullptr;
    for (const auto& d : kDefaults)
        if (o.family == d.family) defaults = &d;
    if (!defaults) throw std::invalid_argument("unknown family '" + o.family + "' (GLN, XQ, XQ2, XQ3, ZW)");
    m.m_familyName = o.family;

    const ModelEntry* found = nullptr;
    for (const auto& e : kModels) {
        // XQ2 and XQ3 list the same model names, so the family has to match before the model is
        // compared.
        if (o.family != e.family) continue;
        if (o.model.empty() || o.model == e.model) {
            found = &e;
            break;
        }
    }
    if (!found) throw std::invalid_argument("model '" + o.model + "' is not of family " + o.family);
    m.m_family = found->kind;
    m.m_model = found->model;
    m.m_type = found->type;

    m.m_colors = o.colors == 0 ? defaults->colors : o.colors;
    bool colorsOk = false;
    for (int c : defaults->allowedColors) colorsOk = colorsOk || c == m.m_colors;
    if (!colorsOk)
        throw std::invalid_argument("family " + o.family + " has no " + std::to_string(o.colors) +
                                    "-colour model");

    m.m_capability = o.hasCapability ? o.capability : defaults->capability;

    m.m_firmware = o.firmware.empty() ? defaults->firmware : o.firmware;
    if (!validFirmware(m.m_firmware))
        throw std::invalid_argument("firmware '" + m.m_firmware + "' is not X.YY");

    if (o.serial.empty()) {
        char buf[16];
        // Two digits of type and six of number: a first call for type 8 gives 08000100, a second
        // one for type 10 gives 10000101. The modulo keeps the number at 900099 or less, so the
        // text stays within the 8 characters allowed for given serials.
        std::snprintf(buf, sizeof buf, "%02d%06u", m.m_type, 100 + g_serialCounter.fetch_add(1) % 900000);
        m.m_serial = buf;
    } else {
        if (o.serial.size() > 8)
            throw std::invalid_argument("serial '" + o.serial + "' is longer than 8 characters");
        for (char c : o.serial)
            if (c < 0x21 || c > 0x7E)
                throw std::invalid_argument("serial '" + o.serial +
                                            "' has a character that is not printable");
        m.m_serial = o.serial;
    }
    return m;
}

// An XQ or XQ2 has 8 slots even when built with 4 colours.
int DeviceModel::inkSlots() const {
    if (isGLN()) return m_colors;
    if (isZW()) return m_colors;
    return 8;
}

}  // namespace printersim
