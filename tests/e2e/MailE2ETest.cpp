// The real program against a simulated printer (the daemon) and a real SMTP server on loopback: an
// error raised at the printer reaches the server as a notification mail over STARTTLS.
#include <gtest/gtest.h>
#include <json/json.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "core/OrvnApp.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

namespace fs = std::filesystem;

namespace {

using e2e::WaitFor;

// Runs the built program, a printer simulator and a Python mail server as separate processes, and
// judges the result from sockets, files and the simulator's request log. Before each test the
// fixture makes certificates, starts the mail server and writes the registry, because the program
// is started later with that registry file in its environment. Each test then starts the
// simulator, waits for its socket, starts the program, and raises the printer error only once
// polling is under way. All files lie in one temporary folder, and every started process is killed
// at the end.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port field is still zero here, which makes the kernel pick an unused port; getsockname
    // then reads back which one it was.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The number alone is returned and the socket is closed, because the mail server is another
    // process and must bind the port itself.
    close(fd);
    return ntohs(a.sin_port);
}

// Each probe is a fresh connection closed at once without any SMTP exchange, so it tells only that
// something is listening.
bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// Starts the mail server and prepares the settings, but leaves the simulator and the program to
// each test, so a test can still change a setting before the program starts.
class MailFromProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "orvant-e2e-mail-XXXXXX").string();
        // mkdtemp replaces the X characters in the string's own buffer, so dir can be taken from
        // it only after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        const fs::path peers = ORVANT_MAIL_PEERS_DIR;
        const std::string ca =
            "sh '" + (peers / "make_test_ca.sh").string() + "' '" + (dir / "ca").string() + "'";
        ASSERT_EQ(std::system(ca.c_str()), 0);
        // Chosen before the server starts, since the same number goes both to the server's command
        // line and into the program's mail settings.
        port = FreePort();
        fs::create_directories(dir / "mail");
        Spawn("/usr/bin/python3",
              {(peers / "smtp_peer.py").string(), "real", "--mode", "starttls", "--cert",
               (dir / "ca/server.crt").string(), "--key", (dir / "ca/server.key").string(), "--user",
               "orvant", "--password", "p@ss word", "--out", (dir / "mail").string(), "--port",
               std::to_string(port), "--forever"});
        ASSERT_TRUE(WaitFor([&] { return Accepts(port); }));

        // These two serve the test process itself, which writes the registry and the protected
        // password below. Spawning strips ORVANT_ variables, so the program gets the same two
        // paths again from ProgramEnvironment, and the two places must agree.
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        setenv("ORVANT_PROTECT_KEY", (dir / "machine.key").c_str(), 1);
        CRegKey key, setting, current;
        ASSERT_TRUE(key.Create(kOrvantKey));
        ASSERT_TRUE(setting.Create(key, "Setting"));
        ASSERT_TRUE(current.Create(key, "Current"));
        setting.SetDWORDValue("AcceptGL", 1);
        setting.SetStringValue("GLVersion", L"4.2.0.0");
        setting.SetDWORDValue("ErrorMailOn", 1);
        setting.SetStringValue("NotifyMailAddress", L"operator@example.test");
        setting.SetDWORDValue("NotifyMailUseGmail", 0);
        setting.SetStringValue("NotifyMailSmtpServer", L"localhost");
        setting.SetDWORDValue("NotifyMailSmtpPort", static_cast<uint32_t>(port));
        setting.SetDWORDValue("NotifyMailSmtpAuth", 1);
        setting.SetStringValue("NotifyMailUserId", L"orvant");
        setting.SetDWORDValue("NotifyMailSSL", 2);
        setting.SetStringValue("NotifyMailFrom", L"printer@example.test");
        // The server's certificate comes from the CA made above for this test, so the program has
        // to be told about that CA.
        setting.SetStringValue("NotifyMailCaFile", (dir / "ca/ca.crt").wstring());
        // The password is stored protected under the machine key the program will use, as the
        // settings dialog stores it.
        theApp.SetProtectedString(L"p@ss word", L"NotifyMailPass");
    }
    // Each process is waited for after the kill, so none is still writing when the folder is
    // removed. After a failure the folder stays for inspection.
    void TearDown() override {
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!HasFailure()) fs::remove_all(dir);
    }
    pid_t Spawn(const std::string& program, std::vector<std::string> args,
                const std::vector<std::string>& env = {}) {
        pid_t pid = e2e::SpawnWithEnvironment(program, std::move(args), env);
        EXPECT_NE(pid, -1) << program;
        pids.push_back(pid);
        return pid;
    }
    // Keeps everything the program stores inside the test folder, and lets Qt run without a
    // display.
    std::vector<std::string> ProgramEnvironment() const {
        return {"ORVANT_REGISTRY=" + (dir / "registry.db").string(),
                "ORVANT_PROTECT_KEY=" + (dir / "machine.key").string(),
                "ORVANT_RUNTIME_DIR=" + (dir / "run").string(),
                "ORVANT_MSGBOX_LOG=" + (dir / "boxes.log").string(),
                "ORVANT_USB_SIM=" + Usb().string(),
                "ORVANT_USB_BACKEND=sim",
                "ORVANT_USB_TIMEOUT_MS=300",
                "XDG_DATA_HOME=" + (dir / "data").string(),
                "QT_QPA_PLATFORM=offscreen"};
    }
    // The status panel has taken a poll as its start (only a change after that sends a mail): its first
    // ready poll starts the daily log save, so the save's last file, then a few requests more.
    bool WaitUntilPolling() const {
        const fs::path logs = dir / "data" / "Orvant" / "LOG";
        const bool saved = WaitFor(
            [&] {
                // The log folder may not exist yet. With an error code the iterator then reports
                // the failure instead of throwing, the loop is skipped and the next poll tries
                // again.
                std::error_code ec;
                for (auto it = fs::recursive_directory_iterator(logs, ec); !ec && it != fs::end(it);
                     it.increment(ec))
                    if (it->path().filename() == "OV_HEAD.BIN") return true;
                return false;
            },
            30000);
        // Counted only after the save has been looked for, so the save's own earlier requests
        // don't count: with 50 logged here, the wait ends at 54.
        const int after = Requests();
        return saved && WaitFor([&] { return Requests() >= after + 4; });
    }
    fs::path Usb() const { return dir / "usb"; }
    std::string Ctl(const std::vector<std::string>& args) const {
        return printersim::RemoteControl(Usb(), "", args);
    }
    // Reads the whole log afresh on each call and adds one for each line that begins with the
    // prefix, so callers compare two counts.
    int Requests() const {
        std::istringstream log(Ctl({"log"}));
        int n = 0;
        for (std::string line; std::getline(log, line);) n += line.rfind("1 in ", 0) == 0;
        return n;
    }
    fs::path dir;
    int port = 0;
    std::vector<pid_t> pids;
};

