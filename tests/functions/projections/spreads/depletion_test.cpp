/*
 * Tests DepletionDate, which finds the date a reserve runs out when drawn at annual rates that
 * change at step dates. It also tests FStepSpread and FStepSpreadC, which produce and pay out up
 * to that date. The fixture copies a list of steps into parallel one-based date and rate ranges
 * and calls with day count 5 unless told otherwise. The tests check expected dates, including the
 * open end and the null date, the order of the per-step trace lines, refusals of negative amounts
 * and out-of-range variables, and a rate range shorter than the dates. They also check that the
 * projections produce the whole reserve and no more.
 */
#include "functions/projections/spreads/depletion.h"

#include <algorithm>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/constants.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "tests/functions/routine_fixture.h"

namespace {

// A rate applies from its date until the next step's date; the last step runs on to the open end
// of the calendar.
struct Step {
    Date from;
    double rate;
};

class DepletionTest : public RoutineTest {
protected:
    // Both ranges are resized to the step count on each call, so a case with no steps leaves them
    // empty, and nothing from an earlier case survives.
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

    // Kept as members so each test can resize or clear a range after useSteps, as the short-rate
    // and cleared-range tests do.
    DateRange fromDates;
    NumberRange annualRates;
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
    // Worked numbers: 100 at 10 a year from 2000, then 20 from 2005, uses 50 by 2005, and the
    // other 50 last 2.5 years, to 1 July 2007. 9990 at 10 a year lasts 999 years, to 2999, which
    // the case expects as dateLimit; 9980 stops a year earlier. A rate of 0 in the last step
    // leaves the rest undrawn, which also gives dateLimit.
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
        EXPECT_EQ(depletion(c.reserves).toText(), c.expected.toText()) << c.label;
    }
}

TEST_F(DepletionTest, TracesTheDate)
{
    useSteps({{Date(2000, 1, 1), 10}});
    depletion(100);
    EXPECT_TRUE(tracedLast("DepletionDate:  : DateResult=1-January-2010")) << traceText();
}

// 10 a year from 2000, then 20 a year from 2005: 50 by 2005, and the other 50 last 2.5 years.
// Each step's date is moved by calendar years before the step is measured; the last step is
// measured up to the open end.
TEST_F(DepletionTest, TracesEachStepInTurn)
{
    useSteps({{Date(2000, 1, 1), 10}, {Date(2005, 1, 1), 20}});
    depletion(100);
    // The second step is measured to 1 January 2999, so its amount is 20 a year over 994 years.
    // The final date comes from the step where the reserve runs out.
    const std::string lines[] = {
        "DpY:  : DateResult=1-January-2010",
        "Con:  : Timeperiod 1-January-2000 to 1-January-2005",
        "Con:  : AmtCalcd=50",
        "DpY:  : DateResult=1-July-2007",
        "Con:  : Timeperiod 1-January-2005 to 1-January-2999",
        "Con:  : AmtCalcd=" + doubleToText(20.0 * (2999 - 2005)),
        "DepletionDate:  : DateResult=1-July-2007",
    };
    const std::string text = traceText();
    // Each line is searched for only after the previous match, so the lines must appear in this
    // order, with other lines between them allowed.
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = text.find(line + "\r\n", from);
        ASSERT_NE(at, std::string::npos) << line << " in turn\n" << text;
        from = at + line.size();
    }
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
    // A negative reserve or any negative step rate is refused, and the message names the variable
    // and the value.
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
    // Two dates stay but only one rate is left. 30 is used up in three years of the first step, so
    // the missing second rate is never read; 100 needs the second step and fails on reading it.
    annualRates.dimension(1);
    EXPECT_EQ(depletion(30).toText(), "1-January-2003") << "the first step uses it up before the missing rate";
    EXPECT_NE(failureText([&] { depletion(100); }).find("Error INP02: Out Of Range "), std::string::npos);
}

TEST_F(DepletionTest, ChecksTheDayCountVariable)
{
    useSteps({{Date(2000, 1, 1), 10}});
    // Only the DayCount argument variable is out of range here; the day count passed stays 5.
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { depletion(100); }),
              "Error LIB16: Value greater than maximum allowed value DepletionDate: Variable DayCount. ");
}

