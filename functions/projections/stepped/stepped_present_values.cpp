#include "functions/projections/stepped/stepped_present_values.h"

#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/cash_basis_present_value.h"
#include "functions/discounting/discount_checks.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/step_schedules.h"
#include "functions/projections/stepped/to_steps.h"

namespace {

void checkDayCountAndDiscountRate(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
}

// With no stream (no step dates) there is nothing to walk and no result line.
template <class CashAmount>
double presentValueOfSteps(const char* name, const std::optional<CashStream>& stream, const Discounting& discounting,
                           AnnSeq& cashBasis, CashAmount&& cashAmount)
{
    ErrorContext context(name, "");
    checkDayCountAndDiscountRate(context);
    if (!stream)
        return 0.0;
    return presentValueOverCashBasis(context, discounting, stream->first, stream->last, cashBasis, cashAmount);
}

}  // namespace

double PVFStep(const Date& npvDate, const double& discountRateAPR, const Date& finish,
               const Range<Date, 1000>& fromDates, const Range<double, 1000>& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods)
{
    return presentValueOfSteps("PVFStep", FromSteps(finish, fromDates).cashStream(),
                               {npvDate, discountRateAPR, discountDayCount, discountPeriods}, cashBasis,
                               [&](const TimePeriod& period) {
                                   return FStepC(period, finish, fromDates, annualRates, dayCount, cashBasis);
                               });
}

double PVTStep(const Date& npvDate, const double& discountRateAPR, const Date& start,
               const Range<Date, 1000>& toDates, const Range<double, 1000>& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods)
{
    return presentValueOfSteps("PVTStep", ToSteps(start, toDates).datedCashStream(),
                               {npvDate, discountRateAPR, discountDayCount, discountPeriods}, cashBasis,
                               [&](const TimePeriod& period) {
                                   return TStepC(period, start, toDates, annualRates, dayCount, cashBasis);
                               });
}
