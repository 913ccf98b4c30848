/*
 * Checks the day-count conventions that turn two dates into a count of months or years. Each plain
 * convention code is tested against worked examples, and against an independent std::chrono
 * definition over a fixed stream of date pairs. The composite codes are tested too: they count
 * whole sequence periods by one convention and the stubs at each end by another. Further tests
 * cover empty, reversed and clipped spans, the trace lines written while counting, discount
 * factors, sequence spans and stepping a date by counted months. Most tests pass a quarterly
 * preset sequence (1 January, 1 April, 1 July, 1 October) filled by fillPreset.
 */
#include "foundation/calendar/day_count.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "preset_sequence.h"
#include "tests/foundation/trace_fixture.h"
#include "tests/support/expected_failure.h"

namespace {

// Decimal month counts near 24000 carry rounding of a few 1e-12 months.
constexpr double tolerance = 1e-9;
// Pure day counts carry only the rounding of one multiplication.
constexpr double relativeTolerance = 1e-12;

// Negative results are not allowed here, so a reversed pair counts 0. Each call gets a fresh
// context labelled "Test".
double simpleMonths(const Date& d1, const Date& d2, const int& code)
{
    ErrorContext context("Test", "");
    return signedSimpleMonthsBetween(d1, d2, code, false, context);
}

// One hand-worked example: a convention code, the two dates and the expected months.
struct Case {
    const char* label;
    int code;
    Date d1, d2;
    double expected;
};

TEST(DayCountTest, ConventionsOverTheirExamples)
{
    // Worked examples: 30 January to 31 March under 30/360 keeps the 31st because the start is not
    // the 31st, giving 60 + 1 = 61 days over 30. 1 July 2002 is 181 days into a 365-day year, so
    // the first actual/actual case gives 12 - 12 x 181 / 365. The last three rows show codes 7, 15
    // and -1 counted as decimal year in the plain count.
    const Case cases[] = {
        {"30/360: start 30th keeps an end on the 31st", 0, Date(2002, 1, 30), Date(2002, 3, 31), 61.0 / 30},
        {"30/360: start 31st moves an end on the 31st", 0, Date(2002, 1, 31), Date(2002, 3, 31), 2.0},
        {"30/360: from 28 February", 0, Date(2002, 2, 28), Date(2002, 3, 31), 1 + 3.0 / 30},
        {"30E/360: both days capped", 4, Date(2002, 1, 30), Date(2002, 3, 31), 2.0},
        {"30E/360: from the 31st", 4, Date(2002, 1, 31), Date(2002, 3, 31), 2.0},
        {"actual/actual, common year", 1, Date(2002, 7, 1), Date(2003, 1, 1), 12 - 181 * 12.0 / 365},
        {"actual/actual, leap year", 1, Date(2004, 7, 1), Date(2005, 1, 1), 12 - 182 * 12.0 / 366},
        {"actual/actual across years", 1, Date(2003, 7, 1), Date(2004, 7, 1), 12 + 182 * 12.0 / 366 - 181 * 12.0 / 365},
        {"actual/360", 2, Date(2002, 1, 1), Date(2002, 12, 31), 364.0 / 30},
        {"actual/365", 3, Date(2002, 1, 1), Date(2003, 1, 1), 12.0},
        {"decimal year", 5, Date(2002, 1, 1), Date(2002, 1, 16), 15.0 / 31},
        {"decimal year across a month end", 5, Date(2002, 1, 16), Date(2002, 2, 15), 1 + 14.0 / 28 - 15.0 / 31},
        {"7 counts as decimal year", 7, Date(2002, 1, 1), Date(2002, 1, 16), 15.0 / 31},
        {"15 is not split in the plain count", 15, Date(2002, 1, 1), Date(2002, 1, 16), 15.0 / 31},
        {"negative code counts as decimal year", -1, Date(2002, 1, 1), Date(2002, 1, 16), 15.0 / 31},
    };
    for (const Case& c : cases) {
        // The decimal-year rows work from month indices near 24000, hence the absolute tolerance
        // rather than an exact match.
        EXPECT_NEAR(simpleMonths(c.d1, c.d2, c.code), c.expected, tolerance)
            << c.label << ": code " << c.code << ", " << c.d1.toText() << " to " << c.d2.toText();
    }
}

TEST(DayCountTest, StoredReciprocalsAreTheOnesUsed)
{
    // Exact equality holds only because the count multiplies the days by the stored reciprocal of
    // 30, not by a division. Here 364 days give 12.1333 months.
    EXPECT_EQ(simpleMonths(Date(2002, 1, 1), Date(2002, 12, 31), 2), 364 * 0.03333333333333333);
    EXPECT_EQ(simpleMonths(Date(2002, 1, 1), Date(2002, 12, 31), 3), 364 * 0.03287671232876713);
    // Recomputing 12.0 / 365 would miss the stored actual/365 factor by one unit in the last
    // place.
    EXPECT_GT(0.03287671232876713, 12.0 / 365) << "one unit in the last place above 12/365";
}

// An independent day number (the proleptic Gregorian calendar agrees with the library's from
// March 1900 to February 2100).
int civilDays(int y, int m, int d)
{
    using namespace std::chrono;
    // Days since 1970-01-01. Only differences of these are used, so the epoch cancels.
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}
        .time_since_epoch()
        .count();
}

