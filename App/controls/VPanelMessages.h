// The messages the virtual-panel keys post to their parent: wParam = the key's control id, lParam 0.
#pragma once

#include "platform/ui/WinTypes.h"

#ifndef ORVN_VPANEL_MESSAGES
#define ORVN_VPANEL_MESSAGES
inline constexpr UINT WM_VPANEL_KEYDOWN = WM_APP + 1;
inline constexpr UINT WM_VPANEL_KEYUP = WM_APP + 2;
#endif
