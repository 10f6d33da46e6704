// What the end-to-end tests share: a bounded poll, and starting a program with the test's own
// ORVANT_ settings in place of the caller's.
#pragma once

#include <spawn.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

inline bool WaitFor(const std::function<bool()>& pred, int ms = 20000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pred();
}

// The program with args, in this process's environment minus its ORVANT_ variables plus env
// ("NAME=value" each). -1 when it cannot be started.
inline pid_t SpawnWithEnvironment(const std::string& program, std::vector<std::string> args,
                                  const std::vector<std::string>& env) {
    std::vector<std::string> strings;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVANT_", 0) != 0) strings.push_back(*e);
    strings.insert(strings.end(), env.begin(), env.end());
    std::vector<char*> envp, argv;
    for (auto& s : strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), program);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

}  // namespace e2e
