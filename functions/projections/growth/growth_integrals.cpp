#include "functions/projections/growth/growth_integrals.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/projections/growth/growth_rate.h"

namespace {

const char* const growthRateName = "GrowthRate";
const char* const integralName = "Growth integral";

// The closed forms of the growth sums, ((1 + g)^n - 1) / g for yearly payments and
// ((1 + g)^t - 1) / ln(1 + g) for the integral, their rises formed from ln(1 + g) (Compounding):
// from 1 + g rounded to a double they would keep only the digits of a small rate that the
// rounding left, which the division by g or its logarithm magnifies. A base of 0 (g = -1), or
// one within 1e-12 of it, is raised by the guarded power.
Compounding sumGrowth(const double& g) { return Compounding::atRate(g, BaseWithoutLogarithm::raisedBySafePow); }

double yearlyGrowthSum(const double& n, const double& g) { return sumGrowth(g).factorLessOne(n) / g; }

double continuousGrowthSum(const double& t, const double& g)
{
    const Compounding growth = sumGrowth(g);
    return growth.factorLessOne(t) / growth.logarithm();
}

// The integral, in review intervals of s months, of a level that starts at 1 and steps by the
// interval's growth 1 + z = (1 + g)^(s / 12) at each whole interval, over x intervals: the whole
// intervals at 1, 1 + z, ..., and the fraction of the next. The sum of the whole intervals,
// ((1 + z)^n - 1) / z, divides two differences from 1, each formed from ln(1 + g) (Compounding):
// from 1 + g and 1 + z rounded to doubles both would keep only the digits of a small rate that
// the roundings left.
double steppedIntervals(const double& g, const int& s, const double& x)
{
    const Compounding growth = Compounding::atRate(g);
    const double whole = std::trunc(x);
    const double fraction = x - whole;
    const double wholeYears = whole * s / 12;
    const double stepGrowth = growth.factorLessOne(s / 12.0);
    return growth.factorLessOne(wholeYears) / stepGrowth + growth.factor(wholeYears) * fraction;
}

// Months from the base to the date by the day count; 0 for a date on or before the base.
double monthsFrom(const Date& base, const Date& date, const int& dayCount, AnnSeq& periods, ErrorContext& context)
{
    const bool negativeAllowed = false;
    return signedMonthsBetween(base, date, dayCount, periods, negativeAllowed, context);
}

}  // namespace

namespace {

double growthIntegralOf(const double& g, const double& m, const int& s, const double& r)
{
    if (g == 0 || m <= r)
        return m / 12;
    if (s == 0)
        return r / 12 + SumEGAnnC((m - r) / 12, g);
    if (growsNothing(g))
        return m / 12;
    return (s * steppedIntervals(g, s, (m - r) / s) + r) / 12;
}

double reviewGrowthIntegralOf(const double& g, const double& q, const int& s, const double& p,
                              const double& rateBefore, const double& rateAfter)
{
    if (q <= p)
        return q * rateBefore / 12;
    const double beforeReview = p * rateBefore / 12;
    if (s == 0)
        return beforeReview + rateAfter * SumEGAnnC((q - p) / 12, g);
    if (growsNothing(g))
        return beforeReview + (q - p) * rateAfter / 12;
    return beforeReview + rateAfter * (s / 12.0) * steppedIntervals(g, s, (q - p) / s);
}

// The forms between dates keep no context of their own: an integral beyond the range of numbers
// fails in their caller's. Each takes the integral to d2 before the one to d1, so that the lines
// of the continuous sums come in one order whatever the compiler.
double integralInCallersContext(ErrorContext& context, const double& integral)
{
    return finiteResult(context, integral, integralName);
}

}  // namespace

double growthIntegral(const double& g, const double& m, const int& s, const double& r)
{
    const char* const routine = "growthIntegral";
    checkGrowthRate(routine, growthRateName, g);
    return finiteResult(routine, growthIntegralOf(g, m, s, r), integralName);
}

double growthIntegralBetween(const double& amount, const double& g, const Date& base, const Date& growthStart,
                             const Date& d1, const Date& d2, const int& dayCount, AnnSeq& periods, const int& s,
                             ErrorContext& context)
{
    checkGrowthRate(context, growthRateName, g);
    const double r = monthsFrom(base, growthStart, dayCount, periods, context);
    const double m1 = monthsFrom(base, d1, dayCount, periods, context);
    const double m2 = monthsFrom(base, d2, dayCount, periods, context);
    if (m2 <= m1)
        return 0.0;
    const double toD2 = integralInCallersContext(context, growthIntegralOf(g, m2, s, r));
    const double toD1 = integralInCallersContext(context, growthIntegralOf(g, m1, s, r));
    return integralInCallersContext(context, amount * (toD2 - toD1));
}

double reviewGrowthIntegral(const double& g, const double& q, const int& s, const double& p,
                            const double& rateBefore, const double& rateAfter)
{
    const char* const routine = "reviewGrowthIntegral";
    checkGrowthRate(routine, growthRateName, g);
    return finiteResult(routine, reviewGrowthIntegralOf(g, q, s, p, rateBefore, rateAfter), integralName);
}

double reviewGrowthIntegralBetween(const double& rateAfter, const double& rateBefore, const double& g,
                                   const Date& base, const Date& review, const Date& d1, const Date& d2,
                                   const int& dayCount, AnnSeq& periods, const int& s, ErrorContext& context)
{
    checkGrowthRate(context, growthRateName, g);
    const double p = monthsFrom(base, review, dayCount, periods, context);
    const double q1 = monthsFrom(base, d1, dayCount, periods, context);
    const double q2 = monthsFrom(base, d2, dayCount, periods, context);
    const double toD2 = integralInCallersContext(context, reviewGrowthIntegralOf(g, q2, s, p, rateBefore, rateAfter));
    const double toD1 = integralInCallersContext(context, reviewGrowthIntegralOf(g, q1, s, p, rateBefore, rateAfter));
    return integralInCallersContext(context, toD2 - toD1);
}

double SumEGAnn(const double& term, const double& growthRate)
{
    ErrorContext context("SumEGAnn", "");
    checkGrowthRate(context, growthRateName, growthRate);
    double sum;
    if (term == 0)
        sum = 0.0;
    else if (growsNothing(growthRate))
        sum = term;
    else
        sum = finiteResult(context, yearlyGrowthSum(term, growthRate), "Sum");
    traceResult(context, " : AmtCalcd=", sum, resultTraceLevel);
    return sum;
}

double SumEGAnnC(const double& t, const double& growthRate)
{
    ErrorContext context("SumEGAnnC", "");
    checkGrowthRate(context, growthRateName, growthRate);
    double sum;
    if (t <= 0)
        sum = 0.0;
    else if (growsNothing(growthRate))
        sum = t;
    else
        sum = finiteResult(context, continuousGrowthSum(t, growthRate), "Sum");
    traceResult(context, " : AmtCalcdC=", sum, resultTraceLevel);
    return sum;
}
