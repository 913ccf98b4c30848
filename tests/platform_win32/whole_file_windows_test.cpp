// What a replaced file keeps on Windows: its marks (hidden), its being read-only, and a link
// that leads to it, which stays a link as on other systems.
#include "platform/whole_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeText(const std::string& name, const std::string& text)
{
    std::ofstream(platform::filePath(name), std::ios::binary) << text;
}

bool isLink(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(platform::filePath(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

class ReplacedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / platform::filePath("whole file – " + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        for (const auto& entry : fs::directory_iterator(folder))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(folder);
    }
    std::string name(const char* file) const { return platform::fileName(folder / platform::filePath(file)); }

    fs::path folder;
};

TEST_F(ReplacedFile, KeepsItsHiddenMark)
{
    const std::string hidden = name("hidden – values.csv");
    writeText(hidden, "yesterday\n");
    ASSERT_TRUE(SetFileAttributesW(platform::filePath(hidden).c_str(), FILE_ATTRIBUTE_HIDDEN));
    platform::writeWholeFile(hidden, "today\n");
    EXPECT_EQ(contentOf(platform::filePath(hidden)), "today\n");
    EXPECT_TRUE(GetFileAttributesW(platform::filePath(hidden).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(ReplacedFile, ReadOnlyIsRefusedAndKept)
{
    const std::string readOnly = name("€ read-only.csv");
    writeText(readOnly, "yesterday\n");
    ASSERT_TRUE(SetFileAttributesW(platform::filePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(platform::writeWholeFile(readOnly, "today\n"), std::runtime_error);
    EXPECT_EQ(contentOf(platform::filePath(readOnly)), "yesterday\n");
    EXPECT_TRUE(GetFileAttributesW(platform::filePath(readOnly).c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(ReplacedFile, ALinkIsWrittenThrough)
{
    std::string target = name("Ωmega target.csv");
    std::string link = name("łink.csv");
    writeText(target, "yesterday\n");
    const bool madeHere =
        CreateSymbolicLinkW(platform::filePath(link).c_str(), platform::filePath(target).c_str(), 0) && isLink(link);
    // Wine answers that it made the link and makes none, but follows a link the host system made
    // (tests/CMakeLists.txt), which it shows as a plain file.
    const std::string hostLinks = CORVALLE_HOST_LINK_FOLDER;
    if (!madeHere) {
        if (hostLinks.empty()) {
            GTEST_SKIP() << "this system makes no symbolic link here";
        }
        target = hostLinks + "/target.csv";
        link = hostLinks + "/link.csv";
        writeText(target, "yesterday\n");
    }
    platform::writeWholeFile(link, "today\n");
    EXPECT_EQ(contentOf(platform::filePath(target)), "today\n") << "the file the link leads to is replaced";
    writeText(target, "tomorrow\n");
    EXPECT_EQ(contentOf(platform::filePath(link)), "tomorrow\n") << "the link stays, and leads to the file";
    if (madeHere) {
        EXPECT_TRUE(isLink(link)) << "a link still";
    }
}

}  // namespace
