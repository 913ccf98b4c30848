/*
 * Tests Fcst, which reads a series of values that each hold for FcstBase months from a start date.
 * Switch 0 returns the value of the interval holding the date; switch 1 interpolates toward the
 * next value, except in the last interval or past the end. Around Fcst the file checks the window
 * and collar forms, the step forms, SumFcst, FcstGrow, the placeholder AFcst and
 * ForecastCalculation, which fills one result per date. A generated test compares Fcst with a
 * plain interval walk written out in the test itself.
 */
#include "functions/projections/forecasts/forecast.h"

#include <cmath>

#include "functions/projections/forecasts/forecast_calculations.h"
#include "functions/projections/forecasts/forecast_steps.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// 100, 200 and 300 for a year each from 1 January 2000. The variables that the routines check
// hold what a Fcst worksheet call with a FcstBase of 12 would leave.
class ForecastTest : public ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        // Sets the FcstBase variable to match the base of 12 that the fcst helper passes, so the
        // variable check passes.
        args::FcstBase() = 12;
        fill(values, {100.0, 200.0, 300.0});
    }
    // Start 1 Jan 2000 and yearly intervals: 2000 is 100, 2001 is 200 and from 2002 on it is 300.
    double fcst(const Date& theDate, int fcstSwitch = 0) { return Fcst(theDate, values, jan2000, 12, fcstSwitch); }

    NumberRange values;
    const Date jan2000{2000, 1, 1};
    const Date jan2001{2001, 1, 1};
    const Date jan2003{2003, 1, 1};
    const Date jan2005{2005, 1, 1};
};

TEST_F(ForecastTest, ReadsTheValueOfTheDatesIntervalOrInterpolates)
{
    struct Case {
        const char* label;
        Date theDate;
        int fcstSwitch;
        double value;
        const char* note;
    };
    // 31 Dec 2000 lies 11 + 30/31 months in, short of 12, so it reads 100. 1 Jul 2000 lies 6
    // months in, a share of 0.5, so it interpolates 100 + 0.5 * 100 = 150. In the last interval
    // there is no next value, and a day before the start gives 0.
    const Case cases[] = {
        {"11 + 30/31 months in", Date(2000, 12, 31), 0, 100, nullptr},
        {"the second year", jan2001, 0, 200, nullptr},
        {"beyond the forecast", Date(2010, 6, 15), 0, 300,
         "Fcst:  : Date is beyond limit of forecast, the last forecast value is returned"},
        {"halfway through the first year", Date(2000, 7, 1), 1, 150,
         "Fcst:  : Interpolating between forecast values 100 and 200"},
        {"in the last interval", Date(2002, 7, 1), 1, 300,
         "Fcst:  : Date occupies last period in forecast, interpolation not possible"},
        {"on the start", jan2000, 1, 100, "Fcst:  : Interpolating between forecast values 100 and 200"},
        {"switch 2 steps", Date(2000, 7, 1), 2, 100, nullptr},
        {"a day before the start", Date(1999, 12, 31), 0, 0,
         "Fcst:  : Zero length forecast, zero length forecast base or outside bounds, returning zero."},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_NEAR(fcst(c.theDate, c.fcstSwitch), c.value, 1e-12) << c.label;
        if (c.note != nullptr) {
            EXPECT_TRUE(traced(c.note)) << c.label << "\n" << traceText();
        }
        EXPECT_TRUE(tracedLast("Fcst:  : FcstValue=" + doubleToText(c.value))) << c.label << "\n" << traceText();
    }
}

TEST_F(ForecastTest, ShortSeriesNeedNoPosition)
{
    fill(values, {});
    // An empty series gives 0.
    EXPECT_EQ(fcst(jan2003), 0);
    fill(values, {42.0});
    // One value is returned under either switch without being positioned, though a date before the
    // start still gives 0.
    for (const int fcstSwitch : {0, 1}) {
        TraceWindow::clear();
        EXPECT_EQ(fcst(jan2003, fcstSwitch), 42);
        EXPECT_EQ(traceText(), "Fcst:  : Only 1 value in forecast, returning this value.\r\n"
                               "Fcst:  : FcstValue=42\r\n");
    }
    EXPECT_EQ(fcst(Date(1999, 12, 31)), 0) << "before the start";
}

