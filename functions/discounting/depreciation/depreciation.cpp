#include "functions/discounting/depreciation/depreciation.h"

#include <cmath>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/day_count.h"
#include "foundation/calendar/time_period.h"
#include "foundation/compounding.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace {

const bool negativeAllowed = false;

constexpr int straightLine = 0;
constexpr int decliningBalance = 1;
constexpr int doubleDecliningBalance = 2;
constexpr int sumOfYearsDigits = 3;

// Below this LifeorDeclineRate is a decline rate a year; from it on, a life in years.
constexpr double shortestLife = 1.0;
// What a balance declining by a rate tends towards when the final value given is nothing.
constexpr double leastDecliningFinalValue = 0.001;

// The two ways of stating how fast the asset is written down; the one not given follows from
// the other by the method.
struct Schedule {
    explicit Schedule(const double& lifeOrDeclineRate)
        : givenAsRate(lifeOrDeclineRate < shortestLife),
          life(givenAsRate ? 0.0 : lifeOrDeclineRate),
          rate(givenAsRate ? lifeOrDeclineRate : 0.0)
    {
    }
    bool givenAsRate;
    double life;  // years until the final value is reached
    double rate;  // decline a year
};

// The asset as the routines see it.
struct Asset {
    const Date& purchase;
    const Date& depreciationStart;
    const double& initialValue;
    const double& finalValue;
};

void note(const ErrorContext& context, const std::string& text)
{
    traceNote(context, stepTraceLevel, [&] { return text; });
}

bool usesDecliningFinalValue(const int& method) { return method != straightLine && method != sumOfYearsDigits; }

double straightLineValue(const ErrorContext& context, Schedule& schedule, const double& years, const Asset& asset)
{
    note(context, "Straight Line Depreciation");
    if (schedule.givenAsRate)
        schedule.life = reciprocalOrZero(schedule.rate);
    else
        schedule.rate = reciprocalOrZero(schedule.life);
    if (years >= schedule.life)
        return asset.finalValue;
    return (1 - years / schedule.life) * (asset.initialValue - asset.finalValue) + asset.finalValue;
}

// The balance falls by the rate each year until the life, when it has reached the final value.
// At a rate of 1 the whole balance goes at once (0, floored at the final value); above 1 it would
// be gone within the first year and beyond, negative: no power of 1 - rate describes it. The
// power comes from ln(1 - rate) (Compounding at -rate): 1 - rate rounded to a double has lost the
// last digits of a slow decline.
double decliningTail(ErrorContext& context, const Schedule& schedule, const double& years, const Asset& asset)
{
    if (schedule.rate > 1) {
        context.setMessage("A declining balance needs a decline rate of at most 1 a year, not " + doubleToText(schedule.rate));
        throw errlibnonsenseinputs(context);
    }
    if (years >= schedule.life)
        return asset.finalValue;
    return asset.initialValue * Compounding::atRate(-schedule.rate).factor(years);
}

// The rate that takes the initial value to the final one in the life, or the life a rate takes.
// Only values of one sign have a ratio that a decline can reach.
double decliningBalanceValue(ErrorContext& context, Schedule& schedule, const double& years, const Asset& asset)
{
    const double ratio = divideOrZero(asset.finalValue, asset.initialValue);
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        context.setMessage("A declining balance needs InitialValue (" + doubleToText(asset.initialValue) +
                           ") and FinalValue (" + doubleToText(asset.finalValue) + ") of the same sign");
        throw errlibnonsenseinputs(context);
    }
    if (schedule.givenAsRate)
        schedule.life = divideOrZero(std::log(ratio), std::log1p(-schedule.rate));
    else
        schedule.rate = 1 - SafePow(ratio, 1 / schedule.life);
    note(context, "Declining Balance Depreciation,");
    return decliningTail(context, schedule, years, asset);
}

// n times the straight-line rate of the life. A rate of 0 never declines: its life is unbounded,
// not 0, so the plain division.
double multipleDecliningBalanceValue(ErrorContext& context, Schedule& schedule, const double& years,
                                     const Asset& asset, const double& multiple)
{
    if (schedule.givenAsRate)
        schedule.life = multiple / schedule.rate;
    else
        schedule.rate = divideOrZero(multiple, schedule.life);
    note(context, "Double and n-Declining Balance Depreciation, n=" + doubleToText(multiple));
    return decliningTail(context, schedule, years, asset);
}

