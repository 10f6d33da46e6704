// Receives print jobs: the job start on the command pipe, a header before each band, the raster
// lines on the data pipe and the job end. Line size and band line counts are checked against the
// job start; the raster is kept in order so the job can be compared with the image that was sent.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "DeviceModel.h"
#include "printersim/SimPrinter.h"

namespace printersim {

class PrintJobReceiver {
public:
    explicit PrintJobReceiver(const DeviceModel& model) : m_model(model) {}

    // Each returns an empty text when accepted, else why the printer refuses.
    std::string start(std::span<const uint8_t> request);
    std::string bandHeader(uint32_t lines, uint32_t offset, uint32_t width);
    // Raster bytes; returns kBandDone when they completed a band (the caller spends ink) and also
    // kJobDone when that was the job's last line. Sets error for bytes that no band header announced.
    static constexpr int kBandDone = 1, kJobDone = 2;
    int raster(std::span<const uint8_t> bytes, std::string& error);
    // The job end, which the host sends only to abort a job: ends an open job as aborted.
    void end();
    // Unplug: an open job is kept as received so far, not ended.
    void drop();

    bool open() const { return m_open; }
    const std::vector<ReceivedJob>& jobs() const { return m_jobs; }
    static constexpr uint32_t kBandLines = 256;

private:
    void closeBandIfComplete();

    const DeviceModel& m_model;
    std::vector<ReceivedJob> m_jobs;
    bool m_open = false;
    bool m_error = false;
    uint32_t m_bandLines = 0;  // lines announced for the band being received, 0 = none
    uint64_t m_bandBytes = 0;  // raster bytes of that band so far
};

}  // namespace printersim
