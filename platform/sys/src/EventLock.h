#pragma once
// All events of the process share one lock and one condition, so a wait on several events needs no
// registration with each of them. The program has a handful of events; the extra wake-ups cost nothing.

#include <condition_variable>
#include <mutex>

std::mutex& EventMutex();
std::condition_variable& EventCondition();
