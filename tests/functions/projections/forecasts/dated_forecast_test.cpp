/*
 * Tests the dated forecasts, where each value is tied to a date of its own. FcstT reads the value
 * in force from its date and TFcstT reads the value in force up to its date, and both either step
 * or interpolate under the switch. The file also covers the bounded forms FcstTF and TFcstTQ, the
 * placeholder FcstGrowT and the reset of FcstTCalculation. Each case clears the trace window
 * before its call, so the trace checks that follow see only that call's lines.
 */
#include "functions/projections/forecasts/dated_forecast.h"

#include <functional>

#include "functions/projections/forecasts/forecast_calculations.h"
#include "tests/functions/projections/schedule_fixture.h"

namespace {

// 10 and 20, tied to 1 January 2001 and 1 January 2002.
class DatedForecastTest : public ScheduleTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so its state is in place before the two parallel
        // ranges below are filled.
        ScheduleTest::SetUp();
        fill(dates, {jan2001, jan2002});
        fill(values, {10.0, 20.0});
    }

    // Parallel to values: element i of values is tied to element i of dates.
    DateRange dates;
    NumberRange values;
    const Date jan2001{2001, 1, 1};
    const Date jan2002{2002, 1, 1};
    // Lies halfway through the 2001 to 2002 span, as the expected note "Interpolating at 0.5 / 1"
    // shows.
    const Date july2001{2001, 7, 1};
};

TEST_F(DatedForecastTest, ValuesHoldFromTheirDates)
{
    struct Case {
        const char* label;
        Date theDate;
        int fcstSwitch;
        double value;
        const char* note;
    };
    // Under switch 0 the latest date not after TheDate gives the value, and a date before the
    // first gives 0. Under switch 1, july2001 interpolates 10 + 0.5 * (20 - 10) = 15. Switch 2
    // gives the stepped 10 here.
    const Case cases[] = {
        {"before the first date", Date(2000, 12, 31), 0, 0,
         "FcstT:  : Either Forecast is of zero length or the date is less than the start of the forecast, returning "
         "zero"},
        {"on the first date", jan2001, 0, 10, nullptr},
        {"on the last date", jan2002, 0, 20, nullptr},
        {"long after", Date(2030, 1, 1), 0, 20, nullptr},
        {"half a year of a one-year span", july2001, 1, 15, "FcstT:  : Interpolating at 0.5 / 1"},
        {"after the last date", Date(2003, 1, 1), 1, 20, "FcstT:  : Right at the end of the forecast, cannot interpolate"},
        {"on the first date, interpolated", jan2001, 1, 10, "FcstT:  : Interpolating between forecast values 10 and 20"},
        {"switch 2 steps", july2001, 2, 10, nullptr},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(FcstT(c.theDate, dates, values, c.fcstSwitch), c.value) << c.label;
        if (c.note != nullptr) {
            EXPECT_TRUE(traced(c.note)) << c.label << "\n" << traceText();
        }
        // Whatever path a call takes, its trace ends with a FcstValue line that matches the
        // returned value as doubleToText prints it.
        EXPECT_TRUE(tracedLast("FcstT:  : FcstValue=" + doubleToText(c.value))) << c.label << "\n" << traceText();
    }
}

TEST_F(DatedForecastTest, ValuesHoldUpToTheirDates)
{
    struct Case {
        const char* label;
        Date theDate;
        int fcstSwitch;
        double value;
        const char* note;
    };
    // TFcstT looks forward, taking the value of the first to-date after TheDate. On jan2001 that
    // is jan2002's 20, and on or after the last date nothing is left, so the result is 0.
    const Case cases[] = {
        {"long before", Date(1990, 6, 1), 0, 10, nullptr},
        {"on the first date: the next value", jan2001, 0, 20, nullptr},
        {"on the last date", jan2002, 0, 0, nullptr},
        {"half a year of a one-year span", july2001, 1, 15, "TFcstT:  : Interpolating at 0.5 / 1"},
        {"before the first date, interpolated", Date(2000, 6, 1), 1, 10,
         "TFcstT:  : Right at the start of the forecast, cannot interpolate"},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(TFcstT(c.theDate, dates, values, c.fcstSwitch), c.value) << c.label;
        if (c.note != nullptr) {
            EXPECT_TRUE(traced(c.note)) << c.label << "\n" << traceText();
        }
    }
    // On the last date the trace is exactly the one FcstValue line with its CRLF, with no note
    // before it.
    TraceWindow::clear();
    TFcstT(jan2002, dates, values, 0);
    EXPECT_EQ(traceText(), "TFcstT:  : FcstValue=0\r\n") << "no note on or after the last date";
}

TEST_F(DatedForecastTest, SingleAndEmptyForecasts)
{
    // Values shrink to one while dates keep two, which sends the calls down the one-value path.
    fill(values, {10.0});
    EXPECT_EQ(FcstT(jan2001, dates, values, 1), 10);
    EXPECT_TRUE(traced("FcstT:  : Only 1 value in the forecast, the date exceeds the start of the forecats so this 1 "
                       "value is being returned"));
    // With one value, FcstT before the first date still gives 0, but TFcstT gives the value,
    // because its one to-date lies after TheDate.
    EXPECT_EQ(FcstT(Date(2000, 12, 31), dates, values, 0), 0);
    EXPECT_EQ(TFcstT(Date(2000, 12, 31), dates, values, 0), 10);
    EXPECT_TRUE(traced("TFcstT:  : Only 1 value in the forecast, the date is less than the first ToDate of the "
                       "forecast so this 1 value is being returned"));
    TraceWindow::clear();
    // On the to-date itself, TFcstT gives 0 with no note.
    EXPECT_EQ(TFcstT(jan2001, dates, values, 0), 0);
    EXPECT_EQ(traceText(), "TFcstT:  : FcstValue=0\r\n");

    fill(values, {});
    EXPECT_EQ(TFcstT(jan2001, dates, values, 0), 0);
    EXPECT_TRUE(traced("TFcstT:  : The Forecast is of zero length, returning zero"));
    EXPECT_EQ(FcstT(jan2001, dates, values, 0), 0);
}

