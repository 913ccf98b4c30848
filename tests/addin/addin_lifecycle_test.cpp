/*
 * Tests the add-in's lifecycle entry points against the recording Excel host and user interface
 * that ShellTest supplies as excel and ui. Opening walks the shared RegistrationTable row by row.
 * It offers each row to xlfRegister with the add-in's path and gives back every answer and then
 * the path. Refused rows get one message box each, and the trace window opens once at the end. A
 * table that fails its own checks stops the opening before any registration, and closing
 * unregisters every row by its id and deletes the menu.
 */
#include "addin/addin_lifecycle.h"

#include <algorithm>

#include "addin/addin_menu.h"
#include "addin/argument_variables.h"
#include "addin/registration_table.h"
#include "addin/worksheet_function.h"
#include "foundation/semi_random.h"
#include "foundation/trace.h"
#include "tests/addin/shell_fixture.h"
#include "tests/addin/test_worksheet_function.h"

using Kind = platform::RecordingUserInterface::Kind;

// Exported so that a registration row can name it; it hands back whatever value Excel passes in.
CORVALLE_EXPORT LPXLOPER XLShellTestLast(LPXLOPER value) { return value; }

namespace {


// A row numbered beyond its place in the table, as when the rows before it are not built yet.
constexpr int lastRowNumber = 68;
// Runs during static initialization, so the shared table already holds row 68 when any test opens
// the add-in; its success is asserted inside a test, where a failure can be reported.
const bool lastRowAdded = RegistrationTable::instance().declareForTest(lastRowNumber, CV_PROCEDURE(XLShellTestLast),
                                                                       "Value", "CV - Shell Tests");

// Adds nothing to ShellTest; it only gives these tests their own suite name.
class LifecycleTest : public ShellTest {};

// Snapshots every row's texts as counted bytes, so that two snapshots compare both the length
// bytes and the characters behind them.
std::vector<std::string> tableBytes()
{
    std::vector<std::string> bytes;
    const RegistrationTable& table = RegistrationTable::instance();
    for (int index = 0; index < table.rowCount(); ++index)
        for (const char* text : table.rows()[index]) bytes.emplace_back(text, std::string(text + 1).size() + 1);
    return bytes;
}

// A second xlAutoOpen must leave every counted text exactly as the first wrote it, neither
// changing a length byte nor the text behind it.
TEST_F(LifecycleTest, ASecondOpenWritesTheSameLengthBytes)
{
    xlAutoOpen();
    const auto first = tableBytes();
    xlAutoOpen();
    EXPECT_EQ(tableBytes(), first);
    EXPECT_EQ(static_cast<unsigned char>(first[RegistrationTable::argumentText][0]), 0) << "an empty text counts 0";
    EXPECT_EQ(static_cast<unsigned char>(first[RegistrationTable::procedure][0]), std::string("CVCMD_xlAutoClose").size());
}

TEST_F(LifecycleTest, OpenRegistersEveryRowWithThePathAndEightTexts)
{
    // The static declaration of row 68 must have succeeded, or the row count checked below would
    // not include it.
    ASSERT_TRUE(lastRowAdded);
    EXPECT_EQ(xlAutoOpen(), 1);
    const auto registrations = excel.callsOf(xlfRegister);
    // One xlfRegister call per row, the row numbered beyond its place included.
    ASSERT_EQ(static_cast<int>(registrations.size()), RegistrationTable::instance().rowCount());
    for (const auto& call : registrations) {
        // Nine arguments: the path, then eight texts; no ninth text for the function's help is
        // passed.
        ASSERT_EQ(call.arguments.size(), 9u) << "path and eight texts: the function help stays behind";
        EXPECT_EQ(call.arguments[0], excel.addinPath);
    }
    // The first row registers the close command, under its own procedure name, with an empty
    // argument text.
    EXPECT_EQ(registrations[0].arguments,
              (std::vector<std::string>{excel.addinPath, "CVCMD_xlAutoClose", "I", "CVCMD_xlAutoClose", "", "2", "dummy",
                                        "", ""}));
    // The test worksheet function's row must register under its own procedure.
    EXPECT_EQ(registrations[testFunctionRow].arguments[1], testFunctionProcedure);
    const auto frees = excel.callsOf(xlFree);
    // Each row's answer is freed, and the path is freed last, so N rows give N + 1 frees.
    ASSERT_EQ(frees.size(), registrations.size() + 1) << "each row's answer, then the path";
    EXPECT_EQ(frees.back().arguments, std::vector<std::string>{excel.addinPath});
    EXPECT_EQ(excel.outstandingTexts(), 0u) << "the path is given back";
    EXPECT_EQ(ui.events.size(), 0u) << "nothing shown when every row registers";
}

TEST_F(LifecycleTest, OpenSeedsTheGenerator)
{
    // Seeding with 99 first shows that opening reseeds instead of keeping the old seed; the seed
    // it leaves equals the one seedRandom(3167) leaves.
    seedRandom(99);
    xlAutoOpen();
    const std::int32_t afterOpen = RandomSeed();
    seedRandom(3167);
    EXPECT_EQ(afterOpen, RandomSeed());
}

TEST_F(LifecycleTest, OpenPreparesTheTraceWindowEachTime)
{
    xlAutoOpen();
    EXPECT_EQ(ui.traceWindowPreparations, 1);
    // The level box's change handler is wired on every opening.
    EXPECT_EQ(ui.levelChange, &TraceWindow::onLevelChange) << "where the level box's changes go";
    // With xlGetName failing no row can be registered, yet the trace window is still prepared.
    excel.getNameCode = xlretFailed;
    xlAutoOpen();
    EXPECT_EQ(ui.traceWindowPreparations, 2) << "also when nothing could be registered";
}

TEST_F(LifecycleTest, RefusedRowsAreReportedOneByOneAndTheTraceShownOnceAfterTheLoop)
{
    // Each case names procedures that xlfRegister refuses with a return code, and procedures whose
    // registration succeeds but answers #VALUE!.
    struct Case {
        const char* label;
        std::map<std::string, int> refused;
        std::set<std::string> refusedByValue;  // success, with #VALUE! as the result
        std::vector<std::string> messages;
    };
    // Messages carry the row's declared number and the code: xlretInvXloper shows as 8,
    // xlretFailed as 32, xlretInvXlfn as 2, xlretInvCount as 4, a #VALUE! answer as 15. Row 68 is
    // reported by its number, not its place, and in "both ways" row 0 comes before row 2, so
    // messages follow row order whichever way a row fails.
    const Case cases[] = {
        {"first worksheet function, code 8", {{testFunctionProcedure, xlretInvXloper}}, {},
         {"xlfRegister for function 12, err = 8"}},
        {"a row numbered beyond its place", {{"XLShellTestLast", xlretFailed}}, {},
         {"xlfRegister for function 68, err = 32"}},
        {"two commands", {{"CVCMD_TraceOn", xlretFailed}, {"CVCMD_SplashMess", xlretInvXlfn}}, {},
         {"xlfRegister for function 1, err = 32", "xlfRegister for function 11, err = 2"}},
        {"by value: the code of #VALUE!", {}, {testFunctionProcedure}, {"xlfRegister for function 12, err = 15"}},
        {"both ways", {{"CVCMD_TraceShow", xlretInvCount}}, {"CVCMD_xlAutoClose"},
         {"xlfRegister for function 0, err = 15", "xlfRegister for function 2, err = 4"}},
    };
    for (const auto& c : cases) {
        // The shared recorders and the trace are cleared per case, so each case counts only its
        // own boxes, frees and registrations.
        ui.events.clear();
        resetTrace();
        excel.refusedProcedures = c.refused;
        excel.refusedByValue = c.refusedByValue;
        excel.calls.clear();
        EXPECT_EQ(xlAutoOpen(), 1) << c.label;
        const auto frees = excel.callsOf(xlFree);
        // A #VALUE! answer is freed like any other, so frees showing err:15 match the by-value
        // refusals one for one.
        const auto refusalsGivenBack = std::count_if(frees.begin(), frees.end(), [](const auto& call) {
            return call.arguments == std::vector<std::string>{"err:15"};
        });
        EXPECT_EQ(static_cast<std::size_t>(refusalsGivenBack), c.refusedByValue.size()) << c.label;
        const auto boxes = ui.eventsOf(Kind::messageBox);
        ASSERT_EQ(boxes.size(), c.messages.size()) << c.label;
        constexpr long okAndForeground = 0x00010000;  // MB_OK | MB_SETFOREGROUND
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].text, c.messages[i]) << c.label;
            EXPECT_EQ(boxes[i].number, okAndForeground) << c.label;
        }
        // However many rows fail, the trace window opens once, and after every message.
        ASSERT_EQ(count(Kind::traceWindow), 1u) << c.label;
        EXPECT_EQ(ui.events.back().kind, Kind::traceWindow) << c.label << ": the window comes after every message";
        std::string expectedTrace;
        // One trace line per refused row, each ended by CRLF.
        for (std::size_t i = 0; i < c.messages.size(); ++i) expectedTrace += "Failed to register function\r\n";
        EXPECT_EQ(ui.eventsOf(Kind::traceWindow)[0].text, expectedTrace) << c.label;
        EXPECT_FALSE(TraceWindow::isOn()) << c.label << ": showing switches tracing off";
        // Calls were cleared at the start of the case, so a whole multiple of the row count shows
        // that a refusal does not cut the loop short.
        EXPECT_EQ(static_cast<int>(excel.callsOf(xlfRegister).size()) % RegistrationTable::instance().rowCount(), 0)
            << c.label << ": every row is still offered";
    }
}

