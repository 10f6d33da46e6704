#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Position and size a starting program asks its main window to take (the start-up information of the
// Windows program); what is not flagged is left to the program.
struct StartupPlacement {
    bool bPosition = false;
    bool bSize = false;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// The placement this process's parent passed to it; all flags false when none was passed.
StartupPlacement GetStartupPlacement();

// A started child program. Destruction neither waits for nor ends the child.
class CProcess {
public:
    CProcess() = default;
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;
    ~CProcess();

    // Starts `path` with `args` (argv[1]...) and this process's environment. The descriptors in
    // `inheritFds` reach the child under the same numbers; no other descriptor of ours does.
    bool Start(const std::filesystem::path& path, const std::vector<std::string>& args,
               const StartupPlacement* placement = nullptr, std::span<const int> inheritFds = {});
    int GetProcessId() const { return m_pid; }
    // The id of the child's main thread (its UI thread), the owner id it will find in the shared list.
    uint32_t GetPrimaryThreadId() const { return static_cast<uint32_t>(m_pid); }
    // Waits in real time for the child to end (INFINITE: no limit). True when it ended; `exitCode` is its
    // exit status, or 128 + signal number when a signal ended it.
    bool Wait(uint32_t ms, int* exitCode = nullptr);
    const std::string& GetLastErrorText() const { return m_strError; }

private:
    int m_pid = -1;
    bool m_bReaped = false;
    std::string m_strError;
};
