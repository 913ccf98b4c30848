// A private folder left behind by a program ended from outside, which ran no handler of its own,
// goes when the next one is made; one of a program still running stays.
#include "platform/private_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, OnesLeftByEndedProgramsGoWhenTheNextIsMade)
{
    const std::string prefix = "private folder test";
    const fs::path temporary = fs::temp_directory_path();
    // No process has a number that is not a multiple of four on Windows.
    const fs::path leftBehind = temporary / (prefix + "-4294967293-12");
    const fs::path running = temporary / (prefix + "-" + std::to_string(GetCurrentProcessId()) + "-34");
    const fs::path otherPrefix = temporary / (prefix + " kept-4294967293-56");
    for (const fs::path& folder : {leftBehind, running, otherPrefix}) {
        fs::create_directories(folder);
        std::ofstream(folder / "cv_Help.txt") << "a step log\n";
    }
    const fs::path made = platform::filePath(platform::makePrivateFolder(prefix));
    EXPECT_FALSE(fs::exists(leftBehind));
    EXPECT_TRUE(fs::exists(running / "cv_Help.txt")) << "its program still runs";
    EXPECT_TRUE(fs::exists(otherPrefix / "cv_Help.txt")) << "another program's";
    EXPECT_TRUE(fs::is_directory(made));
    for (const fs::path& folder : {running, otherPrefix, made}) fs::remove_all(folder);
}

}  // namespace
