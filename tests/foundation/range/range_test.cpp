/*
 * Tests for Range<T, N>, a container counted from 1 with capacity N, a length, a row width
 * (columns), a flag and a named ErrorContext used in outofrange failures. dimension sets the
 * length and row width within the capacity. get, set, swap and getCell check each position against
 * the current length. Copying carries the elements, the flag and the row width, but not the name.
 * fullText builds the complete failure text the tests compare against.
 */
#include "foundation/range/range_types.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/range/mini_string.h"
#include "tests/support/expected_failure.h"

namespace {

// Every outofrange text is this lead, then the variable, then the message, then the class 'Range'.
const std::string outOfRangeLead = "Error INP02: Out Of Range ";

std::string fullText(const std::string& variable, const std::string& message)
{
    return outOfRangeLead + "Variable " + variable + ". Message: " + message + ". Class 'Range'. ";
}

// A named range of length 4 holding 1.0 to 4.0.
struct FilledRange : ::testing::Test {
    // Positions 1 to 4 hold 1.0 to 4.0, so each value equals its position.
    FilledRange()
    {
        range.dimension(4);
        for (int i = 1; i <= 4; ++i) range.set(i, i);
    }
    NumberRange range{"Amounts"};
};

}  // namespace

TEST(RangeConstruction, StartsEmptyWithOneColumn)
{
    const NumberRange unnamed;
    const DateRange named("FromDates");
    EXPECT_EQ(unnamed.length(), 0);
    EXPECT_EQ(unnamed.columns(), 1);
    EXPECT_FALSE(unnamed.flag());
    EXPECT_EQ(named.length(), 0);
    EXPECT_EQ(named.columns(), 1);
    // An unnamed range reports its variable as "Unspecified". With length 0, reading position 1
    // fails as (1>0).
    EXPECT_EQ(failureText<outofrange>([&] { unnamed.get(1); }),
              fullText("Unspecified", "tried to access variable outside limits in routine 'get' (1>0)."));
    EXPECT_EQ(failureText<outofrange>([&] { named.get(1); }),
              fullText("FromDates", "tried to access variable outside limits in routine 'get' (1>0)."));
}

TEST(RangeConstruction, SlotsOfClassTypeStartAsTheirDefaults)
{
    Range<Date, 100> dates;
    Range<std::string, 100> texts;
    Range<MiniString, 100> shortStrings;
    Range<TimePeriod, 100> periods;
    // Lengthening a range exposes default-constructed slots: null dates, null period ends, empty
    // strings and MiniStrings of length 0.
    dates.dimension(100);
    texts.dimension(100);
    shortStrings.dimension(100);
    periods.dimension(100);
    EXPECT_TRUE(dates.get(100).isNull());
    EXPECT_TRUE(periods.get(7).start().isNull());
    EXPECT_TRUE(periods.get(7).finish().isNull());
    EXPECT_EQ(texts.get(50), "");
    EXPECT_EQ(shortStrings.get(1).length(), 0);
}

TEST(RangeDimension, RefusesLengthsOutsideTheCapacity)
{
    struct Case {
        const char* label;
        int length;
        int columns;
        const char* message;
    };
    // A negative length is reported before the capacity check, so -5000 is called negative. The
    // row width is checked as well.
    const Case cases[] = {
        {"beyond the capacity", 1001, 1, "Range length beyond limits in routine 'dimension' (1001>1000)."},
        {"negative", -1, 1, "Range length negative in routine 'dimension' (-1<0)."},
        {"negative before beyond", -5000, 1, "Range length negative in routine 'dimension' (-5000<0)."},
        {"negative row width", 3, -2, "Range row width negative in routine 'dimension' (-2<0)."},
    };
    for (const Case& c : cases) {
        NumberRange range("Amounts");
        range.dimension(7, 2);
        EXPECT_EQ(failureText<outofrange>([&] { range.dimension(c.length, c.columns); }),
                  fullText("Amounts", c.message))
            << c.label;
        EXPECT_EQ(range.length(), 7) << c.label;
        EXPECT_EQ(range.columns(), 2) << c.label;
        // A refused dimension keeps the old length and row width. Its message stays recorded in
        // the range's context.
        EXPECT_EQ(range.context().message(), c.message) << c.label << ": the message stays";
    }
}

TEST(RangeDimension, ReachesTheCapacityAndEmpties)
{
    NumberRange range;
    range.dimension(1000);
    EXPECT_EQ(range.length(), 1000);
    range.set(1000, 2.5);
    EXPECT_EQ(range.get(1000), 2.5);
    // dimension(0) empties the range and resets the row width to 1, whereas clear sets the row
    // width to 0.
    range.dimension(0);
    EXPECT_EQ(range.length(), 0);
    EXPECT_EQ(range.columns(), 1);
    range.dimension(5, 3);
    range.clear();
    EXPECT_EQ(range.length(), 0);
    EXPECT_EQ(range.columns(), 0);
    // The capacity comes from the template argument, so this range refuses 101.
    Range<int, 100> small;
    EXPECT_EQ(failureText<outofrange>([&] { small.dimension(101); }),
              fullText("Unspecified", "Range length beyond limits in routine 'dimension' (101>100)."));
}

TEST(RangeDimension, ShorteningKeepsTheElementsBeyond)
{
    NumberRange range;
    range.dimension(3);
    range.set(1, 7.0);
    range.set(2, 8.0);
    range.set(3, 9.0);
    // dimension changes only the length. Elements beyond it keep their values and reappear when
    // the range grows again.
    range.dimension(1);
    range.dimension(3);
    EXPECT_EQ(range.get(2), 8.0);
    EXPECT_EQ(range.get(3), 9.0);
}

