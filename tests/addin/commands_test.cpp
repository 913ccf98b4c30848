/*
 * Tests the menu commands through ShellTest's recording hosts: turning tracing on, showing the
 * trace, the settings commands and the splash window. Every command answers 0.
 */
#include "addin/commands.h"

#include "addin/splash_dialog.h"
#include "tests/addin/shell_fixture.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

class CommandsTest : public ShellTest {
protected:
    // The splash is one shared instance, so hiding it here keeps a shown splash from reaching the
    // next test.
    void TearDown() override
    {
        SplashDialogInstance().hide();
        ShellTest::TearDown();
    }
};

TEST_F(CommandsTest, TraceOnTwiceLeavesTracingOnWithAnEmptyTrace)
{
    EXPECT_EQ(CVCMD_TraceOn(), 0);
    TraceWindow::write("a line", 1);
    // Turning tracing on again empties the trace but leaves tracing on.
    EXPECT_EQ(CVCMD_TraceOn(), 0);
    EXPECT_TRUE(TraceWindow::isOn());
    EXPECT_EQ(TraceWindow::instance().text(), "");
}

TEST_F(CommandsTest, TraceShowShowsOnlyWhileTracingIsOn)
{
    // The trace is shown only while tracing is on, and showing it switches tracing off.
    EXPECT_EQ(CVCMD_TraceShow(), 0);
    EXPECT_EQ(count(Kind::traceWindow), 0u);
    CVCMD_TraceOn();
    TraceWindow::write("a line", 1);
    EXPECT_EQ(CVCMD_TraceShow(), 0);
    ASSERT_EQ(count(Kind::traceWindow), 1u);
    EXPECT_EQ(ui.events[0].text, "a line\r\n");
    EXPECT_FALSE(TraceWindow::isOn());
}

TEST_F(CommandsTest, SettingsCommandsDoNothing)
{
    EXPECT_EQ(CVCMD_WorksheetSettings(), 0);
    EXPECT_EQ(CVCMD_PermanentSettings(), 0);
    EXPECT_EQ(CVCMD_RunObjects(), 0);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_TRUE(excel.calls.empty());
}

TEST_F(CommandsTest, SplashShowsTheEditionLabelAndASecondShowingUpdatesTheSameWindow)
{
    EXPECT_EQ(CVCMD_HideSplash(), 0);
    EXPECT_TRUE(ui.events.empty()) << "hiding a splash that is not shown does nothing visible";
    EXPECT_EQ(CVCMD_ShowSplash(), 0);
    // The second showing updates the same window, so the first hide hides it and the second does
    // nothing.
    EXPECT_EQ(CVCMD_ShowSplash(), 0);
    const auto shown = ui.eventsOf(Kind::splashShown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, " Tessel Edition");
    EXPECT_TRUE(SplashDialogInstance().isShown());
    EXPECT_EQ(CVCMD_HideSplash(), 0);
    EXPECT_EQ(CVCMD_HideSplash(), 0);
    EXPECT_EQ(count(Kind::splashHidden), 1u) << "one window, hidden once";
    EXPECT_FALSE(ui.splashVisible);
}

}  // namespace
