#include "functions/discounting/annuities/projection_present_values.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"

namespace {

const double noFutureValue = 0.0;

}  // namespace

double PVConQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
              const double& annualRate, const double& pmtsPerYearOpt)
{
    ErrorContext context("PVConQ", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkPmtsPerYearOpt(bounds);
    const double years = (finish.decimalMonths() - start.decimalMonths()) * oneTwelfth;
    // The annuity's value at Start, then moved to NPVDate.
    const double atStart = PVM(annualRate, discountRateAPR, years, pmtsPerYearOpt, noFutureValue);
    const double value = atStart * PVOneQ(start, npvDate, discountRateAPR);
    traceResult(context, " : NPV=", value, resultLevel);
    return value;
}
