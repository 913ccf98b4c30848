// The business-day and option-description worksheet functions through the corvalle program, as
// a user calls them: with good arguments, with a bad one (#NUM! and the error's full text in the
// trace) and with their optional arguments left out.
#include "corvalle_program.h"

namespace {

// A formula evaluated with `eval` and the text printed for it, without the newline the program
// adds.
struct ExpectedAnswer {
    const char* label;
    const char* formula;
    const char* value;
};

// Serials: 38316 is Thursday 25 November 2004; a month on is Saturday 25 December 2004 (38346),
// and under the bank holidays the next business day is Wednesday 29 December (38350): the 27th
// and 28th are the Christmas and Boxing Day holidays moved off the weekend. 37340 is 25 March 2002.
const ExpectedAnswer businessDayCalls[] = {
    {"DpMBD, bank holidays", "DpMBD(38316, 1, 20)", "38350"},
    {"DpMBD, weekends", "DpMBD(38316, 1, 10)", "38348"},
    {"DpMBDX, the user's recurring day and date", "DpMBDX(38316, 1, 20, 12.29, 38351)", "38352"},
    {"DpMBDX, the user's dates as an array", "DpMBDX(38316, 1, 20, , {38350,38351})", "38352"},
    {"DescribeBD", "DescribeBD(20, {1.01,12.25}, {37340})",
     "Exclude UK English Bank Holidays,Jan 1 Dec 25 ,25-March-2002"},
    {"DescribeBD, a switch without words and one date", "DescribeBD(5, , 37340)", ",25-March-2002"},
    {"DescribeCashBasis, the user's dates", "DescribeCashBasis({3.25,12.25})", "Mar 25 Dec 25  in advance"},
    {"DescribeCashBasis, a preset", "DescribeCashBasis(-4)", "Quarterly in arrear (31 Mar,30 Jun,31 Sep,31 Dec)"},
    {"DescribeDayCount, composite", "DescribeDayCount(15)",
     "Main Period:Actual/Actual (365 or 366). Stub Periods:Actual Days/Actual Days In Month ('Decimal Year')."},
    {"DescribeDayCount, 10 reads as its main code", "DescribeDayCount(10)", "Actual/Actual (365 or 366)"},
    {"DescribePeriods, the user's dates", "DescribePeriods({3.25,12.25})", "Mar 25 Dec 25 "},
    {"DescribePeriods, quarterly", "DescribePeriods(4)", "Quarterly in advance (1 Jan,1 Apr,1Jul,1 Oct)"},
    {"DescribePmtsPerYear", "DescribePmtsPerYear(-12.7)", "12 payments per year  in arrear"},
};

// Calls that leave optional arguments out. With no switch, the date only moves a month, from 38316
// to 38346, Saturday 25 December, and is kept though it falls on a weekend.
const ExpectedAnswer omittedCalls[] = {
    {"DpMBD rolls nothing", "DpMBD(38316, 1)", "38346"},
    {"DpMBDX rolls nothing", "DpMBDX(38316, 1)", "38346"},
    {"DpMBDX without the user's holidays is DpMBD", "DpMBDX(38316, 1, 20)", "38350"},
    {"DescribeBD", "DescribeBD()", "No Business Days set by BusDaySwitch"},
    {"DescribeBD, only the switch", "DescribeBD(20)", "Exclude UK English Bank Holidays"},
    {"DescribeCashBasis", "DescribeCashBasis()", "Default: Quarterly in advance (1 Jan,1 Apr,1 Jul,1 Oct)"},
    {"DescribeDayCount", "DescribeDayCount()", "Actual Days/Actual Days In Month ('Decimal Year')"},
    {"DescribePeriods", "DescribePeriods()", "Default: Quarterly in advance (1 Jan,1 Apr,1 Jul,1 Oct)"},
    {"DescribePmtsPerYear", "DescribePmtsPerYear()", "1 payments per year  in arrear"},
};

// A formula that fails, and the full error text expected as a whole line of the trace, including
// the blank before its end.
struct ExpectedFailure {
    const char* formula;
    const char* fullText;
};

// Switch 31 is above the maximum and -1 below the minimum. An error value inside HolDates, a
// string for CashBasis and TRUE for Periods are refused while the inputs are read.
const ExpectedFailure businessDayFailures[] = {
    {"DpMBD(38316, 1, 31)", "Error LIB16: Value greater than maximum allowed value MaxMin: Variable BusDaySwitch. "},
    {"DpMBDX(38316, 1, -1)", "Error LIB17: Value less than minimum allowed value MaxMin: Variable BusDaySwitch. "},
    {"DpMBDX(38316, 1, 20, , #DIV/0!)", "Error INP14: An error value existed in a range. AssignRangeOpt: Variable "
                                        "HolDates. "},
    {"DescribeBD(31)", "Error LIB16: Value greater than maximum allowed value MaxMin: Variable BusDaySwitch. "},
    {"DescribeCashBasis(\"monthly\")", "Error INP01: Error value in Input AssignannseqOpt: Variable CashBasis. "},
    {"DescribeDayCount(100)", "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"DescribePeriods(TRUE)", "Error INP15: Illegal Annual Sequence AssignannseqOpt: Variable Periods. "},
    {"DescribePmtsPerYear(-1000001)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable PmtsPerYearOpt. "},
};

TEST_F(CorvalleProgram, BusinessDayAndDescriptionFunctionsAnswer)
{
    // Each call is a separate run of the program. The standard error is shown when the status is
    // not 0, and the formula when the value differs.
    const auto answers = [&](const ExpectedAnswer& c) {
        const Outcome outcome = run({"eval", c.formula});
        EXPECT_EQ(outcome.status, 0) << c.label << ": " << outcome.err;
        EXPECT_EQ(outcome.out, std::string(c.value) + "\n") << c.label << ": " << c.formula;
    };
    // Switch 10 only skips the weekend, so Saturday 38346 goes to Monday 38348. The DpMBDX answers
    // of 38352 start from the bank-holiday roll to 38350: the user's 12.29, or the dates 38350 and
    // 38351, shut the 29th and 30th as well, which leaves Friday 31 December.
    for (const ExpectedAnswer& c : businessDayCalls) answers(c);
    for (const ExpectedAnswer& c : omittedCalls) answers(c);
}

TEST_F(CorvalleProgram, BusinessDayAndDescriptionFunctionsFailWithTheirErrorInTheTrace)
{
    for (const ExpectedFailure& c : businessDayFailures) {
        const Outcome outcome = run({"--trace", "eval", c.formula});
        // An error value is still a printed value, so the program ends with status 0 and prints
        // #NUM!.
        EXPECT_EQ(outcome.status, 0) << c.formula;
        EXPECT_EQ(outcome.out, "#NUM!\n") << c.formula;
        // The expected text must be followed by a newline, so a message cut off partway does not
        // match.
        EXPECT_NE(outcome.err.find(std::string(c.fullText) + "\n"), std::string::npos)
            << c.formula << "\nexpected in the trace: " << c.fullText << "\ntrace:\n" << outcome.err;
    }
}

TEST_F(CorvalleProgram, ABusinessDaySwitchBeyondItsBoundsStopsBeforeTheRoutine)
{
    const Outcome outcome = run({"--trace", "eval", "DpMBD(38316, 1, 31)"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    // The whole trace is compared. The switch is refused right after initialisation, so no Input
    // Complete line and no output from the routine appear. The last line repeats the error without
    // its trailing blank and names the function.
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- DpMBD Initialised    -------------------------\n"
                           "Error LIB16: Value greater than maximum allowed value MaxMin: Variable BusDaySwitch. \n"
                           "---- end of trace ----\n"
                           "#NUM! from DpMBD: Error LIB16: Value greater than maximum allowed value MaxMin: Variable "
                           "BusDaySwitch.\n");
}

TEST_F(CorvalleProgram, AnOmittedBusinessDaySwitchIsTracedWithItsDefault)
{
    const Outcome outcome = run({"--trace", "eval", "DpMBD(38316, 1)"});
    EXPECT_EQ(outcome.out, "38346\n");
    // The omitted switch is reported with its default of 0 and the date is not rolled. NextBD and
    // DpMBD both give 25-December-2004, serial 38346, which is printed on standard output.
    EXPECT_EQ(outcome.err,
              "---- Trace ----\n"
              "-------------------- DpMBD Initialised    -------------------------\n"
              "AssignCellOpt: Variable BusDaySwitch.  : BusDaySwitch set to default value of 0 (No Business Days: no "
              "days excluded)\n"
              "-------------------- DpMBD Input Complete --------------------\n"
              "NextBD:  : DateResult=25-December-2004\n"
              "DpMBD:  : DateResult=25-December-2004\n"
              "-------------------- DpMBD Concluded      ---------------------\n"
              "---- end of trace ----\n");
}

TEST_F(CorvalleProgram, TheSevenAreListedInTheirCategories)
{
    const Outcome outcome = run({"functions"});
    // Each category heading must be followed directly by its functions' signatures in this order,
    // two spaces in, with optional arguments in brackets. The listing is searched for each block
    // as one string.
    for (const char* line : {"CV - Date and Time Calculations\n  DpMBD(TheDate, Months, [BusDaySwitch])\n"
                             "  DpMBDX(TheDate, Months, [BusDaySwitch], [AnnHols], [HolDates])\n",
                             "CV - Miscellaneous\n  DescribeBD(BusDaySwitch, [AnnHols], [HolDates])\n"
                             "  DescribeCashBasis(CashBasis)\n  DescribeDayCount(DayCount)\n"
                             "  DescribePeriods(Periods)\n  DescribePmtsPerYear(PmtsPerYearOpt)\n"})
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\nlisted:\n" << outcome.out;
}

}  // namespace
