// Grown and forecast levels over a period: each step's level derived at the date it starts.
#include "functions/projections/levels/derived_levels.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "functions/projections/levels/levels_at_date.h"
#include "tests/functions/projections/levels/level_scan.h"
#include "tests/functions/projections/levels/yearly_steps_fixture.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/support/expected_failure.h"
#include "tests/functions/day_count_codes.h"

namespace {


// Each step's derived level is 100, 110 and 121, grown or forecast.
class DerivedLevelsTest : public YearlyStepsTest {
protected:
    // The four forms, in the order from-grown, to-grown, from-forecast, to-forecast.
    double extreme(int form, const TimePeriod& time, bool maximum)
    {
        // Forms 0 to 3 follow the order above; any other number falls to the default,
        // TALevelsFcstMM.
        switch (form) {
        case 0:
            // From-forms end their last step at finishLevel; to-forms start their first step at
            // startLevels.
            return FALevelsGrowMM(time, finishLevel, initialLevel, fromDates, growthDates, growthRates, maximum);
        case 1:
            return TALevelsGrowMM(time, startLevels, initialLevel, toDates, growthDates, growthRates, maximum);
        case 2: return FALevelsFcstMM(time, finishLevel, fromDates, fcstVals, startFcst, fcstBase, maximum);
        default: return TALevelsFcstMM(time, startLevels, toDates, fcstVals, startFcst, fcstBase, maximum);
        }
    }

    // The same four forms, each reduced by a level switch using the decimal-month day count and
    // the fixture's periods.
    double reduced(int form, const TimePeriod& time, int levelSwitch)
    {
        switch (form) {
        case 0:
            return FALevelsGrow(time, finishLevel, initialLevel, fromDates, growthDates, growthRates, levelSwitch,
                                decimalMonths, periods);
        case 1:
            return TALevelsGrow(time, startLevels, initialLevel, toDates, growthDates, growthRates, levelSwitch,
                                decimalMonths, periods);
        case 2:
            return FALevelsFcst(time, finishLevel, fromDates, fcstVals, startFcst, fcstBase, levelSwitch,
                                decimalMonths, periods);
        default:
            return TALevelsFcst(time, startLevels, toDates, fcstVals, startFcst, fcstBase, levelSwitch,
                                decimalMonths, periods);
        }
    }
};

// Names indexed by form, used in failure messages and as the expected trace prefix.
const char* const derivedForms[] = {"FALevelsGrow", "TALevelsGrow", "FALevelsFcst", "TALevelsFcst"};

TEST_F(DerivedLevelsTest, EachSwitchReducesTheDerivedSteps)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = between(Date(2002, 7, 1), Date(2004, 7, 1));
    // The cases bear out steps from 1 January 2002, 2003 and 2004 at 100, 110 and 121, ending at
    // finishLevel. Half a year at 100 and half at 110 average 105, and the ends of mid-2002 to
    // mid-2004 give (100 + 121) / 2. Switch 4 is the least level in force, 5 the greatest, and
    // switch 7 gives 0.
    const Case cases[] = {
        {"time average of 2003", between(Date(2003, 1, 1), Date(2004, 1, 1)), 0, 110},
        {"time average, half a year of each", between(Date(2002, 7, 1), Date(2003, 7, 1)), 0, 105},
        {"time average of no length", between(Date(2003, 7, 1), Date(2003, 7, 1)), 0, 110},
        {"mean of the ends", mid2002ToMid2004, 1, (100 + 121) * 0.5},
        {"at the start, before the first step", between(Date(2001, 7, 1), Date(2002, 7, 1)), 2, 0},
        {"at the start, on the second step", between(Date(2003, 1, 1), Date(2003, 7, 1)), 2, 110},
        {"at the start, on the end", between(finishLevel, Date(2005, 7, 1)), 2, 0},
        {"at the finish, on the end", between(Date(2004, 7, 1), finishLevel), 3, 0},
        {"minimum", mid2002ToMid2004, 4, 100},
        {"maximum", mid2002ToMid2004, 5, 121},
        {"switch 7", mid2002ToMid2004, 7, 0},
    };
    // Every case runs against all four forms, since the fixture's grown and forecast steps agree
    // and one table serves both.
    for (int form = 0; form < 4; ++form) {
        for (const Case& c : cases)
            EXPECT_NEAR(reduced(form, c.time, c.levelSwitch), c.expected, 1e-9) << derivedForms[form] << ": " << c.label;
    }
}

