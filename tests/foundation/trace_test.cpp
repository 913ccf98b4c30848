/*
 * Tests the trace collector TraceWindow through TraceFixture, which switches it on, clears it and
 * installs a recording user interface. Lines are kept only while the collector is on and only at
 * or below the current level, and each is followed by CR LF. show switches the collector off and
 * hands the whole text once to the installed interface, which may write back a new level.
 * traceResult formats a context, a label and a value into one line. The collector is one shared
 * instance, so each test relies on the fixture to reset it before and after.
 */
#include "foundation/trace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "foundation/error_context.h"
#include "trace_fixture.h"

namespace {

using TraceWindowTest = TraceFixture;

TEST_F(TraceWindowTest, KeepsLinesUpToItsLevelEachEndedByCarriageReturnAndLineFeed)
{
    struct Line {
        const char* text;
        int level;
    };
    // Every level up to 3 is kept, including 0 and negative levels, so there is no lower cut. Only
    // level 4 is dropped. The empty text still ends with its CR LF.
    const Line lines[] = {{"A", 1}, {"B", 3}, {"too detailed", 4}, {"", 2}, {"below one", 0}, {"negative", -5}};
    for (const auto& line : lines) TraceWindow::write(line.text, line.level);
    EXPECT_EQ(traceText(), "A\r\nB\r\n\r\nbelow one\r\nnegative\r\n");
    EXPECT_EQ(TraceWindow::instance().level(), 3);
}

// Nothing sets the span: it stays 0 through the whole life of a trace, however long it takes,
// where a span measured by a clock, as its name suggests, would not.
TEST_F(TraceWindowTest, TheSpanStaysZeroThroughTheLifeOfATrace)
{
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    TraceWindow::write("opening", 1);
    pause();
    EXPECT_EQ(TraceWindow::span(), 0.0) << "on, lines written";
    // show returns the interface's answer, here dialogOk from the recording interface, and leaves
    // the collector off.
    EXPECT_EQ(TraceWindow::show(), platform::dialogOk);
    EXPECT_EQ(TraceWindow::span(), 0.0) << "off, after showing";
    TraceWindow::switchOn();
    TraceWindow::clear();
    pause();
    TraceWindow::write("again", 1);
    EXPECT_EQ(TraceWindow::span(), 0.0) << "on again";
    EXPECT_EQ(traceText(), "again\r\n") << "reading the span changes nothing";
}

TEST_F(TraceWindowTest, TheBoldFontIsTheWindowsToSet)
{
    // setBoldFont passes its request to the interface even while the collector is off, and it
    // opens no window.
    TraceWindow::switchOff();
    TraceWindow::setBoldFont();
    EXPECT_EQ(ui.traceBoldFontRequests, 1);
    EXPECT_TRUE(ui.events.empty()) << "nothing shown";
}

TEST_F(TraceWindowTest, WhileOffNothingIsKeptOrShown)
{
    TraceWindow::write("kept", 1);
    TraceWindow::switchOff();
    TraceWindow::write("lost", 1);
    TraceWindow::clear();
    // show while off returns 0 without calling the interface at all.
    EXPECT_EQ(TraceWindow::show(), 0);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(traceText(), "kept\r\n") << "clear while off changes nothing";
}

TEST_F(TraceWindowTest, ShowSwitchesOffThenShowsTheWholeTextOnce)
{
    TraceWindow::write("result", 1);
    EXPECT_EQ(TraceWindow::show(), platform::dialogOk);
    EXPECT_FALSE(TraceWindow::isOn());
    EXPECT_EQ(TraceWindow::show(), 0) << "a second show does nothing";
    TraceWindow::write("after the window", 1);

    const auto shown = ui.eventsOf(platform::RecordingUserInterface::Kind::traceWindow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "result\r\n");
    EXPECT_EQ(traceText(), "result\r\n") << "showing keeps the text; later lines are lost";
}

// A window closed with OK after a person typed a level into the hidden level box.
class LevelTypingWindow final : public platform::UserInterface {
public:
    explicit LevelTypingWindow(int typed) : typed_(typed) {}
    // Writes the typed level back through the reference, as the window's level box would, and
    // closes with OK.
    int showTraceWindow(std::string&, int& level) override
    {
        level = typed_;
        return platform::dialogOk;
    }
    int showMessageBox(const std::string&, const std::string&, unsigned) override { return platform::dialogOk; }
    void showSplash(const std::string&, const std::string&) override {}
    void hideSplash() override {}
    bool openHelp(const std::string&, platform::HelpCommand, long) override { return true; }

private:
    int typed_;
};

// Installs the given window for this one show and then restores the previous interface, so later
// calls and the fixture's TearDown see the one they expect.
void showThrough(platform::UserInterface& window)
{
    platform::UserInterface* previous = platform::installUserInterface(&window);
    TraceWindow::show();
    platform::installUserInterface(previous);
}

TEST_F(TraceWindowTest, TheLevelTheWindowReadsBackDecidesWhichLinesAreKeptNext)
{
    // The window writes back 1, so only level-1 lines are kept afterwards. The level survives
    // switchOn and clear, which is why the test types initialLevel back at the end: otherwise
    // later tests would inherit level 1.
    LevelTypingWindow typingOne(1);
    showThrough(typingOne);
    EXPECT_EQ(TraceWindow::instance().level(), 1);
    TraceWindow::switchOn();
    TraceWindow::clear();
    TraceWindow::write("kept", 1);
    TraceWindow::write("now too detailed", 2);
    EXPECT_EQ(traceText(), "kept\r\n");
    LevelTypingWindow typingBack(TraceWindow::initialLevel);
    showThrough(typingBack);
    EXPECT_EQ(TraceWindow::instance().level(), TraceWindow::initialLevel);
}

TEST_F(TraceWindowTest, SwitchingOnKeepsTheTextUntilCleared)
{
    TraceWindow::write("old", 1);
    TraceWindow::show();
    TraceWindow::switchOn();
    EXPECT_EQ(traceText(), "old\r\n");
    TraceWindow::clear();
    EXPECT_EQ(traceText(), "");
}

TEST_F(TraceWindowTest, ResultLineJoinsDescriptionLabelAndValue)
{
    ErrorContext context("Con", "");
    // Each line is the context's name, a colon and a space, then the label and the value.
    // 1234.5678 appears as 1234.568 and 2/3 as 0.667, while text is copied as it is. The level-4
    // line is dropped because the level is 3.
    traceResult(context, " : AmtCalcd=", 1234.5678, 1);
    traceResult(context, " : DateResult=", std::string("1 Jan 2000"), 1);
    traceResult(context, " : Inner=", 2.0 / 3, 3);
    traceResult(context, " : Dropped=", 1.0, 4);
    EXPECT_EQ(traceText(), "Con:  : AmtCalcd=1234.568\r\nCon:  : DateResult=1 Jan 2000\r\nCon:  : Inner=0.667\r\n");

    // While the collector is off, traceResult adds nothing. Switching back on shows the earlier
    // text untouched.
    TraceWindow::switchOff();
    traceResult(context, " : Result=", 1.0, 1);
    TraceWindow::switchOn();
    EXPECT_EQ(traceText(), "Con:  : AmtCalcd=1234.568\r\nCon:  : DateResult=1 Jan 2000\r\nCon:  : Inner=0.667\r\n");
}

}  // namespace
