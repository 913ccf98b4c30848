/*
 * Checks TimePeriod, a pair of start and finish dates. The tests cover null defaults and reset,
 * and a finish set from a base number read as months, a decimal year or a day serial. They also
 * cover the refusals for bad bases, lengths in days, months and years, half-open containment,
 * clipping, partial ordering and shifting by months. The last tests build a period from one
 * timebase element and place a period on sequence dates. Periods are mostly built through periodOf
 * and compared by their text.
 */
#include "foundation/calendar/time_period.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "preset_sequence.h"
#include "tests/support/expected_failure.h"

namespace {

TimePeriod periodOf(const Date& s, const Date& f)
{
    TimePeriod p;
    p.setDates(s, f);
    return p;
}

TEST(TimePeriodTest, NewPeriodIsNullAndHasNoLength)
{
    TimePeriod p;
    EXPECT_TRUE(p.start().isNull());
    EXPECT_TRUE(p.finish().isNull());
    EXPECT_EQ(p.days(), 0.0);
    EXPECT_EQ(p.context().className(), "TimePeriod");

    TimePeriod used = periodOf(Date(2002, 1, 1), Date(2003, 1, 1));
    used.reset();
    // Null dates print as 1 January 1900.
    EXPECT_EQ(used.toText(), "1-January-1900 to 1-January-1900") << "reset: both dates null again";
}

TEST(TimePeriodTest, BaseRuleTurnsMonthsOrDateNumbersIntoTheFinish)
{
    struct Case {
        const char* label;
        Date start;
        double base;
        Date finish;
    } const cases[] = {
        {"0 months: no length", Date(2002, 1, 31), 0, Date(2002, 1, 31)},
        {"1 month", Date(2002, 1, 15), 1, Date(2002, 2, 15)},
        {"12 months from a month end", Date(2002, 1, 31), 12, Date(2003, 1, 31)},
        {"month end kept", Date(2002, 1, 31), 1, Date(2002, 2, 28)},
        {"other days clamped", Date(2002, 1, 30), 1, Date(2002, 2, 28)},
        {"first of month kept", Date(2002, 1, 1), 1, Date(2002, 2, 1)},
        {"1899 months", Date(1902, 1, 1), 1899, Date(2060, 4, 1)},
        {"1900 is a decimal year, before the start", Date(2002, 1, 1), 1900, Date(2002, 1, 1)},
        {"earlier decimal year moves to the start", Date(2002, 6, 1), 2001, Date(2002, 6, 1)},
        {"decimal year", Date(2002, 1, 1), 2002.5, Date(2002, 7, 1)},
        {"day serial", Date(2002, 1, 1), 37340, Date(2002, 3, 25)},
    };
    for (const Case& c : cases) {
        TimePeriod p;
        p.setStart(c.start);
        p.setFinishFromBase(c.base);
        EXPECT_EQ(p.finish().toText(), c.finish.toText()) << c.label << ": base " << c.base;
        EXPECT_EQ(p.start().toText(), c.start.toText()) << c.label << ": the start is not changed";
    }
}

TEST(TimePeriodTest, BaseRuleRefusesNegativeAndFractionalMonths)
{
    // Negative or fractional month bases, including -0.0001 and 1899.5, throw errlibbadbase and
    // leave the earlier finish in place.
    for (double base : {-1.0, 0.5, 1.5, 1899.5, -0.0001}) {
        TimePeriod p;
        p.setDates(Date(2002, 1, 1), Date(2002, 5, 1));
        const std::string failure = failureText<errlibbadbase>([&] { p.setFinishFromBase(base); });
        EXPECT_EQ(failure.rfind("Error LIB18: ", 0), 0u) << failure;
        EXPECT_EQ(p.finish().toText(), Date(2002, 5, 1).toText()) << "base " << base << ": finish kept";
    }
}

TEST(TimePeriodTest, MonthsBeyondTheCalendarFailAsTheDateDoes)
{
    TimePeriod p;
    p.setStart(Date(2990, 1, 15));
    // The month step is not clamped, so the date's own range error comes through.
    EXPECT_THROW(p.setFinishFromBase(1899), errlibdateoutofrange) << "1899 months on is the year 3148";
}

TEST(TimePeriodTest, FromNumbersReadsTheStartByTheDateRule)
{
    TimePeriod p;
    // The first number is a start date by the date rule. The second is a base: 12 months here, and
    // a decimal year 2003, meaning 1 January 2003, in the next call.
    p.setFromNumbers(37340, 12);
    EXPECT_EQ(p.toText(), "25-March-2002 to 25-March-2003");
    p.setFromNumbers(2002.5, 2003);
    EXPECT_EQ(p.toText(), "1-July-2002 to 1-January-2003");
    EXPECT_THROW(p.setFromNumbers(1000, 12), errlibmindate);
    // A Date start with a one-month base clamps 31 January to 28 February.
    p.setStartAndBase(Date(2002, 1, 31), 1);
    EXPECT_EQ(p.toText(), "31-January-2002 to 28-February-2002");
}

TEST(TimePeriodTest, LengthsInYearsMonthsAndDays)
{
    const TimePeriod p = periodOf(Date(2002, 1, 1), Date(2002, 1, 16));
    EXPECT_NEAR(p.months(), 15.0 / 31, 1e-9) << "decimal month counts near 24000 carry some rounding";
    EXPECT_EQ(p.days(), 15.0);
    const TimePeriod year = periodOf(Date(2002, 1, 1), Date(2003, 1, 1));
    // Exact only as twelve months times the stored twelfth.
    EXPECT_EQ(year.years(), 12 * 0.08333333333333333);
}

TEST(TimePeriodTest, ContainsIsHalfOpen)
{
    const TimePeriod p = periodOf(Date(2002, 1, 1), Date(2002, 2, 1));
    EXPECT_TRUE(p.contains(Date(2002, 1, 1)));
    EXPECT_TRUE(p.contains(Date(2002, 1, 31)));
    EXPECT_FALSE(p.contains(Date(2002, 2, 1)));
    EXPECT_FALSE(p.contains(Date(2001, 12, 31)));
    const TimePeriod empty = periodOf(Date(2002, 1, 1), Date(2002, 1, 1));
    // With start equal to finish, not even the start is contained.
    EXPECT_FALSE(empty.contains(Date(2002, 1, 1)));
}

TEST(TimePeriodTest, ClipKeepsTheFinishFromPassingTheStart)
{
    struct Case {
        const char* label;
        Date d1, d2, start, finish;
    } const cases[] = {
        {"window inside", Date(2002, 3, 1), Date(2002, 4, 1), Date(2002, 3, 1), Date(2002, 4, 1)},
        {"window around", Date(2001, 1, 1), Date(2003, 1, 1), Date(2002, 1, 1), Date(2002, 7, 1)},
        {"window before", Date(2001, 1, 1), Date(2001, 6, 1), Date(2002, 1, 1), Date(2002, 1, 1)},
        {"window after", Date(2003, 1, 1), Date(2003, 6, 1), Date(2003, 1, 1), Date(2003, 1, 1)},
    };
    for (const Case& c : cases) {
        TimePeriod p = periodOf(Date(2002, 1, 1), Date(2002, 7, 1));
        // The start rises to d1 if that is later and the finish drops to d2, but never below the
        // new start. A window before the period therefore collapses it onto its start, and one
        // after collapses it onto d1.
        p.clipTo(c.d1, c.d2);
        EXPECT_EQ(p.toText(), periodOf(c.start, c.finish).toText()) << c.label;
        TimePeriod q = periodOf(Date(2002, 1, 1), Date(2002, 7, 1));
        q.clipToPeriod(periodOf(c.d1, c.d2));
        // Clipping to a period must match clipping to its two dates.
        EXPECT_EQ(q, p) << c.label;
    }
}

TEST(TimePeriodTest, OrderingIsPartial)
{
    const TimePeriod outer = periodOf(Date(2002, 1, 1), Date(2002, 7, 1));
    const TimePeriod inner = periodOf(Date(2002, 2, 1), Date(2002, 6, 1));
    const TimePeriod later = periodOf(Date(2002, 3, 1), Date(2002, 9, 1));
    // A period nested inside another is neither before nor after it. In the cases shown, < holds
    // where both the start and the finish are earlier.
    EXPECT_FALSE(outer < inner);
    EXPECT_FALSE(outer > inner);
    EXPECT_FALSE(outer <= inner);
    EXPECT_FALSE(outer >= inner);
    EXPECT_TRUE(outer != inner);
    EXPECT_TRUE(outer < later);
    EXPECT_TRUE(later > outer);
    EXPECT_TRUE(outer <= later);
    EXPECT_TRUE(later >= outer);
    EXPECT_TRUE(outer == periodOf(Date(2002, 1, 1), Date(2002, 7, 1)));
    EXPECT_TRUE(outer <= outer);
    EXPECT_FALSE(outer < outer);
}

TEST(TimePeriodTest, ShiftKeepsMonthEnds)
{
    const TimePeriod p = periodOf(Date(2002, 1, 31), Date(2002, 4, 30));
    // A month-end date stays a month end: 30 April shifted by 1 becomes 31 May, and by -2 becomes
    // 28 February.
    EXPECT_EQ(p.shiftedByMonths(1).toText(), "28-February-2002 to 31-May-2002");
    EXPECT_EQ(p.shiftedByMonths(-2).toText(), "30-November-2001 to 28-February-2002");
}

TEST(TimePeriodTest, PeriodOfATimebaseElement)
{
    struct Case {
        const char* label;
        std::vector<Date> timebase;
        int i;
        Date start, finish;
    } const cases[] = {
        {"only element: to the next 1 January", {Date(2002, 6, 15)}, 1, Date(2002, 6, 15), Date(2003, 1, 1)},
        {"last of an annual timebase", {Date(2002, 1, 1), Date(2003, 1, 1)}, 2, Date(2003, 1, 1), Date(2004, 1, 1)},
        {"inner element", {Date(2002, 1, 1), Date(2002, 4, 1), Date(2002, 9, 1)}, 2, Date(2002, 4, 1),
         Date(2002, 9, 1)},
        {"descending pair: finish held at the start", {Date(2003, 1, 1), Date(2002, 1, 1)}, 1, Date(2003, 1, 1),
         Date(2003, 1, 1)},
        // Serials below 3000: as numbers they would read as decimal years.
        {"early dates taken as they stand", {Date(1902, 1, 1), Date(1905, 1, 1)}, 1, Date(1902, 1, 1),
         Date(1905, 1, 1)},
    };
    for (const Case& c : cases) {
        DateRange timebase;
        timebase.dimension(static_cast<int>(c.timebase.size()));
        // Positions run from 1 to length.
        for (int k = 1; k <= timebase.length(); ++k) timebase.set(k, c.timebase[k - 1]);
        TimePeriod p;
        p.setfromtimebase(timebase, c.i);
        EXPECT_EQ(p.toText(), periodOf(c.start, c.finish).toText()) << c.label;
    }
}

TEST(TimePeriodTest, TimebasePositionBeyondItsLengthFails)
{
    DateRange timebase;
    timebase.dimension(2);
    timebase.set(1, Date(2002, 1, 1));
    timebase.set(2, Date(2003, 1, 1));
    TimePeriod p;
    // The failure text names the routine and shows the position against the length.
    const std::string failure = failureText<outofrange>([&] { p.setfromtimebase(timebase, 3); });
    EXPECT_NE(failure.find("tried to access a time period outside of the timebase in routine "
                           "'setfromtimebase' (3>2)"),
              std::string::npos)
        << failure;
}

TEST(TimePeriodTest, CashBasisPlacesThePeriodOnSequenceDates)
{
    AnnSeq advance;
    fillPreset(advance, 4);
    AnnSeq arrears;
    fillPreset(arrears, -4);
    const TimePeriod period = periodOf(Date(2002, 2, 15), Date(2002, 8, 15));
    struct Case {
        const char* label;
        AnnSeq& seq;
        Date from, to;
        TimePeriod expected;
    } const cases[] = {
        {"in advance, from inside", advance, Date(2002, 2, 15), Date(2002, 8, 15),
         periodOf(Date(2002, 1, 1), Date(2002, 10, 1))},
        {"in advance, from before", advance, Date(2001, 1, 1), Date(2003, 1, 1),
         periodOf(Date(2002, 4, 1), Date(2002, 10, 1))},
        {"in advance, finish on from", advance, Date(2002, 8, 15), Date(2003, 1, 1), TimePeriod()},
        {"in arrears, to inside", arrears, Date(2002, 2, 15), Date(2002, 8, 15),
         periodOf(Date(2002, 1, 1), Date(2002, 10, 1))},
        {"in arrears, to after", arrears, Date(2001, 1, 1), Date(2003, 1, 1),
         periodOf(Date(2002, 1, 1), Date(2002, 7, 1))},
        {"in arrears, start on to", arrears, Date(2001, 1, 1), Date(2002, 2, 15), TimePeriod()},
    };
    for (const Case& c : cases) {
        const TimePeriod placed = period.placeInSequence(c.seq, c.from, c.to);
        EXPECT_EQ(placed.toText(), c.expected.toText()) << c.label;
        // Each placement also turns the sequence passed in into a custom list.
        EXPECT_EQ(c.seq.code(), AnnSeq::customCode) << c.label;
    }
    EXPECT_EQ(period.toText(), "15-February-2002 to 15-August-2002") << "the period itself is not changed";
}

}  // namespace