// The checks read the variables a Fcst worksheet call leaves; the base handed in must also be
// able to place a date, since the variable's check does not see it.
TEST_F(ForecastTest, ChecksTheForecastVariablesAndTheBaseItIsGiven)
{
    struct Case {
        const char* label;
        int baseVariable;
        int switchVariable;
        int base;
        const char* error;
    };
    // The last case passes a negative base as the argument; it is reported under the name of the
    // FcstBase variable.
    const Case cases[] = {
        {"variable FcstBase 0", 0, 0, 12, "Error LIB17: Value less than minimum allowed value Fcst: Variable FcstBase. "},
        {"variable FcstBase 1001", 1001, 0, 12,
         "Error LIB16: Value greater than maximum allowed value Fcst: Variable FcstBase. "},
        {"variable FcstSwitchOpt -1", 12, -1, 12,
         "Error LIB17: Value less than minimum allowed value Fcst: Variable FcstSwitchOpt. "},
        {"a negative base handed in", 12, 0, -12,
         "Error LIB17: Value less than minimum allowed value Fcst: Variable FcstBase. "},
    };
    for (const Case& c : cases) {
        args::FcstBase() = c.baseVariable;
        args::FcstSwitchOpt() = c.switchVariable;
        EXPECT_EQ(failureText([&] { Fcst(jan2003, values, jan2000, c.base, 0); }), c.error) << c.label;
    }
    EXPECT_EQ(traceText(), "");
    args::FcstBase() = 1000;
    // FcstBase 1000 passes its check, and the base of 6 that was passed in is the one used. With
    // 6-month steps the three values end after 18 months, so jan2003, 36 months in, reads the last
    // value, 300.
    EXPECT_EQ(Fcst(jan2003, values, jan2000, 6, 0), 300) << "the variable is checked, the argument used";
}

TEST_F(ForecastTest, ABaseOfZeroHandedInPlacesNoDateAndGivesZero)
{
    // A base of 0 passed in cannot place the date, so the result is 0 with the zero-length note,
    // not a failure.
    EXPECT_EQ(Fcst(jan2003, values, jan2000, 0, 0), 0.0);
    EXPECT_EQ(traceText(), "Fcst:  : Zero length forecast, zero length forecast base or outside bounds, returning "
                           "zero.\r\nFcst:  : FcstValue=0\r\n");
}

TEST_F(ForecastTest, RefusesAnInterpolationBeyondTheRangeOfNumbers)
{
    fill(values, {1e308, -1e308});
    // Halfway between 1e308 and -1e308 the span of 2e308 exceeds the largest double, so the
    // interpolation fails with LIB08.
    EXPECT_EQ(failureText([&] { fcst(Date(2000, 7, 1), 1); }),
              "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function can return. Fcst: Message: Forecast value too large to represent. ");
    EXPECT_EQ(fcst(Date(2000, 7, 1), 0), 1e308) << "the stepped value is the value itself";
}

