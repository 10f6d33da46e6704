// A second process for the tests of the named objects, the messages, the start-up event and the crash
// handler. It reports on the descriptor given with "--out N", one line per event, and otherwise does what
// its command says.

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sys/CrashHandler.h"
#include "platform/sys/Mutex.h"
#include "platform/sys/Process.h"
#include "platform/sys/SharedMemory.h"
#include "platform/sys/StartupEvent.h"
#include "platform/sys/Thread.h"
#include "platform/sys/ThreadMessagePort.h"

namespace {

int g_out = -1;

void Say(const std::string& line) {
    const std::string s = line + "\n";
    if (g_out >= 0) (void)!::write(g_out, s.data(), s.size());
}

// Blocks until the test writes a line to our standard input (or closes it).
void AwaitGo() {
    char c;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
}

char g_report[256];
size_t g_reportLen = 0;
char g_reportPath[512];

void CrashFilter(int cause, void*) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, ",cause=%d\n", cause);
    CCrashHandler::AppendFile(g_reportPath, g_report, g_reportLen);
    CCrashHandler::AppendFile(g_reportPath, line, static_cast<size_t>(n));
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    if (argc > 2 && std::strcmp(argv[1], "--out") == 0) {
        g_out = std::atoi(argv[2]);
        a = 3;
    }
    if (a >= argc) return 2;
    const std::string cmd = argv[a];
    auto arg = [&](int i) { return std::string(a + i < argc ? argv[a + i] : ""); };

    if (cmd == "hold-mutex") {  // NAME: take it, say so, keep it until told (or killed)
        CMutex m(false, arg(1));
        if (!m.IsValid() || !m.Lock()) return 3;
        Say("locked");
        AwaitGo();
        m.Unlock();
        Say("unlocked");
        return 0;
    }
    if (cmd == "shared") {  // NAME SIZE: create, report, write a mark, stay until told
        CSharedMemory shm;
        if (!shm.Create(arg(1), std::stoul(arg(2)))) {
            Say("error " + shm.GetLastErrorText());
            return 3;
        }
        auto* p = static_cast<unsigned char*>(shm.MapView());
        if (!p) return 4;
        int nonZero = 0;
        for (size_t i = 0; i < shm.GetSize(); ++i) nonZero += p[i] != 0;
        Say("already=" + std::to_string(shm.AlreadyExists()) + " first=" + std::to_string(p[0]) +
            " nonzero=" + std::to_string(nonZero));
        p[0] = static_cast<unsigned char>(p[0] + 1);
        p[shm.GetSize() - 1] = 0xAB;
        Say("marked");
        AwaitGo();
        return 0;
    }
    if (cmd == "receive") {  // COUNT: open the port of the main thread, report each message
        CThreadMessagePort port;
        if (!port.Open()) return 3;
        Say("ready " + std::to_string(GetCurrentThreadId()));
        for (int got = 0, want = std::stoi(arg(1)); got < want;) {
            pollfd p{port.GetFd(), POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0) return 4;
            ThreadMessage msg;
            while (got < want && port.Receive(msg)) {
                Say("msg " + std::to_string(msg.message) + " " + std::to_string(msg.wParam) + " " +
                    std::to_string(msg.lParam));
                ++got;
            }
        }
        return 0;
    }
    if (cmd == "post") {  // THREADID MESSAGE WPARAM LPARAM
        const bool ok = PostThreadMessage(static_cast<uint32_t>(std::stoul(arg(1))),
                                          static_cast<uint32_t>(std::stoul(arg(2))), std::stoull(arg(3)),
                                          std::stoll(arg(4)));
        Say(ok ? "posted" : "dropped");
        return 0;
    }
    if (cmd == "/Reboot") {  // as the program's copy: report placement, signal, stay until told
        const StartupPlacement p = GetStartupPlacement();
        Say("placement " + std::to_string(p.bPosition) + " " + std::to_string(p.bSize) + " " +
            std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.cx) + " " +
            std::to_string(p.cy));
        Say(CStartupEvent::Signal(std::stoll(arg(1))) ? "signalled" : "not signalled");
        AwaitGo();
        return 0;
    }
    if (cmd == "die-before-signal") {  // HANDLE: end without signalling
        Say("dying");
        std::_Exit(7);
    }
    if (cmd == "crash" || cmd == "terminate") {  // REPORTFILE: prepared report, then the crash
        std::snprintf(g_reportPath, sizeof g_reportPath, "%s", arg(1).c_str());
        g_reportLen = static_cast<size_t>(std::snprintf(g_report, sizeof g_report, "prepared report"));
        const rlimit noCore{0, 0};  // the crash is wanted; its core file is not
        ::setrlimit(RLIMIT_CORE, &noCore);
        CCrashHandler::Install(CrashFilter, nullptr);
        Say("armed");
        if (cmd == "crash") CCrashHandler::TriggerForTest();
        std::terminate();
    }
    return 2;
}