// Before the first to-date, the first step's level is the initial level grown to StartLevels.
TEST_F(DerivedLevelsTest, TheFirstToStepStartsAtStartLevels)
{
    // With growth dated from 1 January 2001, the to-form's step in force at mid-2002 reads 110, a
    // year of 10 % on 100.
    fill(growthDates, {Date(2001, 1, 1)});
    EXPECT_NEAR(reduced(1, between(Date(2002, 7, 1), Date(2003, 7, 1)), 2), 110, 1e-9);
    // A period starting before StartLevels has no step in force at its start, so switch 2 gives 0.
    EXPECT_EQ(reduced(1, between(Date(2001, 7, 1), Date(2002, 7, 1)), 2), 0);
}

TEST_F(DerivedLevelsTest, WithNoStepDatesEverySwitchGivesZero)
{
    // dimension(0) empties the step dates of both the from-forms and the to-forms.
    fromDates.dimension(0);
    toDates.dimension(0);
    for (int form = 0; form < 4; ++form) {
        for (int levelSwitch = 0; levelSwitch <= 5; ++levelSwitch) {
            TraceWindow::clear();
            EXPECT_EQ(reduced(form, between(Date(2003, 1, 1), Date(2004, 1, 1)), levelSwitch), 0.0)
                << derivedForms[form] << " " << levelSwitch;
            // The trace holds only the computed level, so no step is derived when there are no
            // dates.
            EXPECT_EQ(traceText(), std::string(derivedForms[form]) + ":  : CalcdLevel=0\r\n") << levelSwitch;
        }
    }
}

TEST_F(DerivedLevelsTest, TheLeastAndGreatestDerivedLevelsInForce)
{
    struct Case {
        const char* label;
        TimePeriod time;
        bool maximum;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = between(Date(2002, 7, 1), Date(2004, 7, 1));
    const TimePeriod acrossTheEnd = between(Date(2004, 7, 1), Date(2005, 7, 1));
    // A step that ends on the period's start is not in force within it, so the 2003 level of 110
    // drops out and the least is 121. A period crossing the end includes days with nothing in
    // force, so its least level is 0 while its greatest stays 121.
    const Case cases[] = {
        {"minimum", mid2002ToMid2004, false, 100},
        {"maximum", mid2002ToMid2004, true, 121},
        {"minimum after a step that ended on the start", between(Date(2004, 1, 1), Date(2004, 7, 1)), false, 121},
        {"minimum from the first step on", between(Date(2002, 1, 1), Date(2002, 7, 1)), false, 100},
        {"minimum across the end", acrossTheEnd, false, 0},
        {"maximum across the end", acrossTheEnd, true, 121},
        {"maximum after the end", between(Date(2005, 7, 1), Date(2006, 7, 1)), true, 0},
    };
    for (int form = 0; form < 4; ++form) {
        for (const Case& c : cases)
            EXPECT_NEAR(extreme(form, c.time, c.maximum), c.expected, 1e-9) << derivedForms[form] << "MM: " << c.label;
    }
}

TEST_F(DerivedLevelsTest, WithNoStepDatesTheLeastAndGreatestLevelsAreZero)
{
    fromDates.dimension(0);
    toDates.dimension(0);
    for (int form = 0; form < 4; ++form) {
        TraceWindow::clear();
        EXPECT_EQ(extreme(form, between(Date(2003, 1, 1), Date(2004, 1, 1)), true), 0.0) << derivedForms[form] << "MM";
        EXPECT_EQ(traceText(), std::string(derivedForms[form]) + "MM:  : CalcdLevel=0\r\n");
    }
}

// The least and greatest grown levels are those of the level at a date on every day of the
// period, for random steps and periods (from-dates with FinishLevel anywhere, to-dates with
// StartLevels on or before the first date).
TEST_F(DerivedLevelsTest, TheLeastAndGreatestGrownLevelsAreThoseOfEveryDay)
{
    TraceWindow::switchOff();
    // A fixed seed makes the 400 trials repeat from run to run.
    std::mt19937 random(2107);
    const auto dateAt = [&](int days) {
        return Date(2002, 1, 1).plusDays(std::uniform_int_distribution<int>(0, days)(random));
    };
    DateRange dates;
    for (int trial = 0; trial < 400; ++trial) {
        // One to four step dates within 300 days of 1 January 2002, sorted; equal dates can occur.
        const int n = std::uniform_int_distribution<int>(1, 4)(random);
        std::vector<Date> stepDates;
        for (int i = 0; i < n; ++i)
            stepDates.push_back(dateAt(300));
        std::sort(stepDates.begin(), stepDates.end());
        dates.dimension(n);
        for (int i = 0; i < n; ++i)
            dates.set(i + 1, stepDates[i]);
        const bool toForm = trial % 2 == 1;
        // To-forms get StartLevels 0 to 30 days before the first date. From-forms get FinishLevel
        // anywhere within 330 days: before, among or after the steps.
        const Date bound = toForm ? dates.get(1).plusDays(-std::uniform_int_distribution<int>(0, 30)(random))
                                  : dateAt(330);
        const auto levelOn = [&](const Date& d) {
            return toForm ? TLevelsGrow(d, bound, initialLevel, dates, growthDates, growthRates)
                          : FLevelsGrow(d, bound, initialLevel, dates, growthDates, growthRates);
        };
        // The period's ends are swapped if needed so s is not after f; they may be equal.
        Date s = dateAt(330), f = dateAt(330);
        if (f < s)
            std::swap(s, f);
        // Seeding with the level on s covers a period of no length; the loop then covers every day
        // up to the day before f.
        double least = levelOn(s), greatest = levelOn(s);
        for (Date d = s; d < f; d = d.plusDays(1)) {
            least = std::min(least, levelOn(d));
            greatest = std::max(greatest, levelOn(d));
        }
        const TimePeriod time = between(s, f);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", period " + time.toText());
        for (bool maximum : {false, true}) {
            const double found =
                toForm ? TALevelsGrowMM(time, bound, initialLevel, dates, growthDates, growthRates, maximum)
                       : FALevelsGrowMM(time, bound, initialLevel, dates, growthDates, growthRates, maximum);
            // The routine's extremes must match the day-by-day scan to within 1e-9.
            EXPECT_NEAR(found, maximum ? greatest : least, 1e-9) << (toForm ? "to dates" : "from dates");
        }
    }
}

