// A per-process sandbox for tests of the application object: settings store, machine key, runtime
// folder and data folders in one temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvant-core-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        SandboxDir() = tmpl;
        setenv("ORVANT_REGISTRY", (SandboxDir() / "registry.db").c_str(), 1);
        setenv("ORVANT_PROTECT_KEY", (SandboxDir() / "machine.key").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (SandboxDir() / "run").c_str(), 1);
        setenv("XDG_DATA_HOME", (SandboxDir() / "xdg").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override { std::filesystem::remove_all(SandboxDir()); }
};

// Creates the program key (as the installation does) and clears its two subkeys.
inline void ProvisionKey() {
    CRegKey key;
    ASSERT_TRUE(key.Create(kOrvantKey));
    for (const char* sub : {"Setting", "Current"}) {
        CRegKey s;
        ASSERT_TRUE(s.Create(key, sub));
        for (const auto& name : s.EnumValueNames()) s.DeleteValue(name);
    }
}

inline CRegKey SubKey(const char* sub) {
    CRegKey key, s;
    key.Open(kOrvantKey);
    s.Create(key, sub);
    return s;
}

inline std::wstring W(const std::filesystem::path& p) { return orvn::FromUtf8(p.string()); }

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace orvn_test
