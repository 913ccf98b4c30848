// The worksheet-function protocol: the shared result and its forms, the bracket lines, the bound
// checks and the handler ladder, shown through a test-only worksheet function.
#include "addin/worksheet_function.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "addin/argument_variables.h"
#include "addin/commands.h"
#include "foundation/calendar/date.h"
#include "foundation/range/mini_string.h"
#include "tests/addin/argument_test_function.h"
#include "tests/addin/converter_fixture.h"

namespace {

using Host = testing_excel::SheetExcelHost;
using Kind = platform::RecordingUserInterface::Kind;

// Reads as many characters as the length byte gives, not up to a zero byte.
std::string resultText(const XLOPER& result)
{
    return std::string(result.val.str + 1, static_cast<unsigned char>(result.val.str[0]));
}

// The length byte can hold at most 255, so longer texts are cut to that. A zero character ends the
// text early: "ab\0cd" comes back as "ab" with length 2. A zero byte always follows the
// characters.
TEST(SharedResult, TextsAreCountedAndCutTo255)
{
    struct Case {
        const char* label;
        std::string given;
        std::string expected;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"200 characters", std::string(200, 'a'), std::string(200, 'a')},
        {"255 characters", std::string(255, 'b'), std::string(255, 'b')},
        {"300 characters are cut", std::string(300, 'c'), std::string(255, 'c')},
        {"a zero character ends the text", std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        SetStringResult(c.given);
        const XLOPER& result = SharedResult();
        ASSERT_EQ(result.xltype, xltypeStr) << c.label;
        EXPECT_EQ(static_cast<unsigned char>(result.val.str[0]), c.expected.size()) << c.label;
        EXPECT_EQ(resultText(result), c.expected) << c.label;
        EXPECT_EQ(result.val.str[c.expected.size() + 1], '\0') << c.label << ": the text ends with a zero byte";
    }
}

// The counted text is built by putting the length in front; MiniString keeps at most 32
// characters, so 40 become 32.
TEST(SharedResult, AShortStringIsReturnedWithAtMost32Characters)
{
    struct Case {
        const char* label;
        std::string given;
        std::string expected;
    };
    const Case cases[] = {
        {"three characters", "abc", "abc"},
        {"40 characters are cut", std::string(40, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        MiniString shortText;
        const std::string counted = std::string(1, static_cast<char>(c.given.size())) + c.given;
        MiniStringAssign(shortText, counted.c_str());
        SetMiniStringResult(shortText);
        const XLOPER& result = SharedResult();
        ASSERT_EQ(result.xltype, xltypeStr) << c.label;
        EXPECT_EQ(resultText(result), c.expected) << c.label;
        EXPECT_EQ(result.val.str[c.expected.size() + 1], '\0') << c.label;
    }
}

TEST(SharedResult, NumbersAreReturnedUnchanged)
{
    // Includes -0.0 and the subnormal 1e-320. The sign is checked with signbit because -0.0
    // compares equal to 0.0.
    const double cases[] = {0.0, -0.0, 1.5, -1e308, 1e-320, std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (double given : cases) {
        SetNumberResult(given);
        EXPECT_EQ(SharedResult().xltype, xltypeNum);
        EXPECT_EQ(SharedResult().val.num, given);
        EXPECT_EQ(std::signbit(SharedResult().val.num), std::signbit(given));
    }
    // NaN is checked with isnan because NaN never compares equal to itself.
    SetNumberResult(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(SharedResult().val.num));
}

TEST(SharedResult, WholeNumbersAndDatesAreNumbers)
{
    // The smallest int converts to a double exactly.
    SetIntResult(-2147483647 - 1);
    EXPECT_EQ(SharedResult().xltype, xltypeNum);
    EXPECT_EQ(SharedResult().val.num, -2147483648.0);

    SetDateResult(Date(1900, 1, 1));
    EXPECT_EQ(SharedResult().val.num, 1.0) << "1 January 1900 is serial 1";
    // Dates are returned as their serials: 1 January 1900 is 1, and 1 July 2002 is 37438.
    SetDateResult(Date(2002, 7, 1));
    EXPECT_EQ(SharedResult().val.num, 37438.0);
}

class ProtocolTest : public ConverterTest {
protected:
    // Tracing off, and the argument variables and every worksheet function's state put back to
    // load state, so nothing left by earlier tests (variable values, context messages) reaches
    // this one.
    void SetUp() override
    {
        ConverterTest::SetUp();
        TraceWindow::switchOff();
        resetArgumentVariablesToLoadState();
        WorksheetFunction::resetAllToLoadState();
    }
    // Takes the values by copy and passes their addresses, as Excel passes pointers.
    LPXLOPER datePlus(XLOPER theDate, XLOPER busDaySwitch) { return XLArgumentTestDatePlus(&theDate, &busDaySwitch); }

    // The three bracket lines each call writes: on start, once input is complete, and at the end.
    static std::string bracket(const std::string& ending)
    {
        return traced("-------------------- ArgumentTestDatePlus " + ending);
    }
    const std::string initialised = bracket("Initialised    -------------------------");
    const std::string inputComplete = bracket("Input Complete --------------------");
    const std::string concluded = bracket("Concluded      ---------------------");
};

// 37438 plus 3 gives 37441. The result is the shared result object, and with tracing off nothing
// is written.
TEST_F(ProtocolTest, ASuccessfulCallReturnsTheDateAsItsSerial)
{
    const LPXLOPER result = datePlus(excel.number(37438), excel.number(3));
    ASSERT_EQ(result, &SharedResult());
    EXPECT_EQ(result->xltype, xltypeNum);
    EXPECT_EQ(result->val.num, 37441.0);
    EXPECT_EQ(traceText(), "");
}

// A successful call writes all three brackets, shows no window and leaves tracing on.
TEST_F(ProtocolTest, TracingOnBracketsTheCallWithoutShowingTheWindow)
{
    TraceWindow::switchOn();
    datePlus(excel.number(37438), excel.number(3));
    EXPECT_EQ(traceText(), initialised + inputComplete + concluded);
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).size(), 0u);
    EXPECT_TRUE(TraceWindow::isOn());
}

// A missing optional argument makes its converter write a note between Initialised and Input
// Complete, and sets the default of 0.
TEST_F(ProtocolTest, ConverterNotesFallBetweenTheBrackets)
{
    TraceWindow::switchOn();
    datePlus(excel.number(37438), Host::missing());
    EXPECT_EQ(traceText(), initialised +
                               traced("AssignCellOpt: Variable BusDaySwitch.  : BusDaySwitch set to default value of 0 "
                                      "(No Business Days: no days excluded)") +
                               inputComplete + concluded);
    EXPECT_EQ(args::BusDaySwitch(), 0);
}

// 31 is above BusDaySwitch's upper bound. The error line follows Initialised directly, so neither
// Input Complete nor Concluded is written. The window shows the same text, the result is #NUM!,
// and the refused value stays in the variable.
TEST_F(ProtocolTest, ABoundFailureTracesTheFullTextAndShowsTheWindow)
{
    TraceWindow::switchOn();
    const LPXLOPER result = datePlus(excel.number(37438), excel.number(31));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->xltype, xltypeErr);
    EXPECT_EQ(result->val.err, xlerrNum);
    const std::string fullText = "Error LIB16: Value greater than maximum allowed value MaxMin: Variable BusDaySwitch. ";
    EXPECT_EQ(traceText(), initialised + traced(fullText));
    ASSERT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u);
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow)[0].text, initialised + traced(fullText));
    EXPECT_FALSE(TraceWindow::isOn()) << "showing the window switches tracing off";
    EXPECT_EQ(args::BusDaySwitch(), 31) << "the refused value stays in its variable";
}

