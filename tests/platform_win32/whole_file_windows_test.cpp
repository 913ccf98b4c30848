// What a replaced file keeps on Windows: its marks (hidden), its being read-only, and a link
// that leads to it, which stays a link as on other systems; and what the name holds when the
// system refuses the replacing.
#include "platform/whole_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_names.h"
#include "system_calls.h"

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

class ReplacedFile : public system_calls::StandIns {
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
        StandIns::TearDown();
    }
    std::string name(const char* file) const { return platform::fileName(folder / platform::filePath(file)); }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(platform::fileName(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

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

// The system refuses to put the new file in the old one's place, or the old one goes just
// before it would: the name holds the whole former file or the whole new one, a refusal says that
// the former is as it was, and no draft is left.
TEST_F(ReplacedFile, ARefusedReplacingLeavesTheFormerFileWhole)
{
    using system_calls::Placing;
    struct Case {
        const char* label;
        bool former;  // a file is there to be replaced
        std::function<bool(Placing, const std::wstring&)> system;
        bool written;  // the new file takes the name
    };
    const auto refuses = [](Placing, const std::wstring&) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    };
    const Case cases[] = {
        {"refused", true, refuses, false},
        {"the former file removed just before", true,
         [](Placing, const std::wstring& name) { return DeleteFileW(name.c_str()) != 0; }, true},
        {"a new name refused", false, refuses, false},
        {"a volume that gives a file no second name", false,
         [](Placing call, const std::wstring&) {
             if (call != Placing::hardLink) return true;
             SetLastError(ERROR_INVALID_FUNCTION);
             return false;
         },
         true},
    };
    const std::string output = name("values – out.csv");
    for (const Case& c : cases) {
        fs::remove(platform::filePath(output));
        if (c.former) writeText(output, "yesterday\n");
        system_calls::placing = c.system;
        std::string message;
        try {
            platform::writeWholeFile(output, "today\n");
        }
        catch (const std::runtime_error& error) {
            message = error.what();
        }
        system_calls::placing = nullptr;
        if (c.written) {
            EXPECT_EQ(message, "") << c.label;
            EXPECT_EQ(contentOf(platform::filePath(output)), "today\n") << c.label;
        }
        else {
            EXPECT_EQ(message.rfind("cannot write " + output + ": ", 0), 0u) << c.label << ": " << message;
            if (c.former) {
                EXPECT_EQ(contentOf(platform::filePath(output)), "yesterday\n") << c.label;
                EXPECT_NE(message.find(output + " is as it was."), std::string::npos) << c.label << ": " << message;
            }
        }
        const bool named = c.former || c.written;
        EXPECT_EQ(files(), named ? std::vector<std::string>{"values – out.csv"} : std::vector<std::string>{})
            << c.label << ": no draft is left";
    }
}

// Nothing is made at the name of a file not there yet before the whole file takes it: no trial
// file appears there and goes again, which a program watching the folder would see.
TEST_F(ReplacedFile, ANewFileIsMadeOnlyWhole)
{
    std::vector<std::wstring> made;
    system_calls::making = [&](const std::wstring& file) { made.push_back(file); };
    const std::string output = name("new – values.csv");
    platform::writeWholeFile(output, "today\n");
    system_calls::making = nullptr;
    EXPECT_EQ(contentOf(platform::filePath(output)), "today\n");
    ASSERT_FALSE(made.empty()) << "the draft is made";
    for (const std::wstring& file : made)
        EXPECT_EQ(fs::path(file).filename().wstring().rfind(L".cv", 0), 0u) << "made at " << platform::fileName(file);
}

}  // namespace
