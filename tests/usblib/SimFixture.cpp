/*
 * Sets up and clears away the surroundings of one test: a folder, the environment variables that
 * select the simulated backend, and a hook that records pauses. SetUp prepares these, Start or
 * StartScripted then puts a server on the folder, and Sent and Log read back that server's byte
 * log, so they need a started server. Recorded pauses sit in a global list under its own mutex,
 * because the hook is a plain function without access to the fixture.
 */
#include "SimFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <thread>

#include "Timing.h"

namespace tinttest {
namespace {

std::mutex g_sleepMutex;
std::vector<int> g_sleeps;

void RecordSleep(int ms) {
    {
        std::lock_guard<std::mutex> lock(g_sleepMutex);
        g_sleeps.push_back(ms);
    }
    // Enough for another thread to make progress, never the real pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

// Stops at the end of the text; a token that does not start as a hex number makes std::stoul
// throw.
Bytes Hex(const std::string& text) {
    Bytes out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) out.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

void SimFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir =
        std::filesystem::path(::testing::TempDir()) / ("tintlink-" + std::string(info->test_suite_name()) +
                                                       "-" + info->name() + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    ::setenv("ORVANT_USB_SIM", m_dir.c_str(), 1);
    ::setenv("ORVANT_USB_BACKEND", "sim", 1);
    ::setenv("ORVANT_USB_TIMEOUT_MS", "1500", 1);
    tintlink::SetSleepHook(&RecordSleep);
    // Empties the global list, so the test sees only its own pauses.
    TakeSleeps();
}

void SimFixture::TearDown() {
    // The server works in the folder, so it goes first. Pointers from StartScripted are dangling
    // from here on.
    m_server.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void SimFixture::Start(std::vector<std::unique_ptr<printersim::Engine>> engines) {
    m_server = std::make_unique<printersim::SimServer>(m_dir, std::move(engines));
}

ScriptedPrinter* SimFixture::StartScripted(int type, const std::string& serial) {
    auto printer = std::make_unique<ScriptedPrinter>(type, serial);
    // Taken before the move, which leaves printer null.
    ScriptedPrinter* raw = printer.get();
    std::vector<std::unique_ptr<printersim::Engine>> engines;
    engines.push_back(std::move(printer));
    Start(std::move(engines));
    return raw;
}

std::vector<printersim::LogEntry> SimFixture::Log(const std::string& serial) const {
    return m_server->byteLog(serial);
}

std::vector<Bytes> SimFixture::Sent(int pipe, const std::string& serial) const {
    std::vector<Bytes> out;
    for (const auto& e : m_server->byteLog(serial))
        if (e.toPrinter && e.pipe == pipe) out.push_back(e.bytes);
    return out;
}

void SimFixture::ClearLog(const std::string& serial) { m_server->clearLog(serial); }

std::vector<int> SimFixture::TakeSleeps() {
    std::lock_guard<std::mutex> lock(g_sleepMutex);
    std::vector<int> out;
    // The swap hands over the list and empties it in one step under the lock, so each pause is
    // returned once.
    out.swap(g_sleeps);
    return out;
}

}  // namespace tinttest

// Hex without a prefix: kNoDevice prints as {20,0,0,e,0,0}.
void PrintTo(const UsbStatusRecord& r, std::ostream* os) {
    *os << "{" << std::hex << r.DEVICE_STATUS << "," << r.BUSY << "," << r.FATAL << "," << r.COR1 << ","
        << r.COR2 << "," << r.WARNING << "}" << std::dec;
}
