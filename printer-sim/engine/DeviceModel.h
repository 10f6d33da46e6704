// Who the simulated printer is: family, printer type, model name, serial number, ink colours,
// capability word and firmware version, chosen once at start from the daemon's options.
#pragma once

#include <cstdint>
#include <string>

#include "printersim/Engine.h"

namespace printersim {

enum class Family { GLN, XQ, XQ2, ZW };

class DeviceModel {
public:
    // Throws std::invalid_argument for an unknown family, a model of another family, a colour count
    // the family does not build, a serial that does not fit the 8-character record field or a
    // firmware text that is not "X.YY".
    static DeviceModel fromOptions(const DeviceOptions& options);

    Family family() const { return m_family; }
    int printerType() const { return m_type; }
    const std::string& model() const { return m_model; }
    const std::string& familyName() const { return m_familyName; }
    const std::string& serial() const { return m_serial; }
    int colors() const { return m_colors; }
    uint32_t capability() const { return m_capability; }
    const std::string& firmware() const { return m_firmware; }

    bool isGLN() const { return m_family == Family::GLN; }
    bool isZW() const { return m_family == Family::ZW; }
    bool isXQLike() const { return m_family == Family::XQ || m_family == Family::XQ2; }
    // Second record revision: the low 24 bits of the capability word are not 0.
    bool secondRevision() const { return (m_capability & 0xFFFFFF) != 0; }
    int inkSlots() const;

private:
    Family m_family = Family::XQ;
    std::string m_familyName;
    int m_type = 4;
    std::string m_model;
    std::string m_serial;
    int m_colors = 8;
    uint32_t m_capability = 0;
    std::string m_firmware;
};

}  // namespace printersim
