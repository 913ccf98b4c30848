#include "foundation/calendar/date_utils.h"

#include "foundation/calendar/day_count.h"
#include "foundation/calendar/review_grid.h"
#include "foundation/growth_factors.h"

namespace {

// Reviews whose finish would pass this decimal year end at it, the largest date number.
constexpr double lastDateBase = 3000.0;

}  // namespace

Date laterDate(const Date& a, const Date& b)
{
    return a > b ? a : b;
}

Date earlierDate(const Date& a, const Date& b)
{
    return a < b ? a : b;
}

Date latestOfThree(const Date& a, const Date& b, const Date& c)
{
    return laterDate(a, laterDate(b, c));
}

Date latestOfFour(const Date& a, const Date& b, const Date& c, const Date& d)
{
    return laterDate(laterDate(a, b), laterDate(c, d));
}

Date earliestOfThree(const Date& a, const Date& b, const Date& c)
{
    return earlierDate(a, earlierDate(b, c));
}

Date earlierOfPairBounds(const Date& a, const Date& b, const Date& c, const Date& d)
{
    return earlierDate(earlierDate(a, b), laterDate(c, d));
}

bool isDateWithin(const Date& date, const Date& from, const Date& to)
{
    return from <= date && date < to;
}

double yearsBetween(const Date& a, const Date& b)
{
    return b.decimalYears() - a.decimalYears();
}

TimePeriod reviewPeriodAt(const Date& date, const Date& gridStart1, const int& step1, const Date& gridStart2,
                          const int& step2)
{
    TimePeriod period;
    Date last1, next1, last2, next2, finish;
    if (date < gridStart1) {
        period.setDates(Date(), gridStart1);
        return period;
    }
    // Grid 1 is placed review by review from its start: found by decimal months, a review late
    // in a month would be found again as its own successor, and one walked on from the review
    // before would drift to the month's end.
    const ReviewGrid reviews(gridStart1, step1);
    last1 = reviews.lastOnOrBefore(date, false);
    next1 = reviews.nextAfter(date, false);
    last2 = date.reviewBefore(gridStart2, step2, false);
    next2 = last2.plusMonths(step2);
    finish = next1;
    if (next1 < next2 && last1 > last2) finish = reviews.nextAfter(next2, true);
    period.setStart(last1);
    if (finish.decimalYears() > lastDateBase) {
        period.setFinishFromBase(lastDateBase);
    } else {
        period.setFinish(finish);
    }
    return period;
}

double annualStepIntegralBetween(const double& amount, const double& rate, const Date& base, const Date& date1,
                                 const Date& date2, const int& dayCount, AnnSeq& seq, ErrorContext& context)
{
    const double years1 = signedMonthsBetween(base, date1, dayCount, seq, false, context) / 12.0;
    const double years2 = signedMonthsBetween(base, date2, dayCount, seq, false, context) / 12.0;
    return amount * annualStepIntegral(rate, years2) - amount * annualStepIntegral(rate, years1);
}
