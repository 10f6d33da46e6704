// Thread messages between instances, and the start of a copy with its start-up event.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "HelperProcess.h"
#include "TempFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StartupEvent.h"
#include "platform/sys/Thread.h"
#include "platform/sys/ThreadMessagePort.h"

using SysThreadMessage = TempFolderTest;
using SysStartCopy = TempFolderTest;

TEST_F(SysThreadMessage, ReachesTheOtherInstancesUiThreadWithItsParameters) {
    HelperProcess receiver;
    ASSERT_TRUE(receiver.Start({"receive", "2"}));
    // Its UI thread is its main thread: the id is the process id, known from the start.
    ASSERT_EQ(receiver.ReadLine(), "ready " + std::to_string(receiver.Pid()));
    const auto owner = static_cast<uint32_t>(receiver.Pid());
    EXPECT_TRUE(PostThreadMessage(owner, 1125, 0, 0));
    EXPECT_TRUE(PostThreadMessage(owner, 1126, 7, -3));
    EXPECT_EQ(receiver.ReadLine(), "msg 1125 0 0");
    EXPECT_EQ(receiver.ReadLine(), "msg 1126 7 -3");
    EXPECT_EQ(receiver.Wait(), 0);
}

TEST_F(SysThreadMessage, AMessageToAGoneOwnerIsDroppedQuietly) {
    HelperProcess receiver;
    ASSERT_TRUE(receiver.Start({"receive", "1"}));
    ASSERT_EQ(receiver.ReadLine().rfind("ready", 0), 0u);
    const auto owner = static_cast<uint32_t>(receiver.Pid());
    receiver.Kill();
    receiver.Wait();
    // Its port file is left behind by the kill; nobody reads it, and nothing else is touched.
    EXPECT_FALSE(PostThreadMessage(owner, 1126, 0, 0));
    EXPECT_FALSE(PostThreadMessage(0, 1126, 0, 0));
    EXPECT_FALSE(PostThreadMessage(4000000000u, 1125, 0, 0));

    // A later thread with the same id takes the stale port over.
    CThreadMessagePort port;
    ASSERT_TRUE(port.Open(owner));
    EXPECT_TRUE(PostThreadMessage(owner, 1125, 1, 2));
    ThreadMessage msg;
    ASSERT_TRUE(port.Receive(msg));
    EXPECT_EQ(msg.message, 1125u);
    EXPECT_FALSE(port.Receive(msg));
}

TEST_F(SysThreadMessage, DatagramsThatAreNotMessagesAreDropped) {
    CThreadMessagePort port;
    ASSERT_TRUE(port.Open());
    const std::string path = (m_run / ("msg-" + std::to_string(GetCurrentThreadId()) + ".sock")).string();
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    const char junk[] = "not a message";
    ASSERT_EQ(::sendto(fd, junk, sizeof junk, 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr),
              static_cast<ssize_t>(sizeof junk));
    ::close(fd);
    ASSERT_TRUE(PostThreadMessage(GetCurrentThreadId(), 1125, 5, 6));
    ThreadMessage msg;
    ASSERT_TRUE(port.Receive(msg));
    EXPECT_EQ(msg.message, 1125u);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.lParam, 6);
    EXPECT_FALSE(port.Receive(msg));
}

TEST_F(SysStartCopy, ACopyThatSignalsEndsTheWaitAndGetsTheWindowPlacement) {
    CStartupEvent ev;
    ASSERT_TRUE(ev.Create());
    StartupPlacement place;
    place.bPosition = place.bSize = true;
    place.x = 100;
    place.y = -20;
    place.cx = 1140;
    place.cy = 700;
    HelperProcess copy;
    ASSERT_TRUE(copy.Start({"/Reboot", std::to_string(ev.GetHandleValue())}, {ev.GetHandleValue()}, &place));
    ev.CloseChildEnd();
    EXPECT_EQ(copy.ReadLine(), "placement 1 1 100 -20 1140 700");
    EXPECT_EQ(copy.ReadLine(), "signalled");
    EXPECT_TRUE(ev.Wait(10000));
    copy.Go();
    EXPECT_EQ(copy.Wait(), 0);
}

TEST_F(SysStartCopy, ACopyThatDiesBeforeSignallingEndsTheWaitUnsignalled) {
    CStartupEvent ev;
    ASSERT_TRUE(ev.Create());
    HelperProcess copy;
    ASSERT_TRUE(
        copy.Start({"die-before-signal", std::to_string(ev.GetHandleValue())}, {ev.GetHandleValue()}));
    // No time-out: only the copy's end can end this wait.
    EXPECT_FALSE(ev.Wait(INFINITE));
    EXPECT_EQ(copy.Wait(), 7);
}

TEST_F(SysStartCopy, WithoutPlacementTheCopyGetsNoneAndNoOtherDescriptor) {
    CStartupEvent ev, notHanded;
    ASSERT_TRUE(ev.Create());
    ASSERT_TRUE(notHanded.Create());
    HelperProcess copy;
    ASSERT_TRUE(copy.Start({"/Reboot", std::to_string(notHanded.GetHandleValue())}, {ev.GetHandleValue()}));
    EXPECT_EQ(copy.ReadLine(), "placement 0 0 0 0 0 0");
    EXPECT_EQ(copy.ReadLine(), "not signalled");  // that event was not inherited
    copy.Go();
    EXPECT_EQ(copy.Wait(), 0);
    EXPECT_FALSE(notHanded.Wait(0));
}

TEST_F(SysStartCopy, SignalTouchesNothingButAnInheritedWritingEnd) {
    const int file = ::open((m_dir / "f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    CStartupEvent ev;
    ASSERT_TRUE(ev.Create());
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    for (int64_t bad : {int64_t{0}, int64_t{1}, int64_t{2}, int64_t{-1}, int64_t{1} << 40, int64_t{file},
                        int64_t{fds[0]}, int64_t{9999}})
        EXPECT_FALSE(CStartupEvent::Signal(bad)) << bad;
    EXPECT_EQ(::lseek(file, 0, SEEK_END), 0);
    ::close(file);
    ::close(fds[0]);
    ::close(fds[1]);
    // A writing end of the event, as a copy would hold it.
    EXPECT_TRUE(CStartupEvent::Signal(::fcntl(ev.GetHandleValue(), F_DUPFD_CLOEXEC, 3)));
    EXPECT_TRUE(ev.Wait(1000));

    // A parent that is gone does not stop the copy (and no SIGPIPE ends it).
    CStartupEvent orphan;
    ASSERT_TRUE(orphan.Create());
    const int childEnd = ::fcntl(orphan.GetHandleValue(), F_DUPFD_CLOEXEC, 3);
    orphan.Close();
    EXPECT_TRUE(CStartupEvent::Signal(childEnd));
}

TEST_F(SysStartCopy, AProgramThatCannotStartIsReported) {
    CProcess p;
    EXPECT_FALSE(p.Start(m_dir / "missing-program", {}));
    EXPECT_NE(p.GetLastErrorText().find("missing-program"), std::string::npos);
}
