/*
 * Builds the folder name from suite, test and process id, so that test programs running side by
 * side stay apart. Needs a running test, because current_test_info() is null outside one, and two
 * objects alive in the same test would share one folder.
 */
#pragma once
// A temporary folder per test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TestDir {
public:
    TestDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::path(::testing::TempDir()) /
                 (std::string("orvant_res_") + info->test_suite_name() + "_" + info->name() + "_" +
                  std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TestDir() {
        // The overload with an error code reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const auto p = m_path / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
