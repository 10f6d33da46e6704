/*
 * These tests drive the public ktxusb calls, and plain read, write and poll on the pipes they
 * return, against a SimServer running in the same process. What went through is then checked from
 * three sides: the bytes the host got, the server's transfer log, and the first EchoEngine's
 * records. Commands to the device go through the server's control call or through RemoteControl on
 * the folder. Where a second process is needed, a helper program is spawned with its standard
 * input and output on pipes, so that a test can read its slot and decide when it ends.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

#include "SimFixture.h"

// posix_spawn takes the environment explicitly; the helper processes get this one.
extern char** environ;

namespace {

// Takes ints so that values such as 0x82 can be listed without a cast, which a braced list of
// uint8_t variables or expressions could need; each is cut to its low 8 bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v) out.push_back(static_cast<uint8_t>(b));
    return out;
}

TEST_F(SimTransport, DevicesShowTheirDescriptorsAndStrings) {
    Start({"SN-1", "SN-2"});
    // The declarators run from left to right, so a gets the first free device and b the second.
    // With both held, a third open finds nothing left.
    const int32_t a = OpenPrinter(), b = OpenPrinter();
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(OpenPrinter(), -1);

    uint8_t d[18];
    ASSERT_EQ(Ktxusb_GetDeviceDescriptor(b, d), 1);
    // Descriptor fields are little-endian: 0x5B then 0x2A reads as 0x2A5B.
    EXPECT_EQ(d[8] | (d[9] << 8), 0x2A5B);
    EXPECT_EQ(d[10] | (d[11] << 8), 0x0104);
    char text[256];
    // Bytes 15 and 16 of the device descriptor are the string indexes of the product and the
    // serial number, so the texts are found the way a real host finds them.
    ASSERT_EQ(Ktxusb_GetStringDescriptor(b, d[15], text, sizeof text), 1);
    EXPECT_STREQ(text, "VRQKT-4100");
    ASSERT_EQ(Ktxusb_GetStringDescriptor(b, d[16], text, sizeof text), 1);
    EXPECT_STREQ(text, "SN-2");
    // String index 0 holds the language list instead of a text, here the one entry for US English.
    ASSERT_EQ(Ktxusb_GetStringDescriptor(b, 0, text, sizeof text), 1);
    EXPECT_STREQ(text, "0x0409");

    uint8_t head[9];
    // The 9-byte header is read first because its bytes 2 and 3 carry the total length, 46 here,
    // which sizes the second read.
    ASSERT_EQ(Ktxusb_GetConfigurationDescriptor(a, head, 9), 1);
    std::vector<uint8_t> all(static_cast<size_t>(head[2] | (head[3] << 8)));
    ASSERT_EQ(Ktxusb_GetConfigurationDescriptor(a, all.data(), static_cast<int32_t>(all.size())), 1);
    std::vector<uint8_t> endpoints;
    // Each descriptor starts with its own length and type. The steps 9, 9, 7, 7, 7, 7 lead to
    // offset 46, the end; type 5 is an endpoint, with its address in the third byte. The test for
    // a zero length keeps a bad descriptor from looping for ever.
    for (size_t at = 0; at + 2 < all.size() && all[at]; at += all[at])
        if (all[at + 1] == 5) endpoints.push_back(all[at + 2]);
    EXPECT_EQ(endpoints, Bytes({0x01, 0x02, 0x83, 0x84}));

    // Byte for byte as the USB layout has them (the release number is the engine's).
    EXPECT_EQ(std::vector<uint8_t>(d, d + 12),
              Bytes({18, 1, 0x00, 0x02, 0, 0, 0, 64, 0x5B, 0x2A, 0x04, 0x01}));
    // Bytes 12 and 13, the release number, are left out of both comparisons.
    EXPECT_EQ(std::vector<uint8_t>(d + 14, d + 18), Bytes({1, 2, 3, 1}));
    EXPECT_EQ(all, Bytes({9, 2, 46,   0, 1,    1,    0,    0xC0, 1, 9,    4, 0,    0,    4,    7,    1,
                          2, 0, 7,    5, 0x01, 2,    0x00, 0x02, 0, 7,    5, 0x02, 2,    0x00, 0x02, 0,
                          7, 5, 0x83, 2, 0x00, 0x02, 0,    7,    5, 0x84, 2, 0x00, 0x02, 0}));
}

TEST_F(SimTransport, CommandAndReplyCrossThePipesAndAreLogged) {
    Start({"SN-1"});
    const int32_t slot = OpenPrinter();
    ASSERT_EQ(slot, 0);
    const int cmd = Ktxusb_OpenPipe(slot, 0, 1), reply = Ktxusb_OpenPipe(slot, 0, 2),
              pc = Ktxusb_OpenPipe(slot, 0, 3);
    ASSERT_GE(cmd, 0);
    ASSERT_GE(reply, 0);
    ASSERT_GE(pc, 0);
    const auto request = Bytes({0x02, 0x02, 0x00, 0x00});
    ASSERT_EQ(write(cmd, request.data(), request.size()), 4);
    // The first byte steers the echo: 0x02 comes back on pipe 2 and 0x82, with bit 0x80 set, on
    // pipe 3.
    const auto pcRequest = Bytes({0x82, 0x02, 0x00, 0x00});
    ASSERT_EQ(write(cmd, pcRequest.data(), pcRequest.size()), 4);
    uint8_t buf[64];
    ASSERT_EQ(read(reply, buf, sizeof buf), 4);
    EXPECT_EQ(std::memcmp(buf, request.data(), 4), 0);
    ASSERT_EQ(read(pc, buf, sizeof buf), 4);
    EXPECT_EQ(buf[0], 0x82);
    close(cmd);
    close(reply);
    close(pc);

    // Each reply follows its request; how the two exchanges interleave is the device's timing.
    const auto log = m_server->byteLog();
    std::vector<std::string> lines;
    std::string text;
    for (const auto& e : log) {
        lines.push_back(printersim::FormatLogEntry(e));
        text += lines.back() + "\n";
    }
    // Gives the position of a line in the log, or lines.size() when it is not there. With 4 lines
    // a missing one gives 4, which is why the last check below asks for less than 4.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_LT(at("1 in 02020000"), at("2 out 02020000"));
    EXPECT_LT(at("1 in 82020000"), at("3 out 82020000"));
    EXPECT_LT(at("1 in 02020000"), at("1 in 82020000"));
    EXPECT_LT(at("3 out 82020000"), 4);
    // The log command must give the same entries as byteLog, each ended by a newline.
    EXPECT_EQ(m_server->control("", {"log"}), text);
    m_server->control("SN-1", {"log-clear"});
    EXPECT_TRUE(m_server->byteLog("SN-1").empty());
}

TEST_F(SimTransport, AReplyWaitsForItsPipeAndAResetDropsIt) {
    Start({"SN-1"});
    const int32_t slot = OpenPrinter();
    const int cmd = Ktxusb_OpenPipe(slot, 0, 1);
    ASSERT_GE(cmd, 0);
    const auto first = Bytes({0x01, 0x01, 0x00, 0x00});
    ASSERT_EQ(write(cmd, first.data(), first.size()), 4);
    // Pipe 2 opens only now; the device kept the reply for it.
    int reply = Ktxusb_OpenPipe(slot, 0, 2);
    uint8_t buf[16];
    ASSERT_EQ(read(reply, buf, sizeof buf), 4);
    EXPECT_EQ(buf[0], 0x01);
    close(reply);

    // 100 ms leaves time to reset the pipe after the device has taken the request but before its
    // answer is due.
    m_server->control("", {"delay", "100"});
    const auto second = Bytes({0x03, 0x03, 0x00, 0x00});
    ASSERT_EQ(write(cmd, second.data(), second.size()), 4);
    // The three entries are the first request, its reply and the second request. Resetting before
    // the third is logged could come too early, with no pending reply to drop.
    ASSERT_TRUE(WaitForLog(3));  // the device has the request
    reply = Ktxusb_OpenPipe(slot, 0, 2);
    ASSERT_NE(Ktxusb_ResetPipe(reply), 0);  // drops the reply that was not yet due
    setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
    const int fresh = Ktxusb_OpenPipe(slot, 0, 2);  // takes the shorter time-out
    close(reply);
    // The wait of 300 ms is longer than the 100 ms delay, so a reply that had survived the reset
    // would arrive here and fail the test.
    EXPECT_EQ(read(fresh, buf, sizeof buf), -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    close(fresh);
    close(cmd);
}

TEST_F(SimTransport, UnplugEndsABlockedReadAndReplugBringsTheDeviceBack) {
    EchoEngine* engine = Start({"SN-1"});
    // The engine gives no replies from here on, so only the unplug or the pipe's time-out can end
    // the read.
    m_server->control("", {"silent"});
    const int32_t slot = OpenPrinter();
    const int reply = Ktxusb_OpenPipe(slot, 0, 2);
    ASSERT_GE(reply, 0);
    // The read runs on its own thread because it blocks; this thread has to stay free to pull the
    // plug.
    auto blocked = std::async(std::launch::async, [&] {
        uint8_t buf[16];
        return read(reply, buf, sizeof buf);
    });
    m_server->control("", {"unplug"});
    ASSERT_EQ(blocked.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Both end of file (0) and an error (-1) are accepted; what matters is that no data came.
    EXPECT_LE(blocked.get(), 0);
    close(reply);
    EXPECT_EQ(engine->unplugs(), 1);
    EXPECT_EQ(Ktxusb_Check(slot), 2);
    EXPECT_EQ(Ktxusb_OpenPipe(slot, 0, 1), -1);
    EXPECT_EQ(OpenPrinter(), -1);  // gone from the list

    // Set while the device is unplugged, so that the replug below has a new name to pick up.
    m_server->control("", {"product", "VRQKT-9999"});
    m_server->replug();
    EXPECT_EQ(Ktxusb_Check(slot), 2);  // the old handle stays dead
    // Frees slot 0, which the dead handle still occupies; the next open is expected to get that
    // number again.
    Ktxusb_Close(slot);
    const int32_t again = OpenPrinter();
    ASSERT_EQ(again, 0);
    EXPECT_EQ(Ktxusb_Check(again), 0);

    // The new enumeration shows what the device says it is now.
    uint8_t d[18];
    char text[256];
    ASSERT_EQ(Ktxusb_GetDeviceDescriptor(again, d), 1);
    ASSERT_EQ(Ktxusb_GetStringDescriptor(again, d[15], text, sizeof text), 1);
    EXPECT_STREQ(text, "VRQKT-9999");
}

TEST_F(SimTransport, ControlTransfersReachTheEngine) {
    EchoEngine* engine = Start({"SN-1"});
    const int32_t slot = OpenPrinter();
    uint8_t in[4] = {};
    ASSERT_NE(Ktxusb_VendorRequest(slot, 1, 1, 0x22, 0x1234, 0x0002, 4, in), 0);
    // The engine writes i + 1 into each byte of an IN request, so 1 to 4 shows that its buffer
    // came back whole and in order.
    EXPECT_EQ(std::vector<uint8_t>(in, in + 4), Bytes({1, 2, 3, 4}));
    EXPECT_TRUE(engine->lastControl().dataIn);
    EXPECT_EQ(engine->lastControl().recipient, 1);
    EXPECT_EQ(engine->lastControl().request, 0x22);
    EXPECT_EQ(engine->lastControl().value, 0x1234);
    uint8_t out[3] = {9, 8, 7};
    // The second argument is 0 for data going out, and the third is the recipient, which the
    // engine must see as 3.
    ASSERT_NE(Ktxusb_ClassRequest(slot, 0, 3, 0x05, 0, 0, 3, out), 0);
    EXPECT_EQ(engine->lastOut(), Bytes({9, 8, 7}));
    EXPECT_EQ(engine->lastControl().recipient, 3);
    // The engine refuses request 0xFF, and the refusal must reach the caller as 0.
    EXPECT_EQ(Ktxusb_ClassRequest(slot, 0, 0, 0xFF, 0, 0, 0, nullptr), 0);  // stalled
    // Starts at 1 so that the 0 checked below can only come from the call.
    uint16_t status = 1;
    EXPECT_NE(Ktxusb_GetStatusEndpoint(slot, 2, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_NE(Ktxusb_ResetDevice(slot), 0);
}

TEST_F(SimTransport, ARasterBandOfAnySizeGoesInOneWrite) {
    EchoEngine* engine = Start({"SN-1"});
    const int32_t slot = OpenPrinter();
    const int raster = Ktxusb_OpenPipe(slot, 0, 0);
    ASSERT_GE(raster, 0);
    std::vector<uint8_t> band(3 << 20);
    // 7 is odd, so the pattern runs through all 256 byte values before it repeats; lost or swapped
    // pieces show up unless they are whole multiples of 256 bytes.
    for (size_t i = 0; i < band.size(); ++i) band[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(write(raster, band.data(), band.size()), static_cast<ssize_t>(band.size()));
    close(raster);
    std::vector<uint8_t> logged;
    // The write can return before the device has logged everything, so the log is polled for about
    // 5 seconds at most. Each round starts from an empty vector because byteLog returns the log
    // from its beginning, and the band may be spread over several entries.
    for (int i = 0; i < 500 && logged.size() < band.size(); ++i) {
        logged.clear();
        for (const auto& e : m_server->byteLog())
            if (e.pipe == 0 && e.toPrinter) logged.insert(logged.end(), e.bytes.begin(), e.bytes.end());
        if (logged.size() < band.size()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(logged, band);
    EXPECT_EQ(engine->rasterBytes(), band.size());
}

TEST_F(SimTransport, AFolderTooDeepForASocketAddressStillWorks) {
    // The root has 18 characters, so the folder comes to 18 + 1 + 60 + 1 + 60 = 140, above the 108
    // bytes that a Unix socket address has for its path on Linux. SetUp has already exported the
    // shorter folder, so the variable must be set again before the server starts and the printer
    // is opened.
    m_dir /= std::string(60, 'd') + "/" + std::string(60, 'e');
    setenv("ORVANT_USB_SIM", m_dir.c_str(), 1);
    Start({"SN-DEEP"});
    ASSERT_GT(m_server->socketPath().string().size(), 108u);
    const int32_t slot = OpenPrinter();
    ASSERT_EQ(slot, 0);
    char serial[32];
    ASSERT_EQ(Ktxusb_GetStringDescriptor(slot, 3, serial, sizeof serial), 1);
    EXPECT_STREQ(serial, "SN-DEEP");
    EXPECT_EQ(printersim::RemoteControl(m_dir, "", {"log"}), "");
}

TEST_F(SimTransport, CtlErrorsAreClear) {
    Start({"SN-1"});
    EXPECT_EQ(printersim::RemoteControl(m_dir, "SN-1", {"delay", "5"}), "");
    try {
        printersim::RemoteControl(m_dir, "NOPE", {"log"});
        ADD_FAILURE() << "unknown serial accepted";
    } catch (const std::invalid_argument& e) {
        // The message has to name the serial that was not found.
        EXPECT_NE(std::string(e.what()).find("NOPE"), std::string::npos);
    }
    EXPECT_THROW(printersim::RemoteControl(m_dir, "", {"frobnicate"}), std::invalid_argument);
    EXPECT_THROW(printersim::RemoteControl(m_dir, "", {"unplug", "now"}), std::invalid_argument);
    EXPECT_THROW(m_server->control("", {}), std::invalid_argument);
    // Nothing serves this folder. That is a runtime_error, unlike the invalid_argument for a
    // command that is wrong in itself.
    EXPECT_THROW(printersim::RemoteControl(m_dir / "elsewhere", "", {"log"}), std::runtime_error);

    // Commands pick a device by its serial, so two engines with the same one must be refused.
    std::vector<std::unique_ptr<printersim::Engine>> twins;
    twins.push_back(std::make_unique<EchoEngine>("X"));
    twins.push_back(std::make_unique<EchoEngine>("X"));
    EXPECT_THROW(printersim::SimServer(m_dir / "twins", std::move(twins)), std::invalid_argument);
    std::vector<std::unique_ptr<printersim::Engine>> second;
    second.push_back(std::make_unique<EchoEngine>("Y"));
    EXPECT_THROW(printersim::SimServer(m_dir, std::move(second)), std::runtime_error);  // already served
}

// A helper process that opens the printer through libktxusb.so.
struct Probe {
    pid_t pid = -1;
    int in = -1;   // its standard input (closing it ends a held open)
    int out = -1;  // its standard output

    // Starts the helper with its standard input and output on two pipes. With hold it keeps the
    // device until finish() closes its input; otherwise it ends by itself after printing the slot.
    Probe(const std::string& dir, bool hold) {
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(fromChild), 0);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&fa, fromChild[1], 1);
        // The child must not keep the write end of its own input, or its read would never see end
        // of file and a held open would never end.
        posix_spawn_file_actions_addclose(&fa, toChild[1]);
        posix_spawn_file_actions_addclose(&fa, fromChild[0]);
        std::string exe = OPEN_PROBE;
        std::vector<char*> argv{exe.data(), const_cast<char*>(dir.c_str()),
                                const_cast<char*>(hold ? "hold" : "once"), nullptr};
        EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        close(toChild[0]);
        // With the parent's copy closed, reading the output ends when the child exits instead of
        // waiting for a writer that is this process.
        close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
    }
    // Reads up to the newline, waiting at most 10 seconds for each byte. No output at all gives
    // -99, which cannot be confused with the -1 the helper prints when its open fails.
    int slot() {
        std::string line;
        char c;
        pollfd p{out, POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(out, &c, 1) == 1 && c != '\n') line += c;
        return line.empty() ? -99 : std::stoi(line);
    }
    // The input is closed before the wait, since a holding helper exits only at end of file; the
    // other order would hang. Gives the exit code, or -1 if a signal ended the process, and marks
    // the input closed so that the destructor does not do this twice.
    int finish() {
        close(in);
        in = -1;
        int status = 0;
        waitpid(pid, &status, 0);
        close(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Ends and reaps the helper when a test leaves early.
    ~Probe() {
        if (in >= 0) finish();
    }
};

TEST_F(SimTransport, AnotherUsersProcessIsNotServed) {
    // Only root can switch to another user id, so the test is skipped elsewhere.
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs root and setpriv";
    Start({"SN-1"});
    // The folder and the socket file themselves let them in.
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);
    std::filesystem::permissions(m_server->socketPath(), std::filesystem::perms::all);
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&fa, fromChild[1], 1);
    std::string dir = m_dir.string();
    std::vector<std::string> args{
        "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", OPEN_PROBE, dir, "once"};
    // argv points into the strings of args, so args must be complete and stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    close(toChild[0]);
    close(toChild[1]);
    // Without this the loop below would get no end of file after the helper has exited, and would
    // sit out its 10 seconds.
    close(fromChild[1]);
    std::string out;
    char c;
    pollfd p{fromChild[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fromChild[0], &c, 1) == 1) out += c;
    close(fromChild[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(out, "-1\n");
    EXPECT_EQ(OpenPrinter(), 0);  // and the device was never taken
}

TEST_F(SimTransport, ADeviceOpenInOneProcessCannotBeOpenedInAnother) {
    Start({"SN-1"});
    const int32_t mine = OpenPrinter();
    ASSERT_EQ(mine, 0);
    {
        Probe other(m_dir, false);
        EXPECT_EQ(other.slot(), -1);
        EXPECT_EQ(other.finish(), 0);
    }
    Ktxusb_Close(mine);
    Probe holder(m_dir, true);
    EXPECT_EQ(holder.slot(), 0);
    EXPECT_EQ(OpenPrinter(), -1);
    EXPECT_EQ(holder.finish(), 0);
    // Its close released the device before it returned; the device opens here at once.
    EXPECT_EQ(OpenPrinter(), 0);
    Ktxusb_Close(0);

    // A process that ends without closing loses the device as soon as the simulator sees it go.
    Probe crashed(m_dir, true);
    EXPECT_EQ(crashed.slot(), 0);
    // SIGKILL leaves the helper no chance to call Ktxusb_Close, so the simulator has to notice the
    // broken connection itself.
    kill(crashed.pid, SIGKILL);
    crashed.finish();
    int32_t slot = -1;
    // That takes an unknown moment, so the open is retried every 10 ms, up to 500 times.
    for (int i = 0; i < 500 && (slot = OpenPrinter()) < 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(slot, 0);
}

// A host that writes requests and never reads their replies: the device holds a bounded amount and
// then takes no more (the host's write waits), takes writes again once the host reads, and drops
// what it held when the device is closed.
TEST_F(SimTransport, AHostThatNeverReadsIsPushedBackAndTheDeviceStaysBounded) {
    Start({"SN-1"});
    const int32_t slot = OpenPrinter();
    ASSERT_EQ(slot, 0);
    const int cmd = Ktxusb_OpenPipe(slot, 0, 1), pc = Ktxusb_OpenPipe(slot, 0, 3);
    ASSERT_GE(cmd, 0);
    ASSERT_GE(pc, 0);
    // A full pipe must answer with EAGAIN here; a blocking write would hang the test at the very
    // point it wants to observe.
    ASSERT_EQ(fcntl(cmd, F_SETFL, fcntl(cmd, F_GETFL) | O_NONBLOCK), 0);
    // pc requests with answers of a log read's size, each echoed on pipe 3
    std::vector<uint8_t> request(65000, 0x5A);
    request[0] = 0x82;
    auto writable = [&](int ms) {
        pollfd p{cmd, POLLOUT, 0};
        return poll(&p, 1, ms) > 0 && (p.revents & POLLOUT);
    };
    // Up to 64 MiB of requests; a write that stays refused for two seconds is the device pushing back.
    bool pushedBack = false;
    // The bound of 67108864 bytes allows at most 1033 requests of 65000, so the loop ends even if
    // the device never pushes back.
    for (size_t sent = 0; sent < (size_t{64} << 20) && !pushedBack;) {
        const ssize_t n = write(cmd, request.data(), request.size());
        if (n == static_cast<ssize_t>(request.size())) {
            sent += request.size();
            continue;
        }
        ASSERT_TRUE(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) << n << " " << errno;
        // A pipe that turns writable within the two seconds was only busy, and the loop goes on
        // writing.
        pushedBack = !writable(2000);
    }
    EXPECT_TRUE(pushedBack) << "every write was taken";
    const size_t held = m_server->queuedBytes();
    EXPECT_GE(held, printersim::SimServer::kMaxQueuedBytes);
    // The device may go over its limit by the one request that crossed it, but no further.
    EXPECT_LE(held, printersim::SimServer::kMaxQueuedBytes + request.size());

    // The host reads: the device takes writes again.
    std::vector<uint8_t> reply(70000);
    // The buffer is larger than one reply, so two replies run together would show up as a wrong
    // count.
    ASSERT_EQ(read(pc, reply.data(), reply.size()), static_cast<ssize_t>(request.size()));
    EXPECT_EQ(reply[0], 0x82);
    // One read may not free enough room, so replies are drained until the command pipe opens up,
    // 50 rounds at most.
    for (int i = 0; i < 50 && !writable(100); ++i) read(pc, reply.data(), reply.size());
    EXPECT_TRUE(writable(0));

    close(cmd);
    close(pc);
    Ktxusb_Close(slot);
    bool dropped = false;
    // The drop follows the close with some delay, so it is polled for about 5 seconds at most.
    for (int i = 0; i < 500 && !(dropped = m_server->queuedBytes() == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(dropped) << m_server->queuedBytes() << " bytes kept after the device was closed";
}

}  // namespace