TEST_F(LifecycleTest, ARefusedDeclarationStopsTheOpeningAndIsShownByName)
{
    RegistrationTable table;
    // XLNotListed is absent from the registration list, so the private table fails its checks.
    table.declare(CV_PROCEDURE(XLNotListed), "Value", "CV - Shell Tests");
    // openAddin answers 0 for a refused table, where xlAutoOpen answered 1 for the shared one.
    EXPECT_EQ(openAddin(table), 0);
    EXPECT_TRUE(excel.callsOf(xlfRegister).empty()) << "nothing of a refused table is registered";
    const auto boxes = ui.eventsOf(Kind::messageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Registration refused: XLNotListed is not in the registration list");
    ASSERT_EQ(count(Kind::traceWindow), 1u);
    // The refusal text also reaches the trace, ended by CRLF.
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow)[0].text,
              "Registration refused: XLNotListed is not in the registration list\r\n");
}

TEST_F(LifecycleTest, WithoutItsPathTheAddinRegistersNothingAndSaysWhy)
{
    // Without its path, opening still answers 1, registers and frees nothing, and shows one box
    // carrying the xlGetName code.
    excel.getNameCode = xlretFailed;
    EXPECT_EQ(xlAutoOpen(), 1);
    EXPECT_TRUE(excel.callsOf(xlfRegister).empty());
    EXPECT_TRUE(excel.callsOf(xlFree).empty()) << "nothing was handed out";
    ASSERT_EQ(count(Kind::messageBox), 1u);
    EXPECT_EQ(ui.events[0].text, "xlGetName for the add-in's path, err = 32");
}

