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
// "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PgDn", "Ctrl+PgUp". The window gets the key as the focus window would.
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
// The buttons' texts of the framework's own modal box or dialog open now (a message box, a file
// dialog), in their order; empty when none is open. CloseModalBox dismisses it as Esc would.
std::vector<std::string> ModalBoxButtons();
void CloseModalBox();
// The file list of the framework's file or folder dialog open now, a row per entry as the dialog's
// detail view shows it (name, size, type, date); empty while none is open or its folder is still read.
std::vector<std::vector<std::string>> ModalBoxFileRows();

// A text that does not fit its control: what it needs and what the control gives it, in pixels.
struct TextMisfit {
    HWND hWnd = nullptr;
    int id = 0;
    std::string className;
    std::string text;
    CSize needed;
    CSize given;
};
// Every static text (native or owner-drawn), check box, radio, push button and group box label below
// root (root included) whose text, measured with the control's font, is wider or taller than the room
// the control gives it: multi-line statics word-wrapped at their width, every other label on one line.
// With visibleOnly only windows shown now (with all their parents below root; root itself may be
// hidden) are looked at.
std::vector<TextMisfit> TextMisfits(HWND root, bool visibleOnly);
// One line per misfit: "<id> <class> \"text\" needs WxH, has WxH".
std::string DescribeMisfits(const std::vector<TextMisfit>& misfits);

}  // namespace uitest