int civilDays(const Date& d)
{
    return civilDays(d.year(), d.month(), d.day());
}

// Days into the year and the lengths of the year and the month, all from the independent count.
int civilDayOfYear(const Date& d)
{
    // Zero-based: 1 January gives 0 and 1 July 2002 gives 181.
    return civilDays(d) - civilDays(d.year(), 1, 1);
}

int civilYearLength(const Date& d)
{
    // 365 or 366, measured up to the next 1 January.
    return civilDays(d.year() + 1, 1, 1) - civilDays(d.year(), 1, 1);
}

int civilMonthLength(const Date& d)
{
    using namespace std::chrono;
    // year_month_day_last yields the month's final day, e.g. 28 for February 2002 and 29 for
    // February 2004.
    const year_month_day_last last{year{d.year()} / month{static_cast<unsigned>(d.month())} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

double civilDecimalMonths(const Date& d)
{
    // A continuous month index, e.g. 16 January 2002 gives 2002 x 12 + 0 + 15/31 = 24024.48.
    // Differences of two such indices give the decimal-year convention.
    return d.year() * 12 + d.month() - 1 + (d.day() - 1.0) / civilMonthLength(d);
}

// 30/360 with its day rule: an end on the 31st counts as the 30th only after a start on the 31st.
int thirty360Days(const Date& a, const Date& b)
{
    // Worked example: 31 January to 31 March gives start 30 and end 30, so 60 days, 2 months. 30
    // January to 31 March keeps end 31, giving 61 days.
    const int startDay = std::min(a.day(), 30);
    const int endDay = b.day() == 31 && a.day() == 31 ? 30 : b.day();
    return 360 * (b.year() - a.year()) + 30 * (b.month() - a.month()) + endDay - startDay;
}

// A deterministic generator, so every run checks the same pairs and a failure repeats.
class DatePairs {
public:
    // A fixed stream of ordered pairs from 1901 to 2099 with month ends over-represented.
    std::pair<Date, Date> next()
    {
        Date a = draw();
        Date b = draw();
        // Pairs come out ordered with a at or before b. Equal dates can occur and give a zero-day
        // span.
        if (b < a) std::swap(a, b);
        return {a, b};
    }

private:
    unsigned draw(unsigned n)
    {
        // Unsigned arithmetic wraps, so the state cycles without overflow. The result lies in
        // 0..n-1 after the lowest 8 bits are dropped.
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 8) % n;
    }
    Date draw()
    {
        // Years 1901 to 2099 stay inside the range where the civil count and the library's agree.
        const int y = 1901 + static_cast<int>(draw(199));
        const int m = 1 + static_cast<int>(draw(12));
        const int length = Date(y, m, 1).daysInMonth();
        // One draw in three picks one of the last three days of the month, length - 0..2.
        // Otherwise the day is uniform over 1..length.
        const int d = draw(3) == 0 ? length - static_cast<int>(draw(3)) : 1 + static_cast<int>(draw(length));
        return Date(y, m, std::max(d, 1));
    }
    // The fixed seed is what makes the stream repeatable.
    unsigned state_ = 20021;
};

TEST(DayCountTest, EverySingleConventionAgreesWithItsDefinition)
{
    DatePairs pairs;
    for (int k = 0; k < 400; ++k) {
        const auto [a, b] = pairs.next();
        const int days = civilDays(b) - civilDays(a);
        // 30E/360 caps both days at 30, with no dependence between the start and end day.
        const int days30E = 360 * (b.year() - a.year()) + 30 * (b.month() - a.month()) + std::min(b.day(), 30) -
                            std::min(a.day(), 30);
        // Twelve months per whole year of difference, plus each end's fraction of its own year.
        const double actualActual = 12 * (b.year() - a.year()) + 12.0 * civilDayOfYear(b) / civilYearLength(b) -
                                    12.0 * civilDayOfYear(a) / civilYearLength(a);
        struct Expectation {
            int code;
            double months;
        } const expectations[] = {
            {0, days == 0 ? 0.0 : thirty360Days(a, b) / 30.0},
            {1, days == 0 ? 0.0 : actualActual},
            {5, days == 0 ? 0.0 : civilDecimalMonths(b) - civilDecimalMonths(a)},
            {2, days == 0 ? 0.0 : days / 30.0},
            {3, days == 0 ? 0.0 : days * 12.0 / 365},
            {4, days == 0 ? 0.0 : days30E / 30.0},
        };
        for (const auto& e : expectations) {
            const double months = simpleMonths(a, b, e.code);
            // The decimal-year count differs from the definition by the rounding of indices near
            // 24000. Every other code allows 1e-12 relative to the result, and never less than
            // 1e-12 absolute.
            const double allowed = e.code == 5 ? tolerance : relativeTolerance * std::max(1.0, std::fabs(e.months));
            EXPECT_NEAR(months, e.months, allowed)
                << "code " << e.code << ", " << a.toText() << " to " << b.toText();
        }
    }
}

TEST(DayCountTest, EmptyOrReversedSpansMeasureNothing)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    // Codes 6 and 15 are included. Code 6 is refused by the plain count on a real span, but an
    // empty or reversed span returns 0 without that error.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 15}) {
        EXPECT_EQ(simpleMonths(Date(2002, 5, 1), Date(2002, 5, 1), code), 0.0) << "code " << code;
        EXPECT_EQ(simpleMonths(Date(2002, 6, 1), Date(2002, 5, 1), code), 0.0) << "code " << code;
        // The sequence-based count also gives 0 for a reversed span when negatives are not
        // allowed.
        EXPECT_EQ(signedMonthsBetween(Date(2002, 6, 1), Date(2002, 5, 1), code, seq, false, context), 0.0)
            << "code " << code;
    }
}