// The position found by walking the intervals one by one, and the interpolation written out.
TEST_F(ForecastTest, AgreesWithAPlainLookupOnGeneratedSeries)
{
    TraceWindow::switchOff();
    for (int trial = 0; trial < 300; ++trial) {
        const int count = std::uniform_int_distribution<int>(2, 12)(random);
        values.dimension(count);
        for (int i = 1; i <= count; ++i)
            values.set(i, uniform(-100, 500));
        const int base = anyOf({1, 3, 6, 12, 24});
        const Date start = someDay(2000, 2005);
        const Date theDate = someDay(2000, 2012);
        // Months from start to date, measured by decimalMonths as Fcst is expected to measure
        // them.
        const double months = theDate.decimalMonths() - start.decimalMonths();
        double stepped = 0, interpolated = 0;
        if (months >= 0) {
            // Interval i covers months [(i - 1) * base, i * base), and the last interval takes
            // everything beyond. For example, base 12 and 18 months gives interval 2.
            int interval = 1;
            while (interval < count && months >= interval * base)
                ++interval;
            stepped = values.get(interval);
            interpolated = stepped;
            // Interpolation needs both a date inside the series and a next value; otherwise the
            // stepped value stands. With base 12 and 18 months the share is (18 - 12) / 12 = 0.5.
            const bool withinSeries = months < count * base;
            if (withinSeries && interval < count) {
                const double share = (months - (interval - 1) * base) / base;
                interpolated = stepped + share * (values.get(interval + 1) - stepped);
            }
        }
        EXPECT_EQ(Fcst(theDate, values, start, base, 0), stepped)
            << "trial " << trial << ": " << theDate.toText() << " from " << start.toText() << " every " << base;
        // The tolerance is relative, with a floor of 1 so that results near 0 are not held to an
        // absolute 1e-9 times nothing.
        EXPECT_NEAR(Fcst(theDate, values, start, base, 1), interpolated, 1e-9 * std::max(1.0, std::fabs(interpolated)))
            << "trial " << trial << ": " << theDate.toText() << " from " << start.toText() << " every " << base;
    }
}

