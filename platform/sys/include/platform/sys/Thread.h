#pragma once
#include <cstdint>

// The system's id of the calling thread. The main thread's id equals the process id, so the id of a
// program's UI thread is known as soon as the program is started (CProcess::GetPrimaryThreadId).
uint32_t GetCurrentThreadId();
uint32_t GetCurrentProcessId();