TEST(DayCountTest, SignedMeasuresGoNegativeWhenAllowed)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    // With negatives allowed, 1 July back to 1 January is -6 decimal months. The sequence-based
    // count is symmetric in sign.
    EXPECT_DOUBLE_EQ(signedSimpleMonthsBetween(Date(2002, 7, 1), Date(2002, 1, 1), 5, true, context), -6.0);
    EXPECT_DOUBLE_EQ(signedMonthsBetween(Date(2002, 7, 1), Date(2002, 1, 1), 5, seq, true, context), -6.0);
    EXPECT_DOUBLE_EQ(signedMonthsBetween(Date(2002, 1, 1), Date(2002, 7, 1), 5, seq, true, context), 6.0);
}

TEST(DayCountTest, ReversedPeriodCountsNegativeOnlyWhenAllowed)
{
    TimePeriod reversed;
    reversed.setDates(Date(2002, 7, 1), Date(2002, 1, 1));
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    const Date from(2001, 1, 1), to(2003, 1, 1);
    // The window 2001 to 2003 contains the period, so only the reversal decides the sign.
    EXPECT_EQ(reversed.dayCountMonths(from, to, 5, false, context), 0.0);
    EXPECT_DOUBLE_EQ(reversed.dayCountMonths(from, to, 5, true, context), -6.0);
    EXPECT_DOUBLE_EQ(reversed.dayCountMonthsWithin(from, to, 5, seq, true, context), -6.0);
    // dayCountYears gives 0 here even with negatives allowed.
    EXPECT_EQ(reversed.dayCountYears(5, seq, true, context), 0.0) << "its own start lies after its finish";
}

