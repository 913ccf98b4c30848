#include "functions/discounting/rates/discount_factors.h"

#include <algorithm>
#include <cmath>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/day_count.h"
#include "foundation/compounding.h"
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

// 1 / (1 + rate)^years, the power from ln(1 + rate) (Compounding) and, as the routines define it,
// by SafePow for a base near 0.
double factorAtRate(ErrorContext& context, const double& rate, const double& years)
{
    const Compounding growth = Compounding::atRate(rate, BaseWithoutLogarithm::raisedBySafePow);
    return factorOfPower(context, growth.factor(years), 1 + rate);
}

double tracedFactor(const ErrorContext& context, const double& factor)
{
    traceResult(context, " : NPV=", factor, resultTraceLevel);
    return factor;
}

// Each rate holds up to its date, from the date before. The span from the earlier to the later
// date is walked forward and each segment kept within the span: a date before the walk's
// position (out of order, or before the span) gives an empty segment, never a negative one. The
// factor is the segments' growth itself when the amount is due before the valuation date, its
// reciprocal when after: each segment's power is taken with the sign of the factor's logarithm,
// and the powers multiplied as one (CompoundedProduct), so that the factor is beyond a double only
// where it is itself.
FactorWithYears walkToDates(ErrorContext& context, const Date& npvDate, const Date& theDate,
                            const NumberRange& annualRates, const DateRange& toDates, const int& dayCount,
                            AnnSeq& periods)
{
    const Date earlier = earlierDate(npvDate, theDate);
    const Date later = laterDate(npvDate, theDate);
    const double logarithmSign = npvDate > theDate ? 1.0 : -1.0;
    Date cursor = earlier;
    CompoundedProduct product;
    std::vector<double> yearsAtRate;
    for (int i = 1; i <= toDates.length(); ++i) {
        const double rate = annualRates.get(i);
        const Date segmentStart = cursor;
        if (later <= segmentStart) break;
        cursor = std::max(segmentStart, std::min(toDates.get(i), later));
        const double years =
            signedMonthsBetween(segmentStart, cursor, dayCount, periods, negativeMonthsAllowed, context) * oneTwelfth;
        product.multiplyBy(Compounding::atRate(rate), logarithmSign * years);
        yearsAtRate.push_back(logarithmSign * years);
    }
    return {product.factor(), yearsAtRate};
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
    return tracedFactor(context, factorAtRate(context, discountRateAPR, years));
}

double PVOneQ(const Date& theDate, const Date& npvDate, const double& discountRateAPR)
{
    ErrorContext context("PVOneQ", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    const double years = (theDate.decimalMonths() - npvDate.decimalMonths()) * oneTwelfth;
    return tracedFactor(context, factorAtRate(context, discountRateAPR, years));
}

FactorWithYears TPVOneWithYears(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
                                const DateRange& toDates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TPVOne", "");
    checkDayCountVariable(context);
    const FactorWithYears walked = walkToDates(context, npvDate, theDate, annualRates, toDates, dayCount, periods);
    tracedFactor(context, walked.factor);
    return walked;
}

double TPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& toDates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TPVOne", "");
    checkDayCountVariable(context);
    const FactorWithYears walked = walkToDates(context, npvDate, theDate, annualRates, toDates, dayCount, periods);
    return tracedFactor(context, finiteFactor(context, walked.factor));
}

// The mirror image: each rate holds from its date, and the span is walked back from its later end.
double FPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& fromDates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FPVOne", "");
    checkDayCountVariable(context);
    const Date earlier = earlierDate(npvDate, theDate);
    const Date later = laterDate(npvDate, theDate);
    const double logarithmSign = npvDate > theDate ? 1.0 : -1.0;
    Date cursor = later;
    CompoundedProduct product;
    for (int i = fromDates.length(); i >= 1; --i) {
        const double rate = annualRates.get(i);
        const Date segmentEnd = cursor;
        if (earlier >= segmentEnd) break;
        cursor = std::min(segmentEnd, std::max(fromDates.get(i), earlier));
        const double years =
            signedMonthsBetween(cursor, segmentEnd, dayCount, periods, negativeMonthsAllowed, context) * oneTwelfth;
        product.multiplyBy(Compounding::atRate(rate), logarithmSign * years);
    }
    return tracedFactor(context, finiteFactor(context, product.factor()));
}
