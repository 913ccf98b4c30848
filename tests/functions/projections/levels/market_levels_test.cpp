// Levels reviewed to market: a step whose given level is 0 takes the market level, grown or
// forecast, at the date it starts.
#include "functions/projections/levels/market_levels.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "tests/functions/projections/levels/level_scan.h"
#include "tests/functions/projections/levels/yearly_steps_fixture.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/support/expected_failure.h"
#include "tests/functions/day_count_codes.h"

namespace {


// Steps of 7.5 in 2002, reviewed to market in 2003 and 9 in 2004: the market is 110 when the
// second step starts.
class MarketLevelsTest : public YearlyStepsTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it fills the dates, growth and forecast ranges and sets
        // args::FcstBase, and only then are the levels set here.
        YearlyStepsTest::SetUp();
        fill(levels, {7.5, 0.0, 9.0});
    }
    // Form 0 to 3 picks the growth or forecast market with from-dates or to-dates, in the order of
    // marketForms; any other value falls to the to-dates forecast form.
    double reduced(int form, const TimePeriod& time, int levelSwitch)
    {
        switch (form) {
        case 0:
            // From-dates forms take finishLevel as the end of the levels, and to-dates forms take
            // startLevels as their beginning; growth forms take initialLevel as the market's base,
            // and forecast forms take fcstVals, startFcst and fcstBase in its place.
            return FALevelsGrowMkt(time, finishLevel, initialLevel, fromDates, levels, growthDates, growthRates,
                                   levelSwitch, decimalMonths, periods);
        case 1:
            return TALevelsGrowMkt(time, startLevels, initialLevel, toDates, levels, growthDates, growthRates,
                                   levelSwitch, decimalMonths, periods);
        case 2:
            return FALevelsFcstMkt(time, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase, levelSwitch,
                                   decimalMonths, periods);
        default:
            return TALevelsFcstMkt(time, startLevels, toDates, levels, fcstVals, startFcst, fcstBase, levelSwitch,
                                   decimalMonths, periods);
        }
    }
    // The same four forms for the level on one date, so without a switch, decimal months or
    // periods.
    double onDate(int form, const Date& theDate)
    {
        switch (form) {
        case 0: return FLevelsGrowMkt(theDate, finishLevel, initialLevel, fromDates, levels, growthDates, growthRates);
        case 1: return TLevelsGrowMKt(theDate, startLevels, initialLevel, toDates, levels, growthDates, growthRates);
        case 2: return FLevelsFcstMkt(theDate, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase);
        default: return TLevelsFcstMkt(theDate, startLevels, toDates, levels, fcstVals, startFcst, fcstBase);
        }
    }

    // One given level per step; the to-dates and from-dates schedules share it, and a test may
    // refill it after SetUp.
    NumberRange levels;
};

// Indexed by form, to name the failing form in each message.
const char* const marketForms[] = {"GrowMkt from dates", "GrowMkt to dates", "FcstMkt from dates", "FcstMkt to dates"};

TEST_F(MarketLevelsTest, AGivenLevelStandsAndAZeroTakesTheMarket)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = between(Date(2002, 7, 1), Date(2004, 7, 1));
    // Going by the labels and the expected values, switch 0 is the time average, 1 the mean of the
    // two ends, 2 the level at the start, 3 at the finish, 4 the minimum and 5 the maximum. For
    // "half a year of each", half of the period at 7.5 and half at the market's 110 give (7.5 +
    // 110) / 2 = 58.75. A period that starts on 1 July 2004 crosses the finish on 1 January 2005,
    // where the level drops to 0, so its minimum is 0.
    const Case cases[] = {
        {"time average of the reviewed year", between(Date(2003, 1, 1), Date(2004, 1, 1)), 0, 110},
        {"time average, half a year of each", between(Date(2002, 7, 1), Date(2003, 7, 1)), 0, (7.5 + 110) / 2},
        {"at the start, a given level", mid2002ToMid2004, 2, 7.5},
        {"at the start, the reviewed step", between(Date(2003, 7, 1), Date(2004, 7, 1)), 2, 110},
        {"at the start, before the first step", between(Date(2001, 7, 1), Date(2002, 7, 1)), 2, 0},
        {"at the finish", mid2002ToMid2004, 3, 9},
        {"mean of the ends", mid2002ToMid2004, 1, (7.5 + 9) / 2},
        {"minimum", mid2002ToMid2004, 4, 7.5},
        {"maximum: the market", mid2002ToMid2004, 5, 110},
        {"maximum after the reviewed step ended on the start", between(Date(2004, 1, 1), Date(2004, 7, 1)), 5, 9},
        {"minimum across the end", between(Date(2004, 7, 1), Date(2005, 7, 1)), 4, 0},
    };
    // Every case is expected from all four forms, since the to-dates 2003 to 2005 with StartLevels
    // 2002 give the same steps as the from-dates 2002 to 2004 with FinishLevel 2005.
    for (int form = 0; form < 4; ++form) {
        for (const Case& c : cases)
            EXPECT_NEAR(reduced(form, c.time, c.levelSwitch), c.expected, 1e-9) << marketForms[form] << ": " << c.label;
    }
}