TEST(DayCountTest, PeriodIsClippedToTheWindow)
{
    TimePeriod period;
    period.setDates(Date(2002, 1, 1), Date(2003, 1, 1));
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    // The period is cut to 1 January to 1 April 2002, giving 3 months. The next line cuts it to 1
    // October to 1 January, also 3.
    EXPECT_DOUBLE_EQ(period.dayCountMonths(Date(2001, 1, 1), Date(2002, 4, 1), 5, false, context), 3.0);
    EXPECT_DOUBLE_EQ(period.dayCountMonths(Date(2002, 10, 1), Date(2005, 1, 1), 5, false, context), 3.0);
    // A window that starts on the period's finish leaves nothing to count.
    EXPECT_EQ(period.dayCountMonths(Date(2003, 1, 1), Date(2005, 1, 1), 5, false, context), 0.0);
    EXPECT_DOUBLE_EQ(period.dayCountYears(5, seq, false, context), 1.0);
    EXPECT_DOUBLE_EQ(period.dayCountYearsBetween(Date(2002, 1, 1), Date(2002, 7, 1), 5, seq, false, context), 0.5);
    // Reversed window dates count 0 when negatives are not allowed.
    EXPECT_EQ(period.dayCountYearsBetween(Date(2002, 7, 1), Date(2002, 1, 1), 5, seq, false, context), 0.0);
    EXPECT_DOUBLE_EQ(period.dayCountYearsWithin(Date(2002, 1, 1), Date(2002, 7, 1), 5, seq, false, context), 0.5);
}

TEST(DayCountTest, WithinSequenceCodeIsRefusedWithoutASequence)
{
    ErrorContext context("Caller", "");
    // Code 6 needs a sequence, so the plain count throws errlibillegaldaycount.
    const std::string failure = failureText<errlibillegaldaycount>(
        [&] { signedSimpleMonthsBetween(Date(2002, 1, 1), Date(2002, 7, 1), 6, false, context); });
    EXPECT_NE(failure.find("Message: Error, ACT/ACT (in period) daycount found in the basic daycount "
                           "calculation. "),
              std::string::npos)
        << failure;
    // The context keeps the same message without the final full stop that the thrown text carries.
    EXPECT_EQ(context.message(), "Error, ACT/ACT (in period) daycount found in the basic daycount calculation");
}

TEST(DayCountTest, CompositeCountsWholePeriodsByTheMainCodeAndStubsByTheOther)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    // Code 15 from 15 February to 15 August splits into three parts. The stub to 1 April is 1 +
    // 14/28 by decimal year. The 91-day core quarter is 12 x 91/365 by actual/actual. The stub
    // from 1 July is 1 + 14/31. Code 51 swaps the roles: 45 days and the 1 July to 15 August stub
    // go by actual/actual, and the core is 3 decimal months. Code 6 scores each quarter's
    // fraction, 45 of 90 days and 45 of 92, times 3 months.
    const Case cases[] = {
        {"code 15", 15, Date(2002, 2, 15), Date(2002, 8, 15), (1 + 14.0 / 28) + 12 * 91.0 / 365 + (1 + 14.0 / 31)},
        {"code 51", 51, Date(2002, 2, 15), Date(2002, 8, 15),
         12 * 45.0 / 365 + 3.0 + (12 * 226.0 / 365 - 12 * 181.0 / 365)},
        // A d2 on a sequence date leaves the last whole quarter to the stub code.
        {"code 15 to a sequence date", 15, Date(2002, 2, 15), Date(2002, 7, 1), (1 + 14.0 / 28) + 3.0},
        {"code 6: sequence periods", 6, Date(2002, 2, 15), Date(2002, 8, 15), 3 * (1 + 45.0 / 90 + 45.0 / 92)},
        {"code 66 equals code 6", 66, Date(2002, 2, 15), Date(2002, 8, 15), 3 * (1 + 45.0 / 90 + 45.0 / 92)},
        {"code 65: stubs by decimal year", 65, Date(2002, 2, 15), Date(2002, 8, 15), 1.5 + 3.0 + (1 + 14.0 / 31)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(signedMonthsBetween(c.d1, c.d2, c.code, seq, false, context), c.expected, tolerance)
            << c.label << ": " << c.d1.toText() << " to " << c.d2.toText();
    }
}

