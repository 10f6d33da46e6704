#pragma once
// Files the user chose (a file dialog, a typed path) are opened here and nowhere else. The open never
// blocks: a FIFO, a device or a folder is refused, with a box that names it, before anything waits on
// it; a program frozen on a FIFO would stop polling its printers and ignore SIGTERM.

#include <cstdio>
#include <string>

// The box text: string 57345 of the current resources, "%s" the path.
inline constexpr int kChosenFileNotRegularString = 57345;

// The file opened for reading ("rb"), or null: missing or unreadable (no box: the caller reports it as
// before), or not a regular file (the box has been shown, unless `bQuiet`).
std::FILE* UiOpenChosenFile(const std::string& path, bool bQuiet = false);
// For a writer that replaces the file whole (temporary file, then rename): true when `path` does not
// exist yet or is a regular file; else the box, and false.
bool UiCheckChosenFileForWrite(const std::string& path);
