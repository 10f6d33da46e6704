// In-process view of one simulated printer beyond the transport boundary of Engine.h: what it has
// received (print jobs reassembled into the image that was sent, firmware) and what it stores (its
// records as it would send them), for tests that drive the engine or the transport in-process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printersim/Engine.h"

namespace printersim {

// One print job as the printer received it: the job-start values and the raster of all bands in
// order (lines of lineSize bytes, back to back).
struct ReceivedJob {
    std::vector<uint8_t> startRequest;  // the whole job-start request as sent
    uint32_t horizontalDpi = 0;
    uint32_t verticalDpi = 0;
    uint32_t width = 0;       // pixels
    uint32_t totalLines = 0;  // announced at job start
    uint8_t colorMask = 0;
    int colors = 0;
    int bitsPerPixel = 0;
    uint32_t lineSize = 0;           // bytes per raster line
    uint32_t linesReceived = 0;      // whole lines of completed bands
    uint32_t bands = 0;              // band headers accepted
    bool finished = false;           // every announced line arrived (the printer then prints it)
    bool aborted = false;            // the job end (the host's abort) arrived before the last line
    bool complete = false;           // finished without a protocol error
    std::vector<std::string> texts;  // ZW job texts
    std::vector<uint8_t> raster;
};

class SimPrinter : public Engine {
public:
    virtual int printerType() const = 0;
    // Jobs in arrival order; the last one may still be open.
    virtual std::vector<ReceivedJob> receivedJobs() const = 0;
    // A stored record as the printer would send it (big-endian). Names as in the control help text.
    // Throws std::invalid_argument for a record this printer does not keep.
    virtual std::vector<uint8_t> record(const std::string& name) const = 0;
    // Every request the printer refused as malformed or unknown, one line each, in order.
    virtual std::vector<std::string> rejectedRequests() const = 0;
    // The last firmware file transferred completely (empty when none).
    virtual std::vector<uint8_t> receivedFirmware() const = 0;
    // Number of firmware installs (execute after a complete transfer, or an older-protocol transfer).
    virtual int firmwareInstalls() const = 0;
};

// The same engine makeEngine builds, with the in-process view. Throws std::invalid_argument as
// makeEngine does.
std::unique_ptr<SimPrinter> makeSimPrinter(const DeviceOptions& options);

}  // namespace printersim