TEST_F(FilledRange, RefusesPositionsOutsideTheLength)
{
    struct Case {
        const char* label;
        bool write;
        int position;
        const char* message;
    };
    // Positions below 1 are reported against 1, and positions past the end against the length.
    // Writes report a shorter message naming 'set'.
    const Case cases[] = {
        {"read past the end", false, 5, "tried to access variable outside limits in routine 'get' (5>4)."},
        {"read position 0", false, 0, "tried to access variable outside limits in routine 'get' (0<1)."},
        {"read a negative position", false, -3, "tried to access variable outside limits in routine 'get' (-3<1)."},
        {"write past the end", true, 5, "routine 'set' (5>4)."},
        {"write position 0", true, 0, "routine 'set' (0<1)."},
        {"write a negative position", true, -1000, "routine 'set' (-1000<1)."},
    };
    for (const Case& c : cases) {
        const std::string failure = c.write ? failureText<outofrange>([&] { range.set(c.position, 99.0); })
                                            : failureText<outofrange>([&] { range.get(c.position); });
        EXPECT_EQ(failure, fullText("Amounts", c.message)) << c.label;
        // A refused access leaves the length and every element unchanged.
        EXPECT_EQ(range.length(), 4) << c.label;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(range.get(i), i) << c.label;
    }
}

TEST_F(FilledRange, ReportsItsNewName)
{
    range.setName("Rates");
    EXPECT_EQ(failureText<outofrange>([&] { range.get(9); }),
              fullText("Rates", "tried to access variable outside limits in routine 'get' (9>4)."));
}

TEST_F(FilledRange, SwapsOnlyWithinTheLength)
{
    range.swap(1, 4);
    EXPECT_EQ(range.get(1), 4.0);
    EXPECT_EQ(range.get(4), 1.0);
    // A refused swap moves neither element.
    EXPECT_THROW(range.swap(1, 5), outofrange);
    EXPECT_THROW(range.swap(0, 2), outofrange);
    EXPECT_EQ(range.get(1), 4.0);
    EXPECT_EQ(range.get(2), 2.0);
}

TEST_F(FilledRange, ReadsCellsRowByRow)
{
    range.dimension(4, 3);
    EXPECT_EQ(range.getCell(1, 1), 1.0);
    // With 3 columns, cell (r, c) is element (c - 1) * 3 + r. So (1, 2) is element 4, (2, 2) is
    // element 5 and fails as 5>4, and (1, 0) is element -2.
    EXPECT_EQ(range.getCell(1, 2), 4.0);
    EXPECT_EQ(failureText<outofrange>([&] { range.getCell(2, 2); }),
              fullText("Amounts", "tried to access variable outside limits in routine 'get' (5>4)."));
    EXPECT_EQ(failureText<outofrange>([&] { range.getCell(1, 0); }),
              fullText("Amounts", "tried to access variable outside limits in routine 'get' (-2<1)."));
    EXPECT_THROW(range.getCell(1, 2000000000), outofrange);
}

TEST_F(FilledRange, CopiesCarryElementsButNotTheName)
{
    range.setFlag();
    range.dimension(4, 2);
    const NumberRange copy(range);
    EXPECT_EQ(copy.length(), 4);
    EXPECT_EQ(copy.get(3), 3.0);
    EXPECT_TRUE(copy.flag());
    EXPECT_EQ(copy.columns(), 2);
    // The copy constructor leaves the copy's context without a class name or variable.
    EXPECT_EQ(copy.context().className(), "");
    EXPECT_EQ(copy.context().variable(), "");

    NumberRange target("Target");
    // Assignment copies the elements but keeps the target's own name and class.
    target = range;
    EXPECT_EQ(target.length(), 4);
    EXPECT_EQ(target.get(4), 4.0);
    EXPECT_EQ(target.context().variable(), "Target");
    EXPECT_EQ(target.context().className(), "Range");
}

TEST(RangeElements, DatesAndShortStringsAreCopiedWhole)
{
    DateRange dates("HolDates");
    dates.dimension(1);
    Date failed(2002, 3, 25);
    // The failed setFromNumber leaves the date's earlier serial and records the refused value in
    // its context. Storing the date keeps both.
    EXPECT_THROW(failed.setFromNumber(500), errlibmindate);
    dates.set(1, failed);
    EXPECT_EQ(dates.get(1).serial(), 37340);
    EXPECT_EQ(dates.get(1).context().message(), " (Value was 500)");

    ShortTextRange texts("MSRange");
    texts.dimension(1);
    MiniString s;
    // The six-character assignment leaves 'e' and 'f' at positions 5 and 6. The later
    // two-character assignment zeroes only positions 3 and 4, and storing the string copies the
    // whole record.
    const char longSource[] = "\x06" "abcdef";
    MiniStringAssign(s, longSource);
    const char shortSource[] = "\x02" "xy";
    MiniStringAssign(s, shortSource);
    texts.set(1, s);
    const MiniString read = texts.get(1);
    EXPECT_EQ(read.length(), 2);
    EXPECT_EQ(MiniStringCharAt(read, 5), 'e') << "bytes beyond the length are kept as stored";
    EXPECT_EQ(MiniStringCharAt(read, 6), 'f');
}