TEST(DayCountTest, CompositeOfASingleCodeMatchesThePlainCount)
{
    AnnSeq seq;
    // A custom list built from preset 13, so the sequence path runs for each code.
    fillPreset(seq, 13);
    seq.setCustom();
    ErrorContext context;
    for (int code : {1, 2, 3, 5}) {
        const Date d1(2001, 11, 7), d2(2004, 5, 19);
        // A single-digit code used as a composite must reproduce the plain count, up to rounding.
        EXPECT_NEAR(signedMonthsBetween(d1, d2, code, seq, false, context), simpleMonths(d1, d2, code), 1e-9)
            << "code " << code;
    }
}

TEST(DayCountTest, CodesFromSixMakeThePresetSequenceACustomList)
{
    ErrorContext context;
    for (int code : {0, 5}) {
        AnnSeq seq;
        fillPreset(seq, 4);
        signedMonthsBetween(Date(2002, 2, 15), Date(2002, 8, 15), code, seq, false, context);
        // Codes below 6 leave the preset code as it was.
        EXPECT_EQ(seq.code(), 4) << "code " << code;
    }
    for (int code : {6, 15}) {
        AnnSeq seq;
        fillPreset(seq, 4);
        signedMonthsBetween(Date(2002, 2, 15), Date(2002, 8, 15), code, seq, false, context);
        // Codes 6 and 15 rewrite the caller's sequence into a custom list, so the sequence passed
        // in is changed by the count.
        EXPECT_EQ(seq.code(), AnnSeq::customCode) << "code " << code;
    }
}

TEST(DayCountTest, RolledSequenceDatePastTheWindowLeavesNoSecondStub)
{
    // 30 March 2002 is a Saturday; with switch 10 that sequence date rolls to Monday 1 April.
    AnnSeq seq;
    seq.reset();
    seq.setBusDaySwitch(10);
    seq.setType(AnnSeq::customCode);
    seq.dimension(2);
    seq.setEntry(1, 1.15);
    seq.setEntry(2, 3.30);
    ErrorContext context;
    TimePeriod period;
    period.setDates(Date(2002, 1, 1), Date(2002, 12, 31));
    // c1 = 15 January, c2 = 1 April (after d2 = 31 March): the core runs to c2.
    const double months = period.periodDayCountMonths(Date(2002, 1, 10), Date(2002, 3, 31), 5, seq, context);
    EXPECT_NEAR(months, 5.0 / 31 + (3 - 14.0 / 31), tolerance);
}

using DayCountTraceTest = TraceFixture;

TEST_F(DayCountTraceTest, PlainCountTracesItsDaysAndMonths)
{
    ErrorContext context("Caller", "");
    TimePeriod period;
    period.setDates(Date(2002, 1, 1), Date(2002, 12, 31));
    period.dayCountMonths(Date(2002, 1, 1), Date(2002, 12, 31), 2, false, context);
    // Each count traces its days under "DiffD", then its months under the caller's label, rounded
    // to three decimals.
    EXPECT_EQ(traceText(), "DiffD:  : Days=364\r\nCaller:  : Months=12.133\r\n");

    // Actual/actual: the days into the end's year, then back to the start's year start.
    TraceWindow::clear();
    period.setDates(Date(2002, 7, 1), Date(2003, 3, 1));
    period.dayCountMonths(Date(2002, 7, 1), Date(2003, 3, 1), 1, false, context);
    EXPECT_EQ(traceText(), "DiffD:  : Days=59\r\nDiffD:  : Days=-181\r\nCaller:  : Months=7.989\r\n")
        << "12 + 12 x 59 / 365 - 12 x 181 / 365";

    TraceWindow::clear();
    // Code 6 on an empty span returns before any trace or refusal.
    period.dayCountMonths(Date(2002, 12, 31), Date(2002, 12, 31), 6, false, context);
    EXPECT_EQ(traceText(), "") << "an empty span writes nothing";
}

