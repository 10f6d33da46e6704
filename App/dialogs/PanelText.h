// A line of the printer's own menu drawn as its character display shows it: the string converted
// to the printer's code page and each byte turned into a cell by the interface library.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Wnd.h"

class CPanelStatic;

// Loads string nStringId, renders at most 40 characters and hands them to the panel static, which
// is bound to nControlId with the display's back colour.
void RenderPanelText(int nStringId, CPanelStatic& panel, CWnd* pParent, UINT nControlId);
// The box of a refused request in the job dialogs: the string followed directly by the code.
void ShowRequestError(CWnd* pOwner, const std::string& strCaption, int nStringId, uint16_t wCode);
