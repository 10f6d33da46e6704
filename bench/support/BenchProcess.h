// Processes the whole-program benchmarks start: a program in this environment minus the caller's
// ORVANT_ (and display) variables plus its own, its end, and an Xvfb on a display it picks itself.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace benchsupport {

inline pid_t Spawn(const std::string& program, std::vector<std::string> args,
                   const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (s.rfind("ORVANT_", 0) != 0 && s.rfind("DISPLAY=", 0) != 0 && s.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(s);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp, argv;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), program);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// SIGTERM, then SIGKILL after three seconds.
inline void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 60; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Returns its pid and the display number, or -1.
inline pid_t StartXvfb(int& display) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid =
        Spawn("/usr/bin/Xvfb",
              {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}, {});
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) {
        Stop(pid);
        return -1;
    }
    display = std::atoi(buf);
    return pid;
}

}  // namespace benchsupport
