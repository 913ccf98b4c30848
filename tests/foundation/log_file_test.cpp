/*
 * Tests for LogFile, which writes a topic's log as "cv_<topic>.txt" in the add-in's own folder.
 * pathBeside derives that path from the add-in's path; openBeside opens it, replaces any earlier
 * contents and writes a header line; writeLine appends lines until close. open(topic) first asks
 * the Excel host for the add-in's path with xlGetName and releases that answer with xlFree. A fake
 * host counts those calls, and a scratch TempFolder shows through fileCount whether anything was
 * created.
 */
#include "foundation/log_file.h"

#include <gtest/gtest.h>

#include "fake_excel_host.h"
#include "foundation/addin_path.h"
#include "temp_folder.h"

namespace {

// Only the last component of the add-in's path is replaced, so the add-in's file name, its case,
// its extension's case and a 64 suffix make no difference. An empty result means no log: the path
// ends in a separator, the path is empty, or the add-in's own name is the log's name in any case.
TEST(LogFilePath, TheLogLiesInTheAddinsFolderWhateverItsName)
{
    struct Case {
        const char* label;
        const char* addinPath;
        const char* expected;
    };
    const Case cases[] = {
        {"windows folder", "C:\\Addins\\CorvalLb.xll", "C:\\Addins\\cv_Help.txt"},
        {"upper-case extension", "C:\\Addins\\CorvalLb.XLL", "C:\\Addins\\cv_Help.txt"},
        {"name in another case", "C:\\Addins\\corvallb.xll", "C:\\Addins\\cv_Help.txt"},
        {"the 64-bit add-in kept beside the 32-bit one", "C:\\Addins\\CorvalLb64.xll", "C:\\Addins\\cv_Help.txt"},
        {"posix folder", "/opt/corvalle/CorvalLb.xll", "/opt/corvalle/cv_Help.txt"},
        {"folder named like the add-in", "/x/CorvalLb.xll/Other.xll", "/x/CorvalLb.xll/cv_Help.txt"},
        {"no folder", "CorvalLb.xll", "cv_Help.txt"},
        {"a folder, no file", "C:\\Addins\\", ""},
        {"the add-in named as its log", "/opt/corvalle/cv_Help.txt", ""},
        {"the same, in capitals", "C:\\Addins\\CV_HELP.TXT", ""},
        {"no path", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LogFile::pathBeside(c.addinPath, "Help"), c.expected) << c.label;
}

// Each test gets a fresh scratch folder. file() builds a path inside it, read() returns a file's
// text and fileCount() counts what was created, folders included.
class LogFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(LogFileTest, WritesBesideTheAddinWithTheFirstLineAndOneLinePerStep)
{
    LogFile log;
    log.openBeside(folder.file("CorvalLb.xll"), "Help");
    EXPECT_TRUE(log.isOpen());
    log.writeLine("1. XLL name obtained");
    log.writeLine("   Establishing reference to required cell");
    // After close, further writes are dropped and do not reopen the file.
    log.close();
    log.writeLine("after closing");

    // The header line is the fixed lead followed by the log's full path. The written lines follow
    // in the order they were written.
    EXPECT_EQ(folder.read("cv_Help.txt"), logText({"Corvalle Log File " + folder.file("cv_Help.txt"),
                                                   "1. XLL name obtained", "   Establishing reference to required cell"}));
    // A count of one shows that only the log was created, with nothing left beside it.
    EXPECT_EQ(folder.fileCount(), 1u);
}

// Each pass opens a new LogFile on the same add-in. The second run's file holds only its own line,
// so opening replaces the earlier contents instead of appending to them.
TEST_F(LogFileTest, ASecondRunLeavesOnlyItsOwnLines)
{
    for (const char* step : {"first run", "second run"}) {
        LogFile log;
        log.openBeside(folder.file("CorvalLb.XLL"), "SetSemiRandom");
        log.writeLine(step);
    }
    EXPECT_EQ(folder.read("cv_SetSemiRandom.txt"),
              logText({"Corvalle Log File " + folder.file("cv_SetSemiRandom.txt"), "second run"}));
}

TEST_F(LogFileTest, NoFileWhenThePathNamesNoAddin)
{
    // Two inputs are tried: an empty path and the folder's own path, which names no add-in file.
    // Neither opens a log.
    for (const std::string& path : {std::string(), folder.file("")}) {
        LogFile log;
        log.openBeside(path, "Help");
        EXPECT_FALSE(log.isOpen()) << path;
        // On a log that never opened, writeLine and close do nothing and create no file.
        log.writeLine("dropped");
        log.close();
    }
    EXPECT_EQ(folder.fileCount(), 0u);
}

TEST_F(LogFileTest, NoFileWhenTheFolderCannotBeWritten)
{
    LogFile log;
    // The folder does not exist, so the file cannot be created. isOpen reports the failure, and
    // the later write must not throw.
    log.openBeside(folder.file("missing") + "/CorvalLb.xll", "Help");
    EXPECT_FALSE(log.isOpen());
    log.writeLine("dropped");
}

TEST_F(LogFileTest, OpenAsksExcelForThePathAndFreesIt)
{
    FakeExcelHost excel;
    excel.setAddinPath(folder.file("CorvalLb.xll"));
    {
        // The log lives only inside this block, so it is destroyed before its file is read and
        // before the host's call counts are checked.
        LogFile log;
        log.open("ContextHelp");
        log.writeLine("4. Topic Number obtained");
    }
    // The path is requested exactly once and released exactly once.
    EXPECT_EQ(excel.calls[xlGetName], 1);
    EXPECT_EQ(excel.calls[xlFree], 1);
    EXPECT_EQ(folder.read("cv_ContextHelp.txt"),
              logText({"Corvalle Log File " + folder.file("cv_ContextHelp.txt"), "4. Topic Number obtained"}));
}

TEST_F(LogFileTest, NoFileWhenExcelGivesNoPath)
{
    {
        FakeExcelHost excel;
        excel.setAddinPath(folder.file("CorvalLb.xll"));
        // The host refuses the request, so open gets no path. It must then skip xlFree, because
        // nothing was allocated.
        excel.getNameCode = xlretFailed;
        LogFile log;
        log.open("Help");
        EXPECT_FALSE(log.isOpen());
        EXPECT_EQ(excel.calls[xlFree], 0) << "nothing was allocated";
    }
    // With the fake host already destroyed, open has no host to ask. It still leaves the log
    // closed and creates no file.
    LogFile withoutExcel;
    withoutExcel.open("Help");
    EXPECT_FALSE(withoutExcel.isOpen());
    EXPECT_EQ(folder.fileCount(), 0u);
}

// Excel gives at most 255 bytes of the path: cut inside a folder named "CorvalLb.xll versions",
// the path would name a log "cv_Help.txt ver..." in the folder above. Nothing is written.
TEST_F(LogFileTest, NoFileWhenExcelGivesThePathCut)
{
    // The folder's own path one byte longer than Excel's answer (and so within Windows' limit).
    const std::string above = folder.file("");
    // The folder's path is sized to longestExcelPath + 1. That is the scratch folder's path, plus
    // the 22-character prefix, plus 'x' padding that fills the remainder, and the ASSERT below
    // checks the total.
    const std::string deepFolder = "CorvalLb.xll versions " + std::string(longestExcelPath + 1 - above.size() - 22, 'x');
    std::filesystem::create_directories(folder.file(deepFolder));
    const std::string addin = folder.file(deepFolder) + "/CorvalLb.xll";
    ASSERT_EQ(folder.file(deepFolder).size(), longestExcelPath + 1);
    FakeExcelHost excel;
    excel.setAddinPath(addin);
    {
        LogFile log;
        log.open("Help");
        EXPECT_FALSE(log.isOpen());
        // The path was obtained, even though it is refused as cut off, so it must still be
        // released.
        EXPECT_EQ(excel.calls[xlFree], 1);
    }
    // The only entry is the deep folder. No log appeared in the folder above, where the cut path
    // would have pointed.
    EXPECT_EQ(folder.fileCount(), 1u) << "only the deep folder";

    // A path that fills Excel's answer exactly and ends in the add-in's name is whole.
    const std::string exact = folder.file(std::string(longestExcelPath - above.size() - 1 - 12, 'y'));
    std::filesystem::create_directories(exact);
    excel.setAddinPath(exact + "/CorvalLb.xll");
    // The padding is longestExcelPath less the scratch folder's path, the slash and the
    // 12-character add-in name. Adding "/" and that name brings the path to exactly
    // longestExcelPath.
    ASSERT_EQ((exact + "/CorvalLb.xll").size(), longestExcelPath);
    {
        LogFile log;
        log.open("Help");
        // A full-length answer that ends in the add-in's name is taken as whole and opens
        // normally.
        EXPECT_TRUE(log.isOpen());
    }
    EXPECT_TRUE(std::filesystem::exists(exact + "/cv_Help.txt"));
}

}  // namespace