TEST_F(DatedForecastTest, BoundedFormsAndTheirEnds)
{
    // FinishLevel jan2002: july2001 reads 10, while a date on FinishLevel gives 0.
    EXPECT_EQ(FcstTF(july2001, jan2002, dates, values, 0), 10);
    EXPECT_EQ(FcstTF(jan2002, jan2002, dates, values, 0), 0) << "on FinishLevel";
    EXPECT_TRUE(tracedLast("FcstTF:  : FcstValue=0"));
    // On StartLevels, TFcstTQ reads the value of the next to-date (20); a date before StartLevels
    // gives 0.
    EXPECT_EQ(TFcstTQ(jan2001, jan2001, dates, values, 0), 20) << "on StartLevels";
    EXPECT_EQ(TFcstTQ(Date(2000, 12, 31), jan2001, dates, values, 0), 0) << "before StartLevels";
}

TEST_F(DatedForecastTest, RefusesAnInterpolationBeyondTheRangeOfNumbers)
{
    // Halfway between -1e308 and 1e308, the span between the values, 2e308, exceeds the largest
    // double, so the call fails with LIB08 instead of returning a number.
    fill(values, {-1e308, 1e308});
    EXPECT_EQ(failureText([&] { FcstT(july2001, dates, values, 1); }),
              "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function can return. FcstT: Message: Forecast value too large to represent. ");
}

TEST_F(DatedForecastTest, FewerDatesThanValuesFailWhereADateIsMissing)
{
    // Three values against two dates. FcstT scans from the last value, so it asks dates for
    // element 3 at once and Range::get fails with (3>2).
    fill(values, {10.0, 20.0, 30.0});
    EXPECT_EQ(failureText([&] { FcstT(Date(2030, 1, 1), dates, values, 0); }),
              "Error INP02: Out Of Range Variable Unspecified. Message: tried to access variable outside limits in "
              "routine 'get' (3>2).. Class 'Range'. ")
        << "the scan starts at the last value";
    // TFcstT meets jan2002 after july2001 at element 2 and stops there; a date past every to-date
    // runs on to element 3 and throws outofrange.
    EXPECT_EQ(TFcstT(july2001, dates, values, 0), 20) << "a to-date after TheDate is found first";
    EXPECT_THROW(TFcstT(Date(2030, 1, 1), dates, values, 0), outofrange);
}

TEST_F(DatedForecastTest, ChecksTheSwitchVariable)
{
    // The variable, not the switch argument of 0, is checked by every routine listed, before any
    // trace line is written.
    args::FcstSwitchOpt() = -1;
    for (const auto& [routine, call] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"FcstT", [&] { FcstT(jan2001, dates, values, 0); }},
             {"TFcstT", [&] { TFcstT(jan2001, dates, values, 0); }},
             {"FcstTF", [&] { FcstTF(jan2001, jan2002, dates, values, 0); }},
             {"TFcstTQ", [&] { TFcstTQ(jan2001, jan2001, dates, values, 0); }},
             {"FcstGrowT", [&] { FcstGrowT(jan2001, dates, values, growthDates, growthRates, 12, 0); }},
         })
        EXPECT_EQ(failureText(call),
                  std::string("Error LIB17: Value less than minimum allowed value ") + routine +
                      ": Variable FcstSwitchOpt. ");
    EXPECT_EQ(traceText(), "");
}

TEST_F(DatedForecastTest, GrownDatedForecastIsAPlaceholder)
{
    // The routine returns 0 with a not-implemented note, yet it still checks ReviewMonthsOpt and
    // rejects 1001.
    EXPECT_EQ(FcstGrowT(jan2001, dates, values, growthDates, growthRates, 12, 0), 0);
    EXPECT_EQ(traceText(), "FcstGrowT:  : Function Not yet implemented - FcstGrowT\r\n");
    args::ReviewMonthsOpt() = 1001;
    EXPECT_EQ(failureText([&] { FcstGrowT(jan2001, dates, values, growthDates, growthRates, 12, 0); }),
              "Error LIB16: Value greater than maximum allowed value FcstGrowT: Variable ReviewMonthsOpt. ");
}

TEST_F(DatedForecastTest, CalculationResetsItsVariablesOnce)
{
    // The first reset empties the four ranges and puts FcstSwitchOpt back to 0. A second reset
    // leaves the variables alone, and the members are bound to the args variables themselves.
    FcstTCalculation calculation;
    fill(args::Dates(), {jan2001});
    fill(args::FcstFromDates(), {jan2001});
    fill(args::FcstValues(), {1.0});
    fill(args::CalcdFcstValues(), {1.0});
    args::FcstSwitchOpt() = 1;
    calculation.reset();
    EXPECT_EQ(args::Dates().length() + args::FcstFromDates().length() + args::FcstValues().length() +
                  args::CalcdFcstValues().length(),
              0);
    EXPECT_EQ(args::FcstSwitchOpt(), 0);
    args::FcstSwitchOpt() = 1;
    calculation.reset();
    EXPECT_EQ(args::FcstSwitchOpt(), 1) << "a second reset does nothing";
    EXPECT_EQ(&calculation.FcstValues, &args::FcstValues()) << "it binds the variables, not copies";
}

}  // namespace
