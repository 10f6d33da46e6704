// orvant-printer-sim: serves simulated printers until SIGTERM or SIGINT, or sends one ctl command to
// the simulator of a folder.
//
//   orvant-printer-sim [--dir DIR] --family GLN|XQ|XQ2|XQ3|ZW [--model NAME] [--serial S] [--colors N]
//                      [--capability HEX] [--firmware X.YY] [--family ...]...
//   orvant-printer-sim ctl [--dir DIR] [--device SERIAL] COMMAND [ARG...]
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/usbdriver/SimProtocol.h"
#include "printersim/Engine.h"
#include "printersim/SimServer.h"

namespace {

// Goes to standard output for --help and, through Fail, to standard error after a bad command
// line. The capability words quoted here repeat those of kDefaults in DeviceModel.cpp, so change
// both together.
constexpr const char* kUsage =
    "usage: orvant-printer-sim [--dir DIR] --family GLN|XQ|XQ2|XQ3|ZW [--model NAME] [--serial S]\n"
    "                          [--colors N] [--capability HEX] [--firmware X.YY] [--family ...]\n"
    "       orvant-printer-sim ctl [--dir DIR] [--device SERIAL] COMMAND [ARG...]\n"
    "DIR defaults to $ORVANT_USB_SIM, else orvant-usb-sim in the user's runtime folder.\n"
    "--capability replaces the family's whole capability word (GLN 0x2, XQ and XQ2 0x1, XQ3 0x20000001,\n"
    "ZW 0x4), so give the family's bits too: --family XQ2 --capability 0x20000001, not 0x20000000.\n"
    "ctl commands: status DEVICE_STATUS BUSY FATAL COR1 COR2 WARNING, refuse N, silent N, delay MS,\n"
    "short N, garble SEED PERMILLE, field RECORD OFFSET HEX, unplug, replug, log, log-clear, requests; help "
    "lists\n"
    "the printer's own.\n";

// Returns its code so that callers can write return Fail(...). The default 2 stands for a command
// line that cannot be used; failures in a ctl exchange or in the running server pass 1.
int Fail(const std::string& message, int code = 2) {
    std::cerr << "orvant-printer-sim: " << message << "\n";
    return code;
}

// Takes the whole text or nothing: std::stoul stops at the first character that is no digit, so
// "8x" leaves used at 1 against a size of 2 and is refused. Values above 32 bits are refused too.
uint32_t ParseNumber(const std::string& text, int base, const std::string& what) {
    try {
        size_t used = 0;
        const unsigned long v = std::stoul(text, &used, base);
        if (used != text.size() || v > 0xFFFFFFFFul) throw std::invalid_argument(what);
        return static_cast<uint32_t>(v);
    } catch (const std::exception&) {
        // std::stoul reports a number too large for it with std::out_of_range, which RunServer's
        // handler would not catch, so every failure leaves here as std::invalid_argument.
        throw std::invalid_argument("bad " + what + " \"" + text + "\"");
    }
}

int RunCtl(const std::vector<std::string>& args) {
    std::string dir = usbdriver::simwire::SimDir();
    std::string serial;
    size_t i = 0;
    // Options count only ahead of the command. The first other word ends the loop, and it and all
    // that follows go to RemoteControl, so a later --dir belongs to the command.
    for (; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == "--device" && i + 1 < args.size())
            serial = args[++i];
        else if (args[i] == "--dir" || args[i] == "--device")
            return Fail(args[i] + " needs a value");
        else
            break;
    }
    if (i == args.size()) return Fail(std::string("no ctl command given\n") + kUsage);
    try {
        const std::string text =
            printersim::RemoteControl(dir, serial, {args.begin() + static_cast<long>(i), args.end()});
        std::cout << text;
        if (!text.empty() && text.back() != '\n') std::cout << "\n";
        return 0;
    } catch (const std::invalid_argument& e) {
        return Fail(e.what(), 1);
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

// Reads the whole command line, then builds the engines; a failure in either ends with code 2
// before a SimServer exists.
int RunServer(const std::vector<std::string>& args) {
    std::string dir;
    std::vector<printersim::DeviceOptions> devices;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Tested before the value check, since help is the one option without a value. The
            // others are read in pairs, so in "--family --help" the second word is taken as the
            // family name.
            if (a == "--help" || a == "-h") {
                std::cout << kUsage;
                return 0;
            }
            if (i + 1 >= args.size())
                throw std::invalid_argument(a == "--dir" || a.rfind("--", 0) == 0
                                                ? a + " needs a value"
                                                : "unexpected \"" + a + "\"");
            const std::string& v = args[++i];
            if (a == "--dir") {
                dir = v;
                continue;
            }
            if (a == "--family") {
                // Each --family opens a new printer, and the options after it fill that one until
                // the next: --family XQ --colors 4 --family ZW gives a 4-colour XQ and a ZW with
                // its defaults.
                devices.emplace_back();
                devices.back().family = v;
                continue;
            }
            if (devices.empty()) throw std::invalid_argument(a + " must follow a --family");
            printersim::DeviceOptions& d = devices.back();
            if (a == "--model")
                d.model = v;
            else if (a == "--serial")
                d.serial = v;
            else if (a == "--colors")
                d.colors = static_cast<int>(ParseNumber(v, 10, "colour count"));
            else if (a == "--capability") {
                d.capability = ParseNumber(v.rfind("0x", 0) == 0 || v.rfind("0X", 0) == 0 ? v.substr(2) : v,
                                           16, "capability");
                // Keeps an explicit --capability 0 apart from no --capability, which takes the
                // family's word.
                d.hasCapability = true;
            } else if (a == "--firmware")
                d.firmware = v;
            else
                throw std::invalid_argument("unknown option \"" + a + "\"");
        }
    } catch (const std::invalid_argument& e) {
        return Fail(std::string(e.what()) + "\n" + kUsage);
    }
    if (devices.empty()) return Fail(std::string("no --family given\n") + kUsage);
    if (dir.empty()) dir = usbdriver::simwire::SimDir();

    std::vector<std::unique_ptr<printersim::Engine>> engines;
    try {
        for (const printersim::DeviceOptions& d : devices) engines.push_back(printersim::makeEngine(d));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }

    // Block the stop signals in every thread; the main thread takes them with sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it has to be set before SimServer is built. sigwait also
    // needs its signals blocked; otherwise the default action of SIGTERM could end the process
    // before stop() runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a client that has closed its end then fails with EPIPE instead of ending the
    // whole process.
    signal(SIGPIPE, SIG_IGN);
    try {
        printersim::SimServer server(dir, std::move(engines));
        // engines has been moved from by now, so the count comes from devices, which has one entry
        // per engine.
        std::cerr << "orvant-printer-sim: " << devices.size() << " printer(s) on "
                  << server.socketPath().string() << "\n";
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server.stop();
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "ctl") return RunCtl({args.begin() + 1, args.end()});
    return RunServer(args);
}
