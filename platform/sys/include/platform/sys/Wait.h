#pragma once
// Waits on one or several events, with or without a time-out, on the clock in use.

#include <cstdint>

#include "platform/sys/Event.h"

inline constexpr uint32_t WAIT_OBJECT_0 = 0;
inline constexpr uint32_t WAIT_TIMEOUT = 258;
inline constexpr uint32_t WAIT_FAILED = 0xFFFFFFFFu;
inline constexpr uint32_t MAXIMUM_WAIT_OBJECTS = 64;

// WAIT_OBJECT_0 when signalled (an auto-reset event is reset), WAIT_TIMEOUT after `ms`.
uint32_t WaitForSingleObject(CEvent& event, uint32_t ms);
// bWaitAll false: WAIT_OBJECT_0 + i for the first signalled event i (only that one is reset when it
// is auto-reset). bWaitAll true: WAIT_OBJECT_0 once all are signalled at the same time (all auto-reset
// ones are reset). WAIT_TIMEOUT after `ms`; WAIT_FAILED for no events, more than MAXIMUM_WAIT_OBJECTS
// or a null entry.
uint32_t WaitForMultipleObjects(uint32_t nCount, CEvent* const* events, bool bWaitAll, uint32_t ms);