// Generated plateaus of two to four steps: what the stepped projection produces up to the
// depletion date, period by period, is the reserve (to within a day's production, the date being
// a whole day), and nothing after it; the cash basis pays the same.
TEST_F(DepletionTest, ProductionUpToTheDepletionDateIsTheReserve)
{
    struct Case {
        std::vector<Step> steps;
        double reserves;
    };
    const Date y2000(2000, 1, 1);
    const Case cases[] = {
        {{{y2000, 10}}, 100},
        {{{y2000, 10}, {Date(2003, 5, 17), 25}}, 100},
        {{{y2000, 10}, {Date(2003, 5, 17), 25}}, 20},
        {{{y2000, 40}, {Date(2001, 2, 1), 0}, {Date(2004, 9, 9), 15}, {Date(2006, 1, 1), 5}}, 120},
        {{{y2000, 12}, {Date(2002, 7, 1), 3}, {Date(2005, 1, 1), 30}}, 75},
    };
    // Builds consecutive one-month periods; 240 of them from December 1999 reach past the end of
    // 2019, beyond each case's depletion.
    const auto months = [](const Date& from, int count) {
        std::vector<TimePeriod> periods;
        for (Date start = from; count-- > 0; start = start.plusMonths(1)) {
            TimePeriod month;
            month.setStartAndBase(start, 1);
            periods.push_back(month);
        }
        return periods;
    };
    for (const Case& c : cases) {
        useSteps(c.steps);
        double fastest = 0.0;
        for (const Step& step : c.steps)
            fastest = std::max(fastest, step.rate);
        // The depletion date is a whole day, so production can miss the reserve by at most a day
        // at the highest rate in the steps.
        const double aDay = fastest / 365;
        double produced = 0.0, paid = 0.0, paidInArrears = 0.0;
        for (const TimePeriod& month : months(Date(1999, 12, 1), 240)) {
            produced += FStepSpread(month, c.reserves, fromDates, annualRates, 5, periods);
            AnnSeq annually, quarterlyInArrears;
            usePreset(annually, 1);
            usePreset(quarterlyInArrears, -4);
            // The annual and the quarterly-in-arrears cash bases must each pay exactly what was
            // produced over the same months.
            paid += FStepSpreadC(month, c.reserves, fromDates, annualRates, 5, annually);
            paidInArrears += FStepSpreadC(month, c.reserves, fromDates, annualRates, 5, quarterlyInArrears);
        }
        EXPECT_NEAR(produced, c.reserves, aDay) << "reserve " << c.reserves;
        EXPECT_NEAR(paid, produced, 1e-9) << "reserve " << c.reserves;
        EXPECT_NEAR(paidInArrears, produced, 1e-9) << "reserve " << c.reserves;
    }
}

TEST_F(DepletionTest, TheStoppedProjectionAndItsCashForm)
{
    useSteps({{Date(2000, 1, 1), 10}});
    TimePeriod year, empty;
    year.setStartAndBase(Date(2009, 7, 1), 12);
    empty.setStartAndBase(Date(2009, 7, 1), 0);
    // The reserve of 100 at 10 a year runs out on 1 January 2010, so a year from 1 July 2009
    // produces only its first half, 5.
    EXPECT_NEAR(FStepSpread(year, 100, fromDates, annualRates, 5, periods), 5, 1e-9) << "half a year before 2010";
    EXPECT_TRUE(tracedLast("FStepSpread:  : AmtCalcd=5")) << traceText();
    year.setStartAndBase(Date(2010, 1, 1), 12);
    EXPECT_EQ(FStepSpread(year, 100, fromDates, annualRates, 5, periods), 0.0) << "after the depletion date";
    AnnSeq annually;
    usePreset(annually, 1);
    year.setStartAndBase(Date(2009, 1, 1), 3);
    // On the annual cash basis, the quarter starting 1 January 2009 pays that year's production of
    // 10.
    EXPECT_NEAR(FStepSpreadC(year, 100, fromDates, annualRates, 5, annually), 10, 1e-9)
        << "the first quarter pays the year";
    EXPECT_TRUE(tracedLast("FStepSpreadC:  : AmtCalcdC=10")) << traceText();
    fromDates.clear();
    annualRates.clear();
    TraceWindow::clear();
    // A period of 0 months gives 0 and a trace line even with both ranges cleared.
    EXPECT_EQ(FStepSpreadC(empty, 100, fromDates, annualRates, 5, annually), 0.0);
    EXPECT_TRUE(tracedLast("FStepSpreadC:  : Zero timeperiod leading to zero result.")) << traceText();
    // A period of nonzero length must read the first date, and reading index 1 of the empty range
    // fails.
    const std::string noFirstDate = failureText([&] { FStepSpreadC(year, 100, fromDates, annualRates, 5, annually); });
    EXPECT_NE(noFirstDate.find("Error INP02: Out Of Range "), std::string::npos) << "a period to place needs a first date";
    EXPECT_NE(noFirstDate.find("'get' (1>0)"), std::string::npos) << noFirstDate;
}

}  // namespace
