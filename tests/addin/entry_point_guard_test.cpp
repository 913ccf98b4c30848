/*
 * Checks that each exported entry point of the add-in catches a failure raised beneath it and
 * answers its failure value instead of letting an exception reach Excel. Each case pairs a
 * RefusingExcelHost, which refuses one callback, with a ThrowingUserInterface whose chosen windows
 * throw, so the first failure is followed by a failing report of it. When a report reaches the
 * trace window, its text is compared. After every entry the tests also require that tracing has
 * been switched off, that every text Excel handed out has been freed and that the scratch pool is
 * empty. TearDown reinstalls the fixture's own interface and hides the splash dialog so neither
 * carries into the next test.
 */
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
#include "tests/support/throwing_user_interface.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

// An Excel that refuses one callback, after doing what it asks: Excel answers a failure with a
// code, never with an exception, so a failure under an entry point is the add-in's own, here
// the report of the refusal failing.
class RefusingExcelHost final : public testing_excel::RecordingExcelHost {
public:
    // The recording base answers and records the call first, so any result is filled in as usual;
    // only then is the code replaced by xlretFailed, and only for the one function number held in
    // refuses.
    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override
    {
        const int code = RecordingExcelHost::call(xlfn, result, count, args);
        return xlfn == refuses ? xlretFailed : code;
    }
    // At the default of -1 the cases here expect nothing to be refused.
    int refuses = -1;
};

class EntryPointGuardTest : public ShellTest {
protected:
    void TearDown() override
    {
        // Reinstalls the fixture's interface first, because an ASSERT failing inside a case
        // returns before that case restores it, which would leave a pointer to a destroyed local
        // interface installed.
        platform::installUserInterface(&ui);
        SplashDialogInstance().hide();
        ShellTest::TearDown();
    }
};

// Entry points answer ints of different widths, so answers are compared as text and one Case type
// serves auto-open and commands alike.
std::string answerOf(int answer) { return std::to_string(answer); }

// XLFree's error when Excel refuses to free a value and the refusal cannot be shown.
std::string freeingFaultLine(const char* routine)
{
    // Builds the expected line through the add-in's own error type, so the test follows that
    // type's formatting instead of copying its text.
    ErrorContext context(routine, "");
    context.setMessage("Trying to free XLOPER temporary memory");
    return toolkiterror(context).fullText();
}

TEST_F(EntryPointGuardTest, AFailureUnderAnyEntryPointIsReportedAndAnsweredNeverThrown)
{
    // The entry point, the single Excel function to refuse (-1 for none), the window kinds that
    // throw, the expected answer as text and an optional setup step.
    struct Case {
        const char* label;
        std::function<std::string()> enter;
        int excelRefuses;
        std::set<Kind> windowsThrowing;
        std::string answer;
        // The trace window's text, or empty when no window can be shown.
        std::string reported;
        std::function<void()> prepare = [] {};
    };
    // Every line the trace window shows ends in CR LF, so each expected report carries it.
    const std::string unspecified = std::string(unspecifiedFailureLine) + "\r\n";
    // Wraps a command so that its answer becomes text; the function pointer is captured by value.
    const auto command = [](auto entry) { return [entry] { return answerOf(entry()); }; };
    // In the first case the refused xlfRegister row is reported through a message box that throws,
    // so the trace shows the registration line and then the guard's unspecified line; in the two
    // help cases the trace window also throws, so nothing may be recorded.
    const Case cases[] = {
        {"xlAutoOpen, the message box of a refused row", [] { return answerOf(xlAutoOpen()); }, xlfRegister,
         {Kind::messageBox}, "0", std::string(registrationFailureLine) + "\r\n" + unspecified},
        {"CVCMD_SplashMess, the message box of a refused freeing", command(CVCMD_SplashMess), xlFree,
         {Kind::messageBox}, "0", freeingFaultLine("GetGlobalString") + "\r\n"},
        // The help commands report their own failures; only a failure of that report escapes.
        {"CVCMD_Help, the help and then its report failing", command(CVCMD_Help), -1,
         {Kind::help, Kind::traceWindow}, "0", ""},
        {"CVCMD_ContextHelp, the settings sheet refused, then the help and its report failing",
         command(CVCMD_ContextHelp), xlSheetId, {Kind::help, Kind::traceWindow}, "0", ""},
        {"CVCMD_ShowSplash", command(CVCMD_ShowSplash), -1, {Kind::splashShown}, "0", unspecified},
        {"CVCMD_HideSplash", command(CVCMD_HideSplash), -1, {Kind::splashHidden}, "0", unspecified,
         [] { SplashDialogInstance().show(""); }},
        {"CVCMD_TraceShow, the window itself", command(CVCMD_TraceShow), -1, {Kind::traceWindow}, "0", ""},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh host and interface; the host installs itself on construction and
        // restores the previous host when it is destroyed at the end of the iteration.
        RefusingExcelHost refusingExcel;
        ThrowingUserInterface windows;
        platform::installUserInterface(&windows);
        // prepare runs before refusal and throwing are switched on, which lets the HideSplash case
        // show the splash without tripping anything.
        c.prepare();
        refusingExcel.refuses = c.excelRefuses;
        windows.throwing = c.windowsThrowing;
        // Tracing starts on and empty, so each case can see that its report switched tracing off
        // and that the window holds only this case's lines.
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
        EXPECT_EQ(refusingExcel.outstandingTexts(), 0u) << c.label << ": what Excel handed out is given back";
        EXPECT_EQ(ScratchOffset(), 0u) << c.label << ": the scratch pool is empty for the next call";
        // Restores the fixture's interface before windows is destroyed at the end of the
        // iteration.
        platform::installUserInterface(&ui);
    }
}

