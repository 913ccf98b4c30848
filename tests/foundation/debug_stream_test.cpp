#include "foundation/debug_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/foundation/temp_folder.h"

namespace {

// The folder current when the stream is first asked for: the stream stays open on its file for
// the rest of the run, so the folder goes only after it (statics end in reverse order).
TempFolder& debugFolder()
{
    static TempFolder folder;
    static const bool opened = [] {
        std::ofstream(folder.file("dbg.txt")) << "left from an earlier run\n";
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.file(""));
        debugStream();
        std::filesystem::current_path(previous);
        return true;
    }();
    (void)opened;
    return folder;
}

TEST(DebugStream, WritesToDbgTxtOfTheFolderCurrentAtFirstUseEmptiedWhenOpened)
{
    const TempFolder& folder = debugFolder();
    std::ofstream& stream = debugStream();
    EXPECT_EQ(&stream, &debugStream()) << "one stream";
    ASSERT_TRUE(stream.is_open());
    const std::string line = "written by " + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    stream << line << std::endl;
    const std::string content = folder.read("dbg.txt");
    EXPECT_NE(content.find(line), std::string::npos) << content;
    EXPECT_EQ(content.find("left from an earlier run"), std::string::npos) << "emptied when opened";
}

}  // namespace
