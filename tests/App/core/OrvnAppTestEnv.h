// A per-process sandbox for tests of the application object: settings store, machine key, runtime
// folder and data folders in one temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/registry/RegKey.h"

namespace orvn_test {

inline std::filesystem::path& SandboxDir() {
    static std::filesystem::path dir;
    return dir;
}

class Sandbox : public ::testing::Environment {
public:
    void SetUp() override {
        m_sandbox = std::make_unique<testsupport::Sandbox>("orvant-core");
        SandboxDir() = m_sandbox->Dir();
        m_sandbox->UseInThisProcess();
    }
    void TearDown() override { m_sandbox.reset(); }

private:
    std::unique_ptr<testsupport::Sandbox> m_sandbox;
};

// Creates the program key (as the installation does) and clears its two subkeys.
inline void ProvisionKey() {
    ASSERT_TRUE(testsupport::ProvisionProgramKey());
    for (const char* sub : {"Setting", "Current"}) {
        CRegKey s = testsupport::ProgramSubKey(sub);
        for (const auto& name : s.EnumValueNames()) s.DeleteValue(name);
    }
}

inline CRegKey SubKey(const char* sub) { return testsupport::ProgramSubKey(sub); }

inline std::wstring W(const std::filesystem::path& p) { return orvn::FromUtf8(p.string()); }

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace orvn_test
