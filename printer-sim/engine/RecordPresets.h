// The contents the simulated printer starts with: which records it keeps, how large each is per
// family, and every preset field (record, offset, width, value). This is the one place to extend
// when a later feature reads a field the printer should fill; everything is stored big-endian, as
// the printer sends it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceModel.h"

namespace printersim {

// Record names as the control channel ("field RECORD OFFSET HEX") and the in-process accessor use them.
struct RecordDef {
    const char* name;
    int sizeGLN;  // 0: the family keeps no such record
    int sizeXQ;   // XQ, XQ2 and XQ3
    int sizeZW;
    const char* what;
};

const std::vector<RecordDef>& recordDefs();
int recordSize(const RecordDef& def, const DeviceModel& model);

// One preset: `count` fields from `offset`, `stride` bytes apart. A number field (width 1, 2 or 4)
// takes values[i % values.size()]; a text field (width 0) writes `text` (with "#" replaced by the
// two-digit index i + 1) into `textLength` bytes, the rest of the field 0.
struct FieldPreset {
    std::string record;
    int offset = 0;
    int width = 0;
    std::vector<int64_t> values;
    std::string text;
    int textLength = 0;
    int count = 1;
    int stride = 0;
};

std::vector<FieldPreset> presetFields(const DeviceModel& model);

// Where the live fields of the current-status record lie for the model's family.
struct CurrentLayout {
    int mediaName, mediaNameLength;
    int setTemp;     // 3 x int16
    int heaterTemp;  // 3 x int16
    int heaterBits, heaterIndicator;
    int inkLevel, inkCount;
    int page, cursor, cellCount, text;
};
CurrentLayout currentLayout(const DeviceModel& model);

}  // namespace printersim
