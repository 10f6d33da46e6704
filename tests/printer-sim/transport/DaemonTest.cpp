// The orvant-printer-sim daemon as other tests and scripts/run use it: start line, sim.sock, ctl,
// and the device it serves seen through ktxusb from this process and from a second one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include "ktxusb.h"
#include "platform/usbdriver/UsbDriver.h"

// Handed to posix_spawn so that the child inherits this process's environment, including the
// ORVANT_USB_ variables that SetUp sets.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the program did not exit normally, for instance because a signal ended
// it.
struct Outcome {
    int status = -1;
    std::string out;
};

// Starts a program with args, its output on *outFd.
pid_t SpawnProgram(const char* program, const std::vector<std::string>& args, int* outFd) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Output and error output share one pipe, so a test finds refusal messages and normal output
    // in a single string.
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 2);
    posix_spawn_file_actions_addclose(&fa, pipefd[0]);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so that vector must not change again before the spawn.
    // The list ends with a null pointer, as posix_spawn requires.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    // The parent must give up its write end. As long as it stayed open, the reader would never see
    // end of file, even after the child had exited.
    close(pipefd[1]);
    *outFd = pipefd[0];
    return pid;
}

pid_t Spawn(const std::vector<std::string>& args, int* outFd) {
    return SpawnProgram(SIM_DAEMON, args, outFd);
}

// Reads until the child closes its output or nothing arrives for ten seconds, then closes the
// descriptor and reaps the process. Neither pid nor outFd may be used afterwards.
Outcome Finish(pid_t pid, int outFd) {
    Outcome r;
    char buf[4096];
    pollfd p{outFd, POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        const ssize_t n = read(outFd, buf, sizeof buf);
        if (n <= 0) break;
        r.out.append(buf, static_cast<size_t>(n));
    }
    close(outFd);
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Outcome RunSim(const std::vector<std::string>& args) {
    int out = -1;
    const pid_t pid = Spawn(args, &out);
    return Finish(pid, out);
}

class SimDaemon : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvsimd-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        setenv("ORVANT_USB_SIM", m_dir.c_str(), 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "3000", 1);
        ASSERT_TRUE(usbdriver::SelectBackend("sim"));
    }
    void TearDown() override {
        // Closes every slot, so a device left open by a test that stopped early does not stay held
        // in this process for the next one.
        for (int slot = 0; slot < 128; ++slot) Ktxusb_Close(slot);
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            Finish(m_pid, m_out);
        }
        fs::remove_all(m_dir);
    }
    void Start(std::vector<std::string> args) {
        // Goes in front of the caller's arguments, so that options such as --serial still directly
        // follow their --family.
        args.insert(args.begin(), {"--dir", m_dir.string()});
        m_pid = Spawn(args, &m_out);
        ASSERT_GT(m_pid, 0);
        // The daemon starts in its own time, and its socket file is the sign that it is up. The
        // wait lasts at most 1000 * 10 ms, about ten seconds.
        for (int i = 0; i < 1000 && !fs::exists(m_dir / "sim.sock"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(m_dir / "sim.sock"));
    }
    Outcome Ctl(std::vector<std::string> args) {
        args.insert(args.begin(), {"ctl", "--dir", m_dir.string()});
        return RunSim(args);
    }

    fs::path m_dir;
    pid_t m_pid = -1;
    int m_out = -1;
};

