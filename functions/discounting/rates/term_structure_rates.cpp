#include "functions/discounting/rates/term_structure_rates.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/growth_factors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/discounting/growth_base.h"
#include "functions/ranges/lookups/interpolation.h"

namespace {

const bool negativeAllowed = true;
// InterpolateDate's switch that extrapolates linearly, per day, beyond either end.
constexpr int extrapolateLinearly = 1;

double yearsBetween(ErrorContext& context, const Date& from, const Date& to, const int& dayCount, AnnSeq& periods)
{
    return signedMonthsBetween(from, to, dayCount, periods, negativeAllowed, context) * oneTwelfth;
}

// The annual rate that grows the first accumulation into the second over the span; no span has
// no rate, 0. Accumulations near 1, rounded to doubles, have lost the last digits of rates near
// 0, which (FV2 / FV1)^(1 / span) - 1 would need: near 1 the rate is formed from the logarithms
// of the accumulations (powerLessOne).
double rateOverSpan(ErrorContext& context, const FactorWithLogarithm& growth1, const FactorWithLogarithm& growth2,
                    const double& span)
{
    traceNote(context, stepTraceLevel, [&] {
        return "FV1=" + doubleToText(growth1.factor) + " FV2=" + doubleToText(growth2.factor) +
               " DeltaT=" + doubleToText(span);
    });
    const double ratio = nonNegativeBase(context, "FV2 / FV1", growth2.factor / growth1.factor);
    const double perYear = reciprocalOrZero(span);
    const double logOfRatio = growth2.logarithm - growth1.logarithm;
    return finiteResult(context, powerLessOne(std::pow(ratio, perYear), perYear, logOfRatio), "Rate");
}

// (1 + spot)^years with its logarithm; no years grow nothing, whatever the rate.
FactorWithLogarithm grownAtSpot(ErrorContext& context, const char* name, const double& spot, const double& years)
{
    const double growth = std::pow(nonNegativeBase(context, name, 1 + spot), years);
    return {growth, years == 0 ? 0.0 : years * std::log1p(spot)};
}

double spotRateAt(const Date& date, const DateRange& dates, const NumberRange& spotRatesAPR, const int& dayCount,
                  AnnSeq& periods)
{
    Date at = date;
    return InterpolateDate(dates, spotRatesAPR, at, extrapolateLinearly, interpolationFloor, interpolationCap, dayCount,
                           periods);
}

}  // namespace

double SpotRate(const Date& date1, const Date& date2, const Date& npvDate, const DateRange& dates,
                const NumberRange& futureRatesAPR, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("SpotRate", "");
    checkDayCountVariable(context);
    const FactorWithLogarithm growth1 = TPVOneWithLogarithm(date1, npvDate, futureRatesAPR, dates, dayCount, periods);
    const FactorWithLogarithm growth2 = TPVOneWithLogarithm(date2, npvDate, futureRatesAPR, dates, dayCount, periods);
    const double span = yearsBetween(context, date1, date2, dayCount, periods);
    const double rate = rateOverSpan(context, growth1, growth2, span);
    traceResult(context, " : SpotRateAPR=", rate, resultTraceLevel);
    return rate;
}

double FutureRate(const Date& date1, const Date& date2, const Date& npvDate, const DateRange& dates,
                  const NumberRange& spotRatesAPR, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FutureRate", "");
    checkDayCountVariable(context);
    const double spot1 = spotRateAt(date1, dates, spotRatesAPR, dayCount, periods);
    const double spot2 = spotRateAt(date2, dates, spotRatesAPR, dayCount, periods);
    const double years1 = yearsBetween(context, npvDate, date1, dayCount, periods);
    const double years2 = yearsBetween(context, npvDate, date2, dayCount, periods);
    const double span = yearsBetween(context, date1, date2, dayCount, periods);
    const FactorWithLogarithm growth1 = grownAtSpot(context, "1 + spot rate at Date1", spot1, years1);
    const FactorWithLogarithm growth2 = grownAtSpot(context, "1 + spot rate at Date2", spot2, years2);
    const double rate = rateOverSpan(context, growth1, growth2, span);
    traceResult(context, " : FutureRateAPR=", rate, resultTraceLevel);
    return rate;
}
