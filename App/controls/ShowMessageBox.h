// The program's message boxes: at most one at a time. While one is open (g_bMessageBoxShowing set)
// a further request shows nothing and answers -1. Every other place that shows a box follows the
// same rule: test the flag, skip the box when it is set, otherwise set it for the box's lifetime.
#pragma once

#include <string>

#include "platform/ui/Wnd.h"

// Set exactly while a message box of the program is open; defined beside the application object.
extern int g_bMessageBoxShowing;

// The application's box (caption: the application title). The button's code, or -1.
int ShowMessageBox(const std::string& strText, UINT nType, UINT nHelpId = 0);
// The same with the text of a string-table id of the current resources.
int ShowMessageBoxById(UINT nStringId, UINT nType);
// A box owned by a window; -1 at once when the owner is null.
int ShowWndMessageBox(CWnd* pOwner, const std::string& strText, const std::string& strCaption, UINT nType);
