#include "addin/entry_point_guard.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "addin/addin_lifecycle.h"
#include "addin/commands.h"
#include "addin/excel_scratch.h"
#include "addin/help_commands.h"
#include "addin/registration_table.h"
#include "addin/splash_dialog.h"
#include "foundation/errors.h"
#include "tests/addin/shell_fixture.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

// An Excel that throws from one callback, as a fault under a call into Excel would surface.
class ThrowingExcelHost final : public testing_excel::RecordingExcelHost {
public:
    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) override
    {
        if (xlfn == throwsOn) throw toolkiterror(ErrorContext("Excel4", ""));
        return RecordingExcelHost::call(xlfn, result, count, args);
    }
    int throwsOn = -1;
};

// A user interface that throws from the windows named, and records the rest.
class ThrowingUserInterface final : public platform::UserInterface {
public:
    int showTraceWindow(std::string& text, int& level) override
    {
        raiseFor(Kind::traceWindow);
        return recorder.showTraceWindow(text, level);
    }
    int showMessageBox(const std::string& text, const std::string& caption, unsigned style) override
    {
        raiseFor(Kind::messageBox);
        return recorder.showMessageBox(text, caption, style);
    }
    void showSplash(const std::string& edition, const std::string& message) override
    {
        raiseFor(Kind::splashShown);
        recorder.showSplash(edition, message);
    }
    void hideSplash() override
    {
        raiseFor(Kind::splashHidden);
        recorder.hideSplash();
    }
    bool openHelp(const std::string& file, platform::HelpCommand command, long topic) override
    {
        raiseFor(Kind::help);
        return recorder.openHelp(file, command, topic);
    }

    std::set<Kind> throwing;
    platform::RecordingUserInterface recorder;

private:
    void raiseFor(Kind kind)
    {
        if (throwing.count(kind) != 0) throw std::runtime_error("the window could not be made");
    }
};

class EntryPointGuardTest : public ShellTest {
protected:
    void TearDown() override
    {
        platform::installUserInterface(&ui);
        SplashDialogInstance().hide();
        ShellTest::TearDown();
    }
};

std::string answerOf(int answer) { return std::to_string(answer); }

std::string managerInfoForName()
{
    XLOPER action{};
    action.xltype = xltypeInt;
    action.val.w = 1;
    return testing_excel::describe(*xlAddInManagerInfo(&action));
}

const std::string excelFaultLine = toolkiterror(ErrorContext("Excel4", "")).fullText();

TEST_F(EntryPointGuardTest, AFailureUnderAnyEntryPointIsReportedAndAnsweredNeverThrown)
{
    struct Case {
        const char* label;
        std::function<std::string()> enter;
        int excelThrowsOn;
        std::set<Kind> windowsThrowing;
        std::string answer;
        // The trace window's text, or empty when no window can be shown.
        std::string reported;
        std::function<void()> prepare = [] {};
    };
    const std::string unspecified = std::string(unspecifiedFailureLine) + "\r\n";
    const std::string excelFault = excelFaultLine + "\r\n";
    const auto command = [](short (*entry)()) { return [entry] { return answerOf(entry()); }; };
    const Case cases[] = {
        {"xlAutoOpen, registering a row", [] { return answerOf(xlAutoOpen()); }, xlfRegister, {}, "0", excelFault},
        {"xlAutoClose, deleting the menu", [] { return answerOf(xlAutoClose()); }, xlfDeleteMenu, {}, "0",
         excelFault},
        {"xlAutoRemove, the alert", [] { return answerOf(xlAutoRemove()); }, xlcAlert, {}, "0", excelFault},
        {"xlAddInManagerInfo, the coercion", managerInfoForName, xlCoerce, {}, "err:15", excelFault},
        {"CVCMD_xlAutoClose, unregistering", command(CVCMD_xlAutoClose), xlfRegisterId, {}, "0", excelFault},
        {"CVCMD_SetSemiRandom, the settings sheet", command(CVCMD_SetSemiRandom), xlSheetId, {}, "0", excelFault},
        {"CVCMD_SplashMess, the settings sheet", command(CVCMD_SplashMess), xlSheetId, {}, "0", excelFault},
        // The help commands report their own failures; only a failure of that report escapes.
        {"CVCMD_Help, the help and then its report failing", command(CVCMD_Help), -1,
         {Kind::help, Kind::traceWindow}, "0", ""},
        {"CVCMD_ContextHelp, the settings sheet and then its report failing", command(CVCMD_ContextHelp), xlSheetId,
         {Kind::traceWindow}, "0", ""},
        {"CVCMD_ShowSplash", command(CVCMD_ShowSplash), -1, {Kind::splashShown}, "0", unspecified},
        {"CVCMD_HideSplash", command(CVCMD_HideSplash), -1, {Kind::splashHidden}, "0", unspecified,
         [] { SplashDialogInstance().show(""); }},
        {"CVCMD_TraceShow, the window itself", command(CVCMD_TraceShow), -1, {Kind::traceWindow}, "0", ""},
    };
    for (const auto& c : cases) {
        ThrowingExcelHost throwingExcel;
        ThrowingUserInterface windows;
        platform::installUserInterface(&windows);
        c.prepare();
        throwingExcel.throwsOn = c.excelThrowsOn;
        windows.throwing = c.windowsThrowing;
        resetTrace();
        TraceWindow::switchOn();

        std::string answer;
        EXPECT_NO_THROW(answer = c.enter()) << c.label;
        EXPECT_EQ(answer, c.answer) << c.label;
        const auto shown = windows.recorder.eventsOf(Kind::traceWindow);
        if (c.reported.empty()) {
            EXPECT_TRUE(shown.empty()) << c.label;
        }
        else {
            ASSERT_EQ(shown.size(), 1u) << c.label;
            EXPECT_EQ(shown[0].text, c.reported) << c.label;
        }
        EXPECT_FALSE(TraceWindow::isOn()) << c.label << ": the report shows the window, which switches tracing off";
        EXPECT_EQ(throwingExcel.outstandingTexts(), 0u) << c.label << ": what Excel handed out is given back";
        EXPECT_EQ(ScratchOffset(), 0u) << c.label << ": the scratch pool is empty for the next call";
        platform::installUserInterface(&ui);
    }
}

TEST_F(EntryPointGuardTest, WithTracingOffAFailureIsOnlyItsAnswer)
{
    ThrowingExcelHost throwingExcel;
    throwingExcel.throwsOn = xlfRegister;
    EXPECT_EQ(xlAutoOpen(), autoEntryFailed);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(TraceWindow::instance().text(), "");
}

TEST_F(EntryPointGuardTest, TheAddinOpensWhenExcelStopsFailing)
{
    {
        ThrowingExcelHost throwingExcel;
        throwingExcel.throwsOn = xlfRegister;
        ASSERT_EQ(xlAutoOpen(), autoEntryFailed);
    }
    EXPECT_EQ(xlAutoOpen(), 1);
    EXPECT_EQ(static_cast<int>(excel.callsOf(xlfRegister).size()), RegistrationTable::instance().rowCount());
}

TEST_F(EntryPointGuardTest, TheGuardAnswersItsFailureValueForExceptionsOfAnyKind)
{
    TraceWindow::switchOn();
    EXPECT_EQ(guardEntryPoint(7, []() -> int { throw 42; }), 7);
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).at(0).text, std::string(unspecifiedFailureLine) + "\r\n");
    EXPECT_EQ(guardEntryPoint(7, [] { return 3; }), 3) << "a body that returns keeps its answer";
    EXPECT_EQ(runCommand([] { throw std::bad_alloc(); }), commandAnswer);
}

}  // namespace
