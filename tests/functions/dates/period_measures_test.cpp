/*
 * Tests TpD, TpM and TpY, which measure a TimePeriod built by between(start, finish) in days,
 * months and years, and Occurs, which says whether a date lies in a period. A reversed period
 * gives negative lengths, and in every case the years are the months divided by twelve.
 */
#include "functions/dates/period_measures.h"

#include "foundation/calendar/time_period.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

namespace {

class PeriodMeasuresTest : public RoutineTest {};

TEST_F(PeriodMeasuresTest, LengthsInDaysMonthsAndYears)
{
    struct Case {
        const char* label;
        TimePeriod time;
        double days;
        double months;
        double years;
    };
    // Months include a fractional part measured by each month's own length: 15 Jan lies 14/31 into
    // January and 15 Feb lies 14/28 into February, so the span is 1 + 14/28 - 14/31, about
    // 1.048387.
    const Case cases[] = {
        {"first quarter 2002", between(Date(2002, 1, 1), Date(2002, 4, 1)), 90, 3, 0.25},
        {"year 2002", between(Date(2002, 1, 1), Date(2003, 1, 1)), 365, 12, 1},
        {"15 Jan -> 15 Feb 2002", between(Date(2002, 1, 15), Date(2002, 2, 15)), 31, 1 + 14.0 / 28 - 14.0 / 31,
         (1 + 14.0 / 28 - 14.0 / 31) / 12},
        {"zero period", between(Date(2002, 5, 1), Date(2002, 5, 1)), 0, 0, 0},
        {"reversed", between(Date(2002, 4, 1), Date(2002, 1, 1)), -90, -3, -0.25},
    };
    // Months are differences of two month counts near 24000, so they carry that count's rounding.
    const double countRounding = 1e-9;
    for (const Case& c : cases) {
        EXPECT_EQ(TpD(c.time), c.days) << c.label;
        EXPECT_NEAR(TpM(c.time), c.months, countRounding) << c.label;
        EXPECT_NEAR(TpY(c.time), c.years, countRounding) << c.label;
    }
    EXPECT_NEAR(TpM(between(Date(2002, 1, 15), Date(2002, 2, 15))), 1.048387, 5e-7);
    EXPECT_TRUE(traced("TpM:  : Months=1.048"));
    EXPECT_TRUE(traced("TpD:  : Days=90"));
    EXPECT_TRUE(traced("TpY:  : Yrs=0.25"));
}

TEST_F(PeriodMeasuresTest, APeriodHoldsItsStartButNotItsFinish)
{
    const TimePeriod quarter = between(Date(2002, 1, 1), Date(2002, 4, 1));
    struct Case {
        const char* label;
        TimePeriod time;
        Date date;
        bool occurs;
    };
    const Case cases[] = {
        {"start", quarter, Date(2002, 1, 1), true},
        {"last day", quarter, Date(2002, 3, 31), true},
        {"finish", quarter, Date(2002, 4, 1), false},
        {"day before", quarter, Date(2001, 12, 31), false},
        {"zero period at its start", between(Date(2002, 1, 1), Date(2002, 1, 1)), Date(2002, 1, 1), false},
        {"reversed period", between(Date(2002, 4, 1), Date(2002, 1, 1)), Date(2002, 2, 1), false},
    };
    // A period holds its start but not its finish, so a zero-length or reversed period holds no
    // date at all.
    for (const Case& c : cases)
        EXPECT_EQ(Occurs(c.time, c.date), c.occurs) << c.label;
}

TEST_F(PeriodMeasuresTest, OccursTracesItsAnswerAsADigit)
{
    const TimePeriod quarter = between(Date(2002, 1, 1), Date(2002, 4, 1));
    Occurs(quarter, Date(2002, 2, 1));
    Occurs(quarter, Date(2002, 4, 1));
    // The answer is traced as the digit 1 or 0.
    EXPECT_EQ(traceText(), "Occurs:  : TrueFalse=1\r\nOccurs:  : TrueFalse=0\r\n");
}

}  // namespace
