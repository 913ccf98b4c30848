/*
 * Checks the free date functions: the later or earlier of several dates and which argument wins a
 * tie, half-open date windows, year gaps taken from stored decimal counts, the review period built
 * from two review grids, and the integral of an annually stepping level between two dates. A
 * helper makes a null date whose context carries an error message, so that the tests can tell
 * which of two equal dates a function returned.
 */
#include "foundation/calendar/date_utils.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "preset_sequence.h"

namespace {

// A date whose context carries a message, to tell it from an equal date that carries none.
Date markedNullDate()
{
    Date d;
    try {
        // 1000 is positive and below 1900, so the call throws and leaves its message in the
        // context while the date stays null.
        d.setFromNumber(1000);
    } catch (const cls_exception&) {
    }
    return d;
}

bool isMarked(const Date& d)
{
    return !d.context().message().empty();
}

// When the dates are equal, every function checked here returns the argument given last, whether
// it picks the later or the earlier date.
TEST(DateUtilsTest, AmongEqualDatesTheLastGivenIsReturned)
{
    const Date marked = markedNullDate();
    const Date plain;
    ASSERT_TRUE(isMarked(marked));
    EXPECT_FALSE(isMarked(laterDate(marked, plain)));
    EXPECT_TRUE(isMarked(laterDate(plain, marked)));
    EXPECT_FALSE(isMarked(earlierDate(marked, plain)));
    EXPECT_TRUE(isMarked(earlierDate(plain, marked)));
    EXPECT_TRUE(isMarked(latestOfFour(plain, plain, plain, marked)));
    EXPECT_TRUE(isMarked(earliestOfThree(plain, plain, marked)));
}

TEST(DateUtilsTest, LaterAndEarlierOfDates)
{
    const Date jan(2002, 1, 1), feb(2002, 2, 1), mar(2002, 3, 1), apr(2002, 4, 1);
    struct Case {
        const char* label;
        Date result, expected;
    } const cases[] = {
        {"later", laterDate(jan, feb), feb},
        {"later, reversed", laterDate(feb, jan), feb},
        {"earlier", earlierDate(feb, jan), jan},
        {"latest of three", latestOfThree(mar, jan, feb), mar},
        {"latest of four", latestOfFour(jan, apr, feb, mar), apr},
        {"earliest of three", earliestOfThree(mar, feb, jan), jan},
        {"earlier of pair bounds: the pair", earlierOfPairBounds(feb, mar, jan, apr), feb},
        {"earlier of pair bounds: the later bound", earlierOfPairBounds(mar, apr, jan, feb), feb},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.toText(), c.expected.toText()) << c.label;
}

// The window includes its start and excludes its end, so 1 July 2002 is outside a window that ends
// on it.
TEST(DateUtilsTest, IsDateWithinIsHalfOpen)
{
    const Date from(2002, 1, 1), to(2002, 7, 1);
    EXPECT_TRUE(isDateWithin(from, from, to));
    EXPECT_TRUE(isDateWithin(Date(2002, 6, 30), from, to));
    EXPECT_FALSE(isDateWithin(to, from, to));
    EXPECT_FALSE(isDateWithin(Date(2001, 12, 31), from, to));
    EXPECT_FALSE(isDateWithin(Date(2002, 3, 1), to, from)) << "a reversed window holds nothing";
}

// The result is the second date minus the first in decimal years, so the earlier date given second
// yields a negative gap.
TEST(DateUtilsTest, YearsBetweenUsesDecimalYears)
{
    EXPECT_DOUBLE_EQ(yearsBetween(Date(2002, 1, 1), Date(2002, 7, 1)), 0.5);
    EXPECT_DOUBLE_EQ(yearsBetween(Date(2003, 1, 1), Date(2002, 1, 1)), -1.0);
    Date decimal;
    decimal.setFromNumber(2002.1);
    EXPECT_NEAR(yearsBetween(Date(2002, 1, 1), decimal), 0.1, 1e-9) << "the stored count, not the day";
}

// Before grid 1's start, the period runs from the null date to that start. Otherwise the start is
// a grid-1 review on or before the date, and the finish is a later grid-1 review, which with
// quarterly and yearly grids can pass over quarterly reviews until one that falls on both grids.
TEST(DateUtilsTest, ReviewPeriodAtADate)
{
    struct Case {
        const char* label;
        Date date;
        Date start1;
        int step1;
        Date start2;
        int step2;
        Date expectedStart, expectedFinish;
    } const cases[] = {
        {"before grid 1: from the null date", Date(1999, 6, 1), Date(2000, 1, 1), 12, Date(2000, 1, 1), 6, Date(),
         Date(2000, 1, 1)},
        {"yearly grid 1, half-yearly grid 2", Date(2001, 3, 1), Date(2000, 1, 1), 12, Date(2000, 1, 1), 6,
         Date(2001, 1, 1), Date(2002, 1, 1)},
        {"on a grid-1 date", Date(2001, 1, 1), Date(2000, 1, 1), 12, Date(2000, 1, 1), 6, Date(2001, 1, 1),
         Date(2002, 1, 1)},
        {"quarterly reviews passed over until the yearly one", Date(2000, 5, 1), Date(2000, 1, 1), 3,
         Date(2000, 1, 1), 12, Date(2000, 4, 1), Date(2001, 1, 1)},
        {"both grids last reviewed together", Date(2000, 1, 15), Date(2000, 1, 1), 3, Date(2000, 1, 1), 12,
         Date(2000, 1, 1), Date(2000, 4, 1)},
        // Grid 1 is its start + k x step months, though by the decimal months February's end
        // lies less than a month after 31 January, and 16 March less than one after 16 February.
        {"on a grid-1 date cut to February's end", Date(2003, 2, 28), Date(2003, 1, 31), 1, Date(2003, 1, 1), 1,
         Date(2003, 2, 28), Date(2003, 3, 31)},
        {"on a grid-1 date in the middle of March", Date(2002, 3, 16), Date(2002, 2, 16), 1, Date(2002, 1, 1), 1,
         Date(2002, 3, 16), Date(2002, 4, 16)},
        {"after a grid-1 date cut to February's end: the 30th again", Date(2001, 3, 1), Date(2001, 1, 30), 1,
         Date(2001, 1, 1), 1, Date(2001, 2, 28), Date(2001, 3, 30)},
    };
    for (const Case& c : cases) {
        const TimePeriod p = reviewPeriodAt(c.date, c.start1, c.step1, c.start2, c.step2);
        EXPECT_EQ(p.start().toText(), c.expectedStart.toText()) << c.label;
        EXPECT_EQ(p.finish().toText(), c.expectedFinish.toText()) << c.label;
    }
}

TEST(DateUtilsTest, AnnualStepIntegralBetweenTwoDates)
{
    AnnSeq seq;
    fillPreset(seq, 1);
    ErrorContext context;
    const Date base(2000, 1, 1);
    const double result = annualStepIntegralBetween(100, 0.1, base, Date(2001, 1, 1), Date(2002, 7, 1), 5, seq, context);
    // From year 1 to year 2.5 at a level stepping up 10% a year: 1.1 + 0.5 x 1.21.
    EXPECT_NEAR(result, 100 * (1.1 + 0.5 * 1.21), 1e-9);
}

}  // namespace
