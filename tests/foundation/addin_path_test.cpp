/*
 * Checks isWholeAddinPath against paths built to exact byte lengths. A path shorter than 255 bytes
 * counts as whole under any file name. A path filling 255 bytes counts as whole only when its last
 * separator, backslash or slash, is followed by exactly the add-in's file name in any letter case;
 * a cut name, a longer name or a missing separator does not.
 */
#include "foundation/addin_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A path of exactly `length` bytes: `start`, filler, then `end`.
std::string pathOf(std::size_t length, const std::string& start, const std::string& end)
{
    // The filler is length minus both ends, so the result is exactly length bytes; for example,
    // 255 with "C:\\" (3 bytes) and "\\T" (2 bytes) gives 250 x's.
    return start + std::string(length - start.size() - end.size(), 'x') + end;
}

TEST(AddinPath, APathThatFillsExcelsAnswerIsCutUnlessItEndsInTheAddinsName)
{
    struct Case {
        const char* label;
        std::string path;
        bool whole;
    };
    const Case cases[] = {
        {"short", "C:\\Addins\\CorvalLb.xll", true},
        {"short, under another name", "C:\\Addins\\Other.xll", true},
        {"one byte short of the limit", pathOf(254, "C:\\", "\\T"), true},
        {"the limit, ending in the name", pathOf(255, "C:\\", "\\CorvalLb.xll"), true},
        {"the limit, the name in capitals", pathOf(255, "C:\\", "\\CORVALLB.XLL"), true},
        {"the limit, a POSIX folder", pathOf(255, "/", "/corvallb.xll"), true},
        {"cut inside a folder's name", pathOf(255, "C:\\", "\\T\\Sub"), false},
        {"cut inside the name", pathOf(255, "C:\\", "\\CorvalLb.x"), false},
        {"cut inside a folder whose name begins with the add-in's", pathOf(255, "C:\\", "\\CorvalLb.xll v"), false},
        {"a longer file name", pathOf(255, "C:\\", "\\MyCorvalLb.xll"), false},
        {"no separator at all", std::string(255, 'x'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWholeAddinPath(c.path), c.whole) << c.label << " (" << c.path.size() << " bytes)";
}

}  // namespace
