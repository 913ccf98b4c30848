#include "functions/projections/constant_rate/linear_growth.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"

namespace {

// The double nearest 1/24: the integral's halving and the months' twelfths in one multiplier,
// as the amounts users compare against were computed.
constexpr double oneTwentyFourth = 0.041666666666666664;
const bool negativeAllowed = false;

}  // namespace

double LinGrowAmount(const Date& laterDate, const double& annualRate, const Date& earlierDate, double growth,
                     const int& dayCount, AnnSeq& periods, ErrorContext& context)
{
    if (earlierDate > laterDate || annualRate == 0.0)
        return 0.0;
    const double months = signedMonthsBetween(earlierDate, laterDate, dayCount, periods, negativeAllowed, context);
    return months * ((months * growth * oneTwelfth + 2) * annualRate) * oneTwentyFourth;
}