// To-dates with StartLevels anywhere: before the first date, among the dates or after the last.
// The least and greatest levels, by the routines and by switches 4 and 5, are those of the level
// on every day of the period, also where the step in force at StartLevels began before it.
TEST_F(DerivedLevelsTest, TheLeastAndGreatestToLevelsAreThoseOfEveryDayWhereverTheLevelsStart)
{
    TraceWindow::switchOff();
    // Forecast values that fall from 121 to 90 and rise to 130, so the least and greatest need not
    // lie at the first or last step.
    fill(fcstVals, {100.0, 110.0, 121.0, 90.0, 130.0});
    std::mt19937 random(2603);
    const auto dateAt = [&](int days) {
        return Date(2002, 1, 1).plusDays(std::uniform_int_distribution<int>(0, days)(random));
    };
    // Counts the trials with StartLevels strictly between the first and last dates. More than 30
    // of 160 are required below, so that case does not go untested.
    int startingAmongTheDates = 0;
    for (int trial = 0; trial < 160; ++trial) {
        const int n = std::uniform_int_distribution<int>(1, 4)(random);
        std::vector<Date> stepDates;
        for (int i = 0; i < n; ++i)
            stepDates.push_back(dateAt(1200));
        std::sort(stepDates.begin(), stepDates.end());
        toDates.dimension(n);
        for (int i = 0; i < n; ++i)
            toDates.set(i + 1, stepDates[i]);
        // StartLevels is drawn within 1300 days of 1 January 2002, reaching past the latest step
        // date drawn, at 1200 days.
        const Date start = dateAt(1300);
        startingAmongTheDates += start > stepDates.front() && start < stepDates.back() ? 1 : 0;
        const Date s = dateAt(1300);
        // The periods last 0 to 500 days.
        const TimePeriod time = between(s, s.plusDays(std::uniform_int_distribution<int>(0, 500)(random)));
        SCOPED_TRACE("trial " + std::to_string(trial) + ", StartLevels " + start.toText() + ", period " +
                     time.toText());
        // Grown levels first, then the forecast levels over the same dates and period.
        expectExtremesOfEveryDay(
            time, [&](const Date& d) { return TLevelsGrow(d, start, initialLevel, toDates, growthDates, growthRates); },
            [&](bool maximum) {
                return TALevelsGrowMM(time, start, initialLevel, toDates, growthDates, growthRates, maximum);
            },
            [&](int levelSwitch) {
                return TALevelsGrow(time, start, initialLevel, toDates, growthDates, growthRates, levelSwitch,
                                    decimalMonths, periods);
            });
        expectExtremesOfEveryDay(
            time, [&](const Date& d) { return TLevelsFcst(d, start, toDates, fcstVals, startFcst, fcstBase); },
            [&](bool maximum) { return TALevelsFcstMM(time, start, toDates, fcstVals, startFcst, fcstBase, maximum); },
            [&](int levelSwitch) {
                return TALevelsFcst(time, start, toDates, fcstVals, startFcst, fcstBase, levelSwitch, decimalMonths,
                                    periods);
            });
    }
    EXPECT_GT(startingAmongTheDates, 30);
}