TEST_F(SimDaemon, BadStartLinesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--dir", "/tmp/x"}, "no --family"},
        {{"--dir", "/tmp/x", "--family", "QQ"}, "QQ"},
        {{"--dir", "/tmp/x", "--serial", "S"}, "must follow a --family"},
        {{"--dir", "/tmp/x", "--family", "XQ", "--colors", "many"}, "colour count"},
        {{"--dir", "/tmp/x", "--family", "XQ", "--bogus", "1"}, "unknown option"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunSim(c.args);
        // A bad start line exits with 2, while a ctl command that reaches no daemon, as below,
        // exits with 1.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    const Outcome noServer = Ctl({"log"});
    EXPECT_EQ(noServer.status, 1);
    EXPECT_NE(noServer.out.find("no simulated printer answers"), std::string::npos) << noServer.out;
}

TEST_F(SimDaemon, ServesItsPrintersUntilSigterm) {
    Start({"--family", "XQ", "--serial", "XQ-0001", "--family", "GLN", "--serial", "GL-0002"});
    const int32_t slot = Ktxusb_Open();
    ASSERT_EQ(slot, 0);
    char serial[256];
    ASSERT_EQ(Ktxusb_GetStringDescriptor(slot, 3, serial, sizeof serial), 1);
    EXPECT_STREQ(serial, "XQ-0001");

    // A status poll crosses the pipes and lands in the byte log.
    const int cmd = Ktxusb_OpenPipe(slot, 0, 1), reply = Ktxusb_OpenPipe(slot, 0, 2);
    const uint8_t poll[4] = {0x02, 0x02, 0x00, 0x00};
    ASSERT_EQ(write(cmd, poll, 4), 4);
    uint8_t buf[4096];
    // At least the 4-byte head and six status words, 4 + 12 = 16 bytes.
    EXPECT_GE(read(reply, buf, sizeof buf), 16);
    close(cmd);
    close(reply);
    const Outcome log = Ctl({"--device", "XQ-0001", "log"});
    EXPECT_EQ(log.status, 0);
    // rfind with position 0 is a starts-with test. The log must open with the request on pipe 1,
    // followed by the reply on pipe 2; the reply's bytes are left open.
    EXPECT_EQ(log.out.rfind("1 in 02020000\n2 out ", 0), 0u) << log.out;
    // Each printer has its own log, so the poll sent to the first leaves the second one's empty.
    EXPECT_EQ(Ctl({"--device", "GL-0002", "log"}).out, "");
    EXPECT_EQ(Ctl({"--device", "XQ-0001", "log-clear"}).status, 0);
    EXPECT_EQ(Ctl({"--device", "XQ-0001", "log"}).out, "");

    kill(m_pid, SIGTERM);
    const Outcome end = Finish(m_pid, m_out);
    // Finish has already reaped the process, so TearDown must not signal or wait for this pid
    // again.
    m_pid = -1;
    EXPECT_EQ(end.status, 0) << end.out;
    EXPECT_FALSE(fs::exists(m_dir / "sim.sock"));
}

TEST_F(SimDaemon, TheOtherProcessWaitsForTheHandleAndUnplugEndsARead) {
    Start({"--family", "ZW", "--serial", "ZW-1"});
    const int32_t slot = Ktxusb_Open();
    ASSERT_EQ(slot, 0);
    // A second process cannot open the device while this one holds it.
    int out = -1;
    const pid_t probe = SpawnProgram(OPEN_PROBE, {m_dir.string(), "once"}, &out);
    ASSERT_GT(probe, 0);
    auto lastLine = [](const std::string& said) {
        // The search starts at size - 2 to step over the closing newline: "ab\n-1\n" gives "-1\n".
        // Without an earlier newline, npos + 1 wraps to 0 and the whole text is returned.
        return said.substr(said.find_last_of('\n', said.size() - 2) + 1);
    };
    const std::string refused = Finish(probe, out).out;  // its stderr names the backend first
    EXPECT_EQ(lastLine(refused), "-1\n") << refused;
    Ktxusb_Close(slot);
    const pid_t second = SpawnProgram(OPEN_PROBE, {m_dir.string(), "once"}, &out);
    ASSERT_GT(second, 0);
    const std::string taken = Finish(second, out).out;
    EXPECT_EQ(lastLine(taken), "0\n") << taken;
    ASSERT_EQ(Ktxusb_Open(), slot);  // its close released the device before it returned

    // Keeps the printer from answering the poll below, so the read has nothing to return until the
    // unplug ends it.
    EXPECT_EQ(Ctl({"silent", "5"}).status, 0);
    const int cmd = Ktxusb_OpenPipe(slot, 0, 1), reply = Ktxusb_OpenPipe(slot, 0, 2);
    const uint8_t poll[4] = {0x02, 0x02, 0x00, 0x00};
    ASSERT_EQ(write(cmd, poll, 4), 4);
    // The read runs on its own thread, which leaves this one free to unplug the printer and to put
    // a limit on the wait.
    auto blocked = std::async(std::launch::async, [&] {
        uint8_t buf[64];
        return read(reply, buf, sizeof buf);
    });
    EXPECT_EQ(Ctl({"unplug"}).status, 0);
    ASSERT_EQ(blocked.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // End of file and an error are both accepted; what counts is that no data arrives.
    EXPECT_LE(blocked.get(), 0);
    EXPECT_EQ(Ktxusb_Check(slot), 2);
    EXPECT_LT(write(cmd, poll, 4), 0);  // fails (EPIPE) instead of killing the process
    close(cmd);
    close(reply);
    EXPECT_EQ(Ctl({"replug"}).status, 0);
    // The slot from before the unplug is closed first, so the open that follows can get slot 0
    // again.
    Ktxusb_Close(slot);
    EXPECT_EQ(Ktxusb_Open(), 0);
}

}  // namespace
