#pragma once
// Message boxes. Every box of the program goes through UiMessageBox, so one hook sees them all:
// - a hook set with SetMessageBoxHook answers each box (tests record and answer them);
// - else, with ORVANT_MSGBOX_LOG=FILE in the environment, each box is appended to FILE as one line
//   "<caption>\t<text>" (backslash, CR, LF and tab escaped as \\ \r \n \t) and answered with its
//   default button, without showing anything;
// - else the box is shown, modal to its owner.
// The one-box-at-a-time rule of the program (g_bMessageBoxShowing) lives with the program's callers.
#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = MB_OK;
};

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;

// Replaces the hook (an empty function restores the normal behaviour); returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Shows a box; returns IDOK, IDCANCEL, IDYES, IDNO, IDRETRY, IDABORT or IDIGNORE. From another thread
// the box is shown by the UI thread and the caller waits for the answer (the hook and the log run on
// the calling thread).
int UiMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);
// The application's box: caption = the application title (string 57344 of the current resources,
// "Orvant" when there is none), owner = the active window.
int AppMessageBox(const std::string& text, UINT type);

// The button a box of this type answers when Enter is pressed.
int DefaultMessageBoxButton(UINT type);
// The log line of a box (without the line end), as ORVANT_MSGBOX_LOG writes it.
std::string MessageBoxLogLine(const std::string& caption, const std::string& text);
