// The date and constant-rate worksheet functions as Excel calls them: their registration rows,
// their defaults, their bound checks and what they trace.
#include <functional>
#include <string>

#include "addin/registration_table.h"
#include "functions/dates/date_worksheet_functions.h"
#include "functions/projections/constant_rate/constant_rate_worksheet_functions.h"
#include "tests/addin/sheet_excel_host.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/full_precision.h"

namespace {

// Renders a result as text so one EXPECT_EQ can compare it: numbers at full precision, so they
// match fullPrecision of the expected value exactly; strings from their length-prefixed buffer;
// the #NUM! error by name. A null result becomes "null", so a call that stops early fails the
// expectation readably rather than being dereferenced.
std::string shown(const XLOPER* result)
{
    if (result == nullptr)
        return "null";
    switch (result->xltype) {
    case xltypeNum: return fullPrecision(result->val.num);
    // The first byte of the buffer is the length, read as unsigned so that lengths from 128 to 255
    // do not turn negative.
    case xltypeStr: return std::string(result->val.str + 1, static_cast<unsigned char>(result->val.str[0]));
    case xltypeErr: return result->val.err == xlerrNum ? "#NUM!" : "error " + std::to_string(result->val.err);
    default: return "type " + std::to_string(result->xltype);
    }
}

// Date serials as the worksheet passes them; the same constants serve as inputs and as expected
// results.
const double serial1January2000 = 36526;
const double serial1January2002 = 37257;
const double serial1January2010 = 40179;
const double serial15January2001 = 36906;
const double serial15December1999 = 36509;

// Tracing on and recorded, the argument variables as a fresh load leaves them, and an Excel to
// build the values of the arguments.
class WorksheetFunctionsTest : public RoutineTest {
protected:
    XLOPER number(double value) { return excel.number(value); }
    static XLOPER missing() { return testing_excel::SheetExcelHost::missing(); }

    // Builds the argument values the calls receive, including the reference to a cell that is not
    // yet calculated used in the last test.
    testing_excel::SheetExcelHost excel;
};

// Each row is found by its row number rather than its position, so the test holds wherever the row
// sits in the table. The function text is the procedure name less its first two characters, so
// "XLDpM" registers as "DpM".
TEST(WorksheetFunctionRows, EachFunctionRegistersItsRowInTheTablesOrder)
{
    struct Case {
        int number;
        const char* procedure;
        const char* typeText;
        const char* argumentText;
        const char* category;
    };
    const char* const dates = "CV - Date and Time Calculations";
    const char* const constantRate = "CV - Constant Rate Projections";
    // Bracketed names in the argument text mark the optional arguments; the type text has one
    // letter more than there are arguments.
    const Case cases[] = {
        {20, "XLCon", "RRRRRRRR", "Time, Base, Start, Finish, AnnualRate, [DayCount], [Periods]", constantRate},
        {21, "XLConC", "RRRRRRRR", "Time, Base, Start, Finish, AnnualRate, [DayCount], [CashBasis]", constantRate},
        {22, "XLDayName", "RR", "TheDate", dates},
        {23, "XLDaysInMonth", "RR", "TheDate", dates},
        {24, "XLMonthName", "RR", "TheDate", dates},
        {25, "XLDiffM", "RRR", "Date1, Date2", dates},
        {26, "XLDiffMX", "RRRRR", "Date1, Date2, [DayCount], [Periods]", dates},
        {27, "XLDiffY", "RRR", "Date1, Date2", dates},
        {28, "XLDiffYX", "RRRRR", "Date1, Date2, [DayCount], [Periods]", dates},
        {29, "XLDpM", "RRR", "TheDate, Months", dates},
        {30, "XLDpMX", "RRRRR", "TheDate, Months, [DayCount], [Periods]", dates},
        {31, "XLDpY", "RRR", "TheDate, Yrs", dates},
        {32, "XLDpYX", "RRRRR", "TheDate, Yrs, [DayCount], [Periods]", dates},
        {33, "XLNextDateSeq", "RRR", "TheDate, AnnDateSequence", dates},
    };
    // Reading a stored text past its placeholder byte works before and after the length bytes.
    const auto column = [](const RegistrationTable::Row& row, int column) { return std::string(row[column] + 1); };
    const RegistrationTable& table = RegistrationTable::instance();
    for (const Case& c : cases) {
        int index = 0;
        // This is a linear search by row number; when no row matches, index ends at rowCount and
        // the ASSERT stops this test.
        while (index < table.rowCount() && table.number(index) != c.number)
            ++index;
        ASSERT_LT(index, table.rowCount()) << c.procedure << " is not in the table";
        const RegistrationTable::Row& row = table.rows()[index];
        EXPECT_EQ(column(row, RegistrationTable::procedure), c.procedure);
        EXPECT_EQ(column(row, RegistrationTable::typeText), c.typeText) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::functionText), std::string(c.procedure + 2)) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::argumentText), c.argumentText) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::macroType), "1") << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::category), c.category) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::shortcut), "") << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::helpTopic), "") << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::functionHelp), "") << c.procedure;
    }
    // Keeps both libraries' declarations linked into this test.
    EXPECT_NE(&XLCon, nullptr);
    EXPECT_NE(&XLDpM, nullptr);
}

