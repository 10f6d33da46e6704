#pragma once
// Driving windows as a user would, for tests and tools: synthetic mouse and key input delivered through
// the same path as real input, rendering a window into a picture, and what the accessibility stack
// sees. UI thread only.
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/WinTypes.h"

namespace uitest {

// A left click (press and release) at a client point; the centre when pt is omitted.
void Click(HWND hWnd);
void Click(HWND hWnd, CPoint pt);
void DoubleClick(HWND hWnd, CPoint pt);
// Typed text, one key press per character, to the window (it gets the focus first).
void Type(HWND hWnd, const std::string& text);
// A named key: "Enter", "Escape", "Tab", "Up", "Down", "Left", "Right", "Backspace", "Space",
// "Ctrl+Tab", "Ctrl+Shift+Tab". The window gets the key as the focus window would.
void Key(HWND hWnd, const std::string& name);
// The close box of a top-level window.
void CloseBox(HWND hWnd);
// A selection made by the user in a combo box or list box (notifies as the user's would).
void SelectItem(HWND hWnd, int index);
// A mouse move without a pressed button to a client point.
void MouseMove(HWND hWnd, CPoint pt);
// A wheel turn over the middle of the window (120 a notch, negative towards the user).
void Wheel(HWND hWnd, int nDelta);
// Moves the mouse into the window (hover) or out of it.
void MouseEnter(HWND hWnd);
void MouseLeave(HWND hWnd);

// The window and its children as they are painted now.
CBitmap Render(HWND hWnd);
// The name the accessibility stack reports for the window.
std::string AccessibleName(HWND hWnd);
// Its role as the accessibility stack reports it: "push button", "check box", "radio button",
// "static text", "graphic", "grouping" or "other".
std::string AccessibleRole(HWND hWnd);
// Runs an action an assistive tool offers ("press", "toggle"); false when the window offers none such.
bool AccessibleAction(HWND hWnd, const std::string& action);
// The window's handle found by its accessible name below a parent (nullptr when none).
HWND FindByAccessibleName(HWND parent, const std::string& name);
// The program's top-level windows that exist now, shown or hidden.
std::vector<HWND> TopLevelWindows();

}  // namespace uitest
