/*
 * Tests LastReview and NextReview, which find the reviews on either side of a date on a grid of
 * reviews every so many months from a first review. A table of chosen cases covers the flag that
 * decides whether a review on the date counts as last or next, the first review, an interval of 0,
 * reviews cut to a month's end and the calendar's end. A seeded random test checks both routines
 * against a walk that reaches each review from the first by whole months. A last test checks the
 * traced result and the range checks on the ReviewMonths argument variable.
 */
#include "functions/projections/rents/review_dates.h"

#include <random>

#include "addin/argument_variables.h"
#include "tests/functions/projections/rent_fixture.h"

namespace {

class ReviewGridTest : public RoutineTest {};

// With the flag set, a review falling on the date is the next one, so the last is the review
// before it: on 1 January 2004 with yearly reviews from 2002, last is 2003 and next is 2004.
constexpr bool onDateIsNext = true;
constexpr bool onDateIsLast = false;

TEST_F(ReviewGridTest, ReviewDatesOnEitherSideOfADate)
{
    const Date first(2002, 1, 1), monthEnd(2002, 3, 31), lateJanuary(2002, 1, 31);
    // An expected Date() means no review on that side, for example before the first review, or on
    // it with the flag set.
    struct Case {
        const char* label;
        Date theDate;
        Date firstReview;
        int months;
        bool flag;
        Date last;
        Date next;
    };
    // Each review is counted from the first, not from the one before it. So a grid from 31 March
    // every 3 months is cut to 30 June and 30 September, but comes back to 31 December; a monthly
    // grid from 31 January gives 28 February, then 31 March.
    const Case cases[] = {
        {"between reviews", Date(2004, 6, 15), first, 12, onDateIsLast, Date(2004, 1, 1), Date(2005, 1, 1)},
        {"between reviews, flag set", Date(2004, 6, 15), first, 12, onDateIsNext, Date(2004, 1, 1), Date(2005, 1, 1)},
        {"on a review", Date(2004, 1, 1), first, 12, onDateIsLast, Date(2004, 1, 1), Date(2005, 1, 1)},
        {"on a review, flag set", Date(2004, 1, 1), first, 12, onDateIsNext, Date(2003, 1, 1), Date(2004, 1, 1)},
        {"on the first review", first, first, 12, onDateIsLast, first, Date(2003, 1, 1)},
        {"on the first review, flag set", first, first, 12, onDateIsNext, Date(), first},
        {"before the first review", Date(2001, 6, 1), first, 12, onDateIsLast, Date(), first},
        {"no interval", Date(2004, 6, 15), first, 0, onDateIsLast, Date(2004, 6, 15), Date(2004, 6, 15)},
        // Reviews cut to a month's end: 31 March, 30 June, 30 September, 31 December.
        {"on a review cut to June's end", Date(2002, 6, 30), monthEnd, 3, onDateIsLast, Date(2002, 6, 30),
         Date(2002, 9, 30)},
        {"on it, flag set", Date(2002, 6, 30), monthEnd, 3, onDateIsNext, monthEnd, Date(2002, 6, 30)},
        {"before the year's last review", Date(2002, 12, 15), monthEnd, 3, onDateIsLast, Date(2002, 9, 30),
         Date(2002, 12, 31)},
        {"on the year's last review, flag set", Date(2002, 12, 31), monthEnd, 3, onDateIsNext, Date(2002, 9, 30),
         Date(2002, 12, 31)},
        {"on February's end, monthly", Date(2002, 2, 28), lateJanuary, 1, onDateIsLast, Date(2002, 2, 28),
         Date(2002, 3, 31)},
        // The review after 1 May 2983 would lie beyond the calendar; the one before is found.
        {"the end of the calendar", Date(2999, 12, 31), Date(1900, 1, 1), 1000, onDateIsNext, Date(2983, 5, 1),
         Date(2983, 5, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastReview(c.theDate, c.firstReview, c.months, c.flag).toText(), c.last.toText()) << c.label;
        // The interval of 1000 months is the calendar's-end case. Its next review would lie past
        // the calendar, so only its last review, 13 intervals after 1900, is checked.
        if (c.months != 1000) {
            EXPECT_EQ(NextReview(c.theDate, c.firstReview, c.months, c.flag).toText(), c.next.toText()) << c.label;
        }
    }
}

// Against a plain walk along the grid, each review reached from the first by whole months.
TEST_F(ReviewGridTest, AgreesWithAWalkAlongTheGrid)
{
    // The seed fixes the 300 drawn grids, so every run checks the same cases.
    std::mt19937 draw(2207);
    std::uniform_int_distribution<int> dayOf(1, 31), monthOf(1, 12), yearOf(2000, 2003), intervalOf(1, 25),
        daysAfter(0, 3000);
    for (int n = 0; n < 300; ++n) {
        const int month = monthOf(draw);
        const Date firstDay(yearOf(draw), month, 1);
        // The day is cut to the month's length, so a drawn 31 in February 2001 gives 28 February.
        const Date first(firstDay.year(), month, std::min(dayOf(draw), firstDay.daysInMonth()));
        const int months = intervalOf(draw);
        const Date theDate = first.plusDays(daysAfter(draw));
        for (const bool flag : {onDateIsLast, onDateIsNext}) {
            // last starts as the null date and stays so when no review comes before the date, as
            // with the flag set on the first review itself.
            Date last, next = first;
            for (int k = 0;; ++k) {
                const Date review = first.plusMonths(k * months);
                // Strict < with the flag puts a review on the date into next. <= without it puts
                // that review into last, matching the two constants above.
                const bool before = flag ? review < theDate : review <= theDate;
                if (!before) {
                    next = review;
                    break;
                }
                last = review;
            }
            EXPECT_EQ(LastReview(theDate, first, months, flag).toText(), last.toText())
                << first.toText() << " every " << months << " from " << theDate.toText() << " flag " << flag;
            EXPECT_EQ(NextReview(theDate, first, months, flag).toText(), next.toText())
                << first.toText() << " every " << months << " from " << theDate.toText() << " flag " << flag;
        }
    }
}

TEST_F(ReviewGridTest, TracesTheDateAndChecksTheIntervalVariable)
{
    NextReview(Date(2004, 6, 15), Date(2002, 1, 1), 12, onDateIsLast);
    EXPECT_EQ(traceText(), "NextReview:  : DateResult=1-January-2005\r\n");
    // The months passed stay 12. Only the argument variable ReviewMonths is set out of range, and
    // the error names it and the routine that checked it.
    args::ReviewMonths() = 1001;
    EXPECT_EQ(failureText([] { LastReview(Date(2004, 6, 15), Date(2002, 1, 1), 12, onDateIsLast); }),
              "Error LIB16: Value greater than maximum allowed value LastReview: Variable ReviewMonths. ");
    args::ReviewMonths() = -1;
    EXPECT_EQ(failureText([] { NextReview(Date(2004, 6, 15), Date(2002, 1, 1), 12, onDateIsLast); }),
              "Error LIB17: Value less than minimum allowed value NextReview: Variable ReviewMonths. ");
}

}  // namespace