TEST_F(ProtocolTest, ALowerBoundFailureIsTheMinimumError)
{
    TraceWindow::switchOn();
    // -1 is below the lower bound, so the failure is the LIB17 minimum error.
    datePlus(excel.number(37438), excel.number(-1));
    EXPECT_EQ(traceText(),
              initialised + traced("Error LIB17: Value less than minimum allowed value MaxMin: Variable BusDaySwitch. "));
}

TEST_F(ProtocolTest, WithTracingOffAFailureWritesAndShowsNothing)
{
    // A text where the date belongs fails with #NUM!, yet with tracing off there is no trace and
    // no user-interface event of any kind.
    const LPXLOPER result = datePlus(excel.text("abc"), excel.number(1));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->xltype, xltypeErr);
    EXPECT_EQ(result->val.err, xlerrNum);
    EXPECT_EQ(traceText(), "");
    EXPECT_EQ(ui.events.size(), 0u);
}

// What a modeller meets after CVCMD_TraceOn: the first failing cell shows the trace and ends
// tracing, so the cells calculated after it leave no trace and CVCMD_TraceShow shows nothing.
TEST_F(ProtocolTest, AfterTheFirstFailureLaterCallsAreNotTracedAndTraceShowShowsNothing)
{
    // Switches tracing on as the command does, before the first failing call.
    CVCMD_TraceOn();
    datePlus(excel.number(37438), excel.number(31));
    ASSERT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u);
    const std::string shown = traceText();
    // The later good call still returns its number even though it is not traced.
    const LPXLOPER later = datePlus(excel.number(37438), excel.number(3));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->xltype, xltypeNum);
    datePlus(excel.number(37438), excel.number(-1));
    EXPECT_EQ(traceText(), shown) << "neither the good call nor the failing one after it is traced";
    // TraceShow returns 0 and opens no window once tracing has been switched off.
    EXPECT_EQ(CVCMD_TraceShow(), 0);
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u) << "no window for the later failure, none for TraceShow";
}

