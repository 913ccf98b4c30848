/*
 * Projects rents that step at given dates, and rents with a schedule of specified reviews followed
 * by regular reviews to a forecast or grown market. The plain stepped forms wrap TStep or FStep in
 * the shared rentDue frame of checks and tracing. The schedule forms build a SpecifiedReviews of
 * references to their arguments, together with a market, and specifiedRentDue splits the period at
 * the last specified review date. Before that date the rent is summed interval by interval with
 * Con, using scheduledRent or collaredRent for each interval's rent; after it, RentFcst or
 * RentGrow take over from the reviewed highest rent. Each cash form wraps its accrual form in
 * rentPaidInPeriod, which calls it back with a placed period and cashBasis in place of the periods
 * sequence.
 */
#include "functions/projections/rents/stepped_rents.h"

#include <algorithm>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/review_grid.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/growth_factors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/rents/rent_checks.h"
#include "functions/projections/rents/rent_market.h"
#include "functions/projections/rents/rent_notes.h"
#include "functions/projections/rents/reviewed_rents.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/step_schedules.h"
#include "functions/projections/stepped/to_steps.h"
#include "functions/ranges/selectors/collars.h"

namespace {

// Passed to specifiedReviews to choose which set of review variables a schedule form checks: true
// for a forecast market, false for a grown one.
constexpr bool forecastMarket = true;
constexpr bool grownMarket = false;

// The checks, the period line and a zero period, then a period outside the rent ends at 0 with
// its note; otherwise amount() and the " : RentDue=" line.
template <class Checks, class OutsideNote, class Amount>
double rentDue(const char* name, Checks&& checks, const TimePeriod& time, const bool& outside,
               OutsideNote&& outsideNote, Amount&& amount)
{
    ErrorContext context(name, "");
    checks(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // A zero period is tested first, so it returns 0 with its zero-period note even when it also
    // lies outside the rent. Only a period that passes both tests reaches amount.
    if (outside) {
        traceLine(stepTraceLevel, [&] { return context.describe() + outsideNote(); });
        return 0.0;
    }
    const double result = amount(context);
    traceResult(context, " : RentDue=", result, resultTraceLevel);
    return result;
}

// What a schedule of specified reviews shares with the reviews that follow it.
struct SpecifiedReviews {
    // Every member is a reference to the caller's argument, so a SpecifiedReviews must not outlive
    // the call that builds it. In the cash forms, periods is the cashBasis sequence.
    const TimePeriod& time;
    const Date& rentStart;
    const Date& finish;
    const DateRange& reviewDates;
    const int& reviewMonths;
    const double& revDiscountOpt;
    const int& dayCount;
    AnnSeq& periods;
};

// The rent of one interval of the schedule, and whether a review to market set it.
struct IntervalRent {
    // reviewed is true only when a zero entry after the first was replaced by a reviewed rent;
    // specifiedPart then traces the zero-rent note for that interval.
    double rent;
    bool reviewed;
};

// The rent of interval i: its entry, or for a zero entry after the first the entry before it
// reviewed to the market at the interval's start.
template <class Market>
IntervalRent scheduledRent(const int& i, const SpecifiedReviews& schedule, const NumberRange& annRents,
                           const Market& market)
{
    const double entry = annRents.get(i);
    // Interval 1 never reviews, even at 0, since no entry lies before it. Example: with entries
    // {100, 0, 0}, interval 2 is 100 reviewed at ReviewDates[1]. Interval 3 reviews the raw entry
    // 0 at ReviewDates[2], not interval 2's reviewed rent.
    if (entry != 0.0 || i == 1)
        return {entry, false};
    const double before = annRents.get(i - 1);
    return {reviewedRent(before, market.at(schedule.reviewDates.get(i - 1)), schedule.revDiscountOpt), true};
}

// The same, each entry and each reviewed rent held between the interval's floor and cap; the
// collared entry decides whether the interval is reviewed.
template <class Market>
IntervalRent collaredRent(const int& i, const SpecifiedReviews& schedule, const NumberRange& annRents,
                          const NumberRange& floors, const NumberRange& caps, const Market& market)
{
    const double collared = Collar(annRents.get(i), floors.get(i), caps.get(i));
    // The collared value is what gets tested, so a zero entry that the collar lifts above 0 is
    // used as it is and is not reviewed.
    if (collared != 0.0 || i == 1)
        return {collared, false};
    // The rent reviewed is interval i-1's raw entry, neither collared nor reviewed. Only the
    // result is held by interval i's own floor and cap.
    const double before = annRents.get(i - 1);
    const double reviewed =
        reviewedRent(before, market.at(schedule.reviewDates.get(i - 1)), schedule.revDiscountOpt);
    return {Collar(reviewed, floors.get(i), caps.get(i)), true};
}

// Growth markets write no lines on the running amounts, and close an empty schedule with a
// result line of 0.
struct ScheduleLines {
    bool portions;
    bool resultWhenEmpty;
};
constexpr ScheduleLines forecastLines{true, false};
constexpr ScheduleLines growthLines{false, true};

// specifiedPart passes the running total after each interval, so each line shows the sum so far,
// not that interval's piece.
void tracePortion(const ErrorContext& context, const ScheduleLines& lines, const char* text, const double& amount)
{
    if (lines.portions)
        traceNote(context, stepTraceLevel, [&] { return text + doubleToText(amount); });
}

// The specified intervals that the period reaches into, one piece each.
template <class RentOf>
double specifiedPart(const ErrorContext& context, const SpecifiedReviews& schedule, const ScheduleLines& lines,
                     RentOf&& rentOf)
{
    double result = 0.0;
    const int n = schedule.reviewDates.length();
    // Every interval is valued and handed to Con, whether or not the period reaches it. Con's
    // window (RentStart to ReviewDates[1], or ReviewDates[i-1] to ReviewDates[i]) decides what
    // share of the rent falls in the period.
    for (int i = 1; i <= n; ++i) {
        const IntervalRent interval = rentOf(i);
        if (i == 1) {
            result += Con(schedule.time, schedule.rentStart, schedule.reviewDates.get(1), interval.rent,
                          schedule.dayCount, schedule.periods);
        } else {
            const Date reviewDate = schedule.reviewDates.get(i - 1);
            // This note is written for every reviewed interval of the schedule, including
            // intervals the period never reaches.
            if (interval.reviewed) {
                traceNote(context, stepTraceLevel, [&] {
                    return "Zero rent encountered at " + reviewDate.toText() +
                           ", reviewing to market of " + doubleToText(interval.rent) + ".";
                });
            }
            result += Con(schedule.time, reviewDate, schedule.reviewDates.get(i), interval.rent, schedule.dayCount,
                          schedule.periods);
        }
        tracePortion(context, lines, "For portion of period within specified rent reviews, rent due:", result);
    }
    return result;
}

// ReviewMonths after the last specified date. Near the calendar's end that review may lie beyond
// it, after every date the rent can reach: the rent of the last date then runs to the end.
Date firstRegularReview(const SpecifiedReviews& schedule, const Date& lastReview)
{
    // Review 1 of this grid lies ReviewMonths after lastReview; for example, ReviewMonths 12 puts
    // it 12 months after the last specified date.
    const ReviewGrid regular(lastReview, schedule.reviewMonths);
    const int first = 1;
    if (regular.inCalendar(first))
        return regular.review(first);
    // The fallback, the later of the period's finish and Finish, lies at or beyond the end of
    // both. The generic projection then keeps rentAfter for the whole remaining span.
    const Date periodFinish = schedule.time.finish();
    return std::max(periodFinish, schedule.finish);
}

// The highest rent of the schedule (0 at the least) reviewed at the last specified date, then
// carried by the regular reviews: generic(first regular review, rent after the last date).
template <class RentOf, class Market, class Generic>
double genericPart(const ErrorContext& context, const SpecifiedReviews& schedule, const ScheduleLines& lines,
                   RentOf&& rentOf, const Market& market, Generic&& generic)
{
    const int n = schedule.reviewDates.length();
    double highest = 0.0;
    // The highest rent is taken over every interval, reviewed ones included, and rentOf is called
    // again rather than reusing specifiedPart's values. Example: rents {100, 0} with interval 2
    // reviewed to 120 give 120; rents {100, 80} give 100, even though 80 is the last rent.
    for (int i = 1; i <= n; ++i) highest = std::max(highest, rentOf(i).rent);
    const Date lastReview = schedule.reviewDates.get(n);
    // The highest rent is reviewed once more, against the market on the last specified date. In
    // the collar form this result is not collared.
    const double rentAfter = reviewedRent(highest, market.at(lastReview), schedule.revDiscountOpt);
    // generic receives lastReview as its rent start, so rentAfter runs from the last specified
    // date up to the first regular review, and the regular reviews follow from there.
    const double amount = generic(lastReview, firstRegularReview(schedule, lastReview), rentAfter);
    tracePortion(context, lines,
                 "For portion of period after specified rent reviews where reviews are generic, rent due:", amount);
    return amount;
}

template <class RentOf, class Market, class Generic>
double specifiedRentDue(const char* name, const ReviewVariables& variables, const SpecifiedReviews& schedule,
                        const ScheduleLines& lines, RentOf&& rentOf, const Market& market, Generic&& generic)
{
    ErrorContext context(name, "");
    checkRentReviewVariables(context, variables);
    const TimePeriod& time = schedule.time;
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // A period outside RentStart..Finish yields 0 before any interval or market value is computed.
    if (liesOutsideWindow(time, schedule.rentStart, schedule.finish)) {
        traceOutsideRentWindow(context, time, schedule.rentStart, schedule.finish);
        return 0.0;
    }
    const int n = schedule.reviewDates.length();
    double result = 0.0;
    // An empty schedule returns 0, because there is no last review date to split on or to hand to
    // the generic reviews.
    if (n == 0) {
        traceNote(context, stepTraceLevel, [&] { return "No rents or reviews specified"; });
        if (lines.resultWhenEmpty)
            traceResult(context, " : RentDue=", result, resultTraceLevel);
        return result;
    }
    const Date lastReview = schedule.reviewDates.get(n);
    // The period is split at the last specified date, and a period spanning it gets both parts
    // added. Example: with the last date at month 24, a period over months 18 to 30 takes months
    // 18 to 24 from the intervals and months 24 to 30 from the regular reviews.
    if (time.start() < lastReview)
        result += specifiedPart(context, schedule, lines, rentOf);
    if (time.finish() > lastReview)
        result += genericPart(context, schedule, lines, rentOf, market, generic);
    traceResult(context, " : RentDue=", result, resultTraceLevel);
    return result;
}

}  // namespace

double TStepRent(const TimePeriod& time, const Date& rentStart, const DateRange& toDates, const NumberRange& annRents,
                 const int& dayCount, AnnSeq& periods)
{
    // Outside means the period ends before RentStart. A period after the last step date still goes
    // to TStep.
    return rentDue(
        "TStepRent", checkBaseAndDayCountVariables, time, time.finish() < rentStart,
        [&] {
            return " : Timeperiod (" + time.toText() + ") falls before Rent Start Date(" + rentStart.toText() +
                   ") date, leading to zero result.";
        },
        [&](const ErrorContext&) { return TStep(time, rentStart, toDates, annRents, dayCount, periods); });
}

// With no dates the stream ends on the null date, before any start: nothing falls due.
double TStepRentC(const TimePeriod& time, const Date& rentStart, const DateRange& toDates,
                  const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis)
{
    // The placed period is valued by TStepRent with cashBasis in place of the periods sequence.
    // The cash stream is built from RentStart and the step dates.
    return rentPaidInPeriod("TStepRentC", checkBaseAndDayCountVariables, time, cashBasis, time.finish() < rentStart,
                            ToSteps(rentStart, toDates).cashStream(), [&](const TimePeriod& placed) {
                                return TStepRent(placed, rentStart, toDates, annRents, dayCount, cashBasis);
                            });
}

double FStepRent(const TimePeriod& time, const Date& finish, const DateRange& fromDates, const NumberRange& annRents,
                 const int& dayCount, AnnSeq& periods)
{
    // FromSteps is used here only for the outside-note text; FStep receives the raw arguments.
    const FromSteps steps(finish, fromDates);
    return rentDue(
        "FStepRent", checkBaseAndDayCountVariables, time, time.start() > finish,
        [&] { return steps.outsideNote(time); },
        [&](const ErrorContext&) { return FStep(time, finish, fromDates, annRents, dayCount, periods); });
}

// FStepC places the period itself, and the rent after Finish may still fall due in it.
double FStepRentC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("FStepRentC", "");
    checkBaseAndDayCountVariables(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // The note is traced but nothing is returned here, so the period still goes to FStepC.
    if (time.start() > finish)
        traceLine(stepTraceLevel, [&] { return context.describe() + FromSteps::cashOutsideNote; });
    const double result = FStepC(time, finish, fromDates, annRents, dayCount, cashBasis);
    // This result line is keyed RentDueC, unlike the RentDue line written by the accrual forms.
    traceResult(context, " : RentDueC=", result, resultTraceLevel);
    return result;
}

double TStepRentFcst(const TimePeriod& time, const Date& rentStart, const Date& finish, const NumberRange& fcstVals,
                     const Date& startFcst, const int& fcstBase, const DateRange& reviewDates,
                     const NumberRange& annRents, const int& reviewMonths, const double& revDiscountOpt,
                     const int& dayCount, AnnSeq& periods)
{
    const SpecifiedReviews schedule{time, rentStart, finish, reviewDates, reviewMonths, revDiscountOpt, dayCount,
                                    periods};
    // The market is built once per call and is read both by the interval reviews and by the review
    // at the last specified date.
    const ForecastMarket market(fcstVals, startFcst, fcstBase);
    return specifiedRentDue(
        "TStepRentFcst", specifiedReviews(forecastMarket), schedule, forecastLines,
        [&](const int& i) { return scheduledRent(i, schedule, annRents, market); }, market,
        [&](const Date& lastReview, const Date& firstRegular, const double& rentAfter) {
            // RentFcst restarts at the last specified date, with rentAfter as its initial rent and
            // the first regular review as its first review, over the same period and periods
            // sequence.
            return RentFcst(time, lastReview, finish, firstRegular, rentAfter, fcstVals, startFcst, fcstBase,
                            reviewMonths, revDiscountOpt, dayCount, periods);
        });
}

double TStepRentFcstC(const TimePeriod& time, const Date& rentStart, const Date& finish, const NumberRange& fcstVals,
                      const Date& startFcst, const int& fcstBase, const DateRange& reviewDates,
                      const NumberRange& annRents, const int& reviewMonths, const double& revDiscountOpt,
                      const int& dayCount, AnnSeq& cashBasis)
{
    // Outside here means outside the whole window RentStart..Finish, the same test TStepRentFcst
    // applies to the placed period. The checks lambda runs the same variable checks as the accrual
    // form.
    return rentPaidInPeriod(
        "TStepRentFcstC",
        [](ErrorContext& context) { checkRentReviewVariables(context, specifiedReviews(forecastMarket)); }, time,
        cashBasis, liesOutsideWindow(time, rentStart, finish), CashStream{rentStart, finish},
        [&](const TimePeriod& placed) {
            return TStepRentFcst(placed, rentStart, finish, fcstVals, startFcst, fcstBase, reviewDates, annRents,
                                 reviewMonths, revDiscountOpt, dayCount, cashBasis);
        });
}

double TStepRentGrow(const TimePeriod& time, const Date& rentStart, const Date& finish, const double& marketRent,
                     const DateRange& reviewDates, const NumberRange& annRents, const DateRange& growthDates,
                     const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt,
                     const int& dayCount, AnnSeq& periods)
{
    const SpecifiedReviews schedule{time, rentStart, finish, reviewDates, reviewMonths, revDiscountOpt, dayCount,
                                    periods};
    // The grown market is built from MarketRent and the growth dates and rates, and is read at
    // each review date through market.at.
    const GrownMarket market(marketRent, growthDates, growthRates);
    return specifiedRentDue(
        "TStepRentGrow", specifiedReviews(grownMarket), schedule, growthLines,
        [&](const int& i) { return scheduledRent(i, schedule, annRents, market); }, market,
        [&](const Date& lastReview, const Date& firstRegular, const double& rentAfter) {
            // RentGrow takes the schedule's MarketRent as its market rent and rentAfter as its
            // initial rent, in that order of arguments.
            return RentGrow(time, lastReview, finish, firstRegular, marketRent, rentAfter, growthDates, growthRates,
                            reviewMonths, revDiscountOpt, dayCount, periods);
        });
}

double TStepRentGrowC(const TimePeriod& time, const Date& rentStart, const Date& finish, const double& marketRent,
                      const DateRange& reviewDates, const NumberRange& annRents, const DateRange& growthDates,
                      const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt,
                      const int& dayCount, AnnSeq& cashBasis)
{
    // As in TStepRentFcstC, both the outside test and the cash stream span RentStart to Finish.
    return rentPaidInPeriod(
        "TStepRentGrowC",
        [](ErrorContext& context) { checkRentReviewVariables(context, specifiedReviews(grownMarket)); }, time,
        cashBasis, liesOutsideWindow(time, rentStart, finish), CashStream{rentStart, finish},
        [&](const TimePeriod& placed) {
            return TStepRentGrow(placed, rentStart, finish, marketRent, reviewDates, annRents, growthDates,
                                 growthRates, reviewMonths, revDiscountOpt, dayCount, cashBasis);
        });
}

double TStepRentFcstCollar(const TimePeriod& time, const Date& rentStart, const Date& finish,
                           const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                           const DateRange& reviewDates, const NumberRange& annRents, const NumberRange& annRentCaps,
                           const NumberRange& annRentFloors, const int& reviewMonths, const double& revDiscountOpt,
                           const int& dayCount, AnnSeq& periods)
{
    const SpecifiedReviews schedule{time, rentStart, finish, reviewDates, reviewMonths, revDiscountOpt, dayCount,
                                    periods};
    const ForecastMarket market(fcstVals, startFcst, fcstBase);
    // The parameters arrive as caps then floors, but collaredRent takes floors then caps; this
    // lambda passes them in collaredRent's order.
    return specifiedRentDue(
        "TStepRentFcstCollar", specifiedReviews(forecastMarket), schedule, forecastLines,
        [&](const int& i) { return collaredRent(i, schedule, annRents, annRentFloors, annRentCaps, market); },
        market,
        [&](const Date& lastReview, const Date& firstRegular, const double& rentAfter) {
            // This is the same generic projection as in TStepRentFcst, so the regular reviews
            // after the last specified date are not collared.
            return RentFcst(time, lastReview, finish, firstRegular, rentAfter, fcstVals, startFcst, fcstBase,
                            reviewMonths, revDiscountOpt, dayCount, periods);
        });
}

// Only a period that ends before RentStart is outside: the collared rent is paid up to Finish.
double TStepRentFcstCollarC(const TimePeriod& time, const Date& rentStart, const Date& finish,
                            const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                            const DateRange& reviewDates, const NumberRange& annRents, const NumberRange& annRentCaps,
                            const NumberRange& annRentFloors, const int& reviewMonths, const double& revDiscountOpt,
                            const int& dayCount, AnnSeq& cashBasis)
{
    // The cash stream still ends at Finish, while the outside test looks only at RentStart.
    return rentPaidInPeriod(
        "TStepRentFcstCollarC",
        [](ErrorContext& context) { checkRentReviewVariables(context, specifiedReviews(forecastMarket)); }, time,
        cashBasis, time.finish() < rentStart, CashStream{rentStart, finish}, [&](const TimePeriod& placed) {
            return TStepRentFcstCollar(placed, rentStart, finish, fcstVals, startFcst, fcstBase, reviewDates,
                                       annRents, annRentCaps, annRentFloors, reviewMonths, revDiscountOpt, dayCount,
                                       cashBasis);
        });
}
