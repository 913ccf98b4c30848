// Runs the corvalle program as a person would from a shell, in a folder of its own per test.
#pragma once

#include <gtest/gtest.h>


#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_names.h"
#include "tests/support/running_program.h"

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class CorvalleProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("corvalle-e2e-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Under Wine a program seen to end may still hold the files it wrote for a moment (on a busy
    // machine, and in emulation, up to a second): its folder cannot be removed until it lets
    // them go.
    void TearDown() override
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            std::error_code error;
            fs::remove_all(folder, error);
            if (!error) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        fs::remove_all(folder);
    }

    // Standard output goes to `output` (a file of the test's folder, or a device).
    Outcome run(const std::vector<std::string>& words, const std::string& output = "out.txt")
    {
        fs::remove(folder / "out.txt");
        const int status =
            runProgram(program, words, platform::fileName(folder), output, "err.txt", limits);
        return {status, readFile(folder / "out.txt"), readFile(folder / "err.txt")};
    }
    // The program started, to be finished by `finish` once the test has done what it does meanwhile.
    std::unique_ptr<RunningProgram> start(const std::vector<std::string>& words)
    {
        fs::remove(folder / "out.txt");
        fs::remove(folder / "err.txt");
        return std::make_unique<RunningProgram>(program, words, platform::fileName(folder), "out.txt",
                                                          "err.txt", limits);
    }
    Outcome finish(RunningProgram& running)
    {
        const int status = running.wait();
        return {status, readFile(folder / "out.txt"), readFile(folder / "err.txt")};
    }
    // The program, the add-in and the libraries they load from their own folder, copied to
    // `installed` and run from there from now on; the names of the files copied.
    std::vector<std::string> useACopyOfTheBuild(const fs::path& installed)
    {
        const fs::path built = platform::filePath(CORVALLE_PROGRAM);
        std::vector<std::string> copied;
        for (const auto& entry : fs::directory_iterator(built.parent_path())) {
            const std::string extension = entry.path().extension().string();
            if (entry.path() == built || extension == ".xll" || extension == ".dll" || extension == ".so") {
                fs::copy_file(entry.path(), installed / entry.path().filename());
                copied.push_back(platform::fileName(entry.path().filename()));
            }
        }
        program = platform::fileName(installed / built.filename());
        return copied;
    }
    // Byte for byte, so that a workbook holds the same line ends on every system.
    void write(const std::string& name, const std::string& content)
    {
        std::ofstream(folder / platform::filePath(name), std::ios::binary) << content;
    }

    fs::path folder;
    // The program run: the one built, or a copy of it.
    std::string program = CORVALLE_PROGRAM;
    // What the program is held to, such as a largest file.
    ProgramLimits limits;
};
