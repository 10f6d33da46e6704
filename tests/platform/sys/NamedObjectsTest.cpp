// The objects the instances share, each tested against a real second process.

#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "HelperProcess.h"
#include "TempFolder.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/RuntimeFolder.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/SingleLock.h"

using SysNamedMutex = TempFolderTest;
using SysSharedMemory = TempFolderTest;

// Waiting for "locked" fixes the order: the helper owns the mutex before this process first tries
// it.
TEST_F(SysNamedMutex, TwoProcessesContendAndTheWaiterContinuesWhenReleased) {
    HelperProcess holder;
    ASSERT_TRUE(holder.Start({"hold-mutex", "OrvnSharedMutex"}));
    ASSERT_EQ(holder.ReadLine(), "locked");

    CMutex m(false, "OrvnSharedMutex");
    ASSERT_TRUE(m.IsValid()) << m.GetLastErrorText();
    // A zero time-out only tries the lock, so this returns at once.
    EXPECT_FALSE(m.Lock(0));

    std::atomic<bool> got{false};
    // The outcome does not depend on whether this thread reaches Lock before or after Go: it
    // either waits or finds the mutex free.
    std::thread waiter([&] { got = m.Lock(INFINITE); });
    holder.Go();
    EXPECT_EQ(holder.ReadLine(), "unlocked");
    // The join makes sure that got has its final value before it is checked.
    waiter.join();
    EXPECT_TRUE(got);
    EXPECT_EQ(holder.Wait(), 0);
    // The waiting thread owns it now; this thread does not.
    EXPECT_FALSE(m.Unlock());
}

// SIGKILL gives the holder no chance to run Unlock, so the release has to follow from the end of
// its process.
TEST_F(SysNamedMutex, AHolderThatDiesReleasesItToTheNextWaiter) {
    HelperProcess holder;
    ASSERT_TRUE(holder.Start({"hold-mutex", "OrvnSharedGmailApiMutex"}));
    ASSERT_EQ(holder.ReadLine(), "locked");
    CMutex m(false, "OrvnSharedGmailApiMutex");
    ASSERT_FALSE(m.Lock(0));

    std::atomic<bool> got{false};
    std::thread waiter([&] {
        got = m.Lock(INFINITE);
        // Ownership belongs to the locking thread, so the waiter has to unlock here itself.
        if (got) m.Unlock();
    });
    holder.Kill();
    // SIGKILL is 9, so the expected code is 137.
    EXPECT_EQ(holder.Wait(), 128 + SIGKILL);
    waiter.join();
    EXPECT_TRUE(got);
}

// Holds are counted per thread and name, not per object. Here the count goes 1 with a, 2 with b, 3
// with the CSingleLock and back to 2 when its scope ends; b.Unlock leaves 1, a.Unlock leaves 0,
// and one more Unlock is refused.
TEST_F(SysNamedMutex, ReentrantForItsThreadThroughEveryObjectOfTheName) {
    CMutex a(false, "OrvnSharedMutex");
    CMutex b(false, "OrvnSharedMutex");
    ASSERT_TRUE(a.Lock());
    EXPECT_TRUE(b.Lock());  // the same thread, another object: no deadlock
    {
        CSingleLock again(&a, true);
        EXPECT_TRUE(again.IsLocked());
    }
    // Starts as true so that the check fails if the thread never stores a result. A second thread
    // is needed because this one would simply get the lock again.
    bool other = true;
    std::thread([&] { other = CMutex(false, "OrvnSharedMutex").Lock(0); }).join();
    EXPECT_FALSE(other);
    EXPECT_TRUE(b.Unlock());
    std::thread([&] { other = CMutex(false, "OrvnSharedMutex").Lock(0); }).join();
    EXPECT_FALSE(other) << "still held once through a";
    EXPECT_TRUE(a.Unlock());
    EXPECT_FALSE(a.Unlock());

    // A second process shows that the lock is free for others too, not just in this process's own
    // count.
    HelperProcess p;
    ASSERT_TRUE(p.Start({"hold-mutex", "OrvnSharedMutex"}));
    EXPECT_EQ(p.ReadLine(), "locked");
    p.Go();
}

