// The stepped-rate worksheet functions as Excel calls them: their rows, the cutting of the rates
// to their dates, their defaults, their bound checks and their road through the trace.
#include "functions/projections/worksheet/stepped_worksheet_functions.h"

#include <string>
#include <vector>

#include "tests/addin/sheet_excel_host.h"
#include "tests/functions/registration_rows.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/full_precision.h"

namespace {

// Turns a returned XLOPER into comparable text. A null pointer gives "null", a number gives its
// full-precision form, the number error gives "#NUM!", and any other error or type gives its code.
std::string shown(const XLOPER* result)
{
    if (result == nullptr)
        return "null";
    switch (result->xltype) {
    case xltypeNum: return fullPrecision(result->val.num);
    case xltypeErr: return result->val.err == xlerrNum ? "#NUM!" : "error " + std::to_string(result->val.err);
    default: return "type " + std::to_string(result->xltype);
    }
}

// 1 January of 2002 to 2010.
const double newYear[] = {37257, 37622, 37987, 38353, 38718, 39083, 39448, 39814, 40179};
const double serial1January2002 = newYear[0];
const double serial1January2010 = newYear[8];

// Each type string has one letter for the result and one per argument. That is why the
// seven-argument functions have eight letters and the nine-argument growth forms have ten.
TEST(SteppedWorksheetRows, EachFunctionHasItsRowTypeAndArgumentText)
{
    expectRegisteredRows(
        {
            {47, "XLFStep", "RRRRRRRR", "Time, Base, Finish, FromDates, AnnualRates, [DayCount], [Periods]"},
            {48, "XLFStepC", "RRRRRRRR", "Time, Base, Finish, FromDates, AnnualRates, [DayCount], [CashBasis]"},
            {49, "XLFStepGrow", "RRRRRRRRRR",
             "Time, Base, Finish, InitialAnnRate, FromDates, GrowthDates, GrowthRates, [DayCount], [Periods]"},
            {50, "XLFStepGrowC", "RRRRRRRRRR",
             "Time, Base, Finish, InitialAnnRate, FromDates, GrowthDates, GrowthRates, [DayCount], [CashBasis]"},
            {51, "XLTStep", "RRRRRRRR", "Time, Base, Start, ToDates, AnnualRates, [DayCount], [Periods]"},
            {52, "XLTStepC", "RRRRRRRR", "Time, Base, Start, ToDates, AnnualRates, [DayCount], [CashBasis]"},
        },
        "CV - Stepped Rate Projections");
}

class SteppedWorksheetFunctionsTest : public RoutineTest {
protected:
    XLOPER number(double value) { return excel.number(value); }
    static XLOPER missing() { return testing_excel::SheetExcelHost::missing(); }
    static XLOPER blank() { return testing_excel::SheetExcelHost::blank(); }
    // A column of cells: the first `count` new years from `first`, then `blanks` blank cells.
    XLOPER yearColumn(int first, int count, int blanks = 0)
    {
        std::vector<XLOPER> cells;
        for (int i = 0; i < count; ++i) cells.push_back(number(newYear[first + i]));
        for (int i = 0; i < blanks; ++i) cells.push_back(blank());
        return excel.reference(cells, 1);
    }
    // Rates of 1000, 2000, ... a year.
    XLOPER rateColumn(int count)
    {
        std::vector<XLOPER> cells;
        // Rate i is 1000 × i, so the k-th pair of a cut list always has rate 1000k.
        for (int i = 1; i <= count; ++i) cells.push_back(number(1000.0 * i));
        return excel.reference(cells, 1);
    }
    // The lines appear in this order.
    static void expectInOrder(const std::vector<std::string>& lines)
    {
        // Each search starts where the previous line ended, so a line that appears only before its
        // predecessor counts as missing.
        std::size_t from = 0;
        for (const std::string& line : lines) {
            // Appending "\r\n" makes each expected text match only where a trace line ends.
            const std::size_t at = traceText().find(line + "\r\n", from);
            // ASSERT_NE only leaves this helper, so the calling test goes on after a miss.
            ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\ntrace:\n" << traceText();
            from = at + line.size();
        }
    }

