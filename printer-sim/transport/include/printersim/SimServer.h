// The transport of the simulated printers: presents engines as USB devices to the sim backend of
// platform/usbdriver over a Unix socket "<dir>/sim.sock". Runs in the calling process (one service
// thread), so a test can start it in its temporary folder, point ORVANT_USB_SIM at that folder and
// drive the real ktxusb/Tintlink against it. The daemon orvant-printer-sim is a thin shell around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "printersim/Engine.h"

namespace printersim {

// One transfer on a pipe. toPrinter: written by the host (the log's "in"); else delivered to it.
struct LogEntry {
    int pipe = 0;
    bool toPrinter = false;
    std::vector<uint8_t> bytes;
};

// "<pipe> <in|out> <hex bytes>", the byte log's line format (hex lower case, no separators).
std::string FormatLogEntry(const LogEntry& entry);

// Sends one ctl command to the server on "<dir>/sim.sock" (usually the daemon in another process).
// Returns its text; throws std::runtime_error when no simulator answers there and
// std::invalid_argument with the server's message when it refuses the command.
std::string RemoteControl(const std::filesystem::path& dir, const std::string& serial,
                          const std::vector<std::string>& args);

class SimServer {
public:
    // Binds "<dir>/sim.sock" (the folder is created when missing) and starts serving the given devices,
    // in this order of enumeration. Throws std::runtime_error when the socket cannot be bound and
    // std::invalid_argument for no engines or two devices with one serial number.
    SimServer(std::filesystem::path dir, std::vector<std::unique_ptr<Engine>> engines);
    ~SimServer();  // stops the service thread, closes every socket, removes sim.sock

    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    const std::filesystem::path& dir() const;
    std::filesystem::path socketPath() const;
    std::vector<std::string> serials() const;

    // Runs one ctl command on the device with that serial (empty: the first device), as
    // "orvant-printer-sim ctl" does: "unplug", "replug", "log", "log-clear" and "requests" (the driver
    // requests that reached the device, one line "<pid> <count>" per requesting process) are the
    // transport's, every other command goes to Engine::control. Returns the text to print; throws
    // std::invalid_argument for an unknown device or a command the engine refuses.
    std::string control(const std::string& serial, const std::vector<std::string>& args);

    // The byte log of one device (empty serial: the first), in order (see kMaxLogBytes).
    std::vector<LogEntry> byteLog(const std::string& serial = {}) const;
    void clearLog(const std::string& serial = {});

    // The bytes of the replies one device (empty serial: the first) holds for its host, unread.
    size_t queuedBytes(const std::string& serial = {}) const;

    // The engine of one device (empty serial: the first), for in-process checks of what it received;
    // engines are thread-safe. Null for an unknown serial. Valid while the server lives.
    Engine* engine(const std::string& serial = {}) const;

    void unplug(const std::string& serial = {});
    void replug(const std::string& serial = {});

    // Asks the service thread to stop; the destructor waits for it.
    void stop();

    // The byte log keeps the newest transfers up to this many bytes per device, so a long run with big
    // print jobs cannot exhaust memory.
    static constexpr size_t kMaxLogBytes = size_t{256} << 20;
    // A device takes no more writes on its OUT pipes while one IN pipe holds this many bytes of
    // unread replies (the host's write waits, as a USB device NAKs), so a host that writes and never
    // reads cannot make it grow; closing the device drops what it held.
    static constexpr size_t kMaxQueuedBytes = size_t{1} << 20;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace printersim
