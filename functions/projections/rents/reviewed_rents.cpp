/*
 * Projects rents reviewed to market every ReviewMonths months from FirstReview, against a stepped
 * forecast (RentFcst) or a grown market rent (RentGrow). rentDue runs the checks and early exits,
 * then chooses between the initial rent alone, an open-review projection from the constant-rate
 * code, and reviewWalk, which carries the rent from review to review because each reviewed rent is
 * computed from the one before. The market is any type with at(date), so one walk serves both. The
 * C forms place the period on the cash basis through rentPaidInPeriod and value it with the plain
 * forms.
 */
#include "functions/projections/rents/reviewed_rents.h"

#include <algorithm>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/review_grid.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/growth_factors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/market_review.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/forecasts/forecast_review_projections.h"
#include "functions/projections/rents/rent_checks.h"
#include "functions/projections/rents/rent_market.h"
#include "functions/projections/rents/rent_notes.h"

namespace {

// These flags tell the review checks whether to check FcstBase.
constexpr bool forecastMarket = true;
constexpr bool grownMarket = false;

// The arguments every rent reviewed at regular dates shares.
struct RegularReviews {
    const TimePeriod& time;
    const Date& rentStart;
    const Date& finish;
    const Date& firstReview;
    const double& initialRent;
    const int& reviewMonths;
    const double& reviewDiscount;
    const int& dayCount;
    AnnSeq& periods;
};

// The interval between two reviews and its part inside the rent window, kept by the caller.
struct ReviewPieces {
    TimePeriod& interval;
    TimePeriod& inWindow;
};

// The initial rent up to FirstReview (or Finish), then each review from FirstReview on, up to
// the end of the period, sets the rent for its interval from the market value of its day.
template <class Market>
double reviewWalk(const ErrorContext& context, const RegularReviews& rent, const Market& market,
                  const ReviewPieces& pieces)
{
    // The initial rent runs from RentStart to the first review, or to Finish if the rent ends
    // first.
    const Date initialEnd = rent.firstReview < rent.finish ? rent.firstReview : rent.finish;
    double result = Con(rent.time, rent.rentStart, initialEnd, rent.initialRent, rent.dayCount, rent.periods);
    // This is the rent carried into each review: reviewedRent is applied to the previous rent, so
    // every review depends on all earlier ones, and the walk starts from FirstReview even for a
    // period that starts long after it.
    double current = rent.initialRent;
    const ReviewGrid grid(rent.firstReview, rent.reviewMonths);
    const Date periodFinish = rent.time.finish();
    Date review = rent.firstReview;
    int count = 1;
    while (review < periodFinish) {
        // A review beyond the calendar's end comes after every date the rent can reach: the
        // interval runs past the period and Finish, and the walk ends after it.
        const Date next = grid.inCalendar(count) ? grid.review(count) : std::max(periodFinish, rent.finish);
        current = reviewedRent(current, market.at(review), rent.reviewDiscount);
        // The interval to the next review is clipped to RentStart and Finish before valuing, so an
        // interval straddling Finish is paid only up to Finish.
        pieces.interval.setDates(review, next);
        pieces.inWindow = pieces.interval;
        pieces.inWindow.clipTo(rent.rentStart, rent.finish);
        result += Con(rent.time, pieces.inWindow.start(), pieces.inWindow.finish(), current, rent.dayCount,
                      rent.periods);
        review = next;
        // The check follows the valuation: the (mostRentReviews + 1)-th review reached before the
        // period's end throws errlibmaxrevs after its interval has been added.
        if (count >= mostRentReviews + 1)
            throw errlibmaxrevs(context);
        ++count;
    }
    // count starts at 1 and rises once per review, so it ends one past the reviews valued.
    // Example: with reviews every 12 months and the period ending 30 months after FirstReview,
    // reviews at 0, 12 and 24 months are valued, count ends at 4 and 3 is reported.
    const int reviewsValued = count - 1;
    traceNote(context, resultTraceLevel,
              [&] { return "Reviews in timeperiod = " + intToText(reviewsValued); });
    return result;
}

template <class Market, class OpenReview>
double rentDue(const char* name, const ReviewVariables& variables, const RegularReviews& rent, const Market& market,
               const ReviewPieces& pieces, OpenReview&& openReview)
{
    ErrorContext context(name, "");
    checkRentReviewVariables(context, variables);
    tracePeriod(context, rent.time);
    // Order matters: a zero period and a period outside the rent window each give 0 with their own
    // note before any rent is valued.
    if (isZeroPeriodNoted(context, rent.time))
        return 0.0;
    if (liesOutsideWindow(rent.time, rent.rentStart, rent.finish)) {
        traceOutsideRentWindow(context, rent.time, rent.rentStart, rent.finish);
        return 0.0;
    }
    double result = 0.0;
    // A period ending before FirstReview holds only the initial rent over the rent window.
    // Otherwise, a discount of exactly 0 goes to the open-review projection passed in, and any
    // other discount goes to the review walk.
    if (rent.time.finish() < rent.firstReview)
        result = Con(rent.time, rent.rentStart, rent.finish, rent.initialRent, rent.dayCount, rent.periods);
    else if (rent.reviewDiscount == 0.0)
        result = openReview();
    else
        result = reviewWalk(context, rent, market, pieces);
    traceResult(context, " : RentDue=", result, resultTraceLevel);
    return result;
}

}  // namespace

