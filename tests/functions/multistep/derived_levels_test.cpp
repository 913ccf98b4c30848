// Grown and forecast levels over a period: each step's level derived at the date it starts.
#include "functions/projections/levels/derived_levels.h"

#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

// Builds a period from its two dates through setDates.
TimePeriod period(const Date& start, const Date& finish)
{
    TimePeriod p;
    p.setDates(start, finish);
    return p;
}

// Sizes the range to the list and fills it from index 1, the first index the ranges use.
template <class T>
void fill(Range<T, 1000>& range, std::initializer_list<T> values)
{
    range.dimension(static_cast<int>(values.size()));
    int i = 0;
    for (const T& value : values) range.set(++i, value);
}

// Steps starting on 1 January 2002, 2003 and 2004, the levels ending on 1 January 2005. Grown
// from 100 at 10% a year from 1 January 2002, or read from a yearly forecast of 100, 110 and 121
// from the same date, each step's level is 100, 110 and 121.
class DerivedLevelsTest : public RoutineTest {
protected:
    // The base setup runs first so the shared state is reset before this fixture sets FcstBase to
    // the same 12 as the fcstBase field.
    void SetUp() override
    {
        RoutineTest::SetUp();
        args::FcstBase() = 12;
        fill(fromDates, {Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
        fill(toDates, {Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
        fill(growthDates, {Date(2002, 1, 1)});
        fill(growthRates, {0.1});
        fill(fcstVals, {100.0, 110.0, 121.0});
    }
    // The four forms, in the order from-grown, to-grown, from-forecast, to-forecast.
    double extreme(int form, const TimePeriod& time, bool maximum)
    {
        // Form 3 and any other number fall to the last case.
        switch (form) {
        case 0:
            return FALevelsGrowMM(time, finishLevel, initialLevel, fromDates, growthDates, growthRates, maximum);
        case 1:
            return TALevelsGrowMM(time, startLevels, initialLevel, toDates, growthDates, growthRates, maximum);
        case 2: return FALevelsFcstMM(time, finishLevel, fromDates, fcstVals, startFcst, fcstBase, maximum);
        default: return TALevelsFcstMM(time, startLevels, toDates, fcstVals, startFcst, fcstBase, maximum);
        }
    }

    const Date startLevels{2002, 1, 1};
    const Date finishLevel{2005, 1, 1};
    const Date startFcst{2002, 1, 1};
    const int fcstBase = 12;
    const double initialLevel = 100;
    Range<Date, 1000> fromDates;
    Range<Date, 1000> toDates;
    Range<Date, 1000> growthDates;
    Range<double, 1000> growthRates;
    Range<double, 1000> fcstVals;
};

const char* const forms[] = {"FALevelsGrowMM", "TALevelsGrowMM", "FALevelsFcstMM", "TALevelsFcstMM"};

TEST_F(DerivedLevelsTest, TheLeastAndGreatestDerivedLevelsInForce)
{
    struct Case {
        const char* label;
        TimePeriod time;
        bool maximum;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = period(Date(2002, 7, 1), Date(2004, 7, 1));
    const TimePeriod acrossTheEnd = period(Date(2004, 7, 1), Date(2005, 7, 1));
    // The first period overlaps all three steps, giving 100 and 121. A step ending on the period's
    // start is not in force, so from 1 January 2004 the least level is 121. Past 1 January 2005 no
    // level is in force, so a period across that date has a least level of 0 and one wholly after
    // it has a greatest level of 0.
    const Case cases[] = {
        {"minimum", mid2002ToMid2004, false, 100},
        {"maximum", mid2002ToMid2004, true, 121},
        {"minimum after a step that ended on the start", period(Date(2004, 1, 1), Date(2004, 7, 1)), false, 121},
        {"minimum from the first step on", period(Date(2002, 1, 1), Date(2002, 7, 1)), false, 100},
        {"minimum across the end", acrossTheEnd, false, 0},
        {"maximum across the end", acrossTheEnd, true, 121},
        {"maximum after the end", period(Date(2005, 7, 1), Date(2006, 7, 1)), true, 0},
    };
    // The growth and forecast settings give the same levels, so every form must meet the same
    // expectations.
    for (int form = 0; form < 4; ++form) {
        for (const Case& c : cases)
            EXPECT_NEAR(extreme(form, c.time, c.maximum), c.expected, 1e-9) << forms[form] << ": " << c.label;
    }
}

TEST_F(DerivedLevelsTest, WithNoStepDatesTheLeastAndGreatestLevelsAreZero)
{
    // Only the step dates are emptied; growth rates and forecasts keep their values.
    fromDates.dimension(0);
    toDates.dimension(0);
    for (int form = 0; form < 4; ++form) {
        // The trace is cleared for each form so its text holds only that call's result line.
        TraceWindow::clear();
        EXPECT_EQ(extreme(form, period(Date(2003, 1, 1), Date(2004, 1, 1)), true), 0.0) << forms[form];
        EXPECT_EQ(traceText(), std::string(forms[form]) + ":  : CalcdLevel=0\r\n");
    }
}

// With no growth every derived level is the initial level, until the levels end.
TEST_F(DerivedLevelsTest, WithoutGrowthTheGreatestLevelIsTheInitialLevel)
{
    // The growth date stays while the rates are emptied.
    growthRates.dimension(0);
    EXPECT_EQ(FALevelsGrowMM(period(Date(2002, 7, 1), Date(2003, 7, 1)), finishLevel, initialLevel, fromDates,
                             growthDates, growthRates, true),
              initialLevel);
    // A period wholly after finishLevel gives 0 even though the initial level is 100.
    EXPECT_EQ(FALevelsGrowMM(period(Date(2005, 7, 1), Date(2006, 7, 1)), finishLevel, initialLevel, fromDates,
                             growthDates, growthRates, true),
              0.0);
}

TEST_F(DerivedLevelsTest, TheForecastFormsCheckFcstBaseBeforeAnythingElse)
{
    // The call still passes the fcstBase field of 12; only the variable is 0.
    args::FcstBase() = 0;
    try {
        extreme(3, period(Date(2003, 1, 1), Date(2004, 1, 1)), true);
        // Reached only if no exception is thrown; an error of any other type leaves the test
        // through the exception instead.
        ADD_FAILURE() << "no error";
    } catch (const errlibmin& error) {
        EXPECT_EQ(error.fullText(), "Error LIB17: Value less than minimum allowed value TALevelsFcstMM: Variable FcstBase. ");
        // An empty trace shows the check comes before any line is traced.
        EXPECT_EQ(traceText(), "");
    }
}

}  // namespace