TEST_F(ProtocolTest, ConverterErrorsNameTheConverterAndTheArgument)
{
    TraceWindow::switchOn();
    datePlus(excel.text("abc"), excel.number(1));
    // A failure in a converter names the converter (AssignCell) and the variable (TheDate) after
    // its code text.
    EXPECT_EQ(traceText(),
              initialised + traced("Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "));
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u);
}

TEST_F(ProtocolTest, AnUncalculatedInputGivesANullResult)
{
    TraceWindow::switchOn();
    // A reference whose block is uncalculated makes the function return a null pointer instead of
    // an error value, and it still traces INP18 and shows the window.
    EXPECT_EQ(datePlus(excel.reference({excel.number(37438)}, 1, true), excel.number(1)), nullptr);
    EXPECT_EQ(traceText(), initialised + traced("Error INP18: UnCalced Cell AssignCell: Variable TheDate. "));
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u);
}

// Every kind of conversion, through a function that takes each kind of argument.
class ArgumentKindsTest : public ProtocolTest {
protected:
    // Each test starts from a set of arguments that all convert; the failure cases change one of
    // them.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        giveAcceptableArguments();
    }
    void giveAcceptableArguments()
    {
        // The order follows the Argument enum. Each reference is a block of one column with two
        // rows.
        given = {excel.number(37257),
                 excel.number(12),
                 excel.reference({excel.number(1), excel.number(2)}, 1),
                 excel.reference({excel.number(37257), excel.number(37438)}, 1),
                 excel.reference({excel.number(1), excel.number(2)}, 1),
                 excel.number(13),
                 excel.number(1),
                 Host::missing(),
                 Host::missing(),
                 Host::missing(),
                 Host::missing()};
    }
    // Passes the addresses of given's elements, so given must not be resized while a call runs.
    LPXLOPER summary()
    {
        return XLArgumentTestSummary(&given[0], &given[1], &given[2], &given[3], &given[4], &given[5], &given[6],
                                     &given[7], &given[8], &given[9], &given[10]);
    }

    enum Argument { time, base, values, dates, categories, annDateSequence, chosenCategory, dayCount, pmtsPerYearOpt,
                    periods, holDates };
    std::vector<XLOPER> given;
};

