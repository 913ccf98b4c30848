#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace {

// Excel's encoding of names (the ANSI code page on Windows) holds a name whole or not at all:
// never a look-alike such as list.csv for łist.csv, which names another file. The files are not
// there, so no short name stands in.
TEST(FileNames, ExcelsEncodingHoldsANameWholeOrNotAtAll)
{
    for (const char* name : {"plain.csv", "Client’s model.csv", "range – list — notes.csv", "“quoted” and more….csv",
                             "€ro.csv", "łist.csv", "Ωmega.csv", "книга.csv"}) {
        if (const auto excelName = platform::nameForExcel(name)) {
            EXPECT_EQ(platform::nameFromExcel(*excelName), name);
        }
    }
    EXPECT_EQ(platform::nameForExcel("plain.csv"), std::optional<std::string>("plain.csv"));
}

TEST(FileNames, APathReadsAsUtf8OnEverySystem)
{
    const std::string name = "Jos€ – ł Ω книга/Client’s model.csv";
    EXPECT_EQ(platform::fileName(platform::filePath(name).filename()), "Client’s model.csv");
    EXPECT_EQ(platform::fileName(platform::filePath(name).parent_path()), "Jos€ – ł Ω книга");
}

}  // namespace