TEST_F(WorksheetFunctionsTest, ACallTracesItsBracketsAndItsRoutine)
{
    // Minus 13 months from 15 January 2001 gives 15 December 1999, which the routine line of the
    // trace repeats.
    XLOPER date = number(serial15January2001), months = number(-13);
    EXPECT_EQ(shown(XLDpM(&date, &months)), fullPrecision(serial15December1999));
    // The fixture starts each test with an empty trace, so the whole text can be compared. It
    // shows the brackets Initialised, Input Complete after the conversions, and Concluded after
    // the routine's lines.
    EXPECT_EQ(traceText(), "-------------------- DpM Initialised    -------------------------\r\n"
                           "-------------------- DpM Input Complete --------------------\r\n"
                           "DpM:  : DateResult=15-December-1999\r\n"
                           "-------------------- DpM Concluded      ---------------------\r\n");
    // A call that succeeds records no user-interface event; a failing one shows the trace window,
    // as the bound test checks.
    EXPECT_TRUE(ui.events.empty());
}

// The road of a projection: the defaults of the omitted arguments, the bounds, then the routine's
// period, its measure and its amount.
TEST_F(WorksheetFunctionsTest, ConTracesItsRoadFromConversionsToAmount)
{
    // Base 3 makes the period run from 1 January to 1 April 2002. The omitted DayCount defaults to
    // 5 (actual months over 12), so 1200 × 3 / 12 = 300, the AmtCalcd line.
    XLOPER time = number(serial1January2002), base = number(3), start = number(serial1January2000),
           finish = number(serial1January2010), rate = number(1200), dayCount = missing(), periods = missing();
    EXPECT_EQ(shown(XLCon(&time, &base, &start, &finish, &rate, &dayCount, &periods)), fullPrecision(300.0));
    EXPECT_EQ(traceText(), "-------------------- Con Initialised    -------------------------\r\n"
                           "AssignCellOpt: Variable DayCount.  : DayCount set to default value of 5 "
                           "(Decimal Year (ACTM/12): ActualMonths / 12)\r\n"
                           "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct\r\n"
                           "-------------------- Con Input Complete --------------------\r\n"
                           "Con:  : Timeperiod 1-January-2002 to 1-April-2002\r\n"
                           "Con:  : Months=3\r\n"
                           "Con:  : AmtCalcd=300\r\n"
                           "-------------------- Con Concluded      ---------------------\r\n");
}

