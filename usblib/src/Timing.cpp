/*
 * Holds the process-wide sleep hook and wait limit, both atomic so that threads may read them
 * while another sets them.
 */
#include "Timing.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace tintlink {
namespace {

std::atomic<SleepHook> g_sleepHook{nullptr};

int InitialWaitLimit() {
    if (const char* env = std::getenv("TINTLINK_WAIT_LIMIT_MS")) {
        char* end = nullptr;
        long v = std::strtol(env, &end, 10);
        // The whole text must be a number from 1 to 86400000: "500" is taken, while "500ms" or "0"
        // falls back to 600000.
        if (end != env && *end == '\0' && v > 0 && v <= 24L * 3600 * 1000) return static_cast<int>(v);
    }
    return 600000;
}

std::atomic<int> g_waitLimitMs{InitialWaitLimit()};

}  // namespace

void SleepMs(int milliseconds) {
    if (milliseconds <= 0) return;
    if (SleepHook hook = g_sleepHook.load()) {
        hook(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepHook(SleepHook hook) { g_sleepHook.store(hook); }

int WaitLimitMs() { return g_waitLimitMs.load(); }
// Zero and negative values become 1, so the limit stays positive.
void SetWaitLimitMs(int milliseconds) { g_waitLimitMs.store(milliseconds > 0 ? milliseconds : 1); }

}  // namespace tintlink
