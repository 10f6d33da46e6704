// The printer key code of each virtual key of the status panels, per family.
#pragma once

#include <cstdint>

#include "core/PrinterKind.h"

namespace vkeys {

using Family = PrinterFamily;

// The code of the key with that control id, or -1 when the family has no such key. An unmapped id
// sends nothing: guessing a key (such as ONLINE) could take the printer offline.
int KeyCode(Family family, int nControlId);

// The control ids of the family's keys, for enabling and showing them together.
const int* KeyIds(Family family, int* pCount);

}  // namespace vkeys
