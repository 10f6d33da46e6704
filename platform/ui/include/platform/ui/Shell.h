#pragma once
// Desktop services: opening documents and folders, choosing a folder, sounds and the key state.
#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

// Opens a document (a PDF manual) with the desktop's viewer. FALSE when the file does not exist
// or the desktop refuses, so the caller's error box still appears.
BOOL ShellOpenDocument(const std::string& path);
// Opens a folder in the file manager; FALSE when it is not a folder or the desktop refuses.
BOOL ShellOpenFolder(const std::string& path);
// The folder chooser; empty when cancelled.
std::string BrowseForFolder(CWnd* pOwner, const std::string& title);
// A test seam for the chooser: the hook's answer is taken instead of showing it.
void SetBrowseForFolderHook(std::function<std::string(const std::string& title)> hook);
// Replaces how documents and folders are opened (tests record the paths); empty restores.
void SetShellOpenHook(std::function<BOOL(const std::string& path, bool folder)> hook);

// Plays a WAV file asynchronously; FALSE when it cannot be started. An empty or missing file plays
// the default beep instead (and returns TRUE), as the program's sounds expect.
BOOL PlayWaveFile(const std::string& path);
void MessageBeep();
// A test seam: sounds are reported to the hook instead of being played.
void SetSoundHook(std::function<void(const std::string& path)> hook);

inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;  // Alt
// Negative (high bit set) while the key is held.
short GetKeyState(int nVirtKey);
void SetKeyStateHook(std::function<short(int nVirtKey)> hook);
