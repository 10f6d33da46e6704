// The kinds and families of the pages the tabbed panels hold: the key under which a page registers.
#pragma once

#include "core/PrinterKind.h"

// The kinds of pages, in the tab order of the maintenance panel; the detail panel leaves out test
// print, sensor and actuator.
enum class PageKind {
    Media,
    Heater,
    Mainte,
    MediaAdjust,
    Mecha,
    Help,
    TestPrint,
    HeadMainte,
    Sensor,
    Actuator,
    PrinterInfo,
    Setting
};

// A page serves the panels of one printer family.
using PageFamily = PrinterFamily;