double RentFcst(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                const double& initialRent, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                const int& reviewMonths, const double& reviewDiscount, const int& dayCount, AnnSeq& periods)
{
    // The walk's interval pieces live here for the length of the call; ReviewPieces only refers to
    // them.
    TimePeriod interval;
    TimePeriod inWindow;
    // In the forecast-market variant, each review reads the stepped forecast in force on its day,
    // and the zero-discount case goes to ConFcstMkt.
    return rentDue("RentFcst", everyReviewMonths(forecastMarket),
                   {time, rentStart, finish, firstReview, initialRent, reviewMonths, reviewDiscount, dayCount, periods},
                   ForecastMarket(fcstVals, startFcst, fcstBase), ReviewPieces{interval, inWindow}, [&] {
                       return ConFcstMkt(time, rentStart, finish, firstReview, initialRent, fcstVals, startFcst,
                                         fcstBase, reviewMonths, dayCount, periods);
                   });
}

double RentFcstC(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                 const double& initialRent, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                 const int& reviewMonths, const double& reviewDiscount, const int& dayCount, AnnSeq& cashBasis)
{
    // Outside the window the cash form gives 0 with its note. Otherwise the period is placed on
    // the cash basis within the stream from RentStart to Finish and valued by RentFcst, with
    // cashBasis as its periods sequence.
    return rentPaidInPeriod(
        "RentFcstC",
        [](ErrorContext& context) { checkRentReviewVariables(context, everyReviewMonths(forecastMarket)); }, time,
        cashBasis, liesOutsideWindow(time, rentStart, finish), CashStream{rentStart, finish},
        [&](const TimePeriod& placed) {
            return RentFcst(placed, rentStart, finish, firstReview, initialRent, fcstVals, startFcst, fcstBase,
                            reviewMonths, reviewDiscount, dayCount, cashBasis);
        });
}

double RentGrow(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                const double& marketRent, const double& initialRent, const DateRange& growthDates,
                const NumberRange& growthRates, const int& reviewMonths, const double& reviewDiscount,
                const int& dayCount, AnnSeq& periods)
{
    TimePeriod interval;
    TimePeriod inWindow;
    // This works like RentFcst, but each review reads MarketRent grown to its day by GrowthDates
    // and GrowthRates, and the zero-discount case goes to ConGrowMkt.
    return rentDue("RentGrow", everyReviewMonths(grownMarket),
                   {time, rentStart, finish, firstReview, initialRent, reviewMonths, reviewDiscount, dayCount, periods},
                   GrownMarket(marketRent, growthDates, growthRates), ReviewPieces{interval, inWindow}, [&] {
                       return ConGrowMkt(time, rentStart, finish, firstReview, marketRent, initialRent, growthDates,
                                         growthRates, reviewMonths, dayCount, periods);
                   });
}

double RentGrowC(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                 const double& marketRent, const double& initialRent, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& reviewMonths, const double& reviewDiscount,
                 const int& dayCount, AnnSeq& cashBasis)
{
    // This mirrors RentFcstC, with RentGrow valuing the placed period.
    return rentPaidInPeriod(
        "RentGrowC", [](ErrorContext& context) { checkRentReviewVariables(context, everyReviewMonths(grownMarket)); },
        time, cashBasis, liesOutsideWindow(time, rentStart, finish), CashStream{rentStart, finish},
        [&](const TimePeriod& placed) {
            return RentGrow(placed, rentStart, finish, firstReview, marketRent, initialRent, growthDates, growthRates,
                            reviewMonths, reviewDiscount, dayCount, cashBasis);
        });
}