TEST_F(WorksheetFunctionsTest, AnOmittedDayCountIsDecimalMonths)
{
    XLOPER first = number(serial1January2000), second = number(serial15January2001), dayCount = missing(),
           periods = missing();
    // The result is kept before the trace is checked, because the later calls in this test add
    // their own lines to the trace.
    const std::string measured = shown(XLDiffMX(&first, &second, &dayCount, &periods));
    EXPECT_TRUE(traced("AssignCellOpt: Variable DayCount.  : DayCount set to default value of 5 "
                       "(Decimal Year (ACTM/12): ActualMonths / 12)"));
    // The conversion of the missing cell writes the default into the shared argument variable.
    EXPECT_EQ(args::DayCount(), 5);
    // With both options omitted, the extended measure agrees with the plain month difference.
    EXPECT_EQ(measured, shown(XLDiffM(&first, &second)));
    // From 1 January 2000 to 15 January 2001 is 12 whole months, plus 14 of the 31 days of
    // January.
    const double twelveMonthsAndFourteenDaysOfJanuary = 12 + 14.0 / 31;
    EXPECT_NEAR(XLDiffMX(&first, &second, &dayCount, &periods)->val.num, twelveMonthsAndFourteenDaysOfJanuary, 1e-9);
}

// Every function that takes a day count refuses it in its own "MaxMin" step, before its routine
// could refuse it under the routine's name.
TEST_F(WorksheetFunctionsTest, ADayCountOutOfBoundsFailsInTheMaxMinStep)
{
    // Only the day count varies between the calls; every other argument stays at a value within
    // its bounds.
    XLOPER time = number(serial1January2002), base = number(12), start = number(serial1January2000),
           finish = number(serial1January2010), rate = number(1200), date = number(serial15January2001),
           amount = number(1), periods = missing();
    struct Function {
        const char* name;
        std::function<LPXLOPER(XLOPER*)> call;
    };
    // The lambdas capture the values by reference, so each call sees the day count passed in and
    // the shared other arguments.
    const Function functions[] = {
        {"Con", [&](XLOPER* dayCount) { return XLCon(&time, &base, &start, &finish, &rate, dayCount, &periods); }},
        {"ConC", [&](XLOPER* dayCount) { return XLConC(&time, &base, &start, &finish, &rate, dayCount, &periods); }},
        {"DiffMX", [&](XLOPER* dayCount) { return XLDiffMX(&start, &date, dayCount, &periods); }},
        {"DiffYX", [&](XLOPER* dayCount) { return XLDiffYX(&start, &date, dayCount, &periods); }},
        {"DpMX", [&](XLOPER* dayCount) { return XLDpMX(&date, &amount, dayCount, &periods); }},
        {"DpYX", [&](XLOPER* dayCount) { return XLDpYX(&date, &amount, dayCount, &periods); }},
    };
    struct Bound {
        double dayCount;
        const char* fullText;
    };
    // One value below and one above the bounds; each names its own error code, and each expected
    // text ends in a space.
    const Bound bounds[] = {
        {-1, "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
        {100, "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    };
    for (const Function& f : functions) {
        for (const Bound& b : bounds) {
            const std::string label = std::string(f.name) + " with DayCount " + std::to_string(b.dayCount);
            // Every pass starts over, because a refusal shows the trace window and switches
            // tracing off (checked below). The trace and the event list are cleared so the counts
            // describe this call alone.
            TraceWindow::switchOn();
            TraceWindow::clear();
            ui.events.clear();
            XLOPER dayCount = number(b.dayCount);
            EXPECT_EQ(shown(f.call(&dayCount)), "#NUM!") << label;
            EXPECT_TRUE(traced(b.fullText)) << label << "\n" << traceText();
            // No "Input Complete" line means the call stopped during conversion, before its
            // routine ran.
            EXPECT_EQ(traceText().find("Input Complete"), std::string::npos) << label;
            ASSERT_EQ(ui.events.size(), 1u) << label;
            EXPECT_EQ(ui.events[0].kind, platform::RecordingUserInterface::Kind::traceWindow) << label;
            EXPECT_FALSE(TraceWindow::isOn()) << label << ": showing the window switches tracing off";
        }
    }
}

TEST_F(WorksheetFunctionsTest, TheConvertersAssumptionsReachTheRoutines)
{
    // A blank cell is taken as date zero; the warning names the argument in parentheses.
    XLOPER empty = testing_excel::SheetExcelHost::blank();
    EXPECT_EQ(shown(XLDayName(&empty)), "Sunday");
    EXPECT_NE(traceText().find("Warning, the input date value refers to a blank cell, assuming zero date (1/1/1900) "
                               "(TheDate)"),
              std::string::npos)
        << traceText();

    // The text "two" for Yrs is taken as zero, so adding zero years returns the date unchanged.
    XLOPER date = number(serial15January2001), years = excel.text("two");
    EXPECT_EQ(shown(XLDpY(&date, &years)), fullPrecision(serial15January2001));
    EXPECT_NE(traceText().find("Warning, the input float value refers to a text string, assuming zero (Yrs)"),
              std::string::npos)
        << traceText();

    // The sequence is mandatory, so leaving it out gives #NUM! and an INP10 error in the trace,
    // rather than a default as with the optional arguments.
    XLOPER sequence = missing();
    TraceWindow::switchOn();
    EXPECT_EQ(shown(XLNextDateSeq(&date, &sequence)), "#NUM!");
    EXPECT_TRUE(traced("Error INP10: An argument that is mandatory was missing Assignannseq: Variable AnnDateSequence. "))
        << traceText();
}

TEST_F(WorksheetFunctionsTest, AnOmittedSequenceIsNotTheLastCallsSequence)
{
    // The second date is 181 days later: 31 + 28 + 31 + 30 + 31 + 30 days bring 1 January 2002 to
    // 1 July 2002.
    XLOPER first = number(serial1January2002), second = number(serial1January2002 + 181), sixWithinPeriod = number(6),
           quarterDays = number(13), omitted = missing();
    TraceWindow::switchOff();
    // 1 January to 1 July 2002 by periods of three months: two calendar quarters, or 83 of the 90
    // days from 25 December to 25 March, the quarter to 24 June and 7 of the 97 days to 29 September.
    const double byCalendarQuarters = 6;
    // Quarter days give fractional quarters: 83/90 + 1 + 7/97 quarters, times 3 months per
    // quarter, about 5.98.
    const double byQuarterDays = (83.0 / 90 + 1 + 7.0 / 97) * 3;
    // The quarter-days call runs first, so the two omitted calls that follow show that the default
    // does not carry over the sequence from the call before.
    EXPECT_NEAR(XLDiffMX(&first, &second, &sixWithinPeriod, &quarterDays)->val.num, byQuarterDays, 1e-9);
    EXPECT_NEAR(XLDiffMX(&first, &second, &sixWithinPeriod, &omitted)->val.num, byCalendarQuarters, 1e-9);
    // A second omitted call gives the same result, so the default holds on repeated calls too.
    EXPECT_NEAR(XLDiffMX(&first, &second, &sixWithinPeriod, &omitted)->val.num, byCalendarQuarters, 1e-9);
}

// A cell Excel has not calculated yet stops the call with a null result, so that Excel calls
// again; what was converted before it keeps its new value.
TEST_F(WorksheetFunctionsTest, AnUncalculatedInputGivesANullResult)
{
    // Time comes before Start, so it is converted before the uncalculated Start stops the call;
    // the last line checks that it kept its new value.
    XLOPER time = number(serial1January2010), base = number(3),
           start = excel.reference({number(serial1January2000)}, 1, true), finish = number(serial1January2010),
           rate = number(1200), dayCount = missing(), periods = missing();
    EXPECT_EQ(XLCon(&time, &base, &start, &finish, &rate, &dayCount, &periods), nullptr);
    EXPECT_TRUE(traced("Error INP18: UnCalced Cell AssignCell: Variable Start. ")) << traceText();
    EXPECT_EQ(traceText().find("Input Complete"), std::string::npos);
    // The stopped call shows the trace window once, as the bound refusals do.
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].kind, platform::RecordingUserInterface::Kind::traceWindow);
    EXPECT_EQ(args::Time().start().serial(), serial1January2010);
}

}  // namespace