TEST_F(ArgumentKindsTest, OmittedOptionalArgumentsTakeTheirDefaults)
{
    // Leftover values are planted first, so the test shows that defaults overwrite them: DayCount
    // becomes 5 and HolDates ends with length 0.
    args::DayCount() = 0;
    args::HolDates().dimension(3);
    ASSERT_EQ(summary()->xltype, xltypeStr);
    // Base 12 with time 37257 puts the finish 365 days later, at serial 37622.
    EXPECT_EQ(args::Time().finish().serial(), 37257 + 365) << "12 months after 1 January 2002";
    EXPECT_EQ(args::Values().length(), 2);
    EXPECT_EQ(args::AnnDateSequence().code(), 13);
    EXPECT_EQ(args::DayCount(), 5);
    EXPECT_EQ(args::PmtsPerYearOpt(), -1.0);
    EXPECT_TRUE(args::Periods().notSupplied());
    EXPECT_EQ(args::HolDates().length(), 0);
}

TEST_F(ArgumentKindsTest, EachFailureNamesItsConverterAndArgument)
{
    struct Case {
        const char* label;
        Argument argument;
        XLOPER value;
        std::string fullText;
    };
    // The annual sequences come last: the message they leave stays in the function's context.
    const Case cases[] = {
        {"time", time, Host::error(xlerrDiv0), "Error INP01: Error value in Input AssignTP: Variable Time. "},
        {"base", base, Host::missing(),
         "Error INP10: An argument that is mandatory was missing AssignTP: Variable Time. "},
        {"range", values, excel.reference({excel.number(1), Host::error(xlerrDiv0)}, 1),
         "Error INP14: An error value existed in a range. AssignRange: Variable Values. "},
        {"optional range", holDates, Host::boolean(true),
         "Error INP05: General Input Error AssignRangeOpt: Variable HolDates. "},
        {"whole number", chosenCategory, Host::error(xlerrDiv0),
         "Error INP01: Error value in Input AssignCell: Variable ChosenCategory. "},
        {"optional number", pmtsPerYearOpt, Host::blank(),
         "Error INP05: General Input Error AssignCellOpt: Variable PmtsPerYearOpt. "},
        {"bound", dayCount, excel.number(100),
         "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
        {"annual sequence", annDateSequence, excel.number(3),
         "Error LIB10: Erroneous Annual Sequence Assignannseq: Variable AnnDateSequence. Message: Illegal single "
         "figure for a Date Sequence 3). "},
        {"optional annual sequence", periods, excel.number(5),
         "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable Periods. Message: Illegal single figure "
         "for a Date Sequence 5). "},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, because the previous case replaced one argument.
        giveAcceptableArguments();
        given[c.argument] = c.value;
        // Switched on again each time, because showing the window after a failure switches tracing
        // off.
        TraceWindow::switchOn();
        TraceWindow::clear();
        const LPXLOPER result = summary();
        ASSERT_NE(result, nullptr) << c.label;
        EXPECT_EQ(result->xltype, xltypeErr) << c.label;
        // find is used instead of equality because the trace also holds the bracket lines.
        EXPECT_NE(traceText().find(traced(c.fullText)), std::string::npos) << c.label << ":\n" << traceText();
    }
}

// The ladder and the result forms, through functions declared on the spot in tables of their own.
CORVALLE_STDCALL LPXLOPER XLArgumentTestFailing() { return nullptr; }
// Entry points that never run here. Each is declared on a table local to its test, so the add-in's
// own table is left alone; the WorksheetFunction call runs the conversion, the bound checks and
// the routine that each test passes in.
CORVALLE_STDCALL LPXLOPER XLArgumentTestForms() { return nullptr; }
CORVALLE_STDCALL LPXLOPER XLArgumentTestSequence(LPXLOPER) { return nullptr; }

// An exception that is not one of the library's errors is thrown from the routine, after Input
// Complete. It becomes an error result with the unspecified-exception line, and the window is
// shown.
TEST_F(ProtocolTest, AnyOtherExceptionIsUnspecified)
{
    RegistrationTable table;
    WorksheetFunction failing(901, CV_PROCEDURE(XLArgumentTestFailing), "", "CV - Test", table);
    TraceWindow::switchOn();
    const LPXLOPER result =
        failing([](WorksheetArguments&) {}, [](BoundChecks&) {}, []() -> double { throw std::runtime_error("x"); });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->xltype, xltypeErr);
    EXPECT_EQ(traceText(), traced("-------------------- ArgumentTestFailing Initialised    -------------------------") +
                               traced("-------------------- ArgumentTestFailing Input Complete --------------------") +
                               traced("An unspecified exception error occurred"));
    EXPECT_EQ(ui.eventsOf(Kind::traceWindow).size(), 1u);
}