TEST_F(MarketLevelsTest, TheLevelOnADateIsTheGivenOrTheMarketLevel)
{
    struct Case {
        const char* label;
        Date theDate;
        double expected;
    };
    // The window is half-open: 31 December 2004 is still under the last step's 9, while
    // finishLevel itself gives 0.
    const Case cases[] = {
        {"before the first step", Date(2001, 12, 31), 0},
        {"a given level", Date(2002, 1, 1), 7.5},
        {"the reviewed step", Date(2003, 7, 1), 110},
        {"the day before the end", Date(2004, 12, 31), 9},
        {"on the end", finishLevel, 0},
    };
    for (int form = 0; form < 4; ++form) {
        for (const Case& c : cases)
            EXPECT_NEAR(onDate(form, c.theDate), c.expected, 1e-9) << marketForms[form] << ": " << c.label;
    }
}

// A negative given level is a level like any other; only exactly 0 is reviewed.
TEST_F(MarketLevelsTest, ANegativeGivenLevelStands)
{
    // The first step's -5 is in force on 1 July 2002; a market review would have given 100 there
    // instead.
    fill(levels, {-5.0, 0.0, 9.0});
    for (int form = 0; form < 4; ++form)
        EXPECT_EQ(onDate(form, Date(2002, 7, 1)), -5) << marketForms[form];
}

// A to-dates schedule whose first level is 0 is reviewed in the level at a date (the market at
// StartLevels), but its time average keeps the first step at 0, as the stepped amounts do.
TEST_F(MarketLevelsTest, TheFirstToStepIsReviewedAtADateButNotInTheAverage)
{
    fill(levels, {0.0, 120.0, 9.0});
    const TimePeriod year2002 = between(Date(2002, 1, 1), Date(2003, 1, 1));
    // Switch 2, the level at the start of 2002, is the market at StartLevels: 100 grown from 1
    // January 2002 or the first forecast value of 100, as forms 1 and 3 are the to-dates forms.
    EXPECT_NEAR(reduced(1, year2002, 2), 100, 1e-9);
    EXPECT_NEAR(reduced(3, year2002, 2), 100, 1e-9);
    // Switch 0, the time average over the same year, keeps that first step at 0.
    EXPECT_EQ(reduced(1, year2002, 0), 0);
    EXPECT_EQ(reduced(3, year2002, 0), 0);
}

TEST_F(MarketLevelsTest, WithNoStepDatesEverySwitchGivesZero)
{
    // Emptying both date ranges leaves no step in any form, so all six switches are expected to
    // give 0.
    fromDates.dimension(0);
    toDates.dimension(0);
    for (int form = 0; form < 4; ++form)
        for (int levelSwitch = 0; levelSwitch <= 5; ++levelSwitch)
            EXPECT_EQ(reduced(form, between(Date(2003, 1, 1), Date(2004, 1, 1)), levelSwitch), 0.0) << marketForms[form];
}

