#pragma once
// Private to platform/ui: running work on the UI thread from any thread.
#include <functional>

#include "platform/ui/WinTypes.h"

namespace uithread {
// Queues fn for the UI thread; false when there is no application (it is then dropped).
bool Post(std::function<void()> fn);
// Runs fn on the UI thread and waits for its result; at once when called there. 0 when the
// application ends before it ran.
LRESULT Send(std::function<LRESULT()> fn);
bool IsUiThread();
}  // namespace uithread