// With no growth every derived level is the initial level, until the levels end.
TEST_F(DerivedLevelsTest, WithoutGrowthTheGreatestLevelIsTheInitialLevel)
{
    // Emptying growthRates leaves every derived level at initialLevel.
    growthRates.dimension(0);
    EXPECT_EQ(FALevelsGrowMM(between(Date(2002, 7, 1), Date(2003, 7, 1)), finishLevel, initialLevel, fromDates,
                             growthDates, growthRates, true),
              initialLevel);
    // A period after finishLevel has no step in force, so even the greatest level is 0.
    EXPECT_EQ(FALevelsGrowMM(between(Date(2005, 7, 1), Date(2006, 7, 1)), finishLevel, initialLevel, fromDates,
                             growthDates, growthRates, true),
              0.0);
}

TEST_F(DerivedLevelsTest, TheForecastFormsCheckFcstBaseFirst)
{
    // A FcstBase of 0 is below its allowed minimum.
    args::FcstBase() = 0;
    const TimePeriod year2003 = between(Date(2003, 1, 1), Date(2004, 1, 1));
    struct Case {
        const char* label;
        std::function<double()> call;
        const char* fullText;
    };
    const Case cases[] = {
        {"FALevelsFcst", [&] { return reduced(2, year2003, 2); },
         "Error LIB17: Value less than minimum allowed value FALevelsFcst: Variable FcstBase. "},
        {"TALevelsFcstMM",
         [&] { return TALevelsFcstMM(year2003, startLevels, toDates, fcstVals, startFcst, fcstBase, true); },
         "Error LIB17: Value less than minimum allowed value TALevelsFcstMM: Variable FcstBase. "},
        {"FLevelsFcst, its own FcstBase 12",
         [&] { return FLevelsFcst(Date(2003, 7, 1), finishLevel, fromDates, fcstVals, startFcst, fcstBase); },
         "Error LIB17: Value less than minimum allowed value FLevelsFcst: Variable FcstBase. "},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        // Each call must fail with its own routine's name in the message.
        const std::string failure = failureText<errlibmin>([&] { c.call(); });
        EXPECT_EQ(failure, c.fullText) << c.label;
        EXPECT_EQ(traceText(), "") << c.label << ": nothing computed before the check";
    }
}

TEST_F(DerivedLevelsTest, TheLevelAtADateIsTheDerivedLevelOfTheStepInForce)
{
    struct Case {
        const char* label;
        Date theDate;
        double expected;
    };
    // finishLevel ends the last step: the day before it still reads 121 and the day itself 0,
    // while before the first step nothing is in force.
    const Case cases[] = {
        {"before the first step", Date(2001, 12, 31), 0},
        {"on the first step", Date(2002, 1, 1), 100},
        {"in the second step", Date(2003, 7, 1), 110},
        {"the day before the end", Date(2004, 12, 31), 121},
        {"on the end", finishLevel, 0},
    };
    // All four at-date routines, grown and forecast, from-dates and to-dates, give the same levels
    // for the fixture.
    for (const Case& c : cases) {
        EXPECT_NEAR(FLevelsGrow(c.theDate, finishLevel, initialLevel, fromDates, growthDates, growthRates), c.expected,
                    1e-9)
            << "FLevelsGrow " << c.label;
        EXPECT_NEAR(TLevelsGrow(c.theDate, startLevels, initialLevel, toDates, growthDates, growthRates), c.expected,
                    1e-9)
            << "TLevelsGrow " << c.label;
        EXPECT_NEAR(FLevelsFcst(c.theDate, finishLevel, fromDates, fcstVals, startFcst, fcstBase), c.expected, 1e-9)
            << "FLevelsFcst " << c.label;
        EXPECT_NEAR(TLevelsFcst(c.theDate, startLevels, toDates, fcstVals, startFcst, fcstBase), c.expected, 1e-9)
            << "TLevelsFcst " << c.label;
    }
}

}  // namespace