// The window is half-open, and a date outside it gives 0 without a line; the checks come first
// all the same.
TEST_F(MarketLevelsTest, TheWindowRoutinesGiveZeroOutsideTheirWindow)
{
    // A date on FinishLevel lies outside the window, so the result is 0 and nothing is traced.
    EXPECT_EQ(FGrowSFMkt(finishLevel, startLevels, finishLevel, initialLevel, fromDates, levels, growthDates,
                         growthRates),
              0.0);
    EXPECT_EQ(traceText(), "");
    // On StartLevels the first step's 7.5 is in force, and the result is traced as CalcdLevel.
    EXPECT_EQ(FGrowSFMkt(startLevels, startLevels, finishLevel, initialLevel, fromDates, levels, growthDates,
                         growthRates),
              7.5);
    EXPECT_TRUE(tracedLast("FGrowSFMkt:  : CalcdLevel=7.5")) << traceText();
    EXPECT_EQ(TGrowSFMkt(Date(2001, 12, 31), startLevels, finishLevel, initialLevel, toDates, levels, growthDates,
                         growthRates),
              0.0);
    // With the date still outside the window, an option above its maximum still throws, so the
    // argument checks run before the window test.
    args::ReviewMonthsOpt() = 1001;
    EXPECT_THROW(FGrowSFMkt(finishLevel, startLevels, finishLevel, initialLevel, fromDates, levels, growthDates,
                            growthRates),
                 errlibmax);
    // ReviewMonthsOpt is still 1001 here, yet the failure reported is the one for FcstSwitchOpt.
    args::FcstSwitchOpt() = -1;
    EXPECT_EQ(failureText<errlibmin>([&] {
                  TFcstSFMkt(finishLevel, startLevels, finishLevel, toDates, levels, fcstVals, startFcst, fcstBase);
              }),
              "Error LIB17: Value less than minimum allowed value TFcstSFMkt: Variable FcstSwitchOpt. ");
}

TEST_F(MarketLevelsTest, TheForecastFormsCheckFcstBaseBeforeAnythingElse)
{
    args::FcstBase() = 0;
    const TimePeriod year2003 = between(Date(2003, 1, 1), Date(2004, 1, 1));
    // Every forecast routine is covered: the two period forms, the level on a date, and the window
    // routine.
    const std::function<double()> calls[] = {
        [&] { return reduced(2, year2003, 2); },
        [&] { return reduced(3, year2003, 2); },
        [&] { return onDate(2, Date(2003, 7, 1)); },
        [&] { return FFcstSFMkt(Date(2003, 7, 1), startLevels, finishLevel, fromDates, levels, fcstVals, startFcst,
                                fcstBase); },
    };
    for (const auto& call : calls) {
        // Cleared before each call, so the empty-trace check concerns that call alone.
        TraceWindow::clear();
        const std::string failure = failureText<errlibmin>([&] { call(); });
        EXPECT_NE(failure.find("Variable FcstBase. "), std::string::npos) << failure;
        EXPECT_EQ(traceText(), "");
    }
}

// Generated schedules, with no growth so that the market is the initial level itself, checked
// against what the test finds by itself: the level on a date by a plain search for the step in
// force (its given level, or the market where that is 0), and the least and greatest levels by a
// scan of the level at the period's start and at every date inside it where the level changes.
// StartLevels comes no later than the first to-date, as a schedule's dates are meant to.
class GeneratedMarketLevelsTest : public RoutineTest {
protected:
    // A generated schedule; dates are sorted, and bound is FinishLevel for from-dates and
    // StartLevels for to-dates.
    struct Schedule {
        std::vector<Date> dates;
        std::vector<double> levels;
        Date bound;  // FinishLevel or StartLevels
    };
    // Passed as the initial level while the growth ranges stay empty, so every reviewed step takes
    // exactly 50.
    static constexpr double market = 50;

