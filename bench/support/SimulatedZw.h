// A simulated ZW printer served in this process, chosen as the program's current printer, with a log
// folder of its own in a fresh temporary folder: what the log benchmarks save from and pack.
#pragma once

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/LogStringPlotterZW.h"
#include "logs/SaveAllLogs.h"
#include "platform/registry/RegKey.h"
#include "printersim/SimServer.h"

namespace benchsupport {

struct SimulatedZw {
    std::filesystem::path dir;
    std::filesystem::path folder;  // the printer's log folder
    std::unique_ptr<printersim::SimServer> server;
    bool ok = false;

    SimulatedZw() {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "logs-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        dir = tmpl;
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (dir / "run").c_str(), 1);
        CRegKey key;
        key.Create(kOrvantKey);
        printersim::DeviceOptions o;
        o.family = "ZW";
        o.serial = "ZWBENCH1";
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(printersim::makeEngine(o));
        engines.back()->control({"timing", "0", "0"});
        server = std::make_unique<printersim::SimServer>(dir / "sim", std::move(engines));
        setenv("ORVANT_USB_SIM", (dir / "sim").c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        SharedPrinterEntry entries[4] = {};
        CUsbIf usb;
        if (usb.GetConnectPrinterList(entries) != 1) return;
        theApp.m_nCurDevice = entries[0].deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(entries[0].model);
        theApp.m_strCurSerial = L"ZWBENCH1";
        theApp.m_dwCapability = entries[0].capability;
        theApp.m_nLaguage = 0;
        folder = dir / "LOG" / entries[0].model / "ZWBENCH1";
        fs::create_directories(folder);
        theApp.m_strModelLogFolder = orvn::FromUtf8(folder.parent_path().string() + "/");
        theApp.m_strLogFolder = orvn::FromUtf8(folder.string() + "/");
        ok = true;
    }
    ~SimulatedZw() {
        server.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    // One save as the log-save button makes it: every log, with the analysed-log report, under a
    // time stamp of its own (save n of a run gets the n-th second after noon).
    bool Save(int n) {
        wchar_t prefix[32];
        std::swprintf(prefix, 32, L"20260101%02d%02d%02d_", 12 + n / 3600, n / 60 % 60, n % 60);
        CLogStringPlotterZW plotter;
        return SaveAllLogsZW(true, prefix, &plotter) == 0;
    }
};

}  // namespace benchsupport
