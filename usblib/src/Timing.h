// The library's waits: every sleep goes through one hook so tests can run the 200/250/500/1000 ms
// pauses without waiting, and every wait loop that depends on the printer has a total limit.
#pragma once

namespace tintlink {

using SleepHook = void (*)(int milliseconds);

// Sleeps (or calls the test hook).
void SleepMs(int milliseconds);
// Replaces the sleep; nullptr restores the real one. For tests.
void SetSleepHook(SleepHook hook);

// Longest total pause of a wait on the printer (band header not ready, command or job close while busy).
// Default 600000 ms; the environment variable TINTLINK_WAIT_LIMIT_MS overrides it at load.
int WaitLimitMs();
void SetWaitLimitMs(int milliseconds);

}  // namespace tintlink
