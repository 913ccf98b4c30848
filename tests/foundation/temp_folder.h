// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/support/running_program.h"

// A step log's lines as the file holds them: written in text mode, so each ends in a line feed
// on POSIX systems and in a carriage return and a line feed on Windows.
inline std::string logText(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const auto& line : lines) text += line + textModeLineEnd();
    return text;
}

class TempFolder {
public:
    TempFolder()
    {
        // Of this process too: a suite and its shuffled run may run the same test at once.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("corvalle_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    bool holds(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_), {}));
    }

private:
    std::filesystem::path path_;
};
