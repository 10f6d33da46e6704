#pragma once
// Folders on disk, for the callers that make their data folders one level at a time.
#include <string>

// True when `path` is a folder afterwards (a link to a folder counts): there already, or made now with
// the parent that must exist. False when something else is there or the folder cannot be made.
bool EnsureFolder(const std::string& path);