// A server that takes the connection and never says a word: the mail waits on it, but SIGTERM still
// ends the program within seconds (the mail's wait ends with it).
TEST_F(MailFromProgram, SigtermEndsTheProgramWhileAMailWaitsOnASilentServer) {
    // Non-blocking, so that accept in the poll below returns at once and the time limit holds.
    // Close-on-exec keeps the listening socket out of the processes started later.
    const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len);
    {
        // Replaces the port and mode from SetUp. This has to happen before the program is started
        // further down.
        CRegKey key, setting;
        ASSERT_TRUE(key.Create(kOrvantKey));
        ASSERT_TRUE(setting.Create(key, "Setting"));
        setting.SetDWORDValue("NotifyMailSmtpPort", ntohs(a.sin_port));
        setting.SetDWORDValue("NotifyMailSSL", 0);
    }
    const fs::path bin = GetModuleFileName().parent_path();
    Spawn((bin / "orvant-printer-sim").string(), {"--dir", Usb().string(), "--family", "GLN"});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Usb() / "sim.sock"); }));
    const pid_t program = Spawn((bin / "Orvant").string(), {}, ProgramEnvironment());
    ASSERT_TRUE(WaitUntilPolling()) << "the status panel polls its printer";
    // Sent only once polling is established, because an error present from the start would be
    // taken as the starting state and send no mail.
    Ctl({"status", "0x21", "0", "0", "20", "0", "0"});
    int peer = -1;
    // The accepted socket is kept in peer and nothing is written to it, which leaves the program
    // waiting for the server's greeting.
    ASSERT_TRUE(WaitFor([&] { return (peer = accept(silent, nullptr, nullptr)) >= 0; }, 30000))
        << "the mail never connected";
    kill(program, SIGTERM);
    int status = 0;
    // waitpid returns 0 while the program still runs and its pid once it has ended. The test asks
    // only that it ends in time, not with which status.
    EXPECT_TRUE(WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }, 10000))
        << "still running 10 s after SIGTERM";
    // Closed only after the wait, since closing it earlier would end the mail's wait by itself and
    // prove nothing about SIGTERM.
    close(peer);
    close(silent);
}

TEST_F(MailFromProgram, APrinterErrorArrivesAsAMail) {
    const fs::path bin = GetModuleFileName().parent_path();
    Spawn((bin / "orvant-printer-sim").string(), {"--dir", Usb().string(), "--family", "GLN"});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Usb() / "sim.sock"); }));
    Spawn((bin / "Orvant").string(), {}, ProgramEnvironment());
    ASSERT_TRUE(WaitUntilPolling()) << "the status panel polls its printer";
    Ctl({"status", "0x21", "0", "0", "20", "0", "0"});
    const fs::path first = dir / "mail" / "1.json";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(first); }, 30000)) << "no mail reached the server";
    std::ifstream in(first);
    Json::Value mail;
    Json::CharReaderBuilder b;
    std::string err;
    ASSERT_TRUE(Json::parseFromStream(b, in, &mail, &err));
    EXPECT_EQ(mail["to"][0].asString(), "operator@example.test");
    EXPECT_EQ(mail["from"].asString(), "printer@example.test");
    // The simulated printer speaks English, so the program shows the English satellite's texts.
    EXPECT_EQ(mail["subject"].asString(), "An error has occurred.");
    const std::string body = mail["body"].asString();
    // A search limited to position 0 that returns 0 means that the body begins with this text.
    EXPECT_EQ(body.rfind("G-33x ", 0), 0u) << body;
    // One unbroken string pins the order of the sections and the line breaks between them, down to
    // the first ink line.
    EXPECT_NE(body.find("\nAn error has occurred.\n[Status]\nAn error is present.\n[Ink]\nY:100%\n"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("[Heater]\n"), std::string::npos) << body;
    // Both flags come from the mail server's record, so they show the connection as the receiving
    // end saw it.
    EXPECT_TRUE(mail["tls"].asBool());
    EXPECT_TRUE(mail["login"].asBool());
}

}  // namespace
