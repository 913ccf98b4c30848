/*
 * Checks the closed-form integrals and sums of a growing level. growthIntegral gives, in years,
 * the integral to month m of a level of 1 that grows from month r at rate g, in steps every s
 * months or continuously when s is 0. reviewGrowthIntegral integrates one level until review month
 * p and another, grown, after it. SumEGAnn and SumEGAnnC are the discrete and continuous
 * escalating annuity sums, and the forms between dates turn dates into months by a day count.
 * Expected values come from hand sums, long double references and numerical integrals of the
 * level. Refusals of rates below -1 and of overflowing results are checked too.
 */
#include "functions/projections/growth/growth_integrals.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/day_count_codes.h"
#include "tests/support/long_double_references.h"

namespace {

class GrowthIntegralsTest : public ScheduleTest {
protected:
    // Day count 5: the months between two dates are the difference of their decimal month counts.
    const Date jan2000{2000, 1, 1};
};

TEST_F(GrowthIntegralsTest, GrowthIntegralOfALevelThatGrowsFromMonthR)
{
    // The integral of 1.1^t over two years is (1.1^2 - 1) / ln 1.1 = 0.21 / ln 1.1.
    const double twoYearsContinuous = 0.21 / std::log(1.1);
    struct Case {
        const char* label;
        double g;
        double m;
        int s;
        double r;
        double integral;
    };
    // Results are in years of level. m = 24 with s = 12 gives a year at 1 and a year at 1.1, 2.1;
    // m = 18 adds only half a year at 1.1, 1.55. With m = 6 before r = 9 the level is 1
    // throughout, giving 0.5. 5e-324 is the least positive double.
    const Case cases[] = {
        {"a year at 1 and a year at 1.1", 0.1, 24, 12, 0, 2.1},
        {"and half a year at 1.1", 0.1, 18, 12, 0, 1.55},
        {"no growth", 0, 18, 12, 0, 1.5},
        {"continuous for two years", 0.1, 24, 0, 0, twoYearsContinuous},
        {"continuous after half a year", 0.1, 30, 0, 6, 0.5 + twoYearsContinuous},
        {"ends before growth starts", 0.1, 6, 12, 9, 0.5},
        {"ends as growth starts", 0.5, 9, 0, 9, 0.75},
        {"step growth of nothing", 0.0, 30, 6, 6, 2.5},
        {"a year at 1 and a year at 1 + 1e-8", 1e-8, 24, 12, 0, 2 + 1e-8},
        {"half-yearly steps of a rate too small to move 1 + g", 1e-17, 24, 6, 0, 2},
        {"half-yearly steps of the least rate", 5e-324, 30, 6, 6, 2.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(growthIntegral(c.g, c.m, c.s, c.r), c.integral, 1e-12) << c.label;
}

TEST_F(GrowthIntegralsTest, ReviewGrowthIntegralOfTwoRatesAroundAReview)
{
    struct Case {
        const char* label;
        double g;
        double q;
        int s;
        double p;
        double integral;
    };
    // Six months at 100 a year, then one interval at 110 a year.
    const Case cases[] = {
        {"stepped", 0.1, 18, 12, 6, 160},
        {"stepped without growth", 0, 18, 12, 6, 160},
        {"continuous without growth", 0, 18, 0, 6, 160},
        {"ends at the review", 0.1, 6, 12, 6, 50},
        {"ends before the review", 0.1, 3, 12, 6, 25},
        {"continuous", 0.1, 30, 0, 6, 50 + 110 * 0.21 / std::log(1.1)},
        {"stepped at a hundred-millionth", 1e-8, 30, 12, 6, 50 + 110 * (2 + 1e-8)},
    };
    // The last two arguments are the levels, 100 before the review and 110 after. 18 months
    // stepped yearly from a review at month 6 give 50 + 110 = 160, as the step at month 18 is not
    // yet reached.
    for (const Case& c : cases)
        EXPECT_NEAR(reviewGrowthIntegral(c.g, c.q, c.s, c.p, 100, 110), c.integral, 1e-10) << c.label;
}

TEST_F(GrowthIntegralsTest, EscalatingAnnuitySums)
{
    struct Case {
        const char* label;
        double (*sum)(const double&, const double&);
        double n;
        double g;
        double value;
    };
    // SumEGAnn sums 1, 1 + g, ..., (1 + g)^(n - 1): three years at 10 % give 1 + 1.1 + 1.21 =
    // 3.31, and n = -1 gives (1/1.1 - 1) / 0.1. SumEGAnnC integrates (1 + g)^t over [0, n], ((1 +
    // g)^n - 1) / ln(1 + g). It returns 0 for n of zero or less and for g of -1.
    const Case cases[] = {
        {"three years at 10 %", SumEGAnn, 3, 0.1, 3.31},
        {"no years", SumEGAnn, 0, 0.1, 0},
        {"no growth", SumEGAnn, 4.5, 0, 4.5},
        {"a negative term is taken", SumEGAnn, -1, 0.1, (1 / 1.1 - 1) / 0.1},
        {"continuous, half a year", SumEGAnnC, 0.5, 0.1, (std::sqrt(1.1) - 1) / std::log(1.1)},
        {"continuous, no time", SumEGAnnC, 0, 0.1, 0},
        {"continuous, negative time", SumEGAnnC, -1, 0.1, 0},
        {"continuous, no growth", SumEGAnnC, 2, 0, 2},
        {"continuous at -100 %", SumEGAnnC, 2, -1, 0},
        // 1 + 1e-17 is 1: the closed forms would give 0 and 0 / 0.
        {"a rate too small to grow", SumEGAnn, 3, 1e-17, 3},
        {"continuous, a rate too small to grow", SumEGAnnC, 3, 1e-17, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.sum(c.n, c.g), c.value, 1e-12) << c.label;
    // A rounded second check: (sqrt(1.1) - 1) / ln 1.1 is about 0.5121.
    EXPECT_NEAR(SumEGAnnC(0.5, 0.1), 0.5121, 5e-5);

    TraceWindow::clear();
    SumEGAnn(3, 0.1);
    SumEGAnnC(2, 0);
    EXPECT_EQ(traceText(), "SumEGAnn:  : AmtCalcd=3.31\r\n"
                           "SumEGAnnC:  : AmtCalcdC=2\r\n");
}

// The growth sums against what they stand for, formed without their closed form: the payments
// 1, 1 + g, ..., (1 + g)^(n - 1) added one by one, and the integral of (1 + g)^u over [0, t] by
// Gauss-Legendre quadrature (reference::integralOfGrowth). Neither divides by g, so neither loses
// a small rate's digits. Both in long double, whose 1 + g keeps eleven more bits than a double's.
long double sumOfPayments(int n, double g)
{
    const long double base = 1.0L + g;
    long double payment = 1, sum = 0;
    // Each pass adds the payment, then grows it for the next year; n of 0 or less returns 0.
    for (int k = 0; k < n; ++k, payment *= base) sum += payment;
    return sum;
}

TEST_F(GrowthIntegralsTest, GrowthSumsAgreeWithTheirPaymentsAndIntegralAtEveryRate)
{
    // Rates run from 0 and the least scales up to 2, and down to within 1e-11 of -1.
    const double rates[] = {0,     1e-300, 1e-17,  3e-16,  1e-15, 1e-12, 1e-9,  1e-6,      1e-3,
                            0.05,  0.1,    0.5,    2,      -1e-16, -3e-16, -1e-9, -1e-6,   -0.05,
                            -0.5,  -0.9,   -0.999999, -1 + 1e-11};
    const int terms[] = {1, 2, 3, 7, 30, 100, 1000, 100000};
    const double spans[] = {0.25, 1, 2.5, 30, 400};
    for (const double g : rates) {
        for (const int n : terms) {
            // 3^1000 is beyond a double: the sum is refused, as RefusesResultsBeyondTheRangeOfNumbers shows.
            if (n * std::log1p(g) > 700 || (n > 1000 && std::fabs(g) > 1e-6)) continue;
            const double expected = static_cast<double>(sumOfPayments(n, g));
            // The tolerance is relative, 1e-12 of the expected sum, so large and small sums are
            // held to the same digits.
            EXPECT_NEAR(SumEGAnn(n, g), expected, 1e-12 * expected) << n << " years at " << g;
        }
        for (const double t : spans) {
            if (t * std::log1p(g) > 700) continue;
            const double expected = static_cast<double>(reference::integralOfGrowth(t, g));
            EXPECT_NEAR(SumEGAnnC(t, g), expected, 1e-12 * expected) << t << " years at " << g << ", continuous";
        }
    }
    // What the closed forms gave before they were formed from g itself.
    EXPECT_NEAR(SumEGAnn(1, 3e-16), 1, 1e-15);
    // Seven payments at a tiny rate add 7, plus g times 0 + 1 + ... + 6 = 21g, so the sum is 7 +
    // 21e-15.
    EXPECT_NEAR(SumEGAnn(7, 1e-15), 7 + 21e-15, 1e-14);
    // A quarter year at 3e-16 adds only about g * 0.25^2 / 2 to 0.25, far below the tolerance.
    EXPECT_NEAR(SumEGAnnC(0.25, 3e-16), 0.25, 1e-16);
}

TEST_F(GrowthIntegralsTest, FormsBetweenDatesCountDayCountMonthsFromTheBase)
{
    // Notes from the day count go to this context, whose name appears in the trace checked below.
    ErrorContext context("Caller", "");
    const Date jan2001(2001, 1, 1), jan2002(2002, 1, 1);
    struct Case {
        const char* label;
        Date d1;
        Date d2;
        double amount;
    };
    // 1200 a year growing 10 % at yearly reviews from 1 January 2000: 1200 in 2000, 1320 in 2001.
    const Case cases[] = {
        {"the second year", jan2001, jan2002, 1320},
        {"the first two years", jan2000, jan2002, 2520},
        {"both before the base", Date(1999, 1, 1), Date(1999, 6, 1), 0},
        {"reversed", jan2002, jan2001, 0},
        {"equal", jan2001, jan2001, 0},
    };
    // Arguments: 1200 a year at 10 %, base dates of 1 Jan 2000, then d1 and d2, the decimal-month
    // day count, the fixture's periods and yearly steps. The second year gives 1320 and the first
    // two 1200 + 1320 = 2520. Dates both before the base, reversed or equal give 0, unlike the
    // review form below.
    for (const Case& c : cases)
        EXPECT_NEAR(growthIntegralBetween(1200, 0.1, jan2000, jan2000, c.d1, c.d2, decimalMonths, periods, 12, context),
                    c.amount, 1e-9)
            << c.label;
    EXPECT_TRUE(traced("Caller:  : Months=12")) << "the day count notes go to the caller's context\n" << traceText();

    // 100 a year until the review on 1 July 2000, then 110 growing yearly: reversed dates give the
    // negative.
    const Date july2000(2000, 7, 1);
    // 160 is six months at 100, which is 50, then a year at 110 to 1 July 2001, before the next
    // yearly step.
    EXPECT_NEAR(reviewGrowthIntegralBetween(110, 100, 0.1, jan2000, july2000, jan2000, Date(2001, 7, 1), decimalMonths,
                                            periods, 12, context),
                160, 1e-9);
    // Swapping d1 and d2 negates the result.
    EXPECT_NEAR(reviewGrowthIntegralBetween(110, 100, 0.1, jan2000, july2000, Date(2001, 7, 1), jan2000, decimalMonths,
                                            periods, 12, context),
                -160, 1e-9);
    // Continuous growth: the sum over the two years to d2, 0.21 / ln 1.1, is taken and written
    // before the one over the year to d1, 0.1 / ln 1.1.
    TraceWindow::clear();
    // With s = 0 the result is the two-year sum less the one-year sum: 0.21 / ln 1.1 - 0.1 / ln
    // 1.1 = 0.11 / ln 1.1.
    EXPECT_NEAR(growthIntegralBetween(1, 0.1, jan2000, jan2000, jan2001, jan2002, decimalMonths, periods, 0, context),
                0.11 / std::log(1.1), 1e-12);
    // 2.203 and 1.049 are those two sums to the trace's precision.
    const std::size_t toD2 = traceText().find("SumEGAnnC:  : AmtCalcdC=2.203\r\n");
    const std::size_t toD1 = traceText().find("SumEGAnnC:  : AmtCalcdC=1.049\r\n");
    EXPECT_LT(toD2, toD1) << traceText();
    // find returns npos when a line is absent, and npos is the largest size_t. EXPECT_LT alone
    // would still pass if toD1 were missing, hence this check.
    EXPECT_NE(toD1, std::string::npos) << traceText();
}

TEST_F(GrowthIntegralsTest, RefusesGrowthRatesBelowMinusOne)
{
    ErrorContext context("ConGrowQ", "");
    const char* const below = "Error LIB17: Value less than minimum allowed value ";
    EXPECT_EQ(failureText([&] {
                  // The failure names the caller's context, ConGrowQ, not growthIntegralBetween;
                  // the day count is passed as the literal 5.
                  growthIntegralBetween(1, -1.5, jan2000, jan2000, jan2000, Date(2001, 1, 1), 5, periods, 0, context);
              }),
              std::string(below) + "ConGrowQ: Variable GrowthRate. ");
    EXPECT_EQ(failureText([&] { growthIntegral(-2, 24, 12, 0); }),
              std::string(below) + "growthIntegral: Variable GrowthRate. ");
    EXPECT_EQ(failureText([&] { reviewGrowthIntegral(-2, 24, 0, 6, 1, 1); }),
              std::string(below) + "reviewGrowthIntegral: Variable GrowthRate. ");
    EXPECT_EQ(failureText([&] { SumEGAnn(2.5, -3); }), std::string(below) + "SumEGAnn: Variable GrowthRate. ");
    EXPECT_EQ(failureText([&] { SumEGAnnC(2.5, -3); }), std::string(below) + "SumEGAnnC: Variable GrowthRate. ");
    // -1 is the lowest rate allowed. The level is 1 for the first yearly step and 0 from month 12,
    // so 24 months give 1 year.
    EXPECT_NEAR(growthIntegral(-1, 24, 12, 0), 1, 1e-12) << "-100 %: one interval at 1, then nothing";
}

TEST_F(GrowthIntegralsTest, RefusesResultsBeyondTheRangeOfNumbers)
{
    const std::string infinite = "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function can return. ";
    // 11^1000 overflows, for the stepped and the continuous sum alike; growthIntegral's 12000
    // months at 1000 % are 1000 years of the same growth.
    EXPECT_EQ(failureText([&] { SumEGAnn(1000, 10); }), infinite + "SumEGAnn: Message: Sum too large to represent. ");
    EXPECT_EQ(failureText([&] { SumEGAnnC(1000, 10); }), infinite + "SumEGAnnC: Message: Sum too large to represent. ");
    EXPECT_EQ(failureText([&] { growthIntegral(10, 12000, 12, 0); }),
              infinite + "growthIntegral: Message: Growth integral too large to represent. ");
    ErrorContext context("ConGrowQ", "");
    EXPECT_EQ(failureText([&] {
                  // Here the rate is modest, but 1e308 a year over ten years overflows.
                  growthIntegralBetween(1e308, 0.1, jan2000, jan2000, jan2000, Date(2010, 1, 1), decimalMonths,
                                        periods, 12, context);
              }),
              infinite + "ConGrowQ: Message: Growth integral too large to represent. ");
    // 45001 to the hundredth power at one end: the caller's context holds the failure too.
    EXPECT_EQ(failureText([&] {
                  growthIntegralBetween(1, 45000, jan2000, jan2000, jan2000, Date(2100, 1, 1), decimalMonths, periods,
                                        12, context);
              }),
              infinite + "ConGrowQ: Message: Growth integral too large to represent. ");
    ErrorContext reviewCaller("ConGrowMkt", "");
    EXPECT_EQ(failureText([&] {
                  reviewGrowthIntegralBetween(1, 1, 45000, jan2000, jan2000, jan2000, Date(2100, 1, 1), decimalMonths,
                                              periods, 12, reviewCaller);
              }),
              infinite + "ConGrowMkt: Message: Growth integral too large to represent. ");
}

// The level integrated numerically, in years: a midpoint sum on a grid of 1/64 month, on which
// every step of a level whose reviews fall on quarter months lies, so that the sum of a stepped
// level is exact; a smooth level by Simpson's rule.
double numericalIntegral(const std::function<double(double)>& level, double from, double to, bool smooth)
{
    // An empty or reversed span integrates to 0.
    if (to <= from)
        return 0;
    if (smooth) {
        // Simpson's rule needs an even count of intervals, with weights 1, 4, 2, ..., 4, 1 times h
        // / 3; dividing by 12 turns months into years.
        const int n = 2000;
        const double h = (to - from) / n;
        double sum = level(from) + level(to);
        for (int i = 1; i < n; ++i)
            sum += level(from + i * h) * (i % 2 == 1 ? 4 : 2);
        return sum * h / 3 / 12;
    }
    const double h = 1.0 / 64;
    double sum = 0;
    // Midpoints run from + h/2, from + 3h/2, and so on. With from and every step on quarter
    // months, each cell lies wholly on one side of a step, so a stepped level is summed exactly.
    for (double t = from + h / 2; t < to; t += h)
        sum += level(t);
    return sum * h / 12;
}

// After the start of growth: stepped every s months, or continuously.
double grownLevel(double g, int s, double monthsGrown)
{
    // s of 0 means continuous growth: (1 + g) raised to the months over 12.
    if (s == 0)
        return std::pow(1 + g, monthsGrown / 12);
    // Only whole steps count: with s = 6 and 13 months grown, floor(13 / 6) = 2 steps, a year of
    // growth.
    return std::pow(1 + g, s / 12.0 * std::floor(monthsGrown / s));
}

TEST_F(GrowthIntegralsTest, ClosedFormsAgreeWithNumericalIntegralsOfTheLevel)
{
    TraceWindow::switchOff();
    for (int trial = 0; trial < 300; ++trial) {
        // Rates run from -0.5 to 0.6, and step lengths from 0 (continuous) to 24 months.
        const double g = uniform(-0.5, 0.6);
        const int s = anyOf({0, 1, 3, 6, 12, 24});
        // m and r are drawn on quarter months from 0 to 120, so every step r + k * s falls on the
        // 1/64-month grid.
        const double m = std::uniform_int_distribution<int>(0, 480)(random) / 4.0;
        const double r = std::uniform_int_distribution<int>(0, 480)(random) / 4.0;
        const auto level = [&](double t) { return t <= r ? 1.0 : grownLevel(g, s, t - r); };
        // The span is split at r. Before r the level is 1, summed by midpoints; after r it is
        // smooth only under continuous growth, so Simpson's rule is used then and midpoints for
        // steps.
        const double expected = numericalIntegral(level, 0, std::min(m, r), false) +
                                numericalIntegral(level, r, m, s == 0);
        // The tolerance is 1e-9 of the result, but never below an absolute 1e-9 for integrals near
        // zero.
        EXPECT_NEAR(growthIntegral(g, m, s, r), expected, 1e-9 * std::max(1.0, std::fabs(expected)))
            << "trial " << trial << ": g=" << g << " m=" << m << " s=" << s << " r=" << r;

        const double before = uniform(50, 150), after = uniform(50, 150);
        // The reviewed level is before until r, then after grown from r.
        const auto reviewed = [&](double t) { return t < r ? before : after * grownLevel(g, s, t - r); };
        const double expectedReviewed = numericalIntegral(reviewed, 0, std::min(m, r), false) +
                                        numericalIntegral(reviewed, r, m, s == 0);
        // m and r serve as q and p, the end and review months.
        EXPECT_NEAR(reviewGrowthIntegral(g, m, s, r, before, after), expectedReviewed,
                    1e-9 * std::max(1.0, std::fabs(expectedReviewed)))
            << "trial " << trial << ": g=" << g << " q=" << m << " s=" << s << " p=" << r;
    }
}

}  // namespace