TEST_F(ForecastTest, WindowAndCollarHoldTheValue)
{
    const Date july2001(2001, 7, 1);
    // FcstSF with Start jan2001 and Finish jan2003. It steps even under switch 1, so july2001
    // gives 200, not 250. A date on Finish gives 0.
    EXPECT_EQ(FcstSF(jan2001, jan2001, jan2003, values, jan2000, 12, 1), 200) << "on Start";
    EXPECT_EQ(FcstSF(july2001, jan2001, jan2003, values, jan2000, 12, 1), 200) << "stepped whatever the switch";
    EXPECT_EQ(FcstSF(jan2003, jan2001, jan2003, values, jan2000, 12, 0), 0) << "on Finish";
    EXPECT_TRUE(tracedLast("FcstSF:  : FcstValue=0")) << traceText();
    struct Case {
        const char* label;
        double floor;
        double cap;
        double value;
    };
    // At july2001 the interpolated value is 250. A floor and cap of 0 still apply, giving 0. When
    // the floor lies above the cap, 250 above a cap of 200 gives 200, while 250 at or below a cap
    // of 260 gives the floor of 300.
    const Case cases[] = {
        {"bounds of 0 are bounds", 0, 0, 0},
        {"inside", 100, 400, 250},
        {"capped", 0, 220, 220},
        {"floored", 260, 400, 260},
        {"floor above cap: above the cap gives the cap", 300, 200, 200},
        {"floor above cap: at or below the cap gives the floor", 300, 260, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FcstCollar(july2001, c.floor, c.cap, values, jan2000, 12, 1), c.value) << c.label;
}

TEST_F(ForecastTest, StepFormsReadTheSteppedForecastAtTheStartOfTheStep)
{
    DateRange steps;
    fill(steps, {jan2001, jan2003});
    NumberRange levels;
    fill(levels, {5.0, 0.0});
    const Date june2000(2000, 6, 1), june2002(2002, 6, 1);
    struct Case {
        const char* label;
        double (*step)(const Date&, const Date&, const DateRange&, const NumberRange&, const Date&, const int&,
                       const int&);
        Date theDate;
        Date bound;
        double value;
    };
    // FFcstStep reads Fcst at the latest step date not after TheDate: june2002 takes jan2001's
    // 200. TFcstStep reads it at the start of the span that ends at the next step date: the
    // level's start (100) before jan2001, then jan2001 (200).
    const Case cases[] = {
        {"from 1 Jan 2001", FFcstStep, june2002, jan2005, 200},
        {"on the level's finish", FFcstStep, jan2005, jan2005, 0},
        {"before the first from-date", FFcstStep, june2000, jan2005, 0},
        {"up to 1 Jan 2001, from the level's start", TFcstStep, june2000, jan2000, 100},
        {"up to 1 Jan 2003, from 1 Jan 2001", TFcstStep, june2002, jan2000, 200},
        {"on the last to-date", TFcstStep, jan2003, jan2000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.step(c.theDate, c.bound, steps, values, jan2000, 12, 1), c.value) << c.label;

    // Level 5 belongs to the step of jan2001 and is returned as it stands. Level 0 at the jan2003
    // step takes Fcst at jan2003, which is 300.
    EXPECT_EQ(FFcstStepMkt(june2002, jan2005, steps, levels, values, jan2000, 12, 0), 5);
    EXPECT_EQ(FFcstStepMkt(Date(2004, 1, 1), jan2005, steps, levels, values, jan2000, 12, 0), 300)
        << "a level of 0 takes the forecast at the step's date";
    EXPECT_EQ(TFcstStepMkt(june2000, jan2000, steps, levels, values, jan2000, 12, 0), 5);
    EXPECT_EQ(TFcstStepMkt(june2002, jan2000, steps, levels, values, jan2000, 12, 0), 200);
    EXPECT_TRUE(tracedLast("TFcstStepMkt:  : FcstValue=200")) << traceText();

    args::FcstSwitchOpt() = -1;
    EXPECT_EQ(failureText([&] { FFcstStep(june2002, jan2005, steps, values, jan2000, 12, 0); }),
              "Error LIB17: Value less than minimum allowed value FFcstStep: Variable FcstSwitchOpt. ");
}

TEST_F(ForecastTest, SumTakesTheValuesAsAnnualRates)
{
    // The values are annual rates over yearly intervals: 2000 at 12 plus 2001 at 24 gives 36, and
    // 2002 runs on at the last rate for 60.
    fill(values, {12.0, 24.0});
    EXPECT_NEAR(SumFcst(jan2000, Date(2002, 1, 1), values, jan2000, 12, decimalMonths, periods), 36, 1e-9);
    EXPECT_NEAR(SumFcst(jan2000, jan2003, values, jan2000, 12, decimalMonths, periods), 60, 1e-9)
        << "the last value runs on";
    EXPECT_EQ(SumFcst(Date(1998, 1, 1), Date(1999, 1, 1), values, jan2000, 12, decimalMonths, periods), 0);
    EXPECT_TRUE(tracedLast("SumFcst:  : FcstSum=0")) << traceText();

    args::FcstSwitchOpt() = -1;
    // SumFcst accepts FcstSwitchOpt of -1 without complaint, but it does check DayCount.
    EXPECT_NO_THROW(SumFcst(jan2000, jan2003, values, jan2000, 12, decimalMonths, periods)) << "no switch check";
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { SumFcst(jan2000, jan2003, values, jan2000, 12, decimalMonths, periods); }),
              "Error LIB16: Value greater than maximum allowed value SumFcst: Variable DayCount. ");
}

TEST_F(ForecastTest, GrownForecastMultipliesByTheGrowthFactor)
{
    // With no growth dates this is plain Fcst, 200 for 2001.
    EXPECT_EQ(FcstGrow(jan2001, values, jan2000, 12, growthDates, growthRates, 0, 0), 200) << "no growth dates";
    schedule({jan2000}, {0.1});
    TraceWindow::clear();
    // Reviewed yearly, July 2000 comes before the first review, so the interpolated 150 is not
    // grown.
    EXPECT_NEAR(FcstGrow(Date(2000, 7, 1), values, jan2000, 12, growthDates, growthRates, 12, 1), 150 * 1.0, 1e-12)
        << "reviewed yearly: no growth before the first review";
    TraceWindow::clear();
    // With a review interval of 0, growth runs for the 2.5 years to July 2002: 300 * 1.1^2.5 ≈ 300
    // * 1.269 ≈ 380.718.
    EXPECT_NEAR(FcstGrow(Date(2002, 7, 1), values, jan2000, 12, growthDates, growthRates, 0, 0),
                300 * std::pow(1.1, 2.5), 1e-9);
    EXPECT_TRUE(traced("FcstGrow:  : Forecast value before applying growth = 300")) << traceText();
    EXPECT_TRUE(traced("FcstGrow:  : Growth Factor = 1.269")) << traceText();
    EXPECT_TRUE(tracedLast("FcstGrow:  : FcstValue=380.718")) << traceText();
}

