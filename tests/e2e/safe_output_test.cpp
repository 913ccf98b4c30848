// The values of a workbook reach their file whole or not at all: a failed write leaves the file
// that was there as it was, and the workbook itself is never the output.
#include <algorithm>

#include "corvalle_program.h"

namespace {

constexpr const char* book = "What,Value\nday,=DayName(36526)\n";

std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CorvalleProgram, TheWorkbookItselfIsRefusedAsTheOutput)
{
    write("book.csv", book);
    fs::create_hard_link(folder / "book.csv", folder / "linked.csv");
    for (const std::string& output :
         std::vector<std::string>{"book.csv", "./book.csv", "linked.csv", (folder / "book.csv").string()}) {
        const Outcome outcome = run({"run", "book.csv", "-o", output});
        EXPECT_EQ(outcome.status, 2) << output;
        EXPECT_NE(outcome.err.find("corvalle: the output " + output + " is the workbook book.csv itself"),
                  std::string::npos)
            << output << ": " << outcome.err;
        EXPECT_EQ(outcome.err.find("formula cell"), std::string::npos) << "refused before calculating: " << outcome.err;
        EXPECT_EQ(readFile(folder / "book.csv"), book) << output;
    }
}

TEST_F(CorvalleProgram, AWriteCutShortLeavesTheFormerOutputWhole)
{
    if (!platform::canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
    // Some 1.6 kB of values, beyond a limit of 512 bytes.
    std::string longBook;
    for (int row = 0; row < 200; ++row) longBook += "=DayName(36526)\n";
    write("book.csv", longBook);
    write("out.csv", "the values of yesterday\n");
    fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms permissions = fs::status(folder / "out.csv").permissions();
    limits.fileSizeBytes = 512;
    const Outcome cut = run({"run", "book.csv", "-o", "out.csv"});
    EXPECT_EQ(cut.status, 1) << cut.err;
    EXPECT_NE(cut.err.find("corvalle: cannot write out.csv: File too large\n"), std::string::npos) << cut.err;
    EXPECT_EQ(readFile(folder / "out.csv"), "the values of yesterday\n");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.csv", "out.txt"}))
        << "no unfinished file is left";

    limits = {};
    const Outcome whole = run({"run", "book.csv", "-o", "out.csv"});
    EXPECT_EQ(whole.status, 0) << whole.err;
    std::string values;
    for (int row = 0; row < 200; ++row) values += "Saturday\n";
    EXPECT_EQ(readFile(folder / "out.csv"), values);
    EXPECT_EQ(fs::status(folder / "out.csv").permissions(), permissions) << "the file replaced keeps its permissions";
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.csv", "out.txt"}));
}

TEST_F(CorvalleProgram, ADeviceIsWrittenInPlace)
{
    write("book.csv", book);
    const Outcome outcome = run({"run", "book.csv", "-o", platform::nullDevice()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"book.csv", "err.txt", "out.txt"})) << "no draft is left";
}

TEST_F(CorvalleProgram, StandardOutputCutShortSaysWhy)
{
    if (!platform::canLimitFileSize()) GTEST_SKIP() << "this system holds a program to no file size";
    std::string longBook;
    for (int row = 0; row < 200; ++row) longBook += "=DayName(36526)\n";
    write("book.csv", longBook);
    limits.fileSizeBytes = 512;
    const Outcome cut = run({"run", "book.csv"});
    EXPECT_EQ(cut.status, 1) << "a failed write, not the end the system gives a program past its limit";
    EXPECT_NE(cut.err.find("corvalle: cannot write to standard output: File too large\n"), std::string::npos) << cut.err;
}

// The system's own words for a file that is not there: POSIX systems', Windows' and Wine's.
bool saysTheFileIsNotThere(const std::string& message, const std::string& start)
{
    for (const char* words : {"No such file or directory", "The system cannot find the file specified.", "File not found."})
        if (message == start + words + "\n") return true;
    return false;
}

TEST_F(CorvalleProgram, AWorkbookThatCannotBeReadIsReportedWithTheSystemsReason)
{
    const Outcome missing = run({"run", "missing.csv"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(saysTheFileIsNotThere(missing.err, "corvalle: cannot read missing.csv: ")) << missing.err;
}

TEST_F(CorvalleProgram, AnOutputFolderThatIsNotThereIsRefusedBeforeCalculating)
{
    write("book.csv", book);
    const Outcome refused = run({"run", "book.csv", "-o", "nowhere/values.csv"});
    EXPECT_NE(refused.err.find("corvalle: cannot write nowhere/values.csv: "), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("formula cell"), std::string::npos) << "refused before calculating: " << refused.err;
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    // The status is that of a write that fails once the workbook is calculated.
    fs::create_directory(folder / "taken.csv");
    const Outcome late = run({"run", "book.csv", "-o", "taken.csv"});
    EXPECT_NE(late.err.find("formula cell"), std::string::npos) << "calculated first: " << late.err;
    EXPECT_NE(late.err.find("corvalle: cannot write taken.csv: "), std::string::npos) << late.err;
    EXPECT_EQ(late.status, 1);
    EXPECT_EQ(refused.status, late.status);

    write("plain.csv", "a file, where a folder should be\n");
    const Outcome notAFolder = run({"run", "book.csv", "-o", "plain.csv/values.csv"});
    EXPECT_EQ(notAFolder.status, 1);
    EXPECT_EQ(notAFolder.err.find("formula cell"), std::string::npos) << notAFolder.err;
}

TEST_F(CorvalleProgram, NonFiniteNumbersAreNoLiterals)
{
    // Excel passes no NaN or infinity, so a formula cannot hold one, with a sign or without.
    for (const std::string formula : {"DpM(-nan,1)", "DpM(nan,1)", "DiffMX(37257,+nan)", "PVOne(-NaN,37257,0.1)",
                                      "DpM(+inf,1)", "DpM(-Infinity,1)"}) {
        const Outcome outcome = run({"eval", formula});
        EXPECT_EQ(outcome.status, 1) << formula << ": " << outcome.out;
        EXPECT_NE(outcome.err.find("unknown name '"), std::string::npos) << formula << ": " << outcome.err;
    }
    write("book.csv", "\"=DpM(-nan,1)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "#VALUE!\n");
    EXPECT_NE(outcome.err.find("A1: cannot read the formula at position 7: unknown name 'nan'"), std::string::npos)
        << outcome.err;
}

}  // namespace
