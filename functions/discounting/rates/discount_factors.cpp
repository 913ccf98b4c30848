#include "functions/discounting/rates/discount_factors.h"

#include <algorithm>
#include <cmath>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/day_count.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/discount_checks.h"

namespace {

const bool negativeMonthsAllowed = true;

[[noreturn]] void refuseFactor(ErrorContext& context)
{
    context.setMessage("Discount factor too large to represent");
    throw errlibinfiniteresult(context);
}

double finiteFactor(ErrorContext& context, const double& factor)
{
    if (!std::isfinite(factor)) refuseFactor(context);
    return factor;
}

// 1 / power, 0 for a power of 0. A power that is 0 although its base is not negligible has
// underflowed: the factor is then beyond the range of numbers, as it is when the reciprocal
// overflows, and is refused rather than returned as 0 or infinity.
double factorOfPower(ErrorContext& context, const double& power, const double& base)
{
    if (power == 0 && std::fabs(base) >= negligiblePowerBase) refuseFactor(context);
    return finiteFactor(context, reciprocalOrZero(power));
}

double tracedFactor(const ErrorContext& context, const double& factor)
{
    traceResult(context, " : NPV=", factor, resultTraceLevel);
    return factor;
}

// The factor of a term structure: the segments' growth itself when the amount is due before the
// valuation date, its reciprocal when after.
double termStructureFactor(ErrorContext& context, const Date& npvDate, const Date& theDate, const double& product)
{
    return finiteFactor(context, npvDate > theDate ? product : reciprocalOrZero(product));
}

}  // namespace

double PVOne(const Date& theDate, const Date& npvDate, const double& discountRateAPR, const int& dayCount,
             AnnSeq& periods)
{
    ErrorContext context("PVOne", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    const double years = signedMonthsBetween(npvDate, theDate, dayCount, periods, negativeMonthsAllowed, context) *
                         oneTwelfth;
    const double base = 1 + discountRateAPR;
    return tracedFactor(context, factorOfPower(context, SafePow(base, years), base));
}

double PVOneQ(const Date& theDate, const Date& npvDate, const double& discountRateAPR)
{
    ErrorContext context("PVOneQ", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    const double years = (theDate.decimalMonths() - npvDate.decimalMonths()) * oneTwelfth;
    const double base = 1 + discountRateAPR;
    return tracedFactor(context, factorOfPower(context, SafePow(base, years), base));
}

// Each rate holds up to its date, from the date before. The span from the earlier to the later
// date is walked forward and each segment kept within the span: a date before the walk's
// position (out of order, or before the span) gives an empty segment, never a negative one.
FactorWithYears TPVOneWithYears(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
                                const DateRange& toDates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TPVOne", "");
    checkDayCountVariable(context);
    const Date earlier = earlierDate(npvDate, theDate);
    const Date later = laterDate(npvDate, theDate);
    const double logarithmSign = npvDate > theDate ? 1.0 : -1.0;
    Date cursor = earlier;
    double product = 1.0;
    std::vector<double> yearsAtRate;
    for (int i = 1; i <= toDates.length(); ++i) {
        const double rate = annualRates.get(i);
        const Date segmentStart = cursor;
        if (later <= segmentStart) break;
        cursor = std::max(segmentStart, std::min(toDates.get(i), later));
        const double years =
            signedMonthsBetween(segmentStart, cursor, dayCount, periods, negativeMonthsAllowed, context) * oneTwelfth;
        product *= std::pow(1 + rate, years);
        yearsAtRate.push_back(logarithmSign * years);
    }
    const double factor = tracedFactor(context, termStructureFactor(context, npvDate, theDate, product));
    return {factor, yearsAtRate};
}

double TPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& toDates, const int& dayCount, AnnSeq& periods)
{
    return TPVOneWithYears(npvDate, theDate, annualRates, toDates, dayCount, periods).factor;
}

// The mirror image: each rate holds from its date, and the span is walked back from its later end.
double FPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& fromDates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FPVOne", "");
    checkDayCountVariable(context);
    const Date earlier = earlierDate(npvDate, theDate);
    const Date later = laterDate(npvDate, theDate);
    Date cursor = later;
    double product = 1.0;
    for (int i = fromDates.length(); i >= 1; --i) {
        const double rate = annualRates.get(i);
        const Date segmentEnd = cursor;
        if (earlier >= segmentEnd) break;
        cursor = std::min(segmentEnd, std::max(fromDates.get(i), earlier));
        product *= std::pow(1 + rate, signedMonthsBetween(cursor, segmentEnd, dayCount, periods,
                                                          negativeMonthsAllowed, context) * oneTwelfth);
    }
    return tracedFactor(context, termStructureFactor(context, npvDate, theDate, product));
}
