/*
 * Checks the compound growth routines against worked values: the factor between two dates, Grow
 * with and without reviews, the quick forms GrowQ and GrowQF, the step forms and their market
 * variants, and GrowMkt's discounted upward-only reviews. Each test fills growthDates and
 * growthRates through the fixture's schedule, calls a routine with a starting value of 100 or 250,
 * and compares the result, the trace text or the failure text. The trace window and
 * args::ReviewMonthsOpt are shared across calls, so tests clear the trace between calls and set
 * the variable back to 1000 after provoking its range errors.
 */
#include "functions/projections/growth/grow.h"

#include <cmath>

#include "functions/projections/growth/grow_steps.h"
#include "tests/functions/projections/schedule_fixture.h"

namespace {

// Dates shared by the cases. june30th2002 lies 29 + 29/30 months after jan2000: 29 whole months to
// 1 June 2002, then 29 of June's 30 days. That separates a value grown by decimal months from one
// held at a review.
class GrowTest : public ScheduleTest {
protected:
    const Date jan2000{2000, 1, 1};
    const Date jan2001{2001, 1, 1};
    const Date jan2002{2002, 1, 1};
    const Date jan2003{2003, 1, 1};
    const Date june30th2002{2002, 6, 30};
    const Date july2002{2002, 7, 1};
};

// The factor is (1 + rate) raised to the decimal months from the first date to the second, over
// 12. When the second date is not after the first, no time passes and the factor is 1. Example: 1
// January to 1 July 2000 is 6 months, so 1.1^(6/12) = sqrt(1.1).
TEST_F(GrowTest, GrowthFactorCompoundsOverTheDecimalMonthsBetween)
{
    struct Case {
        const char* label;
        Date from;
        Date to;
        double rate;
        double factor;
    };
    // A rate of -1 gives 0^(6/12) = 0, so the value is wiped out rather than refused; rates below
    // -1 are refused, as RefusesGrowthRatesBelowMinusOne shows.
    const Case cases[] = {
        {"half a year at 10 %", Date(2000, 1, 1), Date(2000, 7, 1), 0.1, std::sqrt(1.1)},
        {"dates swapped", Date(2000, 7, 1), Date(2000, 1, 1), 0.1, 1},
        {"equal dates", Date(2000, 1, 1), Date(2000, 1, 1), 0.1, 1},
        {"rate -1 leaves nothing", Date(2000, 1, 1), Date(2000, 7, 1), -1, 0},
        // 16 January is 15/31 of a month on; no day count is involved.
        {"fifteen days of January", Date(2000, 1, 1), Date(2000, 1, 16), 0.2, std::pow(1.2, 15.0 / 31 / 12)},
    };
    // The expected factors are the same power evaluated directly, so the tolerance can be as tight
    // as 1e-14.
    for (const Case& c : cases)
        EXPECT_NEAR(growthFactorBetween(c.from, c.to, c.rate), c.factor, 1e-14) << c.label;
}

TEST_F(GrowTest, GrowsTheStartingValueWithOrWithoutReviews)
{
    struct Case {
        const char* label;
        std::initializer_list<Date> dates;
        std::initializer_list<double> rates;
        Date theDate;
        int reviewMonths;
        double value;
    };
    // Worked values from 100. Two years at 10 % is 100 * 1.1^2 = 121. With yearly reviews, 30 June
    // 2002 reads the value at the review of 1 January 2002, also 121. With dates {2001, 2000} the
    // first piece would run from 2001 back to 2000, so only the 50 % piece counts, from 2000 to
    // 2002: 100 * 1.5^2. A date before the first growth date, or no rates at all, leaves 100.
    const Case cases[] = {
        {"two years at 10 %", {jan2000}, {0.1}, jan2002, 0, 121},
        {"29 + 29/30 months at 10 %", {jan2000}, {0.1}, june30th2002, 0, 100 * std::pow(1.1, (29 + 29.0 / 30) / 12)},
        {"yearly reviews hold the value of the last review", {jan2000}, {0.1}, june30th2002, 12, 121},
        {"a review on the date counts", {jan2000}, {0.1}, jan2002, 12, 121},
        {"two pieces, each compounded from its own start", {jan2000, jan2001}, {0.1, 0.05}, july2002, 0,
         100 * 1.1 * std::pow(1.05, 1.5)},
        {"before growth starts", {jan2001}, {0.1}, jan2000, 0, 100},
        {"a piece ending before it starts adds nothing", {jan2001, jan2000}, {0.1, 0.5}, jan2002, 0, 100 * 1.5 * 1.5},
        {"a rate of -1 wipes the value out", {jan2000}, {-1}, jan2001, 0, 0},
        {"no rates", {}, {}, jan2002, 0, 100},
    };
    for (const Case& c : cases) {
        // schedule refills both ranges for each case, so no case sees the previous case's pieces.
        schedule(c.dates, c.rates);
        EXPECT_NEAR(Grow(c.theDate, 100, growthDates, growthRates, c.reviewMonths), c.value, 1e-10) << c.label;
    }
}

TEST_F(GrowTest, TracesTheFactorOrWhyThereIsNoGrowth)
{
    schedule({jan2000}, {0.1});
    Grow(jan2002, 100, growthDates, growthRates, 0);
    // Grow traces its factor and then its result; the factor line shows 1.1^2 = 1.21 for two years
    // at 10 %.
    EXPECT_EQ(traceText(), "Grow:  : Compound Growth Factor = 1.21\r\n"
                           "Grow:  : Result=121\r\n");

    // Clearing between calls lets each comparison see only the lines of the call just made.
    TraceWindow::clear();
    // A date one day before the first growth date gives the other trace line and returns the
    // starting value unchanged.
    Grow(Date(1999, 12, 31), 100, growthDates, growthRates, 0);
    EXPECT_EQ(traceText(), "Grow:  : TheDate precedes starting of growth range, returning zero growth.\r\n"
                           "Grow:  : Result=100\r\n");

    TraceWindow::clear();
    schedule({}, {});
    // With empty ranges, even with reviews every 12 months, Grow returns the starting value and
    // traces that nothing lies in the range.
    Grow(jan2002, 100, growthDates, growthRates, 12);
    EXPECT_EQ(traceText(), "Grow:  : Nothing in the growthrates range, returning zero growth\r\n"
                           "Grow:  : Result=100\r\n");
}

// Every routine that grows checks the variable the last Grow worksheet call left, not the
// interval it is handed, before it writes anything.
TEST_F(GrowTest, ChecksTheReviewMonthsVariable)
{
    schedule({jan2000}, {0.1});
    struct Case {
        int variable;
        const char* grow;
        const char* growQF;
    };
    // 1001 lies above the allowed maximum and -1 below the minimum. The interval handed to Grow is
    // 0 each time, so the failure comes from the variable alone.
    const Case cases[] = {
        {1001, "Error LIB16: Value greater than maximum allowed value Grow: Variable ReviewMonthsOpt. ",
         "Error LIB16: Value greater than maximum allowed value GrowQF: Variable ReviewMonthsOpt. "},
        {-1, "Error LIB17: Value less than minimum allowed value Grow: Variable ReviewMonthsOpt. ",
         "Error LIB17: Value less than minimum allowed value GrowQF: Variable ReviewMonthsOpt. "},
    };
    for (const Case& c : cases) {
        args::ReviewMonthsOpt() = c.variable;
        EXPECT_EQ(failureText([&] { Grow(jan2002, 100, growthDates, growthRates, 0); }), c.grow);
        // GrowQ's failure names Grow, while GrowQF names itself, which is why each case carries
        // two texts.
        EXPECT_EQ(failureText([&] { GrowQ(jan2002, 100, growthDates, growthRates); }), c.grow);
        EXPECT_EQ(failureText([&] { GrowQF(jan2002, jan2000, jan2003, 100, growthDates, growthRates, 0); }), c.growQF);
    }
    // An empty trace shows the check runs before any factor or result is traced.
    EXPECT_EQ(traceText(), "");
    // 1000 is accepted: the same call then gives the plain two-year result of 121.
    args::ReviewMonthsOpt() = 1000;
    EXPECT_NEAR(Grow(jan2002, 100, growthDates, growthRates, 0), 121, 1e-10);
}

TEST_F(GrowTest, RefusesGrowthRatesBelowMinusOne)
{
    // The second piece, from 2001, carries a rate of -1.5.
    schedule({jan2000, jan2001}, {0.1, -1.5});
    EXPECT_EQ(failureText([&] { Grow(jan2002, 100, growthDates, growthRates, 0); }),
              "Error LIB17: Value less than minimum allowed value Grow: Variable GrowthRates. ");
    // At 1 July 2000 the second piece has not begun, so its rate is never read and the call
    // succeeds with half a year at 10 %: 100 * sqrt(1.1).
    EXPECT_NEAR(Grow(Date(2000, 7, 1), 100, growthDates, growthRates, 0), 100 * std::sqrt(1.1), 1e-10)
        << "a piece not yet reached is not read";
    // growthFactorBetween makes the same check under its own name, for the variable Rate.
    EXPECT_EQ(failureText([&] { growthFactorBetween(jan2000, jan2001, -1.01); }),
              "Error LIB17: Value less than minimum allowed value growthFactorBetween: Variable Rate. ");
}

// A factor or a value beyond the range of numbers is refused, not handed back as infinity.
TEST_F(GrowTest, RefusesValuesBeyondTheRangeOfNumbers)
{
    const std::string infinite = "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function can return. ";
    // 45001 raised to the roughly 123 years from 1900 to 2023 is far beyond the largest double, so
    // the factor itself overflows.
    schedule({Date(1900, 1, 1)}, {45000});
    EXPECT_EQ(failureText([&] { Grow(Date(2023, 3, 15), 1, growthDates, growthRates, 0); }),
              infinite + "Grow: Message: Growth factor too large to represent. ");
    // Here the factor is only 2 for a year at 100 %, but 1e308 * 2 overflows, so the failure is on
    // the grown value; GrowQ's message carries Grow's name.
    schedule({jan2000}, {1});
    EXPECT_EQ(failureText([&] { GrowQ(jan2001, 1e308, growthDates, growthRates); }),
              infinite + "Grow: Message: Grown value too large to represent. ");
}

TEST_F(GrowTest, FewerDatesThanRatesFailWhenAMissingDateIsRead)
{
    // fill is used instead of schedule so the ranges can differ in length: one date, two rates.
    fill(growthDates, {jan2000});
    fill(growthRates, {0.1, 0.2});
    // At 2002 Grow reaches the second rate and asks for date 2 of a one-element range, which the
    // Range class's get refuses with INP02; '(2>1)' is the index against the length.
    EXPECT_EQ(failureText([&] { Grow(jan2002, 100, growthDates, growthRates, 0); }),
              "Error INP02: Out Of Range Variable Unspecified. Message: tried to access variable outside limits in "
              "routine 'get' (2>1).. Class 'Range'. ");
}

// The factor written out as the product, over the pieces in force, of (1 + rate) to the power of
// the decimal months each was in force over 12; the effective date of reviews found by walking
// the review grid forward month by month.
TEST_F(GrowTest, AgreesWithTheDirectProductOnGeneratedSchedules)
{
    // The trace is switched off, so the 300 trials add nothing to it.
    TraceWindow::switchOff();
    int grownTrials = 0;
    for (int trial = 0; trial < 300; ++trial) {
        someSchedule(1995, 2010, 6);
        const Date theDate = someDay(1994, 2020);
        // 0 appears twice, so about two trials in seven have no reviews.
        const int reviewMonths = anyOf({0, 0, 1, 3, 6, 12, 24});
        // The effective date is the date the value is read at. It is theDate when there are no
        // reviews or growth has not begun. Otherwise it is the last review on or before theDate,
        // found by stepping from the first growth date by reviewMonths until the next step passes
        // theDate. Example: first date 1 Jan 2000, reviews every 12 months and theDate 30 June
        // 2002 give 1 Jan 2002.
        Date effective = theDate;
        if (reviewMonths > 0 && theDate >= growthDates.get(1)) {
            effective = growthDates.get(1);
            for (int k = 1; growthDates.get(1).plusMonths(k * reviewMonths) <= theDate; ++k)
                effective = growthDates.get(1).plusMonths(k * reviewMonths);
        }
        double product = 1;
        for (int i = 1; i <= growthDates.length(); ++i) {
            // The last piece has no following date, so a date of 2999, after every date drawn,
            // closes it.
            const Date end = i < growthDates.length() ? growthDates.get(i + 1) : Date(2999, 1, 1);
            // Each piece runs to the earlier of the effective date and its own end. A span of zero
            // or less means the piece was not yet in force, and it is skipped below.
            const Date inForceUntil = effective < end ? effective : end;
            const double months = inForceUntil.decimalMonths() - growthDates.get(i).decimalMonths();
            if (months > 0)
                product *= std::pow(1 + growthRates.get(i), months / 12);
        }
        // The tolerance is relative, 1e-9 of the expected value, since products over many years
        // vary widely in size.
        EXPECT_NEAR(Grow(theDate, 250, growthDates, growthRates, reviewMonths), 250 * product, 1e-9 * 250 * product)
            << "trial " << trial << ": " << theDate.toText() << ", reviews every " << reviewMonths << " months";
        // Counts the trials where some growth applied. Requiring more than 150 of 300 keeps the
        // comparison from passing on trials that all read the starting value.
        grownTrials += product != 1;
    }
    EXPECT_GT(grownTrials, 150);
}

TEST_F(GrowTest, QuickFormsGrowWithoutReviewsInsideTheirWindow)
{
    schedule({jan2000}, {0.1});
    const double grown = 100 * std::pow(1.1, (29 + 29.0 / 30) / 12);
    // GrowQ grows without reviews, so 30 June 2002 gives the decimal-month value, 126.872 to the
    // traced precision.
    EXPECT_NEAR(GrowQ(june30th2002, 100, growthDates, growthRates), grown, 1e-10);
    EXPECT_TRUE(tracedLast("GrowQ:  : Result=126.872")) << traceText();
    struct Case {
        const char* label;
        Date theDate;
        double value;
    };
    // GrowQF grows with yearly reviews only for dates in the window from 1 Jan 2001, inclusive, to
    // 1 Jan 2003, exclusive; elsewhere it returns 0. On the window's start the last review is 1
    // Jan 2001, giving 110. Inside, 30 June 2002 reads the 2002 review, giving 121.
    const Case cases[] = {
        {"on the window's start", jan2001, 110},
        {"inside", june30th2002, 121},
        {"on the window's finish", jan2003, 0},
        {"before the window", Date(2000, 12, 31), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GrowQF(c.theDate, jan2001, jan2003, 100, growthDates, growthRates, 12), c.value, 1e-10)
            << c.label;
}

TEST_F(GrowTest, StepFormsReadTheValueGrownToTheStartOfTheStep)
{
    // The steps are 1 Jan 2001 and 1 Jan 2003, against growth of 10 % from 2000.
    schedule({jan2000}, {0.1});
    DateRange steps;
    fill(steps, {jan2001, jan2003});
    NumberRange levels;
    fill(levels, {5.0, 0.0});
    const Date finishLevel(2005, 1, 1);
    struct Case {
        const char* label;
        double (*step)(const Date&, const Date&, const double&, const DateRange&, const DateRange&,
                       const NumberRange&);
        Date theDate;
        Date bound;
        double value;
    };
    // A from-step holds the value grown to its own start until the next step or finishLevel.
    // Mid-2002 lies in the step from 2001, giving 110; 2004 lies in the step from 2003, giving 100
    // * 1.1^3 = 133.1. A to-step holds until its own date. The first runs from the bound, 1 Jan
    // 2000, giving 100; the second runs from 1 Jan 2001, giving 110. On an end, or before the
    // start, the result is 0.
    const Case cases[] = {
        {"from-step holding since 1 Jan 2001", FGrowStep, july2002, finishLevel, 110},
        {"from-step on the level's finish", FGrowStep, finishLevel, finishLevel, 0},
        {"before the first from-step", FGrowStep, Date(2000, 6, 1), finishLevel, 0},
        {"last from-step", FGrowStep, Date(2004, 1, 1), finishLevel, 121 * 1.1},
        {"first to-step holds from the level's start", TGrowStep, Date(2000, 6, 1), jan2000, 100},
        {"second to-step holds from 1 Jan 2001", TGrowStep, july2002, jan2000, 110},
        {"on the last to-date", TGrowStep, jan2003, jan2000, 0},
        {"before the level's start", TGrowStep, Date(1999, 6, 1), jan2000, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.step(c.theDate, c.bound, 100, steps, growthDates, growthRates), c.value, 1e-10) << c.label;

    // The market forms read levels alongside the steps. The first step's level of 5 is returned as
    // it stands, while a level of 0 falls back to the step's grown value.
    EXPECT_EQ(FGrowStepMkt(Date(2001, 6, 1), finishLevel, 100, steps, levels, growthDates, growthRates), 5);
    EXPECT_NEAR(FGrowStepMkt(Date(2004, 1, 1), finishLevel, 100, steps, levels, growthDates, growthRates), 133.1, 1e-10)
        << "a level of 0 takes the market";
    EXPECT_EQ(TGrowStepMkt(Date(2000, 6, 1), jan2000, 100, steps, levels, growthDates, growthRates), 5);
    EXPECT_NEAR(TGrowStepMkt(july2002, jan2000, 100, steps, levels, growthDates, growthRates), 110, 1e-10);
    EXPECT_TRUE(tracedLast("TGrowStepMkt:  : Result=110")) << traceText();
}

TEST_F(GrowTest, MarketReviewsWithADiscount)
{
    schedule({jan2000}, {0.1});
    // Upward only: the review of 2001 offers 99 and is refused, that of 2002 offers 108.9.
    EXPECT_NEAR(GrowMkt(july2002, 100, growthDates, growthRates, 12, -0.1), 108.9, 1e-10);
    // Before the first review on 1 Jan 2001, and before growth begins, neither discount changes
    // the starting value of 100.
    EXPECT_NEAR(GrowMkt(Date(2000, 6, 1), 100, growthDates, growthRates, 12, -0.1), 100, 1e-10)
        << "before the first review: undiscounted";
    // A discount of 0.1 reaches the same 108.9 another way: the starting value cut to 90, then
    // grown with yearly reviews to 1 Jan 2002, 90 * 1.21.
    EXPECT_NEAR(GrowMkt(july2002, 100, growthDates, growthRates, 12, 0.1), 108.9, 1e-10) << "90 grown, reviewed yearly";
    EXPECT_NEAR(GrowMkt(Date(1999, 6, 1), 100, growthDates, growthRates, 12, 0.1), 100, 1e-10)
        << "before growth: no discount";
    EXPECT_TRUE(tracedLast("GrowMkt:  : Result=100")) << traceText();
}

// One-month steps when ReviewMonths is 0; the loop's 200 passes value at most 198 reviews.
TEST_F(GrowTest, UpwardOnlyReviewsStopAtTheirPassLimit)
{
    schedule({jan2000}, {0.1});
    const Date review198 = jan2000.plusMonths(198);
    // With 0 for ReviewMonths, reviews fall monthly. At review 198 the value is 90 % of 100 *
    // 1.1^(198/12), by then well above the 100 held.
    EXPECT_NEAR(GrowMkt(review198, 100, growthDates, growthRates, 0, -0.1), 90 * std::pow(1.1, 198.0 / 12), 1e-8);
    // The switch to a one-month interval is traced as a warning, not raised as a failure.
    EXPECT_TRUE(traced("GrowMkt:  : Warning: ReviewMonths value of 1 month used (in this function only)"));
    // One review more exceeds the pass limit, and the call fails with LIB33 instead of returning a
    // value.
    EXPECT_EQ(failureText([&] { GrowMkt(jan2000.plusMonths(199), 100, growthDates, growthRates, 0, -0.1); }),
              "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period GrowMkt: ");
}

}  // namespace