TEST_F(ForecastTest, AverageForecastIsAPlaceholder)
{
    // The placeholder returns 0 with a not-implemented note, yet it still checks FcstBase.
    EXPECT_EQ(AFcst(monthsFrom(jan2000, 12), values, jan2000, 12, 0), 0);
    EXPECT_EQ(traceText(), "AFcst:  : Function Not yet implemented - AFcst\r\n");
    args::FcstBase() = 0;
    EXPECT_EQ(failureText([&] { AFcst(monthsFrom(jan2000, 12), values, jan2000, 12, 0); }),
              "Error LIB17: Value less than minimum allowed value AFcst: Variable FcstBase. ");
}

TEST_F(ForecastTest, CalculationResetsOncePerRunAndFillsAValuePerDate)
{
    ForecastCalculation calculation;
    args::FcstBase() = 6;
    args::FcstSwitchOpt() = 1;
    fill(args::Dates(), {jan2000});
    // The first reset empties Dates, restores FcstBase to 12 and FcstSwitchOpt to 0, and nulls
    // StartFcst; a second reset changes nothing.
    calculation.reset();
    EXPECT_EQ(args::Dates().length(), 0);
    EXPECT_EQ(args::FcstBase(), 12);
    EXPECT_EQ(args::FcstSwitchOpt(), 0);
    EXPECT_TRUE(args::StartFcst().isNull());

    args::FcstBase() = 6;
    calculation.reset();
    EXPECT_EQ(args::FcstBase(), 6) << "a second reset does nothing";

    fill(args::Dates(), {Date(1999, 6, 1), Date(2000, 7, 1), jan2003});
    args::FcstVals() = values;
    args::StartFcst() = jan2000;
    args::FcstBase() = 12;
    args::FcstSwitchOpt() = 1;
    // One result per date under switch 1: June 1999 lies before the start and gives 0, July 2000
    // interpolates to 150, and jan2003 is past the end, giving 300.
    calculation.Forecast();
    ASSERT_EQ(args::CalcdFcstValues().length(), 3);
    EXPECT_EQ(args::CalcdFcstValues().get(1), 0);
    EXPECT_EQ(args::CalcdFcstValues().get(2), 150);
    EXPECT_EQ(args::CalcdFcstValues().get(3), 300);

    // Forecast re-arms the reset, so this reset empties CalcdFcstValues again.
    calculation.reset();
    EXPECT_EQ(args::CalcdFcstValues().length(), 0) << "the run clears the reset's flag";
}

TEST_F(ForecastTest, ACalculationPassesOnTheErrorOfTheForecast)
{
    ForecastCalculation calculation;
    fill(args::Dates(), {jan2001, jan2003});
    fill(args::FcstVals(), {1.0, 2.0});
    args::StartFcst() = jan2000;
    args::FcstBase() = 12;
    args::FcstSwitchOpt() = -1;
    // The error of Fcst passes out of Forecast unchanged, yet CalcdFcstValues has already been
    // sized to the two dates.
    EXPECT_EQ(failureText([&] { calculation.Forecast(); }),
              "Error LIB17: Value less than minimum allowed value Fcst: Variable FcstSwitchOpt. ");
    EXPECT_EQ(args::CalcdFcstValues().length(), 2) << "sized to the dates before the first is read";
}

}  // namespace
