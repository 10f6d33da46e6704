// Messages of the main view's panels.
#pragma once

#include "controls/VPanelMessages.h"
#include "platform/ui/WinTypes.h"

inline constexpr UINT WM_STATUS_UPDATE = WM_USER + 103;       // the status poll has a result
inline constexpr UINT WM_OPEN_PRINTER_USAGE = WM_USER + 104;  // offer the printer-usage window