TEST_F(LifecycleTest, CloseCommandWithoutThePathStillDeletesTheMenu)
{
    excel.getNameCode = xlretFailed;
    // Closing without the path skips every xlfRegisterId and xlFree but still deletes the menu,
    // and the command still answers 0.
    EXPECT_EQ(CVCMD_xlAutoClose(), 0);
    EXPECT_TRUE(excel.callsOf(xlfRegisterId).empty());
    EXPECT_TRUE(excel.callsOf(xlFree).empty());
    EXPECT_EQ(excel.callsOf(xlfDeleteMenu).size(), 1u);
}

TEST_F(LifecycleTest, ManagerInfoNamesTheAddinOnlyForActionOne)
{
    struct Case {
        const char* label;
        XLOPER action;
        const char* expected;
    };
    // The action arrives as an int, a number or a text. 1 as an int or as the number 1.0 names the
    // add-in, while 2 and any text give the #VALUE! error, described as err:15.
    XLOPER one{}, two{}, oneAsNumber{}, text{};
    one.xltype = xltypeInt;
    one.val.w = 1;
    two.xltype = xltypeInt;
    two.val.w = 2;
    oneAsNumber.xltype = xltypeNum;
    oneAsNumber.val.num = 1;
    // A counted text of one character: its first byte is the length.
    char counted[] = "\x01x";
    text.xltype = xltypeStr;
    text.val.str = counted;
    const Case cases[] = {
        {"1", one, "Corvalle"},
        {"2", two, "err:15"},
        {"1.0", oneAsNumber, "Corvalle"},
        {"a text", text, "err:15"},
    };
    // Each case is copied because xlAddInManagerInfo takes a non-const pointer to its action.
    for (auto c : cases) {
        LPXLOPER result = xlAddInManagerInfo(&c.action);
        EXPECT_EQ(testing_excel::describe(*result), c.expected) << c.label;
    }
}

TEST_F(LifecycleTest, RemovalAlertsHowToReload)
{
    // xlAutoRemove answers 1, and the alert text and its second argument, described as int:2, are
    // checked exactly.
    EXPECT_EQ(xlAutoRemove(), 1);
    const auto alerts = excel.callsOf(xlcAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].arguments, (std::vector<std::string>{
                                       "Corvalle removed.  You can reload it using the Tools/Add-Ins menu.", "int:2"}));
}

