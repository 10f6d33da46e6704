// The printer information record: identification, serial number, capability word, language and
// units, ink configuration, firmware versions and printer settings (512 bytes, host order).
#pragma once

#include "records/InfoData.h"

class CInfoPrinter : public CInfoData {
public:
    static constexpr int kCapabilityOffset = 8;
    static constexpr int kSerialOffset = 12;
    static constexpr int kFirmwareOffset = 260;
};
