#pragma once
// A fresh folder per test, removed afterwards; it also serves as the runtime folder of the named objects,
// so tests never meet each other's mutexes, blocks or ports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvt-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_run = m_dir / "run";
        std::filesystem::create_directory(m_run);
        std::filesystem::permissions(m_run, std::filesystem::perms::owner_all);
        ::setenv("ORVANT_RUNTIME_DIR", m_run.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ORVANT_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_run;
};