TEST_F(LifecycleTest, AddedAlertsThatTheAddinWasAdded)
{
    EXPECT_EQ(AlertAdded(), 1);
    const auto alerts = excel.callsOf(xlcAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].arguments, (std::vector<std::string>{"Corvalle added.", "int:2"}));
}

TEST_F(LifecycleTest, RowsAreCountedUpToTheTerminatingRow)
{
    RegistrationTable table;
    // A fresh table holds only the commands, so counting stops after commandCount rows.
    EXPECT_EQ(CountRegistrationRows(table), RegistrationTable::commandCount);
    // Declaring row 40 adds one row to the count, though its number lies beyond the commands.
    ASSERT_TRUE(table.declareForTest(40, CV_PROCEDURE(XLShellTestLast), "Value", "CV - Shell Tests"));
    EXPECT_EQ(CountRegistrationRows(table), RegistrationTable::commandCount + 1);
    xlAutoOpen();
    // On the shared table the count matches what opening registers.
    EXPECT_EQ(static_cast<std::size_t>(CountRegistrationRows(RegistrationTable::instance())),
              excel.callsOf(xlfRegister).size())
        << "the rows the add-in registers";
}

TEST_F(LifecycleTest, TheMenuGoesBeforeHelpWithOneCommandThatOpensTheHelp)
{
    EXPECT_EQ(AddAddinMenu(), xlretSuccess);
    const auto additions = excel.callsOf(xlfAddMenu);
    ASSERT_EQ(additions.size(), 1u);
    // The menu goes on bar 1, before the existing Help menu, described by a 2 by 5 array.
    EXPECT_EQ(additions[0].arguments, (std::vector<std::string>{"1", "multi:2x5", "Help"}));
    // Two rows of five: the menu's own row named &Corvalle, then one item &Help that runs
    // CVCMD_Help.
    EXPECT_EQ(excel.addedMenu, (std::vector<std::string>{"&Corvalle", "", "", "Corvalle", "", "&Help", "CVCMD_Help",
                                                         "", "Help", ""}));
}

TEST_F(LifecycleTest, CloseDeletesTheMenu)
{
    EXPECT_EQ(xlAutoClose(), 1);
    const auto deletions = excel.callsOf(xlfDeleteMenu);
    ASSERT_EQ(deletions.size(), 1u);
    // The menu is deleted from bar 1 by its name without the ampersand.
    EXPECT_EQ(deletions[0].arguments, (std::vector<std::string>{"1", "Corvalle"}));
}

TEST_F(LifecycleTest, CloseCommandUnregistersEveryRowAndReturnsZeroEvenWhenRefused)
{
    // Every unregistration is refused, yet the close command still handles every row and answers
    // 0.
    excel.unregisterCode = xlretFailed;
    EXPECT_EQ(CVCMD_xlAutoClose(), 0);
    const auto ids = excel.callsOf(xlfRegisterId);
    ASSERT_EQ(static_cast<int>(ids.size()), RegistrationTable::instance().rowCount());
    // Each row's id is looked up by path and procedure; row 1 is the trace-on command.
    EXPECT_EQ(ids[1].arguments, (std::vector<std::string>{excel.addinPath, "CVCMD_TraceOn"}));
    EXPECT_EQ(excel.callsOf(xlfUnregister).size(), ids.size());
    EXPECT_EQ(excel.callsOf(xlfDeleteMenu).size(), 1u);
    // Every text handed out, the path included, was given back.
    EXPECT_EQ(excel.outstandingTexts(), 0u);
}

// A function of three arguments whose conversions each case writes.
using Conversions = void (*)(WorksheetArguments&, LPXLOPER, LPXLOPER, LPXLOPER);
// The exported procedure has a fixed signature and captures nothing, so each case sets the
// function and its conversions here before they are used.
WorksheetFunction* conversionTest = nullptr;
Conversions conversionTestConversions = nullptr;

// Forwards to the current WorksheetFunction with the case's conversions, no bound checks and a
// result of 0.
CORVALLE_STDCALL LPXLOPER XLConversionTest(LPXLOPER first, LPXLOPER second, LPXLOPER third)
{
    return (*conversionTest)(
        [&](WorksheetArguments& arguments) { conversionTestConversions(arguments, first, second, third); },
        [](BoundChecks&) {},
        [] { return 0.0; });
}

