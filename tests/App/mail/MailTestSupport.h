// What the mail tests share: the sandbox of the application object, a test CA made at start, and the
// loopback peers (SMTP servers, the web API stand-in) as child processes with bounded start and stop.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../core/OrvnAppTestEnv.h"
#include "core/OrvnApp.h"

namespace mailtest {

inline std::filesystem::path PeersDir() { return ORVANT_MAIL_PEERS_DIR; }
inline std::filesystem::path CaDir() { return orvn_test::SandboxDir() / "ca"; }

// The sandbox plus the CA, made once per test process.
class MailSandbox : public orvn_test::Sandbox {
public:
    void SetUp() override {
        orvn_test::Sandbox::SetUp();
        const std::string cmd =
            "sh '" + (PeersDir() / "make_test_ca.sh").string() + "' '" + CaDir().string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
};

inline bool WaitFor(const std::function<bool()>& pred, int ms = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pred();
}

// A peer script run by the system's Python; it prints "READY <port>" and ends when its stdin closes.
class Peer {
public:
    explicit Peer(const std::string& script, const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            std::vector<std::string> all = {"/usr/bin/python3", (PeersDir() / script).string()};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_stdin = in[1];
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            if (poll(&p, 1, 200) == 1) {
                char buf[64];
                const ssize_t n = read(out[0], buf, sizeof buf);
                if (n <= 0) break;
                line.append(buf, static_cast<size_t>(n));
            }
        }
        close(out[0]);
        if (line.rfind("READY ", 0) == 0) m_nPort = std::atoi(line.c_str() + 6);
    }
    ~Peer() {
        if (m_stdin >= 0) close(m_stdin);
        if (m_pid <= 0) return;
        if (!WaitFor([&] { return waitpid(m_pid, nullptr, WNOHANG) == m_pid; }, 5000)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    int Port() const { return m_nPort; }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_nPort = 0;
};

inline Json::Value ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string err;
    Json::parseFromStream(b, in, &v, &err);
    return v;
}

// A real SMTP server (aiosmtpd) writing every mail it receives into its own folder.
class SmtpServer {
public:
    SmtpServer(const std::string& mode, const std::string& user = {}, const std::string& password = {},
               const std::string& certName = "server")
        : m_out(orvn_test::SandboxDir() / ("smtp-" + std::to_string(++Counter()))),
          m_peer("smtp_peer.py", Args(mode, user, password, certName, m_out)) {}
    int Port() const { return m_peer.Port(); }
    // The n-th mail received (1-based), waiting for it.
    Json::Value Mail(int n = 1, int ms = 20000) const {
        const auto p = m_out / (std::to_string(n) + ".json");
        if (!WaitFor([&] { return std::filesystem::exists(p); }, ms)) return Json::Value();
        return ReadJson(p);
    }
    int Count() const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(m_out))
            if (e.path().extension() == ".json" && e.path().filename().string()[0] != '.') ++n;
        return n;
    }

private:
    static int& Counter() {
        static int n = 0;
        return n;
    }
    static std::vector<std::string> Args(const std::string& mode, const std::string& user,
                                         const std::string& pw, const std::string& cert,
                                         const std::filesystem::path& out) {
        std::filesystem::create_directories(out);
        std::vector<std::string> a = {"real", "--mode", mode, "--out", out.string()};
        if (mode != "plain") {
            a.insert(a.end(), {"--cert", (CaDir() / (cert + ".crt")).string(), "--key",
                               (CaDir() / (cert + ".key")).string()});
        }
        if (!user.empty()) a.insert(a.end(), {"--user", user, "--password", pw});
        return a;
    }
    std::filesystem::path m_out;
    Peer m_peer;
};

// The test CA is trusted through the setting, as an installation would add a company CA.
inline void TrustTestCa() { theApp.SetSettingString(L"NotifyMailCaFile", orvn_test::W(CaDir() / "ca.crt")); }

}  // namespace mailtest
