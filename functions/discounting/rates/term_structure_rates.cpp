#include "functions/discounting/rates/term_structure_rates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/compounding.h"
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

// Years times ln(1 + rate), taken from the rate (log1p); no years compound nothing, whatever the
// rate, even one with no logarithm.
double compounded(const double& years, const double& rate) { return years == 0 ? 0.0 : years * std::log1p(rate); }

// The annual rate that grows the first accumulation into the second over the span; no span has
// no rate, 0. It is formed from the logarithm of FV2 / FV1, taken apart from the accumulations
// themselves (Compounding): rounded to doubles near 1 they have lost the last digits of rates near
// 0, which (FV2 / FV1)^(1 / span) - 1 would need, and far from the valuation date either may lie
// beyond a double (0 or infinity, shown as such in the trace) where the rate between them does
// not. Only a rate beyond a double is refused.
double rateOverSpan(ErrorContext& context, const double& fv1, const double& fv2, const double& logOfRatio,
                    const double& span)
{
    traceNote(context, stepTraceLevel, [&] {
        return "FV1=" + doubleToText(fv1) + " FV2=" + doubleToText(fv2) + " DeltaT=" + doubleToText(span);
    });
    const double ratio = nonNegativeBase(context, "FV2 / FV1", fv2 / fv1);
    return finiteResult(context, Compounding::ofBase(ratio, logOfRatio).factorLessOne(reciprocalOrZero(span)), "Rate");
}

// ln(FV2 / FV1) over forward rates, summed rate by rate from the differences of the years each
// compounds over to Date2 and to Date1: the years both accumulations share cancel exactly, where
// the difference of the two logarithms, large over far forwards, keeps only their last digits.
double logOfRatio(const FactorWithYears& growth1, const FactorWithYears& growth2, const NumberRange& rates)
{
    const std::size_t segments = std::max(growth1.yearsAtRate.size(), growth2.yearsAtRate.size());
    double logarithm = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        const double years1 = i < growth1.yearsAtRate.size() ? growth1.yearsAtRate[i] : 0.0;
        const double years2 = i < growth2.yearsAtRate.size() ? growth2.yearsAtRate[i] : 0.0;
        logarithm += compounded(years2 - years1, rates.get(static_cast<int>(i) + 1));
    }
    return logarithm;
}

// ln((1 + z2)^t2 / (1 + z1)^t1) over spot rates, as (t2 - t1) ln(1 + z2) + t1 ln((1 + z2) / (1 + z1)),
// the second logarithm from z2 - z1 (escalationRate): far forward, t2 ln(1 + z2) and t1 ln(1 + z1)
// are large and nearly equal, and their difference keeps only their last digits.
double logOfRatio(const double& spot1, const double& years1, const double& spot2, const double& years2)
{
    return compounded(years2 - years1, spot2) + compounded(years1, escalationRate(spot1, spot2));
}

// (1 + spot)^years, an accumulation the trace shows and whose ratio is checked.
double grownAtSpot(ErrorContext& context, const char* name, const double& spot, const double& years)
{
    nonNegativeBase(context, name, 1 + spot);
    return Compounding::atRate(spot).factor(years);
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
    const FactorWithYears growth1 = TPVOneWithYears(date1, npvDate, futureRatesAPR, dates, dayCount, periods);
    const FactorWithYears growth2 = TPVOneWithYears(date2, npvDate, futureRatesAPR, dates, dayCount, periods);
    const double span = yearsBetween(context, date1, date2, dayCount, periods);
    const double rate = rateOverSpan(context, growth1.factor, growth2.factor,
                                     logOfRatio(growth1, growth2, futureRatesAPR), span);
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
    const double growth1 = grownAtSpot(context, "1 + spot rate at Date1", spot1, years1);
    const double growth2 = grownAtSpot(context, "1 + spot rate at Date2", spot2, years2);
    const double rate =
        rateOverSpan(context, growth1, growth2, logOfRatio(spot1, years1, spot2, years2), span);
    traceResult(context, " : FutureRateAPR=", rate, resultTraceLevel);
    return rate;
}