    testing_excel::SheetExcelHost excel;
};

// Over 2002 to 2010: from-steps from each new year at 1000, 2000, ... a year, the last held to
// 2010; to-steps from 2002 up to each new year from 2003.
TEST_F(SteppedWorksheetFunctionsTest, TheRatesAreCutToTheirDates)
{
    struct Case {
        const char* label;
        int dates;
        int blankDates;
        int rates;
        int pairs;
        double fromAmount;
        double toAmount;
        bool warned;
    };
    const Case cases[] = {
        {"5 dates, 7 rates: 5 pairs, with a warning", 5, 0, 7, 5, 1000 + 2000 + 3000 + 4000 + 4 * 5000, 15000, true},
        {"7 dates, 5 rates: 5 pairs, no warning", 7, 0, 5, 5, 1000 + 2000 + 3000 + 4000 + 4 * 5000, 15000, false},
        {"7 dates of which 2 blank, 7 rates: 5 pairs, with a warning", 5, 2, 7, 5, 1000 + 2000 + 3000 + 4000 + 4 * 5000,
         15000, true},
        {"equal lengths", 3, 0, 3, 3, 1000 + 2000 + 6 * 3000, 6000, false},
    };
    const std::string warning =
        "Warning - a range element was ignored because there was no corresponding date (range size=5)";
    for (const Case& c : cases) {
        // The same Time and Finish serve both calls. XLTStepC takes `start` in Finish's place and
        // receives the missing `periods` as its cash basis.
        XLOPER time = number(serial1January2002), base = number(96), finish = number(serial1January2010),
               start = number(serial1January2002), dayCount = missing(), periods = missing();
        XLOPER fromDates = yearColumn(0, c.dates, c.blankDates), toDates = yearColumn(1, c.dates, c.blankDates);
        XLOPER rates = rateColumn(c.rates);

        TraceWindow::clear();
        EXPECT_EQ(shown(XLFStep(&time, &base, &finish, &fromDates, &rates, &dayCount, &periods)),
                  fullPrecision(c.fromAmount))
            << c.label;
        EXPECT_EQ(traceText().find(warning) != std::string::npos, c.warned) << c.label << "\n" << traceText();
        // The argument variables keep the cut lists after the call, so their lengths show how many
        // pairs reached the routine.
        EXPECT_EQ(args::FromDates().length(), c.pairs) << c.label;
        EXPECT_EQ(args::AnnualRates().length(), args::FromDates().length()) << c.label;

        TraceWindow::clear();
        EXPECT_EQ(shown(XLTStepC(&time, &base, &start, &toDates, &rates, &dayCount, &periods)),
                  fullPrecision(c.toAmount))
            << c.label << ": a period of whole quarters pays what accrues in it";
        EXPECT_EQ(traceText().find(warning) != std::string::npos, c.warned) << c.label;
    }
}

// 1000 a year from 2002, grown 10% a year from 2002 to each from-date of 2002, 2003 and 2004:
// 1000, 1100 and 1210 a year until 2005. The growth rates are cut to their one date; the
// from-dates, longer than both, all reach the routine.
TEST_F(SteppedWorksheetFunctionsTest, TheGrownFormsCutTheGrowthRatesToTheirDatesAndKeepEveryStep)
{
    // Base 36 covers 2002 to 2005. The growth dates hold one date and one blank, so the three
    // growth rates are cut to one.
    XLOPER time = number(serial1January2002), base = number(36), finish = number(newYear[3]), initial = number(1000),
           fromDates = yearColumn(0, 3), growthDates = yearColumn(0, 1, 1),
           growthRates = excel.reference({number(0.1), number(0.5), number(0.9)}, 1), dayCount = number(0),
           sequence = missing();
    EXPECT_EQ(shown(XLFStepGrow(&time, &base, &finish, &initial, &fromDates, &growthDates, &growthRates, &dayCount,
                                &sequence)),
              fullPrecision(1000 + 1100 + 1210.0));
    EXPECT_EQ(args::FromDates().length(), 3);
    EXPECT_EQ(args::GrowthRates().length(), 1);
    EXPECT_EQ(args::GrowthDates().length(), 1);
    EXPECT_TRUE(traced("Warning - a range element was ignored because there was no corresponding date (range size=1)"))
        << traceText();

    // Cash code 1 is annual in advance, so the one-month period at January 2002 carries that
    // year's 1000.
    XLOPER oneMonth = number(1), annually = number(1);
    EXPECT_EQ(shown(XLFStepGrowC(&time, &oneMonth, &finish, &initial, &fromDates, &growthDates, &growthRates, &dayCount,
                                 &annually)),
              fullPrecision(1000.0))
        << "January 2002 pays the year when paid annually in advance";
}

TEST_F(SteppedWorksheetFunctionsTest, ACallTracesItsRoadFromTheDefaultsThroughTheCutToTheAmount)
{
    XLOPER time = number(serial1January2002), base = number(12), finish = number(serial1January2010),
           fromDates = yearColumn(0, 2), rates = rateColumn(3), dayCount = missing(), cashBasis = missing();
    EXPECT_EQ(shown(XLFStepC(&time, &base, &finish, &fromDates, &rates, &dayCount, &cashBasis)),
              fullPrecision(1000.0));
    expectInOrder({
        "-------------------- FStepC Initialised    -------------------------",
        "AssignCellOpt: Variable DayCount.  : DayCount set to default value of 5 (Decimal Year (ACTM/12): ActualMonths "
        "/ 12)",
        "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct",
        "Warning - a range element was ignored because there was no corresponding date (range size=2)",
        "-------------------- FStepC Input Complete --------------------",
        "FStepC:  : Timeperiod 1-January-2002 to 1-January-2003",
        "FStep:  : Timeperiod 1-January-2002 to 1-January-2003",
        "FStep:  : AmtCalcd=1000",
        "FStepC:  : AmtCalcdC=1000",
        "-------------------- FStepC Concluded      ---------------------",
    });
}

TEST_F(SteppedWorksheetFunctionsTest, BadArgumentsGiveNumWithTheirFullText)
{
    struct Case {
        const char* label;
        double base;
        XLOPER dayCount;
        const char* fullText;
    };
    // The DayCount bounds are 0 to 99, and these texts name MaxMin as the checker, unlike the
    // direct call in the stepped-projection test.
    const Case cases[] = {
        {"DayCount above 99", 12, number(100),
         "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
        {"DayCount below 0", 12, number(-1),
         "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
        {"a negative Base", -1, number(5), "Error LIB18: Bad Base"},
        {"a fractional Base below 1900", 0.5, number(5), "Error LIB18: Bad Base"},
    };
    for (const Case& c : cases) {
        XLOPER time = number(serial1January2002), base = number(c.base), start = number(serial1January2002),
               toDates = yearColumn(1, 2), rates = rateColumn(2), dayCount = c.dayCount, periods = missing();
        TraceWindow::clear();
        EXPECT_EQ(shown(XLTStep(&time, &base, &start, &toDates, &rates, &dayCount, &periods)), "#NUM!") << c.label;
        EXPECT_NE(traceText().find(c.fullText), std::string::npos) << c.label << "\n" << traceText();
        // The trace is switched on again so that the next case's lines are recorded whatever the
        // failure left.
        TraceWindow::switchOn();
    }
}

TEST_F(SteppedWorksheetFunctionsTest, TheBoundsOfDayCountPassAndAFractionIsTruncated)
{
    // 0 and 99 sit on the bounds and are accepted. 5.7 is truncated to 5, and every case gives one
    // year of 1000.
    for (double dayCountValue : {0.0, 99.0, 5.7}) {
        XLOPER time = number(serial1January2002), base = number(12), finish = number(serial1January2010),
               fromDates = yearColumn(0, 1), rates = rateColumn(1), dayCount = number(dayCountValue),
               periods = missing();
        EXPECT_EQ(shown(XLFStep(&time, &base, &finish, &fromDates, &rates, &dayCount, &periods)),
                  fullPrecision(1000.0))
            << dayCountValue;
    }
    // The trace is not cleared in the loop, so this searches the lines of all three calls.
    EXPECT_NE(traceText().find("Warning - Floating point number (5.7) truncated to integer 5 on input."),
              std::string::npos)
        << traceText();
}

// A Base of 0 makes a period that ends where it starts: nothing accrues, and it is no error.
TEST_F(SteppedWorksheetFunctionsTest, ABaseOfZeroGivesAZeroPeriodAndZero)
{
    XLOPER time = number(serial1January2002), base = number(0), finish = number(serial1January2010),
           fromDates = yearColumn(0, 2), rates = rateColumn(2), dayCount = missing(), periods = missing();
    EXPECT_EQ(shown(XLFStep(&time, &base, &finish, &fromDates, &rates, &dayCount, &periods)), fullPrecision(0.0));
    // The zero period ends the calculation normally, and the call still reaches its concluded
    // line.
    expectInOrder({
        "FStep:  : Timeperiod 1-January-2002 to 1-January-2002",
        "FStep:  : Zero timeperiod leading to zero result.",
        "-------------------- FStep Concluded      ---------------------",
    });
}

TEST_F(SteppedWorksheetFunctionsTest, AnUncalculatedCellGivesTheNullResult)
{
    XLOPER time = number(serial1January2002), base = number(12), finish = number(serial1January2010),
           fromDates = excel.reference({number(serial1January2002)}, 1, true), rates = rateColumn(1),
           dayCount = missing(), periods = missing();
    // A from-date cell that is not yet calculated makes the call return a null pointer instead of
    // an XLOPER.
    EXPECT_EQ(XLFStep(&time, &base, &finish, &fromDates, &rates, &dayCount, &periods), nullptr);
}

}  // namespace
