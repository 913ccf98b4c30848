/*
 * Production of a reserve in a period is built as a plateau part plus a decline part. The plateau
 * part spreads PlateauShare of the reserves over the stepping rates; plateauEnd finds the date
 * those reserves run out and the rate in force then, and the decline runs on from that date with
 * the rest of the reserves. ProdProf measures the period's ends in years from that date, negative
 * before it, so one decline call covers periods on either side. ProdProfC and AbandonDate reuse
 * the same plateau end: the first to bound its cash window, the second to turn the decline's life
 * into a date.
 */
#include "functions/projections/production/production_profile.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/calendar/time_period.h"
#include "foundation/constants.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/levels/levels_at_date.h"
#include "functions/projections/production/decline_curves.h"
#include "functions/projections/spreads/depletion.h"

namespace {

// Checks the argument variables through the context only, not the routine's own arguments;
// ProdProf and ProdProfC run it before any computation, while AbandonDate runs its own narrower
// checks.
void checkProfileVariables(ErrorContext& context)
{
    checkBaseAndDayCountVariables(context);
    checkDeclineParamVariable(context);
}

// The plateau rate in force on a date, of the last step date on or before it. Rates given beyond
// the last date have no date to step at: they are trimmed off, not read.
double plateauRateAt(const Date& date, const DateRange& fromDates, const NumberRange& annualRates)
{
    // With no more rates than dates, FLevels reads the rates as given.
    if (annualRates.length() <= fromDates.length())
        return FLevels(date, dateLimit, fromDates, annualRates);
    // Example: with 3 dates and 5 rates, the copy is given the rates' variable name and cut to its
    // first 3 rates, so FLevels pairs each date with exactly one rate.
    NumberRange ratesWithDates(annualRates);
    ratesWithDates.setName(annualRates.context().variable());
    ratesWithDates.dimension(fromDates.length());
    return FLevels(date, dateLimit, fromDates, ratesWithDates);
}

// Where the plateau ends and what follows it: the plateau's reserves, the decline's, the date
// the plateau reserves run out and the rate in force then.
struct PlateauEnd {
    double plateauReserves;
    double declineReserves;
    Date declineStart;
    double initialRate;
};

PlateauEnd plateauEnd(const double& reserves, const DateRange& fromDates,
                      const NumberRange& annualRates, const double& plateauShare, const int& dayCount,
                      AnnSeq& periods)
{
    PlateauEnd end;
    // The two shares split the reserves: with reserves 100 and plateauShare 0.6, the plateau gets
    // 60 and the decline 40.
    end.declineReserves = (1 - plateauShare) * reserves;
    end.plateauReserves = plateauShare * reserves;
    // The decline starts on the day the plateau's stepping rates have produced its reserves, and
    // its initial rate is the step in force on that day, so the decline starts at the plateau's
    // last rate.
    end.declineStart = DepletionDate(end.plateauReserves, fromDates, annualRates, dayCount, periods);
    end.initialRate = plateauRateAt(end.declineStart, fromDates, annualRates);
    return end;
}

// Years from the start of the decline, negative before it.
double yearsIntoDecline(const Date& declineStart, const Date& date, const int& dayCount, AnnSeq& periods,
                        ErrorContext& context)
{
    // Periods before the decline start give negative months rather than an error; 18 months after
    // it give 1.5 years, 6 months before it -0.5.
    const bool negativeAllowed = true;
    return signedMonthsBetween(declineStart, date, dayCount, periods, negativeAllowed, context) * oneTwelfth;
}

}  // namespace

double ProdProf(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                const NumberRange& annualRates, const double& plateauShare, const double& abandonRate,
                const double& declineParam, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ProdProf", "");
    checkProfileVariables(context);
    const double plateauReserves = plateauShare * reserves;
    // FStepSpread works from the same dates, rates, day count and sequence that plateauEnd hands
    // to DepletionDate.
    const double plateau = FStepSpread(time, plateauReserves, fromDates, annualRates, dayCount, periods);
    const PlateauEnd end = plateauEnd(reserves, fromDates, annualRates, plateauShare, dayCount, periods);
    // Both ends are measured from the decline start: a period wholly on the plateau gives two
    // negative values, and a year starting three months before the decline gives t1 = -0.25 and t2
    // = 0.75.
    const double t1 = yearsIntoDecline(end.declineStart, time.start(), dayCount, periods, context);
    const double t2 = yearsIntoDecline(end.declineStart, time.finish(), dayCount, periods, context);
    // declineProduction also writes the decline's life into this out-parameter; ProdProf does not
    // use it.
    double life = 0.0;
    const double decline =
        declineProduction(declineParam, t1, t2, end.initialRate, abandonRate, end.declineReserves, context, life);
    const double amount = plateau + decline;
    traceResult(context, " : Result=", amount, resultTraceLevel);
    return amount;
}

double ProdProfC(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                 const NumberRange& annualRates, const double& plateauShare, const double& abandonRate,
                 const double& declineParam, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ProdProfC", "");
    checkProfileVariables(context);
    tracePeriod(context, time);
    // FromDates[1], the first step date (ranges are read from 1), opens the cash window, and the
    // abandonment date closes it.
    const Date first = fromDates.get(1);
    const Date last =
        AbandonDate(reserves, fromDates, annualRates, plateauShare, abandonRate, declineParam, dayCount, cashBasis);
    // A zero-length period is noted and gives 0 before any placing or valuing.
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // A period outside the window is only noted, not stopped: it is still placed in the cash basis
    // between the first step date and the abandonment date and valued there.
    if (time.finish() < first || time.start() > last)
        traceCashOutsideWindow(context);
    const TimePeriod placed = time.placeInSequence(cashBasis, first, last);
    // The placed period is valued with cashBasis serving as ProdProf's periods sequence.
    const double amount = ProdProf(placed, reserves, fromDates, annualRates, plateauShare, abandonRate, declineParam,
                                   dayCount, cashBasis);
    traceResult(context, " : Result=", amount, resultTraceLevel);
    return amount;
}

Date AbandonDate(const double& reserves, const DateRange& fromDates, const NumberRange& annualRates,
                 const double& plateauShare, const double& abandonRate, const double& declineParam,
                 const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("AbandonDate", "");
    // Only DayCount and DeclineParam are checked here, not Base as in the profile routines.
    checkDayCountVariable(context);
    checkDeclineParamVariable(context);
    const PlateauEnd end = plateauEnd(reserves, fromDates, annualRates, plateauShare, dayCount, periods);
    const double atStart = 0.0;
    double life = 0.0;
    // Only the life is wanted: with both ends at 0 the returned amount is discarded, and the
    // out-parameter gives the decline's length in years.
    declineProduction(declineParam, atStart, atStart, end.initialRate, abandonRate, end.declineReserves, context,
                      life);
    // The life in years is added to the decline start, and yearsAfterWithinCalendar keeps the
    // result inside the calendar; a life of 7.5 years gives a date seven and a half years after
    // the decline starts.
    const Date result = yearsAfterWithinCalendar(end.declineStart, life);
    traceDateResult(context, " : DateResult=", result, resultTraceLevel);
    return result;
}

double OilReserves()
{
    ErrorContext context("OilReserves", "");
    // The result line is written even though nothing is computed, so the call still shows in the
    // result trace.
    traceResult(context, " : Result=", 0.0, resultTraceLevel);
    return 0.0;
}