    // A date from 2000-01-01 up to that date plus days, both ends included.
    static Date dateAt(std::mt19937& random, int days)
    {
        return Date(2000, 1, 1).plusDays(std::uniform_int_distribution<int>(0, days)(random));
    }
    // One to six steps, with dates over about eight years.
    static Schedule generate(std::mt19937& random, bool toDates)
    {
        Schedule s;
        const int n = std::uniform_int_distribution<int>(1, 6)(random);
        for (int i = 0; i < n; ++i) {
            s.dates.push_back(dateAt(random, 3000));
            // About one level in three is reviewed to the market.
            const int level = std::uniform_int_distribution<int>(-60, 150)(random);
            // Multiples of 3, negative ones included, since C++ % leaves 0 for those, become 0 and
            // so are reviewed.
            s.levels.push_back(level % 3 == 0 ? 0.0 : level);
        }
        std::sort(s.dates.begin(), s.dates.end());
        // One schedule in four with two or more steps gets its first two dates equal, to test
        // steps that start on the same day.
        if (n > 1 && random() % 4 == 0)
            s.dates[1] = s.dates[0];
        // A to-dates bound falls 0 to 400 days before the first to-date; a from-dates bound can
        // fall anywhere, even before the first date, which makes every level 0.
        s.bound = toDates ? s.dates[0].plusDays(-std::uniform_int_distribution<int>(0, 400)(random))
                          : dateAt(random, 3200);
        return s;
    }
    static double reviewed(double given) { return given == 0.0 ? market : given; }
    // 0 outside [first date, bound); otherwise the last step whose date is not after d wins, so
    // with equal dates the later one counts.
    static double fromLevelAt(const Schedule& s, const Date& d)
    {
        if (d >= s.bound || d < s.dates[0])
            return 0.0;
        double level = 0.0;
        for (std::size_t i = 0; i < s.dates.size(); ++i)
            if (s.dates[i] <= d)
                level = reviewed(s.levels[i]);
        return level;
    }
    // 0 before StartLevels; otherwise the first to-date strictly after d gives the level, so on or
    // after the last to-date the level is 0.
    static double toLevelAt(const Schedule& s, const Date& d)
    {
        if (d < s.bound)
            return 0.0;
        for (std::size_t i = 0; i < s.dates.size(); ++i)
            if (s.dates[i] > d)
                return reviewed(s.levels[i]);
        return 0.0;
    }
    // Levels only change on a schedule date or on the bound, so the period's start and those
    // change dates strictly inside it are enough to find the least and greatest levels. When the
    // start equals the finish, only the start's level is taken.
    template <class LevelAt>
    static double scanned(const TimePeriod& time, const Schedule& s, bool maximum, LevelAt levelAt)
    {
        std::vector<Date> changes = s.dates;
        changes.push_back(s.bound);
        double result = levelAt(s, time.start());
        for (const Date& d : changes) {
            if (d > time.start() && d < time.finish()) {
                const double level = levelAt(s, d);
                result = maximum ? std::max(result, level) : std::min(result, level);
            }
        }
        return result;
    }
    // The ranges are numbered from 1, hence i + 1.
    void load(const Schedule& s)
    {
        dates.dimension(static_cast<int>(s.dates.size()));
        levels.dimension(static_cast<int>(s.levels.size()));
        for (std::size_t i = 0; i < s.dates.size(); ++i) {
            dates.set(static_cast<int>(i) + 1, s.dates[i]);
            levels.set(static_cast<int>(i) + 1, s.levels[i]);
        }
    }
    // The growth ranges stay empty unless a test fills them, as the second generated test does.
    DateRange dates;
    NumberRange levels;
    DateRange growthDates;
    NumberRange growthRates;
};

