/*
 * Tests periodSum, which treats each entry of a number range as an annual rate over one run of
 * monthsPerPeriod months from seriesStart. The last entry carries on past the series, and the
 * parts inside the window are summed by Con's measure. The fixture sets two yearly amounts, and a
 * helper supplies the series start, day count and a fresh sequence.
 */
#include "functions/projections/constant_rate/period_sum.h"

#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Two yearly amounts from 1 January 2002: 1200 a year in 2002, 2400 a year from 2003 on.
class PeriodSumTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        TraceWindow::switchOff();
        amounts.dimension(2);
        // Entries are set from index 1.
        amounts.set(1, 1200.0);
        amounts.set(2, 2400.0);
    }

    double sum(const Date& start, const Date& finish, int monthsPerPeriod = 12)
    {
        AnnSeq periods;
        return periodSum(amounts, start, finish, seriesStart, monthsPerPeriod, decimalMonths, periods);
    }

    NumberRange amounts;
    const Date seriesStart{2002, 1, 1};
};

TEST_F(PeriodSumTest, SumsEachAmountOverItsPartOfTheWindow)
{
    struct Case {
        const char* label;
        Date start;
        Date finish;
        int monthsPerPeriod;
        double sum;
    };
    // With half-year periods, 1200 a year runs January to July 2002 and 2400 a year runs to
    // January 2003 and beyond. So April 2002 to April 2003 is 3 months at 100, 6 at 200 and 3 more
    // at 200, giving 300 + 1200 + 600. Time before seriesStart counts nothing.
    const Case cases[] = {
        {"the first year", Date(2002, 1, 1), Date(2003, 1, 1), 12, 1200},
        {"half of each year", Date(2002, 7, 1), Date(2003, 7, 1), 12, 600 + 1200},
        {"before, across and beyond the series", Date(2001, 1, 1), Date(2005, 1, 1), 12, 1200 + 2400 + 2400},
        {"wholly beyond the series: the last amount", Date(2005, 1, 1), Date(2006, 1, 1), 12, 2400},
        {"ends before the series starts", Date(2000, 1, 1), Date(2001, 12, 31), 12, 0},
        {"window reversed", Date(2003, 1, 1), Date(2002, 1, 1), 12, 0},
        // Half-year periods: three months of the first, all of the second, three months beyond.
        {"half-year periods, window across the end", Date(2002, 4, 1), Date(2003, 4, 1), 6, 300 + 1200 + 600},
        {"half-year periods, window inside the second", Date(2002, 8, 1), Date(2002, 10, 1), 6, 400},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(sum(c.start, c.finish, c.monthsPerPeriod), c.sum, 1e-9)
            << c.label << ": " << c.start.toText() << " to " << c.finish.toText() << ", " << c.monthsPerPeriod
            << " months a period";
    }
}

TEST_F(PeriodSumTest, NoMonthsPerPeriodOrNoAmountsSumToNothing)
{
    // Zero months a period, or an empty range, gives 0 rather than an error.
    EXPECT_EQ(sum(Date(2002, 1, 1), Date(2003, 1, 1), 0), 0.0);
    amounts.dimension(0);
    EXPECT_EQ(sum(Date(2002, 1, 1), Date(2003, 1, 1)), 0.0);
}

TEST_F(PeriodSumTest, ConsErrorsPassThrough)
{
    // An out-of-range DayCount variable surfaces as Con's errlibmax, which periodSum doesn't
    // catch.
    args::DayCount() = 100;
    EXPECT_THROW(sum(Date(2002, 1, 1), Date(2003, 1, 1)), errlibmax);
}

}  // namespace
