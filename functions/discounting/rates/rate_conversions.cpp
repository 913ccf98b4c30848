#include "functions/discounting/rates/rate_conversions.h"

#include <cmath>
#include <initializer_list>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/compounding.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/interest_checks.h"
#include "functions/discounting/growth_base.h"

namespace {

const bool negativeAllowed = true;

using Check = void (*)(BoundChecks&);

void runChecks(ErrorContext& context, std::initializer_list<Check> checks)
{
    BoundChecks bounds(context);
    for (const Check check : checks)
        check(bounds);
}

// No payments a year is one payment at the end of the year, where the simple rate is the APR.
double paymentsPerYear(const double& pmtsPerYear) { return pmtsPerYear == 0 ? -1.0 : pmtsPerYear; }

double spanYears(ErrorContext& context, const Date& date1, const Date& date2, const int& dayCount, AnnSeq& periods)
{
    return signedMonthsBetween(date1, date2, dayCount, periods, negativeAllowed, context) * oneTwelfth;
}

// One payment period's factor: in advance the simple rate is a rate of discount, and a unit keeps
// 1 - s/m of itself; in arrear, m < 0, the same form is 1 + s/|m|, a period's growth.
double simpleBase(ErrorContext& context, const double& interestSimple, const double& m)
{
    return nonNegativeBase(context, "1 - InterestSimple / PmtsPerYear", 1 - interestSimple / m);
}

// The rate of a payment period's factor, -s/m, whose digits the factor rounded to a double has
// lost when it is small: the powers of the factor are formed from it (Compounding).
double simplePeriodRate(const double& interestSimple, const double& m) { return -interestSimple / m; }

// The growth 1 / D that a discount factor stands for, its powers formed from the logarithm of D
// itself: 1 / D rounded to a double has lost the last digits of the rate of a factor near 1, and
// beyond 1e12 SafePow would take it for 0. A factor of 0 has no logarithm and a growth of 0
// (SafePow).
Compounding growthOfDiscountFactor(ErrorContext& context, const double& discountFactor)
{
    const double growth = reciprocalOrZero(nonNegativeBase(context, "DiscountFactor", discountFactor));
    return Compounding::ofBase(growth, -std::log(discountFactor), BaseWithoutLogarithm::raisedBySafePow);
}

// A rate of 0 is 0 in every convention, whatever the formula would make of it; a rate too small for
// the formulas, over a year or a payment (growsNothingPerPayment), is the same rate in every
// convention (the limit of each conversion at 0), where they would divide it by the payments a
// year to nothing sound.
template <class Formula>
double limitNearZeroOr(const double& rate, const double& m, Formula formula)
{
    if (rate == 0) return 0.0;
    return growsNothingPerPayment(rate, m) ? rate : formula();
}

// What each routine converts to: the label of its result line and the name of its result.
struct Convention {
    const char* label;
    const char* name;
};
const Convention toSimple{" : InterestSimple=", "Simple rate"};
const Convention toContinuous{" : InterestCont=", "Continuous rate"};
const Convention toAPR{" : InterestAPR=", "Annual rate"};
const Convention toFactor{" : DiscountFactor=", "Discount factor"};

double converted(ErrorContext& context, const Convention& to, const double& result)
{
    traceResult(context, to.label, finiteResult(context, result, to.name), resultTraceLevel);
    return result;
}

}  // namespace