TEST_F(SysNamedMutex, BadNamesAreRefused) {
    for (const char* name : {"", "../x", "a/b", ".hidden", "with space"}) {
        CMutex m(false, name);
        EXPECT_FALSE(m.IsValid()) << name;
        // Lock on a refused name fails instead of waiting.
        EXPECT_FALSE(m.Lock(0));
    }
}

TEST_F(SysSharedMemory, FirstInstanceFindsItZeroedLaterOnesSeeItsData) {
    HelperProcess first;
    ASSERT_TRUE(first.Start({"shared", "OrvnShared", "1284"}));
    // The helper counts nonzero bytes before it writes its own marks, so this describes the block
    // as it was found.
    EXPECT_EQ(first.ReadLine(), "already=0 first=0 nonzero=0");
    ASSERT_EQ(first.ReadLine(), "marked");

    CSharedMemory shm;
    // The first helper is still waiting for Go and holds the block, which makes this process a
    // later instance.
    ASSERT_TRUE(shm.Create("OrvnShared", 1284)) << shm.GetLastErrorText();
    EXPECT_TRUE(shm.AlreadyExists());
    auto* p = static_cast<unsigned char*>(shm.MapView());
    ASSERT_NE(p, nullptr);
    // The helper raised byte 0 from 0 to 1 and wrote 0xAB to the last byte, 1284 - 1 = 1283.
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1283], 0xAB);
    p[0] = 41;

    HelperProcess second;
    ASSERT_TRUE(second.Start({"shared", "OrvnShared", "1284"}));
    // The two nonzero bytes are the 41 written here and the 0xAB left at the end; the helper then
    // raises 41 to 42.
    EXPECT_EQ(second.ReadLine(), "already=1 first=41 nonzero=2");
    EXPECT_EQ(second.ReadLine(), "marked");
    EXPECT_EQ(p[0], 42);  // its write is ours to see
    first.Go();
    second.Go();
}

TEST_F(SysSharedMemory, AFileCutShortIsFoundAndTheViewNoLongerFaults) {
    CSharedMemory shm;
    ASSERT_TRUE(shm.Create("OrvnShared", 1284)) << shm.GetLastErrorText();
    auto* p = static_cast<unsigned char*>(shm.MapView());
    ASSERT_NE(p, nullptr);
    p[1283] = 7;
    EXPECT_TRUE(shm.CheckWhole());
    EXPECT_FALSE(shm.WasCut());

    // One byte short: the last page of the view would fault.
    ASSERT_EQ(::truncate((GetRuntimeFolder() / "OrvnShared.shm").c_str(), 1283), 0);
    EXPECT_FALSE(shm.CheckWhole());
    EXPECT_TRUE(shm.WasCut());
    // Pointers that callers took from MapView earlier stay usable because the address does not
    // change.
    EXPECT_EQ(shm.MapView(), p);  // the same address, now private and zeroed
    // The 7 stored before the cut is gone, so the view no longer shows the old content.
    EXPECT_EQ(p[1283], 0);
    p[0] = 1;  // and writable
    // Writing to the replaced view does not undo the cut; this object keeps reporting it.
    EXPECT_FALSE(shm.CheckWhole());
    shm.Close();
}

TEST_F(SysSharedMemory, ACrashedInstanceLeavesNoLaterInstanceBehind) {
    {
        HelperProcess crashed;
        ASSERT_TRUE(crashed.Start({"shared", "OrvnShared", "1284"}));
        EXPECT_EQ(crashed.ReadLine(), "already=0 first=0 nonzero=0");
        ASSERT_EQ(crashed.ReadLine(), "marked");
        crashed.Kill();
        // Waiting for the process to end matters: until then it could still hold the block, and
        // the Create below would see a live instance.
        EXPECT_EQ(crashed.Wait(), 128 + SIGKILL);
    }
    // Its block file is still there, marked, but nobody holds it: the next start is a first instance
    // and finds the block zeroed.
    CSharedMemory shm;
    ASSERT_TRUE(shm.Create("OrvnShared", 1284));
    EXPECT_FALSE(shm.AlreadyExists());
    auto* p = static_cast<unsigned char*>(shm.MapView());
    ASSERT_NE(p, nullptr);
    // The crashed helper left 1 in byte 0 and 0xAB in byte 1283, so stale content would show here.
    for (size_t i = 0; i < 1284; ++i) ASSERT_EQ(p[i], 0) << i;

    // And the instance after this live one is a later instance.
    CSharedMemory later;
    ASSERT_TRUE(later.Create("OrvnShared", 1284));
    EXPECT_TRUE(later.AlreadyExists());
    // Both holders have to close before the next Create counts as a first instance again.
    later.Close();
    shm.Close();
    CSharedMemory again;
    ASSERT_TRUE(again.Create("OrvnShared", 1284));
    EXPECT_FALSE(again.AlreadyExists());
}

