/*
 * Gives the kernel's thread and process ids as unsigned values.
 */
#include "platform/sys/Thread.h"

#include <unistd.h>

uint32_t GetCurrentThreadId() { return static_cast<uint32_t>(::gettid()); }

uint32_t GetCurrentProcessId() { return static_cast<uint32_t>(::getpid()); }
