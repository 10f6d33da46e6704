#pragma once
// Runs sys_test_helper as a real second process and reads what it reports, with a bound on every wait.

#include <string>
#include <vector>

#include "platform/sys/Process.h"

class HelperProcess {
public:
    HelperProcess() = default;
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    ~HelperProcess();

    // Starts the helper with `args`; `inherit` are further descriptors it keeps. The helper program's
    // standard input is a pipe that Go() writes to.
    bool Start(const std::vector<std::string>& args, std::vector<int> inherit = {},
               const StartupPlacement* placement = nullptr, const std::string& program = {});
    // The next line it reported, or "<timeout>" / "<eof>".
    std::string ReadLine(int timeoutMs = 10000);
    void Go();
    void Kill();
    // Exit code (128 + signal when killed by one), or -1 when it did not end in time.
    int Wait(int timeoutMs = 10000);
    int Pid() const { return m_process.GetProcessId(); }

private:
    CProcess m_process;
    int m_outRead = -1;
    int m_inWrite = -1;
    std::string m_buffer;
};
