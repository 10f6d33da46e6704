/*
 * Covers events, waits on one or several of them, the critical section and the clock behind timed
 * waits. Tests on the SysVirtualClock fixture replace the process-wide clock, so long timeouts
 * pass at once and elapsed time can be compared exactly. The remaining tests use no virtual clock
 * and mostly wait with a timeout of 0, which only asks for the present state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/sys/Clock.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/Time.h"
#include "platform/sys/VirtualClock.h"
#include "platform/sys/Wait.h"

namespace {

// SetClock receives the address of m_clock, so TearDown has to withdraw it before the fixture and
// its clock are destroyed.
class SysVirtualClock : public ::testing::Test {
protected:
    void SetUp() override { SetClock(&m_clock); }
    void TearDown() override { SetClock(nullptr); }
    CVirtualClock m_clock;
};

}  // namespace

TEST_F(SysVirtualClock, TimedWaitsWithNothingToWakeThemEndAtOnceAndMoveVirtualTime) {
    // The first argument is the initial state, the second asks for manual reset.
    CEvent stop(false, true);
    struct Case {
        uint32_t ms;
    } cases[] = {{300}, {500}, {1000}, {600000}};
    for (const auto& c : cases) {
        const uint64_t before = GetTickCount64();
        EXPECT_EQ(WaitForSingleObject(stop, c.ms), WAIT_TIMEOUT);
        // The clock moves by the timeout and no more; the last case passes ten minutes of virtual
        // time.
        EXPECT_EQ(GetTickCount64() - before, c.ms);
    }
    const uint64_t before = GetTickCount64();
    Sleep(300);
    EXPECT_EQ(GetTickCount64() - before, 300u);
}

TEST_F(SysVirtualClock, SignalledEventEndsTheWaitWithoutMovingTime) {
    CEvent ev;
    ev.SetEvent();
    const uint64_t before = GetTickCount64();
    EXPECT_EQ(WaitForSingleObject(ev, 600000), WAIT_OBJECT_0);
    // The timeout is only an upper limit: a wait that succeeds at once must leave the time alone.
    EXPECT_EQ(GetTickCount64(), before);
}

TEST_F(SysVirtualClock, ConcurrentWaitsOverlapInsteadOfAddingUp) {
    CEvent never;
    std::thread t([&] { WaitForSingleObject(never, 500); });
    WaitForSingleObject(never, 500);
    t.join();
    // Both began at 0 (or the other one at 500 at the latest): the clock is at 500 or 1000, never beyond.
    EXPECT_GE(GetTickCount64(), 500u);
    EXPECT_LE(GetTickCount64(), 1000u);
}

TEST_F(SysVirtualClock, CalendarFollowsTheVirtualClock) {
    SYSTEMTIME st;
    GetSystemTime(st);
    EXPECT_EQ(st.wYear, 2026);
    EXPECT_EQ(st.wMonth, 3);
    EXPECT_EQ(st.wDay, 4);
    EXPECT_EQ(st.wHour, 5);
    EXPECT_EQ(st.wSecond, 7);
    EXPECT_EQ(st.wMilliseconds, 89);
    // In milliseconds, so 1000 takes the seconds from 7 to 8.
    m_clock.Advance(1000);
    GetSystemTime(st);
    EXPECT_EQ(st.wSecond, 8);
}

TEST(SysEvent, AutoResetReleasesOneWaitManualResetStaysSignalled) {
    CEvent autoEv(false, false);
    CEvent manual(false, true);
    autoEv.SetEvent();
    manual.SetEvent();
    EXPECT_EQ(WaitForSingleObject(autoEv, 0), WAIT_OBJECT_0);
    // The first wait used up the signal, as a successful wait on an auto-reset event does.
    EXPECT_EQ(WaitForSingleObject(autoEv, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    manual.ResetEvent();
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CEvent initially(true, false);
    // Lock follows the same rule as a wait: the first call takes the initial signal, the second
    // finds none.
    EXPECT_TRUE(initially.Lock(0));
    EXPECT_FALSE(initially.Lock(0));
}

TEST(SysEvent, WaitOnTwoReportsTheSignalledOneAndResetsOnlyIt) {
    CEvent processed(false, false), stop(false, false);
    CEvent* both[] = {&processed, &stop};
    stop.SetEvent();
    // The result is WAIT_OBJECT_0 plus the index in the array, so 1 means stop. The timeout that
    // follows shows that this wait also reset it.
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, 0), WAIT_TIMEOUT);

    processed.SetEvent();
    stop.SetEvent();
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, 0), WAIT_OBJECT_0);  // the first one wins
    // The wait before took only processed; stop kept its signal and is reported now.
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, 0), WAIT_OBJECT_0 + 1);

    processed.SetEvent();
    // Waiting for all must not use up part of the set. processed stays signalled through this
    // timeout, which is why setting stop alone is enough for the next wait to succeed.
    EXPECT_EQ(WaitForMultipleObjects(2, both, true, 0), WAIT_TIMEOUT);
    stop.SetEvent();
    EXPECT_EQ(WaitForMultipleObjects(2, both, true, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, 0), WAIT_TIMEOUT);

    CEvent* withNull[] = {&processed, nullptr};
    EXPECT_EQ(WaitForMultipleObjects(2, withNull, false, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, both, false, 0), WAIT_FAILED);
}

TEST(SysEvent, EndlessWaitEndsWhenAnotherThreadSignals) {
    CEvent processed, stop(false, true);
    CEvent* both[] = {&processed, &stop};
    // May run before or after the wait begins; the signal persists, so either order ends the wait.
    std::thread t([&] { stop.SetEvent(); });
    EXPECT_EQ(WaitForMultipleObjects(2, both, false, INFINITE), WAIT_OBJECT_0 + 1);
    t.join();
}

TEST(SysEvent, AutoResetEventWakesExactlyOneOfTwoWaiters) {
    CEvent ev;
    std::atomic<int> woken{0};
    auto waiter = [&] {
        // Either thread may win. The other has to run into its 200 ms timeout, which also keeps
        // the test from hanging.
        if (WaitForSingleObject(ev, 200) == WAIT_OBJECT_0) ++woken;
    };
    std::thread a(waiter), b(waiter);
    ev.SetEvent();
    a.join();
    b.join();
    EXPECT_EQ(woken.load(), 1);
}

TEST(SysCriticalSection, RecursiveForItsOwnerExclusiveForOthers) {
    CCriticalSection cs;
    CSingleLock outer(&cs, true);
    EXPECT_TRUE(outer.IsLocked());
    {
        // Its destructor gives back one level only; outer still holds the section when the other
        // thread tries below.
        CSingleLock inner(&cs, true);  // same thread again
        EXPECT_TRUE(inner.IsLocked());
    }
    bool otherGot = true;
    // Starts from true so that the refusal is seen to be written; join() makes the result ready to
    // read here.
    std::thread([&] { otherGot = cs.Lock(0); }).join();
    EXPECT_FALSE(otherGot);
    outer.Unlock();
    std::thread([&] {
        otherGot = cs.Lock(0);
        // Has to be released by the thread that took it, before that thread ends.
        if (otherGot) cs.Unlock();
    }).join();
    EXPECT_TRUE(otherGot);
}