TEST_F(EntryPointGuardTest, WithTracingOffAFailureIsOnlyItsAnswer)
{
    RefusingExcelHost refusingExcel;
    refusingExcel.refuses = xlFree;
    ThrowingUserInterface windows;
    windows.throwing = {Kind::messageBox};
    platform::installUserInterface(&windows);
    // With tracing off, the refused xlFree under CVCMD_SplashMess produces no window event at all
    // and leaves the trace text empty, while the command still answers commandAnswer.
    EXPECT_EQ(CVCMD_SplashMess(), commandAnswer);
    EXPECT_TRUE(windows.recorder.events.empty());
    EXPECT_EQ(TraceWindow::instance().text(), "");
}

TEST_F(EntryPointGuardTest, TheAddinOpensWhenItsFailureIsOver)
{
    {
        // The inner block scopes the refusing host and throwing interface, so the fixture's host
        // is current again for the second xlAutoOpen.
        RefusingExcelHost refusingExcel;
        refusingExcel.refuses = xlfRegister;
        ThrowingUserInterface windows;
        windows.throwing = {Kind::messageBox};
        platform::installUserInterface(&windows);
        ASSERT_EQ(xlAutoOpen(), autoEntryFailed);
        platform::installUserInterface(&ui);
    }
    EXPECT_EQ(xlAutoOpen(), 1);
    // The failed attempt's calls went to the refusing host, so the fixture's host sees exactly one
    // xlfRegister per table row; this shows that the earlier failure left nothing that blocks a
    // full registration.
    EXPECT_EQ(static_cast<int>(excel.callsOf(xlfRegister).size()), RegistrationTable::instance().rowCount());
}

TEST_F(EntryPointGuardTest, TheGuardAnswersItsFailureValueForExceptionsOfAnyKind)
{
    TraceWindow::switchOn();
    // A thrown int, which does not derive from std::exception, still yields the failure value 7
    // and the unspecified line in the trace.
    EXPECT_EQ(guardEntryPoint(7, []() -> int { throw 42; }), 7);
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).at(0).text, std::string(unspecifiedFailureLine) + "\r\n");
    EXPECT_EQ(guardEntryPoint(7, [] { return 3; }), 3) << "a body that returns keeps its answer";
    // runCommand is the command form of the guard; a std::bad_alloc still gives commandAnswer.
    EXPECT_EQ(runCommand([] { throw std::bad_alloc(); }), commandAnswer);
}

}  // namespace
