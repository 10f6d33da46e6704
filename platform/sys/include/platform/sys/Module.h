#pragma once
#include <filesystem>

// The full path of the running program file; empty when it cannot be found.
std::filesystem::path GetModuleFileName();