TEST_F(DayCountTraceTest, CompositeTraceShowsTheThreePartsInTheOrderCounted)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    TraceWindow::clear();
    ErrorContext context("Caller", "");
    // Both stubs are traced before the core's day counts. The total line lists the first stub,
    // then the core, then the last stub.
    signedMonthsBetween(Date(2002, 2, 15), Date(2002, 8, 15), 15, seq, false, context);
    // Stubs by decimal months (15 February to 1 April: 1 + 14/28; 1 July to 15 August: 1 + 14/31),
    // then the core quarter by actual/actual (12 x 91 / 365, from 181 and -90 days into the year).
    EXPECT_EQ(traceText(),
              "Caller:  : Main Period:Actual/Actual (365 or 366). Stub Periods:Actual Days/Actual Days In Month "
              "('Decimal Year').\r\n"
              "Caller:  : Months=1.5\r\n"
              "Caller:  : Months=1.452\r\n"
              "DiffD:  : Days=181\r\n"
              "DiffD:  : Days=-90\r\n"
              "Caller:  : Months=2.992\r\n"
              "Caller:  : Months=5.943 (1.5+2.992+1.452)\r\n");
}

TEST(DayCountTest, DiscountFactors)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    const Date d1(2002, 1, 1), d2(2004, 1, 1);
    struct FactorCase {
        const char* label;
        double rate;
        Date from, to;
        double expected;
    } const cases[] = {
        {"rate 0", 0.0, d1, d2, 1.0},
        {"two years at 10%", 0.1, d1, d2, 1 / (1.1 * 1.1)},
        {"backwards compounds", 0.1, d2, d1, 1.1 * 1.1},
        {"rate -1", -1.0, d1, d2, 0.0},
        {"rate -1 over no time", -1.0, d1, d1, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(discountFactorBetween(c.rate, c.from, c.to, 5, seq, context), c.expected, tolerance) << c.label;
    }
}

TEST(DayCountTest, SequenceSpanMeasures)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    // The same quarter fractions as code 6: 45 of 90 days, one whole quarter, 45 of 92 days.
    const double periods = 1 + 45.0 / 90 + 45.0 / 92;
    EXPECT_DOUBLE_EQ(sequenceMonthsBetween(Date(2002, 2, 15), Date(2002, 8, 15), seq, context), periods * 3);
    // Years are the months times the stored oneTwelfth, which is why the exact product is
    // expected.
    EXPECT_DOUBLE_EQ(sequenceYearsBetween(Date(2002, 2, 15), Date(2002, 8, 15), seq, context), periods * 3 * oneTwelfth);
}

TEST(DayCountTest, DiffDIsTheSerialDifference)
{
    EXPECT_EQ(DiffD(Date(2002, 1, 1), Date(2003, 1, 1)), 365.0);
    // The difference is signed: swapping the dates negates it.
    EXPECT_EQ(DiffD(Date(2003, 1, 1), Date(2002, 1, 1)), -365.0);
}

TEST(DayCountTest, MonthStepsUnderADayCountLandOnTheCountedMonths)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context;
    struct StepCase {
        const char* label;
        Date from;
        double months;
        int code;
        Date expected;
    } const cases[] = {
        {"decimal year: from the first of a month", Date(2002, 1, 1), 1, 5, Date(2002, 2, 1)},
        // 15 February counts 1 + 14/28 - 14/31 months, 14 February 1 + 13/28 - 14/31, the nearest.
        {"decimal year: to the day nearest in counted months", Date(2002, 1, 15), 1, 5, Date(2002, 2, 14)},
        {"actual/360: 30 days a month", Date(2002, 1, 31), 1, 2, Date(2002, 3, 2)},
        {"actual/360: a year is 360 days", Date(2002, 1, 1), 12, 2, Date(2002, 12, 27)},
        {"actual/365: a year is 365 days", Date(2002, 3, 1), 12, 3, Date(2003, 3, 1)},
        {"backwards", Date(2002, 3, 2), -1, 2, Date(2002, 1, 31)},
    };
    for (const auto& c : cases) {
        Date d = c.from;
        // The step moves d in place to the date whose counted months from the start lie nearest
        // the requested amount.
        d.addMonthsByDayCount(c.months, c.code, seq, context);
        EXPECT_EQ(d.toText(), c.expected.toText()) << c.label;
    }
}

}  // namespace
