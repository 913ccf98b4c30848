#include "functions/projections/spreads/distribution_spread.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/spreads/spread_opening.h"
#include "functions/ranges/random/distributions.h"

namespace {

// The distribution starts just after the window's start rather than on it, which keeps the
// logarithms of the split lognormal finite.
constexpr double distributionMinimum = 1e-9;
// The split normal and lognormal are cut off where their tails hold 1% each.
constexpr double clipTailLevel = 0.01;
// The argument variable DistType may hold any code of the distributions' family, 0 to 10; a
// spread needs one of the five it can spread along.
constexpr int lowestDistTypeCode = 0;
constexpr int highestDistTypeCode = 10;
constexpr int firstDistType = 1;
constexpr int lastDistType = 5;

// The distribution over the window's months: from just after Start to Finish, its mode at
// ModeDate.
struct WindowDistribution {
    double min;
    double mid;
    double max;
};

WindowDistribution windowDistribution(const Date& start, const Date& modeDate, const Date& finish,
                                      const int& dayCount, AnnSeq& periods, ErrorContext& context)
{
    return {distributionMinimum, monthsWithin(start, modeDate, dayCount, periods, context),
            monthsWithin(start, finish, dayCount, periods, context)};
}

// The argument variables, then the distribution itself: a type that names none, or a mode
// outside the window, would otherwise spread nothing for some periods and fail for others.
WindowDistribution checkedDistribution(ErrorContext& context, const Date& start, const Date& modeDate, const Date& finish,
                       const int& distType, const int& dayCount, AnnSeq& periods)
{
    checkBaseAndDayCountVariables(context);
    BoundChecks(context).within("DistType", args::DistType(), lowestDistTypeCode, highestDistTypeCode);
    if (distType < firstDistType || distType > lastDistType) {
        ErrorContext refusal = context;
        refusal.setVariable("DistType");
        refusal.setMessage("No distribution has the type " + intToText(distType));
        throw errlibbadnum(refusal);
    }
    const WindowDistribution window = windowDistribution(start, modeDate, finish, dayCount, periods, context);
    if (window.mid < window.min || window.mid > window.max) {
        ErrorContext refusal = context;
        refusal.setMessage("ModeDate (" + modeDate.toText() + ") must fall after Start (" + start.toText() +
                           ") and not after Finish (" + finish.toText() + ")");
        throw errlibbaddistribution(refusal);
    }
    return window;
}

}  // namespace

double DistSpread(const TimePeriod& time, const Date& start, const Date& modeDate, const Date& finish,
                  const double& total, const int& distType, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("DistSpread", "");
    const WindowDistribution window = checkedDistribution(context, start, modeDate, finish, distType, dayCount, periods);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    const double elapsedAtStart = monthsWithin(start, time.start(), dayCount, periods, context);
    const double elapsedAtEnd = monthsWithin(start, earlierDate(time.finish(), finish), dayCount, periods, context);
    const double spentAtEnd = CumProb(elapsedAtEnd, window.min, window.mid, window.max, distType, clipTailLevel);
    const double spentAtStart = CumProb(elapsedAtStart, window.min, window.mid, window.max, distType, clipTailLevel);
    const double amount = (spentAtEnd - spentAtStart) * total;
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double DistSpreadC(const TimePeriod& time, const Date& start, const Date& modeDate, const Date& finish,
                   const double& total, const int& distType, const int& dayCount, AnnSeq& cashBasis)
{
    return spreadCashAmount(
        "DistSpreadC",
        [&](ErrorContext& context) {
            checkedDistribution(context, start, modeDate, finish, distType, dayCount, cashBasis);
        },
        time, start, finish, cashBasis, [&](const TimePeriod& placed) {
            return DistSpread(placed, start, modeDate, finish, total, distType, dayCount, cashBasis);
        });
}
