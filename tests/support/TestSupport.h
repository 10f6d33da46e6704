// What the tests of the program set up around it: a folder of their own with the program's settings
// store, machine key, runtime folder, message-box log and data folder in it, the program key in that
// store, and simulated printers served in the test process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/RegKey.h"
#include "printersim/SimServer.h"

namespace testsupport {

class Sandbox {
public:
    // A fresh folder "<prefix>-XXXXXX" in the temporary folder; throws when none can be made.
    explicit Sandbox(const std::string& prefix);
    // Removes the folder unless Keep() was called.
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    // Leaves the folder in place for a look after a failure.
    void Keep() { m_bKeep = true; }

    // "NAME=value" for a program started by the test: settings store, machine key, runtime folder,
    // message-box log (every box is logged and answered) and data folder here; offscreen windows.
    std::vector<std::string> ProgramEnvironment() const;
    // The same variables set in this process, for a test that runs the program's code in itself.
    void UseInThisProcess() const;

    std::filesystem::path BoxLog() const { return m_dir / "boxes.log"; }
    // The message boxes logged so far (empty when none).
    std::string ReadBoxLog() const;

private:
    std::filesystem::path m_dir;
    bool m_bKeep = false;
};

// The variables that point the program's USB layer at simulated printers in that folder.
std::vector<std::string> SimUsbEnvironment(const std::filesystem::path& usbDir);

// Creates the program key with its "Setting" and "Current" subkeys, as the installation does, in the
// store ORVANT_REGISTRY names. False when the store cannot be written.
bool ProvisionProgramKey();
// The subkey of the program key, created when missing.
CRegKey ProgramSubKey(const char* pszSub);

// Another process (the sqlite3 shell) in an open exclusive transaction on a settings store, until it
// is released or destroyed.
class StoreLockHolder {
public:
    explicit StoreLockHolder(const std::filesystem::path& store);
    ~StoreLockHolder() { Release(); }
    StoreLockHolder(const StoreLockHolder&) = delete;
    StoreLockHolder& operator=(const StoreLockHolder&) = delete;
    bool Held() const { return m_bHeld; }
    // The shell ends at the end of its input, and its transaction with it.
    void Release();

private:
    pid_t m_pid = -1;
    int m_in = -1;
    bool m_bHeld = false;
};

struct SimPrinter {
    const char* serial;
    const char* family;
    const char* model;
    uint32_t capability = 0;  // 0: the family's default
};

// Simulated printers answering at once, served in this process; this process's USB layer is pointed
// at them while they run.
class SimPrinters {
public:
    template <size_t N>
    SimPrinters(const std::filesystem::path& usbDir, const SimPrinter (&printers)[N])
        : SimPrinters(usbDir, std::vector<SimPrinter>(printers, printers + N)) {}
    SimPrinters(const std::filesystem::path& usbDir, const std::vector<SimPrinter>& printers);

    printersim::SimServer& Server() { return *m_server; }

private:
    std::unique_ptr<printersim::SimServer> m_server;
};

}  // namespace testsupport