// Year k of a life of L years writes off (L - k + 1) / (1 + 2 + ... + L) of the cost. The years run
// from anniversaries of the start of depreciation, so that L whole years write off the whole
// cost whatever day depreciation starts on. A year held at the calendar's last year ends at
// the date itself.
double yearsDigitsWrittenOff(const ErrorContext& context, const Date& theDate, const double& life, const Asset& asset,
                             const int& dayCount, AnnSeq& periods)
{
    const double cost = asset.initialValue - asset.finalValue;
    double writtenOff = 0.0;
    Date yearStart = asset.depreciationStart;
    for (int k = 1; k <= life && yearStart < theDate; ++k) {
        Date yearEnd = asset.depreciationStart;
        yearEnd.addYears(k, context);
        if (!(yearEnd > yearStart))
            yearEnd = theDate;
        TimePeriod year;
        year.setDates(yearStart, yearEnd);
        const double annualAmount = 2 * (life - k + 1) * cost / ((life + 1) * life);
        writtenOff += Con(year, asset.depreciationStart, theDate, annualAmount, dayCount, periods);
        yearStart = yearEnd;
    }
    return writtenOff;
}

double sumOfYearsDigitsValue(ErrorContext& context, Schedule& schedule, const double& years, const Date& theDate,
                             const double& lifeOrDeclineRate, const Asset& asset, const int& dayCount, AnnSeq& periods)
{
    note(context, "Sum of Years Digits Depreciation");
    if (!isWholeNumber(schedule.life)) {
        note(context,
             "SYD Depreciation only works for integer lifespans, it is mathematically undefined otherwise.  Life=" +
                 doubleToText(schedule.life));
        throw errlibnonsenseinputs(context);
    }
    if (schedule.givenAsRate) {
        note(context,
             "You can't set a rate for SYD Depreciation: it's not mathematically possible.  Set the life instead "
             "(from which the SYD is calculated anyway.  LifeorDeclineRate=" +
                 doubleToText(lifeOrDeclineRate));
        throw errlibnonsenseinputs(context);
    }
    const double life = schedule.life;
    schedule.rate = 2 * (life - years) / ((life + 1) * life);
    if (years >= life)
        return asset.finalValue;
    return asset.initialValue - yearsDigitsWrittenOff(context, theDate, life, asset, dayCount, periods);
}

}  // namespace

double DepreciatedValue(const Date& theDate, const Date& purchaseDate, const Date& depreciationStart,
                        const double& lifeOrDeclineRate, const int& depreciationMethod, const double& initialValue,
                        double& finalValue, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("DepreciatedValue", "");
    checkDayCountVariable(context);
    const double years =
        signedMonthsBetween(depreciationStart, theDate, dayCount, periods, negativeAllowed, context) * oneTwelfth;
    Schedule schedule(lifeOrDeclineRate);
    if (finalValue == 0 && usesDecliningFinalValue(depreciationMethod))
        finalValue = leastDecliningFinalValue;
    const Asset asset{purchaseDate, depreciationStart, initialValue, finalValue};

    double value = 0.0;
    if (theDate < purchaseDate)
        value = 0.0;
    else if (theDate <= depreciationStart)
        value = initialValue;
    else if (depreciationMethod == straightLine)
        value = straightLineValue(context, schedule, years, asset);
    else if (depreciationMethod == decliningBalance)
        value = decliningBalanceValue(context, schedule, years, asset);
    else if (depreciationMethod == doubleDecliningBalance || depreciationMethod < 0)
        value = multipleDecliningBalanceValue(context, schedule, years, asset,
                                              std::fabs(static_cast<double>(depreciationMethod)));
    else if (depreciationMethod == sumOfYearsDigits)
        value = sumOfYearsDigitsValue(context, schedule, years, theDate, lifeOrDeclineRate, asset, dayCount, periods);

    if (value < finalValue) {
        note(context, "Depreciated Value need to be restrained above FinalValue, it would have been " +
                          doubleToText(value));
        value = finalValue;
    }
    note(context, "Life=" + doubleToText(schedule.life) + " yrs.  Decline Rate=" + doubleToText(schedule.rate) +
                      " per annum.  Depreciation Time =" + doubleToText(years) + " yrs.");
    traceResult(context, " : Result=", value, resultTraceLevel);
    return value;
}

double Depreciate(const TimePeriod& time, const Date& purchaseDate, const Date& depreciationStart,
                  const double& lifeOrDeclineRate, const int& depreciationMethod, const double& initialValue,
                  double& finalValue, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("Depreciate", "");
    checkBaseAndDayCountVariables(context);
    const Date start = time.start();
    const Date finish = time.finish();
    double depreciation = 0.0;
    const bool beforePurchase = finish <= purchaseDate;
    const bool heldAtInitialValue = start >= purchaseDate && finish <= depreciationStart;
    if (!beforePurchase && !heldAtInitialValue) {
        const double atStart = DepreciatedValue(start, purchaseDate, depreciationStart, lifeOrDeclineRate,
                                                depreciationMethod, initialValue, finalValue, dayCount, periods);
        depreciation = atStart - DepreciatedValue(finish, purchaseDate, depreciationStart, lifeOrDeclineRate,
                                                  depreciationMethod, initialValue, finalValue, dayCount, periods);
    }
    traceResult(context, " : Result=", depreciation, resultTraceLevel);
    return depreciation;
}
