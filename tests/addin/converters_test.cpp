// The single-value converters: every kind of worksheet value against every target type, with
// the value stored, the warning traced or the error thrown.
#include "addin/converters.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/mini_string.h"
#include "foundation/util.h"
#include "tests/addin/converter_fixture.h"
#include "tests/support/expected_failure.h"

namespace {

// Each expected error is matched by the start of its full text, so only the code text of each
// error kind is kept.
const std::string inputError = inputerror::codeText;
const std::string errorInInput = errinput::codeText;
const std::string missingArgument = missingarg::codeText;
const std::string outOfRange = outofrange::codeText;
const std::string uncalculated = uncalc::codeText;
const std::string notNumeric = notnumeric::codeText;
const std::string notBoolean = notbool::codeText;

// The converter's and the argument's names, as the worksheet function sets them.
ErrorContext contextFor(const char* converter) { return ErrorContext(converter, "Rate"); }

// One row of a parameterised table. number matters only for the kinds of value that carry one.
struct Case {
    const char* label;
    Given given;
    double number;           // the number the value carries, where it carries one
    std::string expected;    // the rendered value, or the start of the error's full text
    std::string traceLine;   // the one line traced, or empty
};

// gtest calls PrintTo when it shows a parameter, so a failing row is named by its label rather
// than by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// check builds the row's value through the fixture, renders the outcome of the conversion, and
// compares the whole trace with the row's single line. A row with no line must therefore trace
// nothing at all.
class SingleValueTest : public ConverterTest, public ::testing::WithParamInterface<Case> {
protected:
    // Converts the row's value; `convert` renders what it stored.
    void check(const std::function<std::string(const XLOPER&)>& convert)
    {
        const Case& c = GetParam();
        const XLOPER given = value(c.given, c.number);
        // startsWith lets a rendered value such as "2.5" match exactly, and an error match on its
        // code text alone.
        EXPECT_TRUE(startsWith(outcome([&] { return convert(given); }), c.expected)) << c.label;
        EXPECT_EQ(traceText(), traced(c.traceLine)) << c.label;
    }
};

const std::string floatText = "Warning, the input float value refers to a text string, assuming zero (Rate)";
const std::string floatBlank = "Warning, the input float value refers to a blank cell, assuming zero (Rate)";

// For a double, #N/A reads as 0 silently while #DIV/0! and #VALUE! are refused. A one-cell
// reference reads its cell, two cells are out of range, and even a one-element array constant is
// refused. Infinity passes unchanged.
const Case doubleCases[] = {
    {"number", Given::number, 2.5, "2.5", ""},
    {"infinity unchanged", Given::number, 1.0 / 0.0, "inf", ""},
    {"text reads zero with a warning", Given::text, 0, "0", floatText},
    {"boolean refused", Given::boolean, 0, inputError, ""},
    {"#N/A reads zero silently", Given::notAvailable, 0, "0", ""},
    {"#DIV/0! refused", Given::divideByZero, 0, errorInInput, ""},
    {"#VALUE! refused", Given::valueError, 0, errorInInput, ""},
    {"blank reads zero with a warning", Given::blank, 0, "0", floatBlank},
    {"missing refused", Given::missing, 0, missingArgument, ""},
    {"reference to one cell", Given::cellReference, 7.25, "7.25", ""},
    {"single-sheet reference", Given::localReference, -3, "-3", ""},
    {"reference to an empty cell", Given::emptyCell, 0, "0", floatBlank},
    {"reference to two cells refused", Given::twoCells, 1, outOfRange, ""},
    {"array constant refused", Given::arrayConstant, 1, inputError, ""},
    {"uncalculated cell", Given::uncalculated, 1, uncalculated, ""},
    {"type 0 refused", Given::typeZero, 0, inputError, ""},
    {"integer type refused", Given::integerType, 0, inputError, ""},
};

TEST_P(SingleValueTest, Number)
{
    // -99 is a sentinel, so a stored 0 or 2.5 can only have come from the conversion. A refused
    // row throws before the sentinel is rendered.
    check([](const XLOPER& given) {
        double target = -99;
        AssignCell(given, target, contextFor("AssignCell"));
        return doubleToText(target);
    });
}
// Instances are named by index because gtest names allow only letters, digits and underscores, and
// the labels hold spaces.
INSTANTIATE_TEST_SUITE_P(AssignCellDouble, SingleValueTest, ::testing::ValuesIn(doubleCases),
                         [](const auto& info) { return std::to_string(info.index); });

class WholeNumberTest : public SingleValueTest {};

const std::string truncated27 =
    "AssignCell: Variable Rate.  : Warning - Floating point number (2.7) truncated to integer 2 on input.";
// 2.7 and -2.7 both truncate toward zero, to 2 and -2, with a warning. 2147483647 is the largest
// value accepted and 2147483648 is refused, as are -2147483649 and NaN.
const Case integerCases[] = {
    {"whole number, no warning", Given::number, 3, "3", ""},
    {"fraction truncated with a warning", Given::number, 2.7, "2", truncated27},
    {"negative fraction truncated toward zero", Given::number, -2.7, "-2",
     "AssignCell: Variable Rate.  : Warning - Floating point number (-2.7) truncated to integer -2 on input."},
    {"largest whole number", Given::number, 2147483647.0, "2147483647", ""},
    {"beyond 32 bits refused", Given::number, 2147483648.0, inputError, ""},
    {"below 32 bits refused", Given::number, -2147483649.0, inputError, ""},
    {"not a number refused", Given::number, 0.0 / 0.0, inputError, ""},
    {"text reads zero with a warning", Given::text, 0, "0",
     "Warning, the input integer value refers to a text string, assuming zero (Rate)"},
    {"blank reads zero with a warning", Given::blank, 0, "0",
     "Warning, the input integer value refers to a blank cell, assuming zero (Rate)"},
    {"#N/A reads zero silently", Given::notAvailable, 0, "0", ""},
    {"#DIV/0! refused", Given::divideByZero, 0, errorInInput, ""},
    {"boolean refused", Given::boolean, 0, inputError, ""},
    {"missing refused", Given::missing, 0, missingArgument, ""},
    {"reference to one cell", Given::cellReference, 12, "12", ""},
    {"uncalculated cell", Given::uncalculated, 1, uncalculated, ""},
};

TEST_P(WholeNumberTest, Integer)
{
    check([](const XLOPER& given) {
        int target = -99;
        AssignCell(given, target, contextFor("AssignCell"));
        return intToText(target);
    });
}
// The second integer type follows the same rows.
TEST_P(WholeNumberTest, SecondIntegerType)
{
    // long follows the very same rows, so values beyond 32 bits are refused for it as well, even
    // where long is wider.
    check([](const XLOPER& given) {
        long target = -99;
        AssignCell(given, target, contextFor("AssignCell"));
        return std::to_string(target);
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellInt, WholeNumberTest, ::testing::ValuesIn(integerCases),
                         [](const auto& info) { return std::to_string(info.index); });

class DateValueTest : public SingleValueTest {};

// 0, negatives, #N/A, a blank and an empty cell all give the null date, serial 1, and only the
// blanks trace a warning. Text is refused as not numeric, where a double would read it as zero.
const Case dateCases[] = {
    {"day serial", Given::number, 45000, "45000", ""},
    {"0 is the null date", Given::number, 0, "1", ""},
    {"negative is the null date", Given::number, -5, "1", ""},
    {"text refused", Given::text, 0, notNumeric, ""},
    {"#N/A is the null date", Given::notAvailable, 0, "1", ""},
    {"#VALUE! refused", Given::valueError, 0, errorInInput, ""},
    {"blank is the null date with a warning", Given::blank, 0, "1",
     "Warning, the input date value refers to a blank cell, assuming zero date (1/1/1900) (Rate)"},
    {"empty cell is the null date with a warning", Given::emptyCell, 0, "1",
     "Warning, the input date value refers to a blank cell, assuming zero date (1/1/1900) (Rate)"},
    {"boolean refused", Given::boolean, 0, inputError, ""},
    {"missing refused", Given::missing, 0, missingArgument, ""},
    {"reference to one cell", Given::cellReference, 40000, "40000", ""},
    {"array constant refused", Given::arrayConstant, 40000, inputError, ""},
};

TEST_P(DateValueTest, Date)
{
    check([](const XLOPER& given) {
        // Starting from 5 May 2001 means a result of 1 can only come from the null-date rule.
        Date target(2001, 5, 5);
        AssignCell(given, target, contextFor("AssignCell"));
        return intToText(target.serial());
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellDate, DateValueTest, ::testing::ValuesIn(dateCases),
                         [](const auto& info) { return std::to_string(info.index); });

class BooleanValueTest : public SingleValueTest {};

// Only TRUE or FALSE is taken. A blank traces its warning and is then refused, so check sees both
// the line and the error.
const Case booleanCases[] = {
    {"TRUE", Given::boolean, 0, "true", ""},
    {"number refused", Given::number, 1, notBoolean, ""},
    {"text refused", Given::text, 0, notBoolean, ""},
    {"blank warned, then refused", Given::blank, 0, notBoolean,
     "Warning, the input boolean value refers to a blank cell (Rate)"},
    {"empty cell warned, then refused", Given::emptyCell, 0, notBoolean,
     "Warning, the input boolean value refers to a blank cell (Rate)"},
    {"#N/A refused", Given::notAvailable, 0, errorInInput, ""},
    {"missing refused", Given::missing, 0, missingArgument, ""},
    {"type 0 refused", Given::typeZero, 0, inputError, ""},
};

TEST_P(BooleanValueTest, Boolean)
{
    check([](const XLOPER& given) {
        bool target = false;
        AssignCell(given, target, contextFor("AssignCell"));
        return std::string(target ? "true" : "false");
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellBool, BooleanValueTest, ::testing::ValuesIn(booleanCases),
                         [](const auto& info) { return std::to_string(info.index); });

class TextValueTest : public SingleValueTest {};

// A number, #N/A or a blank gives the empty text, not the number's digits. Only error values other
// than #N/A, booleans and a missing argument are refused.
const Case textCases[] = {
    {"text", Given::text, 0, "'abc'", ""},
    {"number is the empty text", Given::number, 4, "''", ""},
    {"#N/A is the empty text", Given::notAvailable, 0, "''", ""},
    {"blank is the empty text", Given::blank, 0, "''", ""},
    {"#DIV/0! refused", Given::divideByZero, 0, errorInInput, ""},
    {"boolean refused", Given::boolean, 0, inputError, ""},
    {"missing refused", Given::missing, 0, missingArgument, ""},
};

TEST_P(TextValueTest, Text)
{
    check([](const XLOPER& given) {
        // "before" shows that every accepted row overwrites the target, even when the result is
        // empty.
        std::string target = "before";
        AssignCell(given, target, contextFor("AssignCell"));
        return "'" + target + "'";
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellString, TextValueTest, ::testing::ValuesIn(textCases),
                         [](const auto& info) { return std::to_string(info.index); });

// 40 characters are cut to 32. The characters start one past text(), hence the + 1, and #N/A
// afterwards leaves a length of 0.
TEST_F(ConverterTest, CountedTextKeepsItsFirst32Characters)
{
    const std::string forty(40, 'x');
    const XLOPER given = excel.text(forty);
    MiniString target;
    AssignCell(given, target, contextFor("AssignCell"));
    EXPECT_EQ(std::string(target.text() + 1), std::string(32, 'x'));

    AssignCell(value(Given::notAvailable), target, contextFor("AssignCell"));
    EXPECT_EQ(target.length(), 0);
}

// An optional argument: omitted, it takes the default with a note; a blank given directly is refused.
class OptionalValueTest : public SingleValueTest {};

const std::string dayCountNote =
    "AssignCellOpt: Variable Rate.  : Rate set to default value of 5 (Decimal Year (ACTM/12): ActualMonths / 12)";
// Omitted, the argument takes the default of 5 with its note. A blank given directly is refused,
// but a reference to an empty cell reads 0 with a warning.
const Case optionalIntegerCases[] = {
    {"missing takes the default", Given::missing, 0, "5", dayCountNote},
    {"number", Given::number, 3, "3", ""},
    {"blank given directly refused", Given::blank, 0, inputError, ""},
    {"empty cell reads zero with a warning", Given::emptyCell, 0, "0",
     "Warning, the input integer value refers to a blank cell, assuming zero (Rate)"},
    {"#N/A reads zero", Given::notAvailable, 0, "0", ""},
    {"two cells refused", Given::twoCells, 1, outOfRange, ""},
    {"uncalculated cell", Given::uncalculated, 1, uncalculated, ""},
};

TEST_P(OptionalValueTest, IntegerWithDefault)
{
    check([](const XLOPER& given) {
        int target = -99;
        // DayCountDefault supplies both the default value and the description that the note
        // quotes.
        AssignCellOpt(given, target, DayCountDefault.value, DayCountDefault.description, contextFor("AssignCellOpt"));
        return intToText(target);
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellOptInt, OptionalValueTest, ::testing::ValuesIn(optionalIntegerCases),
                         [](const auto& info) { return std::to_string(info.index); });

class OptionalBooleanTest : public SingleValueTest {};

// 0 and 1 give false and true. Another number traces a warning and leaves the target, so 7 renders
// as the starting true. Text and an empty cell read as false with a warning.
const Case optionalBooleanCases[] = {
    {"missing takes the default", Given::missing, 0, "false",
     "AssignCellOpt: Variable Rate.  : Rate set to default value of 0 (No)"},
    {"0 is false", Given::number, 0, "false", ""},
    {"1 is true", Given::number, 1, "true", ""},
    {"another number leaves the target", Given::number, 7, "true",
     "AssignCellOpt: Variable Rate.  : Warning - Boolean value (7) not understood on input."},
    {"TRUE", Given::boolean, 0, "true", ""},
    {"text is false with a warning", Given::text, 0, "false",
     "Warning, the input boolean value refers to a text string, assuming false (Rate)"},
    {"empty cell is false with a warning", Given::emptyCell, 0, "false",
     "Warning, the input boolean value refers to a blank cell, assuming false (Rate)"},
    {"#N/A is false", Given::notAvailable, 0, "false", ""},
    {"#DIV/0! refused", Given::divideByZero, 0, errorInInput, ""},
    {"blank given directly refused", Given::blank, 0, inputError, ""},
};

TEST_P(OptionalBooleanTest, BooleanWithDefault)
{
    check([](const XLOPER& given) {
        // The target starts true so that the row for 7 shows it left untouched, while a false in
        // the other rows can only come from the conversion.
        bool target = true;
        AssignCellOpt(given, target, false, "No", contextFor("AssignCellOpt"));
        return std::string(target ? "true" : "false");
    });
}
INSTANTIATE_TEST_SUITE_P(AssignCellOptBool, OptionalBooleanTest, ::testing::ValuesIn(optionalBooleanCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ConverterTest, AnOmittedOptionalTextTakesTheDefaultText)
{
    std::string target;
    // The omitted argument takes "none" and traces its note. The text given next replaces it, so
    // the default applies only when nothing is given.
    AssignCellOpt(value(Given::missing), target, std::string("none"), "Nothing given", contextFor("AssignCellOpt"));
    EXPECT_EQ(target, "none");
    EXPECT_EQ(traceText(), traced("AssignCellOpt: Variable Rate.  : Rate set to default value of none (Nothing given)"));
    AssignCellOpt(value(Given::text), target, std::string("none"), "Nothing given", contextFor("AssignCellOpt"));
    EXPECT_EQ(target, "abc");
}

TEST_F(ConverterTest, OmittedPaymentsPerYearTakesMinusOneAndSaysSo)
{
    double target = 7;
    // The default -1 replaces the 7, and the note quotes the default's description word for word.
    AssignCellOpt(value(Given::missing), target, PmtsPerYearOptDefault.value, PmtsPerYearOptDefault.description,
                  ErrorContext("AssignCellOpt", "PmtsPerYearOpt"));
    EXPECT_EQ(target, -1.0);
    EXPECT_EQ(traceText(), traced("AssignCellOpt: Variable PmtsPerYearOpt.  : PmtsPerYearOpt set to default value of "
                                  "-1 (The usual case for financial functions in general.  Payment at the end of "
                                  "the year.)"));
}

TEST_F(ConverterTest, NothingIsTracedWhileTracingIsOff)
{
    // Each of the three calls below would trace a line while tracing is on: the truncation of 2.7,
    // the default's note and the text warning. Tracing is switched back on before the check.
    TraceWindow::switchOff();
    int whole = 0;
    AssignCell(value(Given::number, 2.7), whole, contextFor("AssignCell"));
    AssignCellOpt(value(Given::missing), whole, DayCountDefault.value, DayCountDefault.description,
                  contextFor("AssignCellOpt"));
    double number = 0;
    AssignCell(value(Given::text), number, contextFor("AssignCell"));
    TraceWindow::switchOn();
    EXPECT_EQ(traceText(), "");
}

TEST_F(ConverterTest, RefusedValueLeavesTheTargetAsItWas)
{
    double target = 42;
    // The throw comes before anything is stored, so 42 survives.
    EXPECT_THROW(AssignCell(value(Given::divideByZero), target, contextFor("AssignCell")), errinput);
    EXPECT_EQ(target, 42);
}

TEST_F(ConverterTest, AHugeAreaForOneValueIsRefusedWithoutCoercingIt)
{
    double target = 7;
    // Rows 1 to 65535 by 256 columns. The refusal comes from the reference's size, so no coercion
    // happens and the target keeps its 7.
    const XLOPER wholeSheet = excel.unheldArea(XLREF{1, 65535, 0, 255});
    EXPECT_THROW(AssignCell(wholeSheet, target, contextFor("AssignCell")), outofrange);
    EXPECT_EQ(excel.coercions, 0) << "the area's size comes from the reference";
    EXPECT_EQ(target, 7.0);
}

TEST_F(ConverterTest, AnotherRefusalOfACoercionIsAnInputErrorAndReadsNothing)
{
    excel.coerceCode = xlretFailed;
    double target = 42;
    EXPECT_THROW(AssignCell(value(Given::cellReference), target, contextFor("AssignCell")), inputerror);
    EXPECT_EQ(target, 42);
    EXPECT_EQ(excel.frees, 0) << "nothing Excel did not fill may be freed";
}

TEST_F(ConverterTest, ErrorsCarryTheConverterAndTheArgument)
{
    double target = 0;
    // failureText<missingarg> gives the full text: code, message, then the converter and argument
    // names from the context.
    EXPECT_EQ(failureText<missingarg>([&] { AssignCell(value(Given::missing), target, contextFor("AssignCell")); }),
              "Error INP10: An argument that is mandatory was missing AssignCell: Variable Rate. ");
}

// Time and Base become one period; Base below 1900 counts months.
TEST_F(ConverterTest, TimeAndBaseMakeOnePeriod)
{
    // A base below 1900 counts months from the start, and a larger one is a finish date. A finish
    // before the start is moved to the start.
    struct PeriodCase {
        const char* label;
        double time;
        double base;
        int startSerial;
        int finishSerial;
    };
    // 1 January 2002 is serial 37257; three months on, 1 April 2002, is 37347.
    const PeriodCase cases[] = {
        {"months from the start", 37257, 3, 37257, 37347},
        {"a finish date", 37257, 37347, 37257, 37347},
        {"a finish before the start moves to the start", 37347, 37257, 37347, 37347},
    };
    for (const PeriodCase& c : cases) {
        TimePeriod period;
        AssignTP(excel.number(c.time), period, excel.number(c.base), false, contextFor("AssignTP"));
        EXPECT_EQ(period.start().serial(), c.startSerial) << c.label;
        EXPECT_EQ(period.finish().serial(), c.finishSerial) << c.label;
    }
}

TEST_F(ConverterTest, BaseInYearsIsWarnedAboutAndCountedInMonths)
{
    const std::string head = "AssignTP: Variable Rate.  : Warning - ";
    struct YearsCase {
        const char* label;
        double base;
        int finishSerial;  // from 1 January 2002, serial 37257
        std::string warning;
    };
    // With the years flag set, the base is counted as 12 months per year: 1 gives 37622 (365 days
    // on) and 2 gives 37987. A base of 37622 is a date, so it is taken as the finish, but it still
    // traces the very-large warning.
    const YearsCase cases[] = {
        {"one year, no warning", 1, 37622, ""},
        {"two years may have meant months", 2, 37987,
         head + "You have specified a Base (2) of more than 1 year and you may have meant to specify months.  Are "
                "you sure you meant years?"},
        {"thirty years look very large", 30, 48214,
         head + "Your Base (30), which should be in years, a decimal year or a date number, looks very large.  Are "
                "you sure you intended a timeperiod this long?"},
        {"a date is warned about but not multiplied", 37622, 37622,
         head + "Your Base (37622), which should be in years, a decimal year or a date number, looks very large.  "
                "Are you sure you intended a timeperiod this long?"},
    };
    for (const YearsCase& c : cases) {
        // Clearing before each row keeps the earlier rows' warnings out of the trace compared
        // here.
        TraceWindow::clear();
        TimePeriod period;
        AssignTP(excel.number(37257), period, excel.number(c.base), true, contextFor("AssignTP"));
        EXPECT_EQ(period.finish().serial(), c.finishSerial) << c.label;
        EXPECT_EQ(traceText(), traced(c.warning)) << c.label;
    }
}

TEST_F(ConverterTest, TimePeriodRefusesAMissingBase)
{
    TimePeriod period;
    // A missing base throws missingarg; it does not leave a period of no length.
    EXPECT_THROW(AssignTP(excel.number(37257), period, value(Given::missing), false, contextFor("AssignTP")),
                 missingarg);
}

}  // namespace