// The routine's return type picks the result form: std::string gives text, int gives a number (31
// becomes 31.0), and double gives a number.
TEST_F(ProtocolTest, TheRoutineResultPicksTheResultForm)
{
    RegistrationTable table;
    WorksheetFunction forms(902, CV_PROCEDURE(XLArgumentTestForms), "", "CV - Test", table);
    const auto none = [](WorksheetArguments&) {};
    const auto unbounded = [](BoundChecks&) {};

    LPXLOPER result = forms(none, unbounded, [] { return std::string("Monday"); });
    ASSERT_EQ(result->xltype, xltypeStr);
    EXPECT_EQ(resultText(*result), "Monday");

    result = forms(none, unbounded, [] { return 31; });
    ASSERT_EQ(result->xltype, xltypeNum);
    EXPECT_EQ(result->val.num, 31.0);

    result = forms(none, unbounded, [] { return 0.25; });
    EXPECT_EQ(result->val.num, 0.25);
}

TEST_F(ProtocolTest, AnInfiniteOrUndefinedResultIsTheInfiniteResultError)
{
    RegistrationTable table;
    WorksheetFunction forms(902, CV_PROCEDURE(XLArgumentTestForms), "", "CV - Test", table);
    const auto none = [](WorksheetArguments&) {};
    const auto unbounded = [](BoundChecks&) {};
    // 1e308 * 10 overflows to +infinity, and its negation to -infinity; each, like NaN, becomes
    // #NUM! with the infinite-result code followed by the function name.
    for (const double overflow : {1e308 * 10, -1e308 * 10, std::nan("")}) {
        TraceWindow::switchOn();
        TraceWindow::clear();
        const LPXLOPER result = forms(none, unbounded, [&] { return overflow; });
        ASSERT_EQ(result->xltype, xltypeErr) << overflow;
        EXPECT_EQ(result->val.err, xlerrNum) << overflow;
        EXPECT_NE(traceText().find(traced(std::string(errlibinfiniteresult::codeText) + "ArgumentTestForms: ")),
                  std::string::npos)
            << traceText();
    }
}

TEST_F(ProtocolTest, TheContextKeepsWhatAConverterLeftInIt)
{
    RegistrationTable table;
    WorksheetFunction sequence(903, CV_PROCEDURE(XLArgumentTestSequence), "AnnDateSequence", "CV - Test", table);
    const XLOPER illegal = excel.number(3);
    const XLOPER legal = excel.number(13);
    const auto convertFrom = [&](const XLOPER& given) {
        return [&given](WorksheetArguments& in) {
            // const_cast only because annualSequence takes a non-const LPXLOPER.
            in.annualSequence(CV_ARG(AnnDateSequence), const_cast<LPXLOPER>(&given));
        };
    };
    sequence(convertFrom(illegal), [](BoundChecks&) {}, [] { return 0.0; });
    sequence(convertFrom(legal), [](BoundChecks&) {}, [] { return 0.0; });
    // The message left by the failed conversion is still there after the later good one, so a
    // success does not clear it.
    EXPECT_EQ(sequence.context().message(), "Illegal single figure for a Date Sequence 3)");
}

TEST(WorksheetFunctionRow, TheDeclarationRegistersItsRow)
{
    const RegistrationTable& table = RegistrationTable::instance();
    bool found = false;
    for (int index = 0; index < table.rowCount(); ++index)
        if (table.number(index) == argumentTestFunctionRow) {
            found = true;
            // The + 1 skips each text's length byte.
            EXPECT_STREQ(table.rows()[index][RegistrationTable::procedure] + 1, "XLArgumentTestDatePlus");
            EXPECT_STREQ(table.rows()[index][RegistrationTable::argumentText] + 1, "TheDate, [BusDaySwitch]");
        }
    EXPECT_TRUE(found);
}

}  // namespace
