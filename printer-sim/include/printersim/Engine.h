// The boundary between a simulated printer's behaviour (the engine: protocol, records, state, faults)
// and its transport (the daemon or in-process server that presents it as a USB device to
// platform/usbdriver). The transport owns sockets, pipes, the byte log, unplug and replug; the engine
// owns everything the printer answers. One mutex inside the engine makes every call thread-safe.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace printersim {

using Clock = std::chrono::steady_clock;

// Pipe numbers as on the device: 0 raster out, 1 command out, 2 plain reply in, 3 pc reply in.
enum PipeNumber : int { kPipeRaster = 0, kPipeCommand = 1, kPipeReply = 2, kPipePcReply = 3 };

// What the device shows in its descriptors; chosen at start.
struct Identity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t bcdDevice = 0x0100;
    std::string manufacturer;  // string descriptor 1
    std::string product;       // string descriptor 2, the model name ("VRQKT-4100")
    std::string serial;        // string descriptor 3
};

// Start options of one simulated device (the daemon's --family/--model/... line).
struct DeviceOptions {
    std::string family;       // GLN, XQ, XQ2, XQ3, ZW
    std::string model;        // empty: the family's first model
    std::string serial;       // empty: a generated one
    int colors = 0;           // 0: the family's default
    uint32_t capability = 0;  // 0 with hasCapability false: the family's default
    bool hasCapability = false;
    std::string firmware;  // "X.YY"; empty: the family's default
};

// One transfer the device has ready for an IN pipe; the transport releases it at readyAt.
struct DeviceTransfer {
    int pipe = kPipeReply;
    std::vector<uint8_t> bytes;
    Clock::time_point readyAt{};
};

class Engine {
public:
    virtual ~Engine() = default;

    virtual Identity identity() const = 0;

    // The host wrote one transfer to an OUT pipe (0 or 1). Whatever the device answers comes back
    // as transfers for pipes 2 and 3, in order. Never throws on bad input: a printer refuses it.
    virtual std::vector<DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                                  Clock::time_point now) = 0;

    // A class or vendor control request (ktxusb's ClassRequest/VendorRequest). Returns false to stall.
    virtual bool controlRequest(bool dataIn, uint8_t recipient, uint8_t request, uint16_t value,
                                uint16_t index, std::vector<uint8_t>& data) = 0;

    // Lets state move (busy ends, heaters approach their set points, jobs progress).
    virtual void tick(Clock::time_point now) = 0;

    // A control-channel command handled by the engine ("status", "refuse", "silent", "delay", "short",
    // "field", ...). Returns the text to print; throws std::invalid_argument for an unknown or malformed
    // command so the CLI can say so.
    virtual std::string control(const std::vector<std::string>& args) = 0;

    // Unplug resets transient state (an open job, pending replies); replug brings the device back.
    virtual void onUnplug() = 0;
};

// Builds the engine for one device. Throws std::invalid_argument for an unknown family or bad option.
std::unique_ptr<Engine> makeEngine(const DeviceOptions& options);

}  // namespace printersim
