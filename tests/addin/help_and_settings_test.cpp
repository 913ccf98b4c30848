/*
 * Tests the help, context help, semi-random seed and splash commands, together with the readers of
 * the Globals sheet, through the fixture's recording Excel host and user interface. Each command
 * writes a numbered step log named cv_<operation>.txt beside the add-in. The tests compare those
 * logs line by line with the help requests and trace window texts the interface recorded. SetUp
 * gives each test its own temporary folder holding Help/Corval.chm and points the host's add-in
 * path into it; TearDown removes the folder. A failure should appear as a single trace window
 * while the command still answers 0, and every text the host handed out must be freed.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "addin/commands.h"
#include "addin/global_settings.h"
#include "addin/help_commands.h"
#include "addin/splash_dialog.h"
#include "foundation/semi_random.h"
#include "tests/addin/shell_fixture.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

std::vector<std::string> linesOf(const std::filesystem::path& file)
{
    // A missing file gives an empty vector, because the first getline fails.
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The add-in lives in a folder of its own, where its step logs go.
class HelpAndSettingsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The process id and the test name keep parallel runs and successive tests from sharing
        // logs or help files.
        folder = std::filesystem::temp_directory_path() /
                 ("corvalle-shell-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run before the folder is created.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Help");
        std::ofstream(folder / "Help" / "Corval.chm") << "a help file";
        // Placing the add-in path inside the folder puts Help/Corval.chm and every step log beside
        // it.
        excel.addinPath = (folder / "CorvalLb.xll").string();
    }
    void TearDown() override
    {
        SplashDialogInstance().hide();
        std::filesystem::remove_all(folder);
        ShellTest::TearDown();
    }
    std::vector<std::string> log(const std::string& operation) const
    {
        return linesOf(folder / ("cv_" + operation + ".txt"));
    }
    std::string logHeader(const std::string& operation) const
    {
        // A log's first line names the log's own full path.
        return "Corvalle Log File " + (folder / ("cv_" + operation + ".txt")).string();
    }
    std::string helpFile() const { return (folder / "Help" / "Corval.chm").string(); }

    std::filesystem::path folder;
};

TEST_F(HelpAndSettingsTest, HelpOpensTheFileBesideTheAddinAndLogsEachStep)
{
    // The log holds the header and exactly four steps, and the viewer is asked for the file with
    // displayTopic.
    EXPECT_EQ(CVCMD_Help(), 0);
    const auto opened = ui.eventsOf(Kind::help);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, helpFile());
    EXPECT_EQ(opened[0].number, static_cast<long>(platform::HelpCommand::displayTopic));
    EXPECT_EQ(log("Help"), (std::vector<std::string>{logHeader("Help"), "1. XLL name obtained",
                                                     "2. XLL name converted to standard string=" + excel.addinPath,
                                                     "3. XLL help file suffix installed=" + helpFile(),
                                                     "4. HTML help called and returned"}));
    EXPECT_EQ(excel.outstandingTexts(), 0u);
}

TEST_F(HelpAndSettingsTest, HelpPathIsTheAddinsFolderWhateverTheFileIsCalled)
{
    // Help\Corval.chm on Windows, Help/Corval.chm where folders are separated by a slash.
    const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    // Only the folder of the add-in's path is used; the help file's name is fixed and the case of
    // the add-in's name does not matter.
    for (const char* name : {"CorvalLb.xll", "corvallb.xll", "CORVALLB.XLL", "Other.xll"})
        EXPECT_EQ(helpFilePath("/opt/Addins/" + std::string(name)),
                  "/opt/Addins" + separator + "Help" + separator + "Corval.chm")
            << name;
}

TEST_F(HelpAndSettingsTest, ContextHelpOpensTheTopicOfTheGlobalsSheetTruncated)
{
    // 1234.9 is truncated to 1234, the topic that is passed with helpContext.
    excel.setGlobalNumber(helpTopicRow, settingsColumn, 1234.9);
    EXPECT_EQ(CVCMD_ContextHelp(), 0);
    const auto opened = ui.eventsOf(Kind::help);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].number, static_cast<long>(platform::HelpCommand::helpContext));
    EXPECT_EQ(opened[0].topic, 1234);
    const auto lines = log("ContextHelp");
    // The header plus six steps; the last three are checked.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "4. Topic Number obtained");
    EXPECT_EQ(lines[5], "5. About to call HTMLHelp(" + helpFile() + ",1234)");
    EXPECT_EQ(lines[6], "6. HTML help called and returned");
    // This is the log of the topic read made by the command, which GetGlobalLong writes under its
    // own name.
    EXPECT_EQ(log("GetGlobalLong"),
              (std::vector<std::string>{logHeader("GetGlobalLong"), "1. About to get SheetID from Excel",
                                        "   Establishing reference to required cell",
                                        "2. About to get value from the cell at 2,1", "3. Got a number from that cell",
                                        "4. Shall be returning the value 1234", "5. Just freeing up some resources now...",
                                        "6. All finished, just shutting this file"}));
}

TEST_F(HelpAndSettingsTest, AHelpFailureShowsOnlyItsMessageEvenWithTracingOff)
{
    // An earlier line is written and tracing is switched off, so the check below shows that the
    // failure window holds only the failure message.
    TraceWindow::switchOn();
    TraceWindow::write("an earlier line", 1);
    TraceWindow::switchOff();
    // A failing xlGetName stops the command before the viewer is asked.
    excel.getNameCode = xlretFailed;
    EXPECT_EQ(CVCMD_Help(), 0);
    const auto windows = ui.eventsOf(Kind::traceWindow);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].text,
              "INTXX: Error trying to load help file.  Check the HTML Help system on your PC is functioning properly "
              "and that the file  exists.\r\n");
    EXPECT_TRUE(ui.eventsOf(Kind::help).empty());
    EXPECT_FALSE(TraceWindow::isOn());
    // Context help fails the same way and adds a second window.
    EXPECT_EQ(CVCMD_ContextHelp(), 0);
    EXPECT_EQ(count(Kind::traceWindow), 2u);
}

TEST_F(HelpAndSettingsTest, AHelpViewerThatCannotStartOrAMissingFileShowsTheFailureWithTheWholePath)
{
    struct Case {
        const char* label;
        short(CORVALLE_STDCALL* command)();
        const char* operation;
        std::size_t linesBeforeTheViewer;
        bool fileMissing;  // else the viewer cannot start
    };
    const Case cases[] = {{"help", CVCMD_Help, "Help", 4, false},
                          {"context help", CVCMD_ContextHelp, "ContextHelp", 6, false},
                          {"help, no file", CVCMD_Help, "Help", 4, true},
                          {"context help, no file", CVCMD_ContextHelp, "ContextHelp", 6, true}};
    for (const auto& c : cases) {
        ui.events.clear();
        // With the file present the viewer is made unavailable; with the file missing the viewer
        // is available, so that failure can only come from the missing file.
        ui.helpAvailable = c.fileMissing;
        // The removed file is not restored inside the loop, so the cases with the file present
        // must come first.
        if (c.fileMissing) std::filesystem::remove(helpFile());
        EXPECT_EQ(c.command(), 0) << c.label;
        EXPECT_EQ(ui.eventsOf(Kind::help).size(), c.fileMissing ? 0u : 1u) << c.label << ": the viewer is not asked";
        const auto lines = log(c.operation);
        // The help log stops at its third step (4 lines) and the context help log at its fifth (6
        // lines), so the step after the viewer call is never written.
        EXPECT_EQ(lines.size(), c.linesBeforeTheViewer) << c.label << ": nothing logged after the viewer";
        EXPECT_EQ(lines.at(3), "3. XLL help file suffix installed=" + helpFile()) << c.label;
        const auto windows = ui.eventsOf(Kind::traceWindow);
        ASSERT_EQ(windows.size(), 1u) << c.label;
        EXPECT_EQ(windows[0].text, helpFailureText(helpFile()) + "\r\n") << c.label;
        EXPECT_FALSE(TraceWindow::isOn()) << c.label;
    }
}

TEST_F(HelpAndSettingsTest, APathThatCannotBeReadIsLoggedAsObtainedAndShowsTheFailureAlone)
{
    struct Case {
        const char* label;
        short(CORVALLE_STDCALL* command)();
        const char* operation;
    };
    const Case cases[] = {{"help", CVCMD_Help, "Help"}, {"context help", CVCMD_ContextHelp, "ContextHelp"}};
    for (const auto& c : cases) {
        ui.events.clear();
        TraceWindow::switchOn();
        TraceWindow::write("an earlier line", 1);
        TraceWindow::switchOff();
        // The count of 1 is used up by the first xlGetName; the next one gets a text with a null
        // pointer, which the command cannot read.
        excel.readablePaths = 1;  // the log's own request is answered, the command's is not
        EXPECT_EQ(c.command(), 0) << c.label;
        EXPECT_EQ(log(c.operation), (std::vector<std::string>{logHeader(c.operation), "1. XLL name obtained"}))
            << c.label;
        const auto windows = ui.eventsOf(Kind::traceWindow);
        ASSERT_EQ(windows.size(), 1u) << c.label;
        // An unreadable path leaves the path in the failure text empty.
        EXPECT_EQ(windows[0].text, helpFailureText("") + "\r\n") << c.label;
        EXPECT_TRUE(ui.eventsOf(Kind::help).empty()) << c.label;
    }
    // Freeing the text with a null pointer succeeds in the host, so only real texts are counted
    // here.
    EXPECT_EQ(excel.outstandingTexts(), 0u);
}

TEST_F(HelpAndSettingsTest, SeedCommandSeedsWithTheTruncatedCell)
{
    // -7.5 truncates toward zero to -7, so the seed after the command must match a direct
    // seedRandom(-7).
    excel.setGlobalNumber(seedRow, settingsColumn, -7.5);
    EXPECT_EQ(CVCMD_SetSemiRandom(), 0);
    const std::int32_t afterCommand = RandomSeed();
    seedRandom(-7);
    EXPECT_EQ(afterCommand, RandomSeed());
    EXPECT_EQ(log("SetSemiRandom"), (std::vector<std::string>{logHeader("SetSemiRandom"), "1. Entered Semi-Random",
                                                              "2. Seed obtained=-7", "3. Generator Initialised"}));
}

TEST_F(HelpAndSettingsTest, SettingsThatCannotBeReadGiveZeroAndAnEmptyText)
{
    struct Case {
        const char* label;
        int sheetIdCode;
        bool textInCell;
        std::string secondLogLine;
    };
    // A failed xlSheetId is logged as the second line. A text or an empty cell passes that step
    // but gives no number, and every case falls back to 0.
    const Case cases[] = {
        {"no sheet", xlretFailed, false, "   Error obtaining SheetID"},
        {"a text where a number belongs", xlretSuccess, true, "   Establishing reference to required cell"},
        {"an empty cell", xlretSuccess, false, "   Establishing reference to required cell"},
    };
    for (const auto& c : cases) {
        excel.sheetIdCode = c.sheetIdCode;
        excel.globalsCells.clear();
        if (c.textInCell) excel.setGlobalText(seedRow, settingsColumn, "twelve");
        // GetGlobalLong and GetGlobalString take the column before the row, the reverse of the
        // host's setters.
        EXPECT_EQ(GetGlobalLong(settingsColumn, seedRow), 0) << c.label;
        const auto lines = log("GetGlobalLong");
        ASSERT_GE(lines.size(), 3u) << c.label;
        EXPECT_EQ(lines[2], c.secondLogLine) << c.label;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "4. Shall be returning the value 0"), lines.end()) << c.label;
        // The text starts non-empty so the test can see GetGlobalString clear it on failure.
        std::string text = "left over";
        GetGlobalString(settingsColumn, splashTextRow, text);
        EXPECT_EQ(text, "") << c.label;
    }
    EXPECT_EQ(excel.outstandingTexts(), 0u);
}

TEST_F(HelpAndSettingsTest, NumbersAreTruncatedTowardZeroAndThoseBeyondAnIntGiveZero)
{
    struct Case {
        double cell;
        int expected;
        bool beyond;
    };
    // Values inside int range truncate toward zero, so -2147483648.9 gives INT_MIN. 2147483648.0
    // lies one past INT_MAX, and 1e300 and NaN are also beyond it. Each value beyond gives 0 and a
    // note in the log.
    const Case cases[] = {
        {2147483647.9, 2147483647, false}, {-2147483648.9, -2147483648, false}, {-0.5, 0, false},
        {2147483648.0, 0, true},           {-2147483649.0, 0, true},           {1e300, 0, true},
        {std::nan(""), 0, true},
    };
    for (const auto& c : cases) {
        excel.setGlobalNumber(seedRow, settingsColumn, c.cell);
        EXPECT_EQ(GetGlobalLong(settingsColumn, seedRow), c.expected) << "cell " << c.cell;
        const auto lines = log("GetGlobalLong");
        const bool noted =
            std::find(lines.begin(), lines.end(), "   The number is beyond a 32-bit integer: 0 is used") != lines.end();
        EXPECT_EQ(noted, c.beyond) << "cell " << c.cell;
    }
}

TEST_F(HelpAndSettingsTest, SplashTextComesFromTheGlobalsSheet)
{
    // The caption is expected with its leading space, and the text is the cell's own.
    excel.setGlobalText(splashTextRow, settingsColumn, "Welcome");
    EXPECT_EQ(CVCMD_SplashMess(), 0);
    const auto shown = ui.eventsOf(Kind::splashShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, " Tessel Edition");
    EXPECT_EQ(shown[0].text, "Welcome");
    EXPECT_EQ(excel.outstandingTexts(), 0u) << "the cell's text is given back";
}

TEST_F(HelpAndSettingsTest, AnAddinUnderAnotherNameWritesItsLogsBesideIt)
{
    // Logs and the help file follow the add-in's folder whatever its file is called, including a
    // longer name.
    for (const char* name : {"corvallb.xll", "CorvalLb64.xll"}) {
        excel.addinPath = (folder / name).string();
        EXPECT_EQ(CVCMD_Help(), 0);
        EXPECT_EQ(ui.eventsOf(Kind::help).back().text, helpFile()) << name;
        const auto lines = log("Help");
        ASSERT_EQ(lines.size(), 5u) << name;
        EXPECT_EQ(lines[0], logHeader("Help"));
        EXPECT_EQ(lines[2], "2. XLL name converted to standard string=" + excel.addinPath);
    }
}

}  // namespace
