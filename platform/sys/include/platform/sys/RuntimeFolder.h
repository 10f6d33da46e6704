#pragma once
#include <filesystem>
#include <string>

// The folder of the named objects the instances of one user share (mutex lock files, the shared segment,
// message sockets): $ORVANT_RUNTIME_DIR when set, else $XDG_RUNTIME_DIR/orvant when that folder exists,
// else /tmp/orvant-<uid>.
// Created with owner-only rights when missing; a folder that is a symbolic link, belongs to another user
// or is open to others is refused. Empty on failure, with the reason in `error` when given.
std::filesystem::path GetRuntimeFolder(std::string* error = nullptr);

// True for a name that may become a file name in that folder: 1..100 characters of letters, digits,
// '_', '-' and '.', not starting with '.'.
bool IsValidObjectName(const std::string& name);
