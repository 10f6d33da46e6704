#include "platform/sys/StartupEvent.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

#include "platform/sys/Clock.h"

CStartupEvent::~CStartupEvent() { Close(); }

bool CStartupEvent::Create() {
    Close();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    m_fdRead = fds[0];
    m_fdWrite = fds[1];
    return true;
}

void CStartupEvent::CloseChildEnd() {
    if (m_fdWrite >= 0) ::close(m_fdWrite);
    m_fdWrite = -1;
}

bool CStartupEvent::Wait(uint32_t ms) {
    // While we hold the writing end ourselves the copy's death could never end the wait.
    CloseChildEnd();
    if (m_fdRead < 0) return false;
    const int timeout = ms == INFINITE ? -1 : static_cast<int>(ms > INT_MAX ? INT_MAX : ms);
    pollfd p{m_fdRead, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeout);
    } while (r < 0 && errno == EINTR);
    if (r <= 0) return false;
    char c = 0;
    ssize_t n;
    do {
        n = ::read(m_fdRead, &c, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1;  // 0: end of file, the copy is gone without signalling
}

void CStartupEvent::Close() {
    CloseChildEnd();
    if (m_fdRead >= 0) ::close(m_fdRead);
    m_fdRead = -1;
}

bool CStartupEvent::Signal(int64_t handleValue) {
    // The value comes from the command line: only the writing end of an inherited pipe is accepted, so a
    // wrong number cannot make us write into some other file.
    if (handleValue <= STDERR_FILENO || handleValue > INT_MAX) return false;
    const int fd = static_cast<int>(handleValue);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) != O_WRONLY) return false;

    // A parent that is already gone must not kill us with SIGPIPE.
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    const char c = 1;
    ssize_t n;
    do {
        n = ::write(fd, &c, 1);
    } while (n < 0 && errno == EINTR);
    // EPIPE: the parent stopped waiting (it is gone). The event was still ours to set, as a system event
    // outlives the handles of others, so the copy boots on.
    const bool parentGone = n < 0 && errno == EPIPE;
    if (parentGone) {
        const timespec zero{0, 0};
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ::close(fd);
    return n == 1 || parentGone;
}
