// One test program's world of simulated printers, for the tests that run the program's own code in
// their process: a sandbox used by this process (settings store, key, runtime folder, box log), the
// printers served in it, the program key, the trace log, the framework offscreen, and each printer
// as the program's scan lists it. It is the program's global test environment; its parts are static
// so that the tests reach them by the class name. SimTest is the fixture base over it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "TextFit.h"
#include "core/UsbIf.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

namespace testsupport {

// Big-endian fields of a request as the printer received it (0 past its end).
uint16_t Be16(const std::vector<uint8_t>& b, size_t at);
uint32_t Be32(const std::vector<uint8_t>& b, size_t at);

class SimWorld : public ::testing::Environment {
public:
    template <size_t N>
    SimWorld(std::string prefix, const SimPrinter (&printers)[N])
        : SimWorld(std::move(prefix), std::vector<SimPrinter>(printers, printers + N)) {}
    SimWorld(std::string prefix, std::vector<SimPrinter> printers);

    void SetUp() override;
    void TearDown() override;

    static inline std::filesystem::path s_dir;
    static inline printersim::SimServer* s_server = nullptr;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
    static inline std::vector<std::string> s_serials;  // in the order given

private:
    std::string m_prefix;
    std::vector<SimPrinter> m_printers;
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<SimPrinters> m_sim;
};

// The fixture base: the printer under test and what it received.
class SimTest : public ::testing::Test {
protected:
    // Every printer answering, with its fields as made, refusing nothing and its log empty; the
    // program online and idle in view mode nViewMode with Celsius and millimetres.
    static void ResetWorld(int nViewMode);
    // Points the program at the printer: device index, model, capability, inks.
    void UsePrinter(const char* serial);
    static void Sim(const std::string& serial, std::vector<std::string> args);
    void Sim(std::vector<std::string> args) const { Sim(m_serial, std::move(args)); }
    // The requests of one command code the printer under test received, in order.
    std::vector<std::vector<uint8_t>> Requests(uint16_t code) const;
    // Runs fn on the next head-selection dialog once it is up.
    static void InNextDialog(std::function<void(CWnd&)> fn);
    // Ticks the boxes of the next head-selection dialog and presses OK.
    static void AnswerNextDialog(std::vector<int> clicks);

    std::string m_serial;
};

// A picture of the window for the eye, under <build>/screenshots when the test has the folder; every text
// it shows must fit.
inline void SaveShot([[maybe_unused]] CWnd& wnd, [[maybe_unused]] const std::string& name) {
    UiPumpEvents();
    ExpectTextsFit(wnd.GetSafeHwnd(), name);
#ifdef ORVANT_SCREENSHOT_DIR
    std::filesystem::create_directories(ORVANT_SCREENSHOT_DIR);
    uitest::Render(wnd.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#endif
}

}  // namespace testsupport