// Converts Date2 before Date1, against an argument text that names Date1 first.
void convertsDate2First(WorksheetArguments& in, LPXLOPER a, LPXLOPER b, LPXLOPER c)
{
    in.cell(CV_ARG(Date2), b);
    in.cell(CV_ARG(Date1), a);
    in.cellOpt(CV_ARG(DayCount), c, DayCountDefault);
}

TEST_F(LifecycleTest, AFunctionMustConvertTheArgumentsItsTextNamesInOrder)
{
    const struct Case {
        const char* label;
        const char* argumentText;
        Conversions conversions;
        const char* refusal;  // empty when the declaration holds
    } cases[] = {
        {"in order, the optional one in brackets", "Date1, Date2, [DayCount]",
         [](WorksheetArguments& in, LPXLOPER a, LPXLOPER b, LPXLOPER c) {
             in.cell(CV_ARG(Date1), a);
             in.cell(CV_ARG(Date2), b);
             in.cellOpt(CV_ARG(DayCount), c, DayCountDefault);
         },
         ""},
        {"the period converts Time and Base", "Time, Base, Start",
         [](WorksheetArguments& in, LPXLOPER a, LPXLOPER b, LPXLOPER c) {
             // timePeriod converts two arguments, Time and Base, so one call covers the first two
             // names.
             in.timePeriod(CV_ARG(Time), a, b);
             in.cell(CV_ARG(Start), c);
         },
         ""},
        {"two arguments swapped", "Date1, Date2, [DayCount]", convertsDate2First,
         "XLConversionTest converts Date2, Date1, DayCount for an argument text of Date1, Date2, [DayCount]"},
        {"an argument under another name", "TheDate, Months, [DayCount]",
         [](WorksheetArguments& in, LPXLOPER a, LPXLOPER b, LPXLOPER c) {
             in.cell(CV_ARG(TheDate), a);
             // Yrs where the text says Months is refused, though the order matches.
             in.cell(CV_ARG(Yrs), b);
             in.cellOpt(CV_ARG(DayCount), c, DayCountDefault);
         },
         "XLConversionTest converts TheDate, Yrs, DayCount for an argument text of TheDate, Months, [DayCount]"},
        {"an argument left out", "Date1, Date2, [DayCount]",
         [](WorksheetArguments& in, LPXLOPER a, LPXLOPER b, LPXLOPER) {
             in.cell(CV_ARG(Date1), a);
             // Leaving out the optional DayCount is refused too: brackets mark an argument
             // optional in the sheet, not in the conversions.
             in.cell(CV_ARG(Date2), b);
         },
         "XLConversionTest converts Date1, Date2 for an argument text of Date1, Date2, [DayCount]"},
    };
    for (const Case& c : cases) {
        RegistrationTable table;
        // A table of the case's own, so each case is checked alone and the shared table stays
        // untouched.
        WorksheetFunction function(900, CV_PROCEDURE(XLConversionTest), c.argumentText, "CV - Shell Tests", table);
        conversionTest = &function;
        conversionTestConversions = c.conversions;
        const std::vector<std::string> refusals = WorksheetFunction::conversionRefusals(table);
        if (*c.refusal == '\0') {
            // The text after << is built only when the expectation fails, that is when refusals is
            // not empty, so front() is valid there.
            EXPECT_TRUE(refusals.empty()) << c.label << ": " << refusals.front();
            continue;
        }
        ASSERT_EQ(refusals.size(), 1u) << c.label;
        EXPECT_EQ(refusals.front(), c.refusal) << c.label;
    }
    EXPECT_TRUE(ui.events.empty()) << "naming the conversions converts and shows nothing";
}

TEST_F(LifecycleTest, AFunctionConvertingOtherArgumentsThanItsTextNamesStopsTheOpening)
{
    RegistrationTable table;
    WorksheetFunction function(900, CV_PROCEDURE(XLConversionTest), "Date1, Date2, [DayCount]", "CV - Shell Tests",
                               table);
    conversionTest = &function;
    conversionTestConversions = convertsDate2First;
    // The same mismatch in a table passed to openAddin stops the opening with 0 and shows the
    // refusal once, prefixed by "Registration refused:".
    EXPECT_EQ(openAddin(table), 0);
    EXPECT_TRUE(excel.callsOf(xlfRegister).empty()) << "nothing of a refused table is registered";
    const auto boxes = ui.eventsOf(Kind::messageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Registration refused: XLConversionTest converts Date2, Date1, DayCount for an argument "
                             "text of Date1, Date2, [DayCount]");
}

}  // namespace