double ContToSimple(const double& interestCont, const double& pmtsPerYear)
{
    ErrorContext context("ContToSimple", "");
    runChecks(context, {checkInterestCont, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    return converted(context, toSimple,
                     limitNearZeroOr(interestCont, m, [&] { return -m * std::expm1(-interestCont / m); }));
}

double SimpleToCont(const double& interestSimple, const double& pmtsPerYear)
{
    ErrorContext context("SimpleToCont", "");
    runChecks(context, {checkInterestCont, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    return converted(context, toContinuous, limitNearZeroOr(interestSimple, m, [&] {
                         simpleBase(context, interestSimple, m);
                         return -m * std::log1p(simplePeriodRate(interestSimple, m));
                     }));
}

// The factors of SimpleToDF and APRToDF are powers of a base near 0 as of any other: one beyond the
// range of numbers is refused (converted), never taken for 0 as SafePow would.
double SimpleToDF(const double& interestSimple, const double& pmtsPerYear, const Date& date1, const Date& date2,
                  const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("SimpleToDF", "");
    runChecks(context, {checkDayCount, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    const double years = spanYears(context, date1, date2, dayCount, periods);
    simpleBase(context, interestSimple, m);
    const Compounding perPayment = Compounding::atRate(simplePeriodRate(interestSimple, m));
    return converted(context, toFactor, perPayment.factor(m * years));
}

double DFToSimple(const double& discountFactor, const double& pmtsPerYear, const Date& date1, const Date& date2,
                  const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("DFToSimple", "");
    runChecks(context, {checkDayCount, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    const double payments = m * spanYears(context, date1, date2, dayCount, periods);
    const Compounding growth = growthOfDiscountFactor(context, discountFactor);
    return converted(context, toSimple, -m * growth.factorLessOne(-reciprocalOrZero(payments)));
}

double APRToCont(const double& interestAPR)
{
    ErrorContext context("APRToCont", "");
    runChecks(context, {checkInterestAPR, checkInterestCont});
    nonNegativeBase(context, "1 + InterestAPR", 1 + interestAPR);
    return converted(context, toContinuous, std::log1p(interestAPR));
}

double APRToSimple(const double& interestAPR, const double& pmtsPerYear)
{
    ErrorContext context("APRToSimple", "");
    runChecks(context, {checkInterestAPR, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    return converted(context, toSimple, limitNearZeroOr(interestAPR, m, [&] {
                         nonNegativeBase(context, "1 + InterestAPR", 1 + interestAPR);
                         return -m * growthLessOne(interestAPR, -1 / m);
                     }));
}

double ContToAPR(const double& interestCont)
{
    ErrorContext context("ContToAPR", "");
    runChecks(context, {checkInterestAPR, checkInterestCont});
    return converted(context, toAPR, std::expm1(interestCont));
}

double SimpleToAPR(const double& interestSimple, const double& pmtsPerYear)
{
    ErrorContext context("SimpleToAPR", "");
    runChecks(context, {checkInterestAPR, checkInterestSimple, checkPmtsPerYear});
    const double m = paymentsPerYear(pmtsPerYear);
    return converted(context, toAPR, limitNearZeroOr(interestSimple, m, [&] {
                         simpleBase(context, interestSimple, m);
                         return growthLessOne(simplePeriodRate(interestSimple, m), -m);
                     }));
}

double APRToDF(const double& interestAPR, const Date& date1, const Date& date2, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("APRToDF", "");
    runChecks(context, {checkDayCount, checkInterestAPR});
    const double years = spanYears(context, date1, date2, dayCount, periods);
    nonNegativeBase(context, "1 + InterestAPR", 1 + interestAPR);
    return converted(context, toFactor, Compounding::atRate(interestAPR).factor(-years));
}

double ContToDF(const double& interestCont, const Date& date1, const Date& date2, const int& dayCount,
                AnnSeq& periods)
{
    ErrorContext context("ContToDF", "");
    runChecks(context, {checkDayCount, checkInterestCont});
    const double years = spanYears(context, date1, date2, dayCount, periods);
    return converted(context, toFactor, std::exp(-interestCont * years));
}

double DFToAPR(const double& discountFactor, const Date& date1, const Date& date2, const int& dayCount,
               AnnSeq& periods)
{
    ErrorContext context("DFToAPR", "");
    runChecks(context, {checkDayCount, checkInterestAPR});
    const double years = spanYears(context, date1, date2, dayCount, periods);
    const Compounding growth = growthOfDiscountFactor(context, discountFactor);
    return converted(context, toAPR, growth.factorLessOne(reciprocalOrZero(years)));
}

double DFToCont(const double& discountFactor, const Date& date1, const Date& date2, const int& dayCount,
                AnnSeq& periods)
{
    ErrorContext context("DFToCont", "");
    runChecks(context, {checkDayCount, checkInterestCont});
    const double years = spanYears(context, date1, date2, dayCount, periods);
    const double logFactor = std::log(nonNegativeBase(context, "DiscountFactor", discountFactor));
    return converted(context, toContinuous, -divideOrZero(logFactor, years));
}
