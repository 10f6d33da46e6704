// A per-test folder with simulated printers behind the real transport, ktxusb pointed at it, and
// Tintlink's pauses recorded instead of slept.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ScriptedPrinter.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace tinttest {

// Tintlink keeps one device list per process: every test runs in a process of its own (ctest does so).
class SimFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the given devices in enumeration order. Call once, before the first Tintlink call.
    void Start(std::vector<std::unique_ptr<printersim::Engine>> engines);
    // Shorthand: one scripted printer of that type; returns it (owned by the server).
    ScriptedPrinter* StartScripted(int type, const std::string& serial = "S0001");

    // What the host wrote to a pipe, one entry per transfer, in order (empty serial: first device).
    std::vector<Bytes> Sent(int pipe, const std::string& serial = {}) const;
    // Every transfer of the byte log.
    std::vector<printersim::LogEntry> Log(const std::string& serial = {}) const;
    void ClearLog(const std::string& serial = {});

    // The pauses Tintlink asked for since the last call, in milliseconds.
    static std::vector<int> TakeSleeps();

    std::filesystem::path m_dir;
    std::unique_ptr<printersim::SimServer> m_server;
};

// The no-device and held records, and a pre-filled record that shows an untouched status.
inline constexpr UsbStatusRecord kNoDevice{0x20, 0, 0, 14, 0, 0};
// The device is open in this process already: COR1 0x0100, above every printer's own codes.
inline constexpr UsbStatusRecord kHeld{0x20, 0, 0, 0x0100, 0, 0};
inline constexpr UsbStatusRecord kUntouched{0xABCD, 1, 2, 3, 4, 5};
Bytes Hex(const std::string& text);  // "08 01 01 FC" -> bytes

}  // namespace tinttest

// The record is a C type in the global namespace: compare and print it there.
inline bool operator==(const UsbStatusRecord& a, const UsbStatusRecord& b) {
    return a.DEVICE_STATUS == b.DEVICE_STATUS && a.BUSY == b.BUSY && a.FATAL == b.FATAL && a.COR1 == b.COR1 &&
           a.COR2 == b.COR2 && a.WARNING == b.WARNING;
}
void PrintTo(const UsbStatusRecord& r, std::ostream* os);
