/*
 * Tests for free functions over Range. maxValue returns the largest element but never less than 0.
 * lastDateBefore searches from the end for a date before a limit. progression returns a code for
 * the direction the elements take. capAt caps elements at a limit, trimToDates cuts ranges to
 * their last set date, conform cuts ranges to a shared length, and trimToNonZero cuts a range
 * after the last non-zero reference. fill and valuesOf move values between vectors and ranges.
 */
#include "foundation/range/range_utils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/range/mini_string.h"
#include "tests/foundation/trace_fixture.h"

namespace {

// The range is dimensioned to the vector's size, and element i takes values[i - 1].
template <class T, int N = 1000>
void fill(Range<T, N>& range, const std::vector<T>& values)
{
    range.dimension(static_cast<int>(values.size()));
    for (int i = 1; i <= range.length(); ++i) range.set(i, values[i - 1]);
}

std::vector<double> valuesOf(NumberRange& range)
{
    std::vector<double> values;
    for (int i = 1; i <= range.length(); ++i) values.push_back(range.get(i));
    return values;
}

TEST(RangeUtilsTest, MaxValueIsNeverBelowZero)
{
    NumberRange empty;
    // The search starts from 0, so an empty range or an all-negative range gives 0.
    EXPECT_EQ(maxValue(empty), 0.0);
    NumberRange negatives;
    fill(negatives, {-3.0, -1.0});
    EXPECT_EQ(maxValue(negatives), 0.0);
    NumberRange numbers;
    fill(numbers, {2.0, 7.5, 3.0});
    EXPECT_EQ(maxValue(numbers), 7.5);
    // A range of dates gives 0, while flags count as 0 or 1 and integers as their values.
    DateRange dates;
    fill(dates, {Date(2002, 1, 1)});
    EXPECT_EQ(maxValue(dates), 0.0);
    FlagRange flags;
    fill(flags, {false, true});
    EXPECT_EQ(maxValue(flags), 1.0);
    CodeRange integers;
    fill(integers, {4, 9});
    EXPECT_EQ(maxValue(integers), 9.0);
}

TEST(RangeUtilsTest, LastDateBeforeScansFromTheEnd)
{
    DateRange dates;
    fill(dates, {Date(2002, 3, 1), Date(2002, 6, 1), Date(2002, 9, 1)});
    const Date fallback(2001, 6, 1);
    struct Case {
        const char* label;
        Date fallback, limit;
        bool strict;
        Date expected;
    } const cases[] = {
        {"strict", fallback, Date(2002, 6, 1), true, Date(2002, 3, 1)},
        {"not strict", fallback, Date(2002, 6, 1), false, Date(2002, 6, 1)},
        {"none: the fallback", fallback, Date(2002, 1, 1), true, fallback},
        {"none: fallback on the limit, not strict", Date(2002, 1, 1), Date(2002, 1, 1), false, Date(2002, 1, 1)},
        {"none: fallback on the limit, strict", Date(2002, 1, 1), Date(2002, 1, 1), true, Date()},
        {"none: fallback after the limit", Date(2002, 2, 1), Date(2002, 1, 1), true, Date()},
    };
    // The search runs from the last position down and takes the first date before the limit, or on
    // it when strict is false. When none qualifies, the fallback is returned only if it passes the
    // same test itself; otherwise the result is a null date.
    for (const Case& c : cases) {
        EXPECT_EQ(lastDateBefore(dates, c.fallback, c.limit, c.strict).toText(), c.expected.toText()) << c.label;
    }

    DateRange unsorted;
    fill(unsorted, {Date(2002, 5, 1), Date(2002, 2, 1)});
    // The scan stops at the first match from the end, so position 2's February date wins over May.
    EXPECT_EQ(lastDateBefore(unsorted, fallback, Date(2002, 6, 1), true).toText(), Date(2002, 2, 1).toText())
        << "the highest position, not the latest date";

    // A range whose elements are not dates gives a null date.
    NumberRange numbers;
    fill(numbers, {5.0});
    EXPECT_TRUE(lastDateBefore(numbers, fallback, Date(2002, 6, 1), true).isNull());
}

// The codes observed are 0 for never falling, 1 for never rising, 3 for level or a single element,
// and 4 for both rises and falls.
TEST(RangeUtilsTest, ProgressionOfNumbers)
{
    struct Case {
        const char* label;
        std::vector<double> values;
        int expected;
    } const cases[] = {
        {"rising with a level step", {1, 2, 2, 5}, 0},
        {"falling after a level step", {5, 5, 1}, 1},
        {"level", {4, 4, 4}, 3},
        {"single element", {4}, 3},
        {"rise then fall", {1, 3, 2}, 4},
        {"fall then rise", {3, 1, 2}, 4},
        {"level, rise, fall", {2, 2, 3, 1}, 4},
    };
    ErrorContext context;
    for (const Case& c : cases) {
        NumberRange range;
        fill(range, c.values);
        EXPECT_EQ(progression(range, context), c.expected) << c.label;
    }
}

TEST(RangeUtilsTest, ProgressionOfOtherElementTypes)
{
    ErrorContext context;
    DateRange dates;
    fill(dates, {Date(2002, 1, 1), Date(2002, 6, 1)});
    EXPECT_EQ(progression(dates, context), 0);
    TextRange texts;
    fill(texts, {std::string("b"), std::string("a")});
    EXPECT_EQ(progression(texts, context), 1);
    FlagRange flags;
    fill(flags, {false, true, true});
    EXPECT_EQ(progression(flags, context), 0);

    // Periods compare by their ends. Two later ends count as rising. A later start with an earlier
    // finish, as from late to inner, counts as level.
    TimePeriod early, late, inner;
    early.setDates(Date(2002, 1, 1), Date(2002, 7, 1));
    late.setDates(Date(2002, 3, 1), Date(2002, 9, 1));
    inner.setDates(Date(2002, 4, 1), Date(2002, 5, 1));
    PeriodRange periods;
    fill(periods, {early, late});
    EXPECT_EQ(progression(periods, context), 0);
    fill(periods, {late, inner});
    EXPECT_EQ(progression(periods, context), 3) << "overlapping unevenly counts as level";

    // Three default MiniStrings are all equal, so the range counts as level.
    ShortTextRange shortTexts;
    shortTexts.dimension(3);
    EXPECT_EQ(progression(shortTexts, context), 3);
}

// Elements above the cap are replaced by it; equal and lower elements stay.
TEST(RangeUtilsTest, CapAtReplacesOnlyGreaterElements)
{
    NumberRange numbers;
    fill(numbers, {5.0, 12.0, 7.0});
    capAt(numbers, 6.0);
    EXPECT_EQ(valuesOf(numbers), (std::vector<double>{5.0, 6.0, 6.0}));

    DateRange dates;
    fill(dates, {Date(2002, 1, 1), Date(2003, 1, 1)});
    capAt(dates, Date(2002, 6, 1));
    EXPECT_EQ(dates.get(1).toText(), Date(2002, 1, 1).toText());
    EXPECT_EQ(dates.get(2).toText(), Date(2002, 6, 1).toText());
}

using RangeTrimTest = TraceFixture;

TEST_F(RangeTrimTest, TrimToDatesCutsToTheLastSetDate)
{
    NumberRange amounts;
    fill(amounts, {1.0, 2.0, 3.0, 4.0, 5.0});
    DateRange dates;
    fill(dates, {Date(2002, 1, 1), Date(2002, 2, 1), Date(2002, 3, 1), Date(), Date()});
    // The dates' last set date is at position 3. Both ranges are cut to 3, the amounts keep one
    // column, and one warning reports the new size.
    EXPECT_EQ(trimToDates(amounts, dates), 3);
    EXPECT_EQ(amounts.length(), 3);
    EXPECT_EQ(dates.length(), 3);
    EXPECT_EQ(amounts.columns(), 1);
    EXPECT_EQ(traceText(),
              "Warning - a range element was ignored because there was no corresponding date (range size=3)\r\n");
}

TEST_F(RangeTrimTest, TrimToDatesKeepsOneElementWhenNoDateIsSet)
{
    NumberRange amounts;
    fill(amounts, {1.0, 2.0});
    DateRange noDates;
    fill(noDates, {Date(), Date()});
    // When no date is set, one element is still kept and 1 is returned.
    EXPECT_EQ(trimToDates(amounts, noDates), 1);

    NumberRange more;
    fill(more, {1.0, 2.0});
    DateRange empty;
    // An empty date range cuts the amounts to nothing.
    EXPECT_EQ(trimToDates(more, empty), 0);
    EXPECT_EQ(more.length(), 0);
}

TEST_F(RangeTrimTest, CompanionsFollowTheDatesWhateverTheirLength)
{
    NumberRange amounts, longer, shorter, third;
    fill(amounts, {1.0, 2.0, 3.0, 4.0});
    fill(longer, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
    fill(shorter, {7.0, 8.0, 9.0});
    // Shortening keeps 9.0 stored at position 3, past the new length.
    shorter.dimension(2);  // position 3 keeps 9.0 beyond the length
    fill(third, {1.0});
    DateRange dates;
    fill(dates, {Date(2002, 1, 1), Date(2002, 2, 1), Date(2002, 3, 1), Date()});

    // Every companion is set to the new length, whether it was longer or shorter than that.
    EXPECT_EQ(trimToDates(amounts, dates, longer, shorter), 3);
    EXPECT_EQ(longer.length(), 3);
    EXPECT_EQ(shorter.length(), 3);
    // Growing the shorter companion back to 3 exposes the stale 9.0.
    EXPECT_EQ(shorter.get(3), 9.0) << "a grown companion shows what the position last held";
    // The warning text differs with the number of companions passed: this call omits the size,
    // while the call below with three companions includes it.
    EXPECT_EQ(traceText(), "Warning - a range element was ignored because there was no corresponding date\r\n");

    TraceWindow::clear();
    fill(amounts, {1.0, 2.0, 3.0, 4.0});
    fill(dates, {Date(2002, 1, 1), Date(2002, 2, 1), Date(), Date()});
    EXPECT_EQ(trimToDates(amounts, dates, longer, shorter, third), 2);
    EXPECT_EQ(third.length(), 2);
    EXPECT_EQ(traceText(),
              "Warning - a range element was ignored because there was no corresponding date (range size=2)\r\n");

    TraceWindow::clear();
    fill(amounts, {1.0, 2.0});
    fill(dates, {Date(2002, 1, 1), Date(2002, 2, 1), Date(2002, 3, 1)});
    // Here the dates are longer than the amounts, so the dates are cut to 2. No warning appears
    // because the amounts were not cut.
    EXPECT_EQ(trimToDates(amounts, dates, longer), 2);
    EXPECT_EQ(dates.length(), 2);
    EXPECT_EQ(traceText(), "") << "only cutting this range is reported";
}

// Every range is set to the shortest length, whatever its element type, and that length is
// returned. Passing the same range twice leaves it as it was.
TEST(RangeUtilsTest, ConformCutsEveryRangeToTheShortest)
{
    NumberRange a, b, c;
    a.dimension(7);
    b.dimension(4);
    c.dimension(9);
    EXPECT_EQ(conform(a, b, c), 4);
    EXPECT_EQ(a.length(), 4);
    EXPECT_EQ(b.length(), 4);
    EXPECT_EQ(c.length(), 4);

    CodeRange categories;
    categories.dimension(2);
    EXPECT_EQ(conform(a, categories), 2);
    EXPECT_EQ(a.length(), 2);

    DateRange dates;
    dates.dimension(5);
    NumberRange amounts;
    amounts.dimension(3);
    CodeRange cases;
    cases.dimension(4);
    EXPECT_EQ(conform(cases, dates, amounts), 3);
    EXPECT_EQ(dates.length(), 3);
    EXPECT_EQ(cases.length(), 3);
    EXPECT_EQ(conform(amounts, amounts), 3);
}

TEST(RangeUtilsTest, TrimToNonZeroCutsAfterTheLastNonZeroReference)
{
    Range<double, 100> values, reference;
    fill(values, {1.0, 2.0, 3.0, 4.0, 5.0});
    fill(reference, {3.0, 0.0, 2.0, 0.0, 0.0});
    // values is cut to the last position where reference is non-zero, 3 here, while reference
    // keeps its own length.
    trimToNonZero(values, reference);
    EXPECT_EQ(values.length(), 3);
    EXPECT_EQ(reference.length(), 5);

    fill(reference, {0.0, 0.0});
    // An all-zero reference cuts values to length 0.
    trimToNonZero(values, reference);
    EXPECT_EQ(values.length(), 0);

    Range<double, 100> self;
    fill(self, {1.01, 4.01, 0.0, 0.0});
    // One range may serve as both arguments. The last non-zero element, 4.01, is at position 2.
    trimToNonZero(self, self);
    EXPECT_EQ(self.length(), 2);
}

}  // namespace