TEST_F(GeneratedMarketLevelsTest, TheLevelsAreTheGivenOrTheMarketLevelsInForce)
{
    TraceWindow::switchOff();
    // A fixed seed makes every run draw the same schedules.
    std::mt19937 random(2111);
    for (int trial = 0; trial < 300; ++trial) {
        // Odd trials use to-dates, even ones from-dates.
        const bool toDates = trial % 2 == 1;
        const Schedule s = generate(random, toDates);
        load(s);
        Date a = dateAt(random, 3400);
        Date b = dateAt(random, 3400);
        // Every fifth trial starts the period on a step date, to test a change that falls on the
        // start.
        if (trial % 5 == 0)
            a = s.dates[static_cast<std::size_t>(trial) % s.dates.size()];
        // The ends are put in order so the period does not run backwards; equal ends give a
        // zero-length period.
        if (b < a)
            std::swap(a, b);
        const TimePeriod time = between(a, b);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", period " + time.toText());
        if (toDates) {
            // The to-dates routines take s.bound as StartLevels and market as the initial level.
            EXPECT_EQ(TLevelsGrowMKt(a, s.bound, market, dates, levels, growthDates, growthRates), toLevelAt(s, a));
            for (bool maximum : {false, true})
                EXPECT_EQ(TALevelsGrowMktMM(time, s.bound, market, dates, levels, growthDates, growthRates, maximum),
                          scanned(time, s, maximum, toLevelAt))
                    << "to dates, maximum " << maximum;
        } else {
            EXPECT_EQ(FLevelsGrowMkt(a, s.bound, market, dates, levels, growthDates, growthRates), fromLevelAt(s, a));
            for (bool maximum : {false, true})
                EXPECT_EQ(FALevelsGrowMktMM(time, s.bound, market, dates, levels, growthDates, growthRates, maximum),
                          scanned(time, s, maximum, fromLevelAt))
                    << "from dates, maximum " << maximum;
        }
    }
}

// StartLevels anywhere among the to-dates, the market grown by 10% a year or forecast year by
// year: the least and greatest levels, by the routines and by switches 4 and 5, are those of the
// level on every day of the period, also where the step in force at StartLevels began before it.
TEST_F(GeneratedMarketLevelsTest, TheLeastAndGreatestToLevelsAreThoseOfEveryDayWhereverTheLevelsStart)
{
    TraceWindow::switchOff();
    // The market grows 10% a year from 2000-01-01, so reviewed levels vary from step to step.
    fill(growthDates, {Date(2000, 1, 1)});
    fill(growthRates, {0.1});
    NumberRange fcstVals;
    fill(fcstVals, {40.0, 70.0, 20.0, 90.0, 55.0, 30.0, 120.0, 65.0, 10.0, 80.0});
    const Date startFcst(2000, 1, 1);
    const int fcstBase = 12;
    // The argument variable is set to the same base that the calls pass in.
    args::FcstBase() = fcstBase;
    AnnSeq periods;
    std::mt19937 random(2607);
    int startingAmongTheDates = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const Schedule s = generate(random, true);
        load(s);
        // StartLevels is drawn apart from the schedule, so it may fall before, among or after the
        // to-dates.
        const Date start = dateAt(random, 3200);
        // Counts the trials where StartLevels falls strictly between the first and last to-dates;
        // the check at the end asks for more than 30 of the 120.
        startingAmongTheDates += start > s.dates.front() && start < s.dates.back() ? 1 : 0;
        const Date a = dateAt(random, 3400);
        // Periods of 0 to 700 days.
        const TimePeriod time = between(a, a.plusDays(std::uniform_int_distribution<int>(0, 700)(random)));
        SCOPED_TRACE("trial " + std::to_string(trial) + ", StartLevels " + start.toText() + ", period " +
                     time.toText());
        // The level on a date, the min/max routine and the switch routine are all passed for the
        // same period, for both the growth and the forecast market.
        expectExtremesOfEveryDay(
            time,
            [&](const Date& d) { return TLevelsGrowMKt(d, start, market, dates, levels, growthDates, growthRates); },
            [&](bool maximum) {
                return TALevelsGrowMktMM(time, start, market, dates, levels, growthDates, growthRates, maximum);
            },
            [&](int levelSwitch) {
                return TALevelsGrowMkt(time, start, market, dates, levels, growthDates, growthRates, levelSwitch,
                                       decimalMonths, periods);
            });
        expectExtremesOfEveryDay(
            time, [&](const Date& d) { return TLevelsFcstMkt(d, start, dates, levels, fcstVals, startFcst, fcstBase); },
            [&](bool maximum) {
                return TALevelsFcstMktMM(time, start, dates, levels, fcstVals, startFcst, fcstBase, maximum);
            },
            [&](int levelSwitch) {
                return TALevelsFcstMkt(time, start, dates, levels, fcstVals, startFcst, fcstBase, levelSwitch,
                                       decimalMonths, periods);
            });
    }
    EXPECT_GT(startingAmongTheDates, 30);
}

}  // namespace
