/*
 * Runs the helper with one pipe for its reports and one for its standard input, so a test can step
 * it by reading a line and then calling Go. Start has to come first, since it sets both
 * descriptors and the process the other calls use. ReadLine keeps bytes past the first newline for
 * later calls.
 */
#include "HelperProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

HelperProcess::~HelperProcess() {
    // Wait(0) gives -1 while the helper still runs; it is then killed and waited for, so it does
    // not outlive the test.
    if (m_process.GetProcessId() > 0 && Wait(0) < 0) {
        Kill();
        Wait();
    }
    if (m_outRead >= 0) ::close(m_outRead);
    if (m_inWrite >= 0) ::close(m_inWrite);
}

bool HelperProcess::Start(const std::vector<std::string>& args, std::vector<int> inherit,
                          const StartupPlacement* placement, const std::string& program) {
    int out[2], in[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0) return false;
    // The helper's standard input becomes the read end of `in`: swap it in around the start.
    const int savedStdin = ::dup(STDIN_FILENO);
    ::dup2(in[0], STDIN_FILENO);
    std::vector<std::string> all = {"--out", std::to_string(out[1])};
    all.insert(all.end(), args.begin(), args.end());
    // The pipe is close-on-exec, so the helper keeps its writing end only by being listed here.
    inherit.push_back(out[1]);
    const bool ok = m_process.Start(program.empty() ? SYS_TEST_HELPER : program, all, placement, inherit);
    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);
    ::close(in[0]);
    ::close(out[1]);
    // The parent's copy of the writing end is closed by now; otherwise ReadLine would not see the
    // end of file when the helper exits.
    m_outRead = out[0];
    m_inWrite = in[1];
    return ok;
}

std::string HelperProcess::ReadLine(int timeoutMs) {
    for (;;) {
        const size_t nl = m_buffer.find('\n');
        if (nl != std::string::npos) {
            std::string line = m_buffer.substr(0, nl);
            m_buffer.erase(0, nl + 1);
            return line;
        }
        // The time-out applies to each poll, so a partial line starts it again.
        pollfd p{m_outRead, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return "<timeout>";
        char buf[256];
        const ssize_t n = ::read(m_outRead, buf, sizeof buf);
        if (n <= 0) return "<eof>";
        m_buffer.append(buf, static_cast<size_t>(n));
    }
}

void HelperProcess::Go() {
    if (m_inWrite >= 0) (void)!::write(m_inWrite, "\n", 1);
}

void HelperProcess::Kill() {
    if (m_process.GetProcessId() > 0) ::kill(m_process.GetProcessId(), SIGKILL);
}

int HelperProcess::Wait(int timeoutMs) {
    int code = -1;
    return m_process.Wait(static_cast<uint32_t>(timeoutMs), &code) ? code : -1;
}