TEST_F(SysSharedMemory, BadRequestsFailWithAReason) {
    CSharedMemory live;
    ASSERT_TRUE(live.Create("OrvnShared", 1284));
    CSharedMemory other;
    // The size is fixed while an instance holds the block, and the error names the existing size,
    // 1284.
    EXPECT_FALSE(other.Create("OrvnShared", 2048));
    EXPECT_NE(other.GetLastErrorText().find("1284"), std::string::npos) << other.GetLastErrorText();
    EXPECT_EQ(other.MapView(), nullptr);
    EXPECT_FALSE(other.Create("../OrvnShared", 1284));
    EXPECT_FALSE(other.Create("OrvnShared2", 0));
}

TEST_F(SysSharedMemory, ARuntimeFolderOpenToOthersIsRefused) {
    std::filesystem::permissions(m_run, std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::add);
    CSharedMemory shm;
    EXPECT_FALSE(shm.Create("OrvnShared", 1284));
    EXPECT_NE(shm.GetLastErrorText().find("open to other users"), std::string::npos)
        << shm.GetLastErrorText();
    // The mutex is subject to the same folder check as the memory block.
    CMutex m(false, "OrvnSharedMutex");
    EXPECT_FALSE(m.IsValid());

    // Nor may the folder be a link to somewhere else.
    std::filesystem::permissions(m_run, std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::remove);
    // The link leads to m_run, whose rights are in order again, so only the link itself can cause
    // the refusal.
    std::filesystem::create_directory_symlink(m_run, m_dir / "link");
    ::setenv("ORVANT_RUNTIME_DIR", (m_dir / "link").c_str(), 1);
    EXPECT_FALSE(shm.Create("OrvnShared", 1284));
    EXPECT_NE(shm.GetLastErrorText().find("not a folder"), std::string::npos) << shm.GetLastErrorText();
}

using SysRuntimeFolder = TempFolderTest;

TEST_F(SysRuntimeFolder, ChosenFromTheEnvironmentWithAFallbackForEveryInstanceAlike) {
    EXPECT_EQ(GetRuntimeFolder(), m_run);
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    // Copied because changing the environment may invalidate the pointer from getenv; later xdg
    // only tells whether the variable was set.
    const std::string savedXdg = xdg ? xdg : "";
    ::unsetenv("ORVANT_RUNTIME_DIR");

    ::setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
    // An existing XDG folder is not used directly but gets a subfolder of its own.
    EXPECT_EQ(GetRuntimeFolder(), m_dir / "orvant");
    ::setenv("XDG_RUNTIME_DIR", (m_dir / "gone").c_str(), 1);
    // When the XDG folder is missing, the fallback carries the effective user id, so each user
    // gets a separate folder.
    EXPECT_EQ(GetRuntimeFolder(), "/tmp/orvant-" + std::to_string(::geteuid()));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "gone"));

    ::setenv("ORVANT_RUNTIME_DIR", "relative/run", 1);
    std::string error;
    // A relative path is an error, not a reason to fall back: instances started in different
    // working directories would resolve it to different folders.
    EXPECT_TRUE(GetRuntimeFolder(&error).empty());
    EXPECT_NE(error.find("absolute"), std::string::npos) << error;

    // TearDown clears only ORVANT_RUNTIME_DIR, so this variable has to be restored here for later
    // tests.
    if (xdg)
        ::setenv("XDG_RUNTIME_DIR", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}
