/*
 * Checks DepletionDate, which draws a reserve down through steps, each a start date and a yearly
 * rate that holds until the next step's date, and returns the date the reserve is used up. The
 * fixture turns a list of steps into the two parallel ranges the routine reads. It then calls the
 * routine with a day count of 5 and a period object kept by the fixture. The tests cover the dates
 * found, the trace line, negative inputs, a rates range shorter than the dates, and a DayCount
 * variable out of bounds.
 */
#include "functions/projections/spreads/depletion.h"

#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/constants.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

struct Step {
    Date from;
    double rate;
};

class DepletionTest : public RoutineTest {
protected:
    // Both ranges take the length of the list and are filled from index 1, so date i and rate i
    // always describe the same step.
    void useSteps(const std::vector<Step>& steps)
    {
        fromDates.dimension(static_cast<int>(steps.size()));
        annualRates.dimension(static_cast<int>(steps.size()));
        for (int i = 1; i <= fromDates.length(); ++i) {
            fromDates.set(i, steps[i - 1].from);
            annualRates.set(i, steps[i - 1].rate);
        }
    }
    Date depletion(const double& reserves, const int& dayCount = 5)
    {
        return DepletionDate(reserves, fromDates, annualRates, dayCount, periods);
    }

    Range<Date, 1000> fromDates;
    Range<double, 1000> annualRates;
    AnnSeq periods;
};

// Decimal-month day count: a rate of 10 a year from 1 January 2000 produces 50 by 2005.
TEST_F(DepletionTest, TheReserveRunsOutInTheFirstStepThatExhaustsIt)
{
    struct Case {
        const char* label;
        std::vector<Step> steps;
        double reserves;
        Date expected;
    };
    const Date y2000(2000, 1, 1), y2005(2005, 1, 1), y2010(2010, 1, 1);
    // Worked through: 10 a year from 2000 draws 50 by 2005, so 70 leaves 20 at 20 a year, one year
    // more; 100 leaves 50 at 20 a year, two and a half years. A reserve of 9990 would last 999
    // years, to 2999, and gives dateLimit like the larger reserve, while 9980 ends a year sooner
    // on an ordinary date.
    const Case cases[] = {
        {"one step of 10 a year: ten years", {{y2000, 10}}, 100, y2010},
        {"into the last step: 50 left at 20 a year", {{y2000, 10}, {y2005, 20}}, 100, Date(2007, 7, 1)},
        {"used up within the first of three steps", {{y2000, 10}, {y2005, 20}, {y2010, 5}}, 30, Date(2003, 1, 1)},
        {"used up exactly at the end of the first step", {{y2000, 10}, {y2005, 20}, {y2010, 5}}, 50, y2005},
        {"used up within the middle step", {{y2000, 10}, {y2005, 20}, {y2010, 5}}, 70, Date(2006, 1, 1)},
        {"a step at a rate of 0 draws nothing", {{y2000, 0}, {y2005, 10}}, 50, y2010},
        {"a last step at a rate of 0 never runs out", {{y2000, 10}, {y2005, 0}}, 100, dateLimit},
        {"a reserve of 0 is used up on the first date", {{y2000, 10}, {y2005, 20}}, 0, y2000},
        {"a reserve of 0 before a rate of 0", {{y2000, 0}, {y2005, 20}}, 0, y2000},
        {"no steps: the null date", {}, 100, Date()},
        {"lasting beyond the calendar: the open end", {{y2000, 10}}, 1e4 + 5, dateLimit},
        {"lasting to the calendar's end", {{y2000, 10}}, 9990, dateLimit},
        {"used up the year before", {{y2000, 10}}, 9980, Date(2998, 1, 1)},
    };
    for (const Case& c : cases) {
        useSteps(c.steps);
        // Dates are compared as text so a failure shows both dates readably.
        EXPECT_EQ(depletion(c.reserves).toText(), c.expected.toText()) << c.label;
    }
}

TEST_F(DepletionTest, TracesTheDate)
{
    useSteps({{Date(2000, 1, 1), 10}});
    depletion(100);
    EXPECT_TRUE(tracedLast("DepletionDate:  : DateResult=1-January-2010")) << traceText();
}

TEST_F(DepletionTest, RefusesWhatCannotBeDrawnDown)
{
    struct Case {
        const char* label;
        std::vector<Step> steps;
        double reserves;
        std::string error;
    };
    const Date y2000(2000, 1, 1), y2005(2005, 1, 1);
    const Case cases[] = {
        {"a negative reserve", {{y2000, 10}}, -1,
         "Error LIB19: Bad number - Number out of range DepletionDate: Variable Reserves. Message: Negative value -1 "
         "cannot be drawn down to a date. "},
        {"a negative rate", {{y2000, 10}, {y2005, -10}}, 100,
         "Error LIB19: Bad number - Number out of range DepletionDate: Variable AnnualRates. Message: Negative value "
         "-10 cannot be drawn down to a date. "},
    };
    for (const Case& c : cases) {
        useSteps(c.steps);
        EXPECT_EQ(failureText([&] { depletion(c.reserves); }), c.error) << c.label;
    }
}

TEST_F(DepletionTest, FewerRatesThanDatesFailWhenTheMissingRateIsRead)
{
    useSteps({{Date(2000, 1, 1), 10}, {Date(2005, 1, 1), 20}});
    // The rates range is cut to one entry after both steps were set, so the second date has no
    // rate.
    annualRates.dimension(1);
    EXPECT_EQ(depletion(30).toText(), "1-January-2003") << "the first step uses it up before the missing rate";
    // Only the start of the error is matched; the rest of its text is not fixed here.
    EXPECT_NE(failureText([&] { depletion(100); }).find("Error INP02: Out Of Range "), std::string::npos);
}

TEST_F(DepletionTest, ChecksTheDayCountVariable)
{
    useSteps({{Date(2000, 1, 1), 10}});
    // The call still passes 5 as its day count, yet it fails on the variable's 100.
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { depletion(100); }),
              "Error LIB16: Value greater than maximum allowed value DepletionDate: Variable DayCount. ");
}

}  // namespace
