#include "functions/discounting/rates/term_structure_rates.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"
#include "tests/support/long_double_references.h"

namespace {

// Years by decimal months, as day count 5 measures them.

struct Case {
    const char* label;
    Date date1;
    Date date2;
    double rate;
};

class TermStructureRatesTest : public RoutineTest {
protected:
    void setStructure(const std::vector<Date>& structureDates, const std::vector<double>& structureRates)
    {
        dates.dimension(static_cast<int>(structureDates.size()));
        rates.dimension(static_cast<int>(structureRates.size()));
        for (std::size_t i = 0; i < structureDates.size(); ++i) dates.set(static_cast<int>(i + 1), structureDates[i]);
        for (std::size_t i = 0; i < structureRates.size(); ++i) rates.set(static_cast<int>(i + 1), structureRates[i]);
    }
    double spot(const Date& date1, const Date& date2)
    {
        return SpotRate(date1, date2, npvDate, dates, rates, decimalMonths, periods);
    }
    double forward(const Date& date1, const Date& date2)
    {
        return FutureRate(date1, date2, npvDate, dates, rates, decimalMonths, periods);
    }

    const Date npvDate{2001, 1, 1};
    const Date y2002{2002, 1, 1}, y2003{2003, 1, 1}, y2004{2004, 1, 1};
    DateRange dates;
    NumberRange rates;
    AnnSeq periods;
};

// Forward rates of 4% up to 2002 and 6% up to 2004: 1 grows by 1.04 and then 1.06 a year.
TEST_F(TermStructureRatesTest, SpotRatesFromForwardRates)
{
    setStructure({y2002, y2004}, {0.04, 0.06});
    const Case cases[] = {
        {"from NPVDate over the first year", npvDate, y2002, 0.04},
        {"from NPVDate over two years", npvDate, y2003, std::sqrt(1.04 * 1.06) - 1},
        {"within the second forward", y2002, y2004, 0.06},
        {"across both", Date(2001, 7, 1), y2003, std::pow(std::sqrt(1.04) * 1.06, 1 / 1.5) - 1},
        {"no span", y2003, y2003, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(spot(c.date1, c.date2), c.rate, 1e-14) << c.label;
    setStructure({y2004}, {0.05});
    EXPECT_NEAR(spot(npvDate, y2003), 0.05, 1e-14) << "a flat structure reaching past Date2";
    EXPECT_TRUE(tracedLast("SpotRate:  : FV1=1 FV2=1.103 DeltaT=2\r\nSpotRate:  : SpotRateAPR=0.05")) << traceText();
}

// Spot rates of 4% at 2002 and 6% at 2004, straight in months between: 5% at 2003.
TEST_F(TermStructureRatesTest, ForwardRatesFromSpotRates)
{
    setStructure({y2002, y2004}, {0.04, 0.06});
    const Case cases[] = {
        {"from NPVDate: the spot rate", npvDate, y2003, 0.05},
        {"between the spot dates", y2002, y2004, std::sqrt(std::pow(1.06, 3) / 1.04) - 1},
        {"a year on from the middle", y2003, y2004, std::pow(1.06, 3) / std::pow(1.05, 2) - 1},
        {"backwards: the same forward", y2004, y2002, std::sqrt(std::pow(1.06, 3) / 1.04) - 1},
        {"no span", y2003, y2003, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(forward(c.date1, c.date2), c.rate, 1e-14) << c.label;
}

// A flat structure gives its own rate between any two dates; each accumulation factor, a double
// near 1 for a rate near 0, has lost that rate's digits, which the rate between two of them
// needs.
TEST_F(TermStructureRatesTest, FlatStructuresGiveTheirRateAtEveryRate)
{
    const double flatRates[] = {0, 1e-300, 1e-15, 1e-9, 1e-6, 1e-3, 0.05, 0.5, -1e-15, -1e-9, -0.05, -0.5};
    const Case spans[] = {
        {"from NPVDate", npvDate, y2003, 0},
        {"between the structure's dates", y2002, y2004, 0},
        {"from half a year on", Date(2001, 7, 1), y2003, 0},
        {"backwards", y2004, y2002, 0},
    };
    for (const double flat : flatRates) {
        setStructure({y2002, y2004}, {flat, flat});
        for (const Case& c : spans) {
            EXPECT_TRUE(reference::agrees(spot(c.date1, c.date2), flat)) << "SpotRate at " << flat << ", " << c.label;
            EXPECT_TRUE(reference::agrees(forward(c.date1, c.date2), flat))
                << "FutureRate at " << flat << ", " << c.label;
        }
    }
}

// Rates near 0 a year apart, taken as forward rates: the spot rate over both years is that of
// their geometric mean, e^((ln(1 + f1) + ln(1 + f2)) / 2) - 1; taken as spot rates: the forward
// rate of the second year is (1 + s2)^2 / (1 + s1) - 1.
TEST_F(TermStructureRatesTest, StructuresOfRatesNearZero)
{
    const double pairs[][2] = {{1e-15, 3e-15}, {1e-9, -2e-9}, {1e-6, 2e-6}, {0.04, 0.06}};
    for (const auto& pair : pairs) {
        setStructure({y2002, y2003}, {pair[0], pair[1]});
        const long double log1 = reference::logOfOnePlus(pair[0]), log2 = reference::logOfOnePlus(pair[1]);
        EXPECT_TRUE(reference::agrees(spot(npvDate, y2003), reference::expLessOne((log1 + log2) / 2)))
            << "SpotRate of " << pair[0] << " and " << pair[1];
        EXPECT_TRUE(reference::agrees(forward(y2002, y2003), reference::expLessOne(2 * log2 - log1)))
            << "FutureRate of " << pair[0] << " and " << pair[1];
    }
}

// A year four hundred years on: the logarithms of the two accumulations are some 20 and nearly
// equal, and their difference kept only their last digits (a thousand units in the last place of
// the rate). The references take the years as the day count gives them, months times the double
// nearest 1/12, and the logarithms of the rates in long double.
TEST_F(TermStructureRatesTest, FarForwardsKeepTheirDigits)
{
    const auto years = [](int months) { return static_cast<long double>(months * (1.0 / 12)); };
    const Date y2400(2400, 1, 1), y2401(2401, 1, 1);
    // Forward rates: 5% up to 2400, 6% to 2500; each rate compounds over its own years.
    setStructure({y2400, Date(2500, 1, 1)}, {0.05, 0.06});
    EXPECT_TRUE(reference::agrees(spot(y2400, y2401), 0.06, 4e-16L)) << "SpotRate over the second forward's first year";
    const long double withinSecond = (years(612) - years(600)) * reference::logOfOnePlus(0.06) / years(12);
    const double spotWithinSecond = spot(Date(2450, 1, 1), Date(2451, 1, 1));
    EXPECT_TRUE(reference::agrees(spotWithinSecond, reference::expLessOne(withinSecond), 1e-15L))
        << "SpotRate within the second forward";
    // Spot rates: 5% at 2400, 5.01% at 2401: (1 + s2)^t2 / (1 + s1)^t1 over the year between.
    setStructure({y2400, y2401}, {0.05, 0.0501});
    const long double logOfRatio =
        years(4800) * reference::logOfOnePlus(0.0501) - years(4788) * reference::logOfOnePlus(0.05);
    EXPECT_TRUE(reference::agrees(forward(y2400, y2401), reference::expLessOne(logOfRatio / years(12)), 1e-15L))
        << "FutureRate";
}

// Accumulations from a valuation date centuries back leave the range of a double, above or below,
// where the rate between two of them is an ordinary one: the rate comes from the logarithms of the
// accumulations, summed rate by rate, and is refused only when it is itself beyond a double. The
// references were computed in 60-digit decimal arithmetic (Python's decimal module: e to the sum
// of years times ln(1 + rate), over the span, less 1), the years being months / 12.
TEST_F(TermStructureRatesTest, AccumulationsBeyondADouble)
{
    const long double refused = std::numeric_limits<long double>::infinity();
    const Date y1901(1901, 1, 1), y2100(2100, 1, 1), y2200(2200, 1, 1), y2300(2300, 1, 1), y2400(2400, 1, 1),
        y2500(2500, 1, 1), y2600(2600, 1, 1), y2901(2901, 1, 1);
    const Date oct1992(1992, 10, 1), nov2675(2675, 11, 1), sep2159(2159, 9, 1), dec2572(2572, 12, 1);
    struct Case {
        const char* label;
        bool fromForwards;  // SpotRate over forward rates, else FutureRate over spot rates
        Date npv;
        std::vector<Date> dates;
        std::vector<double> rates;
        Date date1, date2;
        long double expected;
    };
    const Case cases[] = {
        {"spot, flat -82.588%, both below the least double", true, y1901, {y2901}, {-0.82588}, oct1992, nov2675,
         -8.258799999999999474909e-1L},
        {"spot, the same back", true, y1901, {y2901}, {-0.82588}, nov2675, oct1992, -8.258799999999999474909e-1L},
        {"spot, -90% then -50%", true, y1901, {y2400, y2901}, {-0.9, -0.5}, y2300, y2600,
         -7.075982261787134150914e-1L},
        {"spot, flat 200%, the second above the largest double", true, y1901, {y2901}, {2.0}, y2500, y2600, 2.0L},
        {"spot, flat 1000%", true, y1901, {y2901}, {10.0}, y2100, y2400, 10.0L},
        {"spot, 1000% then 5%", true, y1901, {y2200, y2901}, {10.0, 0.05}, y2100, y2500, 8.890356132886828102277e-1L},
        {"forward, spot rates a hundred-billionth apart near -76%", false, y1901, {sep2159, dec2572},
         {-0.76120144876, -0.76120144875}, sep2159, dec2572, -7.612014487437406267737e-1L},
        {"forward, the same back", false, y1901, {sep2159, dec2572}, {-0.76120144876, -0.76120144875}, dec2572,
         sep2159, -7.612014487437406267737e-1L},
        {"forward, flat -90%", false, y1901, {y2400, y2500}, {-0.9, -0.9}, y2400, y2500, -9.000000000000000222045e-1L},
        {"forward, 200% then 250%", false, y1901, {y2400, y2500}, {2.0, 2.5}, y2400, y2500,
         6.553226786021845237592e+0L},
        {"forward, both above the largest double", false, y1901, {y2300, y2400}, {10.0, 10.000000001}, y2300, y2400,
         1.000000000499000041378e+1L},
        {"forward over a day, from 0 to 1e12: beyond a double", false, Date(2001, 1, 1),
         {Date(2002, 1, 1), Date(2002, 1, 2)}, {0.0, 1e12}, Date(2002, 1, 1), Date(2002, 1, 2), refused},
    };
    for (const Case& c : cases) {
        setStructure(c.dates, c.rates);
        const auto rate = [&] {
            return c.fromForwards ? SpotRate(c.date1, c.date2, c.npv, dates, rates, decimalMonths, periods)
                                  : FutureRate(c.date1, c.date2, c.npv, dates, rates, decimalMonths, periods);
        };
        if (c.expected == refused)
            EXPECT_EQ(failureText(rate), infiniteResult + "FutureRate: Message: Rate too large to represent. ")
                << c.label;
        else {
            double value = 0;
            EXPECT_EQ(failureText([&] { value = rate(); }), noErrorText) << c.label;
            EXPECT_TRUE(reference::agrees(value, c.expected)) << c.label;
        }
    }
}

TEST_F(TermStructureRatesTest, Refusals)
{
    setStructure({y2002, y2004}, {0.04, -1.5});
    EXPECT_EQ(failureText<errlibnonsenseinputs>([&] { forward(npvDate, y2004); }),
              "Error LIB42: Nonsensical inputs FutureRate: Message: 1 + spot rate at Date2 = -0.5 is below 0. ");
    // Both accumulations are 0 after a year at -100%, but the rate between them is that of the
    // second year's forward; -100% within the span is the rate's own -100%.
    setStructure({y2002, y2004}, {-1, 0.05});
    EXPECT_NEAR(spot(y2002, y2003), 0.05, 1e-15);
    EXPECT_EQ(spot(npvDate, y2003), -1);
    args::DayCount() = -1;
    EXPECT_EQ(failureText<errlibmin>([&] { spot(npvDate, y2003); }),
              "Error LIB17: Value less than minimum allowed value SpotRate: Variable DayCount. ");
}

}  // namespace
