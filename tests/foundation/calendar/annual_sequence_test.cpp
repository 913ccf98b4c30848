/*
 * Exercises AnnSeq, a yearly list of month.day entries, through its presets, custom lists,
 * validation, date lookups, period counts, business-day rolls and regular sequences built from an
 * anchor date. Most tests first fill a sequence, either as a custom list through fillList or as a
 * preset through the included fillPreset, and then query it. Lookups and period counts are checked
 * against hand-worked dates, and also against a linear search over the sequence dates of the
 * neighbouring years. Trace text is read through TraceFixture.
 */
#include "foundation/calendar/annual_sequence.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "preset_sequence.h"
#include "tests/foundation/trace_fixture.h"
#include "tests/support/expected_failure.h"
#include "tests/support/full_precision.h"

namespace {

// Resets first, because a type already set is kept (see TypeIsSetOnceUnlessItBecomesACustomList).
// Entries are stored at 1-based indices with their signs, so a negative first entry marks the list
// in arrears.
void fillList(AnnSeq& seq, const std::vector<double>& list)
{
    seq.reset();
    seq.setType(AnnSeq::customCode);
    seq.dimension(static_cast<int>(list.size()));
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) seq.setEntry(i, list[i - 1]);
}

// value() returns entries unsigned, so an arrears list reads the same as in advance here; timing
// is checked separately through inArrears.
std::vector<double> entriesOf(const AnnSeq& seq)
{
    std::vector<double> entries;
    for (int i = 1; i <= seq.entries(); ++i) entries.push_back(seq.value(i));
    return entries;
}

std::string text(const Date& d)
{
    return d.toText();
}

std::string listText(const std::vector<double>& values)
{
    std::string result;
    for (double v : values) result += fullPrecision(v) + " ";
    return result;
}

// Sizes must match before any value is compared. The 1e-9 tolerance covers month.day entries such
// as 6.3 that have no exact binary form.
void expectEntries(const AnnSeq& seq, const std::vector<double>& expected, const std::string& label)
{
    const std::vector<double> actual = entriesOf(seq);
    ASSERT_EQ(actual.size(), expected.size()) << label << ": got " << listText(actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << label << ": entry " << i + 1;
    }
}

// A default-constructed sequence is expected to hold code 999 with twenty entries, in advance and
// supplied; only the last entry's value is checked.
TEST(AnnSeqTest, NewSequenceIsTwentyZeroEntriesOfTheDefaultCode)
{
    AnnSeq seq;
    EXPECT_EQ(seq.code(), 999);
    EXPECT_EQ(seq.entries(), 20);
    EXPECT_FALSE(seq.inArrears());
    EXPECT_FALSE(seq.notSupplied());
    EXPECT_EQ(seq.busDaySwitch(), 0);
    EXPECT_EQ(seq.value(20), 0.0);
}

// setEntry keeps only the magnitude, and the sign of entry 1 alone decides the timing, so
// rewriting entry 1 as positive returns the sequence to in advance. Index 3 exceeds the dimension
// of 2 and throws outofrange.
TEST(AnnSeqTest, EntriesAreStoredUnsignedAndTheFirstSignGivesTheTiming)
{
    AnnSeq seq;
    seq.dimension(2);
    seq.setEntry(1, -12.31);
    EXPECT_EQ(seq.value(1), 12.31);
    EXPECT_TRUE(seq.inArrears());
    seq.setEntry(2, -6.3);
    EXPECT_EQ(seq.value(2), 6.3);
    EXPECT_TRUE(seq.inArrears()) << "only the first entry sets the timing";
    seq.setEntry(1, 3.31);
    EXPECT_FALSE(seq.inArrears());
    EXPECT_THROW(seq.setEntry(3, 1.01), outofrange);
}

// The fraction is read as the day in hundredths, so 6.3 is 30 June, not 3 June. The day is
// rounded, so 4.05, whose binary value lies just below 4.05, still gives day 5.
TEST(AnnSeqTest, EntriesReadAsMonthAndRoundedDay)
{
    struct Case {
        const char* label;
        double entry;
        int month, day;
    } const cases[] = {
        {"30 June written short", 6.3, 6, 30},
        {"5 April", 4.05, 4, 5},
        {"25 March", 3.25, 3, 25},
        {"31 December", 12.31, 12, 31},
        {"day zero", 3.00, 3, 0},
    };
    AnnSeq seq;
    seq.dimension(1);
    for (const Case& c : cases) {
        seq.setEntry(1, c.entry);
        EXPECT_EQ(seq.month(1), c.month) << c.label;
        EXPECT_EQ(seq.day(1), c.day) << c.label;
    }
}

// Each code is applied to a freshly reset sequence. Codes 999 and 7 both get the
// quarterly-in-advance entries and keep their own code; only the description differs.
TEST(AnnSeqTest, PresetsFillTheirEntriesAndDescribeThemselves)
{
    const std::vector<double> quarters = {1.01, 4.01, 7.01, 10.01};
    struct Case {
        int code;
        std::vector<double> entries;
        bool inArrears;
        const char* describe;
    } const cases[] = {
        {1, {1.01}, false, "Annually in advance (1 Jan)"},
        {2, {1.01, 7.01}, false, "Biannually in advance (1 Jan,1 Jul)"},
        {4, quarters, false, "Quarterly in advance (1 Jan,1 Apr,1Jul,1 Oct)"},
        {12, {1.01, 2.01, 3.01, 4.01, 5.01, 6.01, 7.01, 8.01, 9.01, 10.01, 11.01, 12.01}, false,
         "Monthly in advance (first day of month)"},
        {13, {3.25, 6.24, 9.29, 12.25}, false, "English Quarter Days (25 Mar,24 Jun,29 Sep,25 Dec)"},
        {-1, {12.31}, true, "Annually in arrear (31 Dec)"},
        {-2, {6.30, 12.31}, true, "Biannually in arrear (30 Jun,31 Dec)"},
        {-4, {3.31, 6.30, 9.30, 12.31}, true, "Quarterly in arrear (31 Mar,30 Jun,31 Sep,31 Dec)"},
        {-12, {1.31, 2.28, 3.31, 4.30, 5.31, 6.30, 7.31, 8.31, 9.30, 10.31, 11.30, 12.31}, true,
         "Monthly in arrear (last day of month)"},
        {999, quarters, false, "Default: Quarterly in advance (1 Jan,1 Apr,1 Jul,1 Oct)"},
        {7, quarters, false, "Don't recognise this type of annual sequence"},
    };
    for (const Case& c : cases) {
        AnnSeq seq;
        seq.reset();
        seq.setType(c.code);
        seq.applyPreset();
        const std::string label = "code " + std::to_string(c.code);
        EXPECT_EQ(seq.code(), c.code) << label;
        expectEntries(seq, c.entries, label);
        EXPECT_EQ(seq.inArrears(), c.inArrears) << label;
        EXPECT_EQ(seq.describe(true), c.describe) << label;
    }
}

TEST(AnnSeqTest, DescribeAppendsTheBusinessDayRuleToPresetsOnly)
{
    AnnSeq seq;
    // With a preset, describe(false) appends the business-day rule named by the switch: 10 for
    // weekends only, 20 for weekends and English bank holidays.
    fillPreset(seq, 1, 10);
    EXPECT_EQ(seq.describe(false), "Annually in advance (1 Jan)(Business Days exclude Weekends only)");
    fillPreset(seq, 1, 20);
    EXPECT_EQ(seq.describe(false),
              "Annually in advance (1 Jan)(Business Days exclude Weekends and English Bank Holidays)");

    // A custom list is described entry by entry as month abbreviation, day and a trailing space.
    // The switch adds nothing here, and describe(true) appends the timing taken from the first
    // entry's sign.
    fillList(seq, {-3.25, 6.24});
    seq.setBusDaySwitch(20);
    EXPECT_EQ(seq.describe(true), "Mar 25 Jun 24  in arrears");
    EXPECT_EQ(seq.describe(false), "Mar 25 Jun 24 ");
    fillList(seq, {3.25});
    EXPECT_EQ(seq.describe(true), "Mar 25  in advance");
}

using AnnSeqTraceTest = TraceFixture;

// After a preset code is set, a second preset code is ignored with a traced warning, but 1000 is
// still taken. After a reset, storing an entry fixes the code at 999, so a later preset is refused
// as well.
TEST_F(AnnSeqTraceTest, TypeIsSetOnceUnlessItBecomesACustomList)
{
    AnnSeq seq;
    seq.reset();
    seq.setType(2);
    EXPECT_EQ(seq.code(), 2);
    // Every trace line is expected to end in \r\n.
    EXPECT_EQ(traceText(), "Date sequence type set to 2 (Biannually in advance (1 Jan,1 Jul))\r\n");

    TraceWindow::clear();
    seq.setType(12);
    EXPECT_EQ(seq.code(), 2);
    EXPECT_EQ(traceText(), "Warning, attempt to reset a preset Date Sequence Value to 12 ignored (remains 2)\r\n");

    seq.setType(1000);
    EXPECT_EQ(seq.code(), 1000);

    seq.reset();
    seq.dimension(1);
    seq.setEntry(1, 3.25);
    seq.setType(12);
    EXPECT_EQ(seq.code(), 999) << "storing an entry fixes the type too";
}

TEST_F(AnnSeqTraceTest, ZeroTypeMeansQuarterlyInAdvance)
{
    AnnSeq seq;
    seq.reset();
    // A zero code is replaced by 4, the quarterly-in-advance preset, and the replacement is
    // traced.
    seq.setType(0);
    EXPECT_EQ(seq.code(), 4);
    EXPECT_EQ(traceText(), "Zero value for preset date sequence found, assuming 'Quarterly in Advance'4\r\n");
}

TEST_F(AnnSeqTraceTest, DefaultFillIsTraced)
{
    AnnSeq seq;
    seq.reset();
    // applyPreset with no code set after reset fills the default calendar quarters and traces the
    // fill.
    seq.applyPreset();
    EXPECT_EQ(traceText(), "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct\r\n");
}

// Custom lists are validated inside applyPreset. Days are checked against each month's limit, with
// 29 February refused outright. Months must lie in 1 to 12, even for values as large as 1e20, and
// entries may not descend; equal neighbours and day zero pass.
TEST(AnnSeqTest, ValidationRefusesImpossibleAndUnorderedLists)
{
    struct Case {
        const char* label;
        std::vector<double> list;
        const char* message;  // empty: accepted
    } const cases[] = {
        {"29 February", {2.29}, "More than 28 days in month 2.  The value of 02.29 is not accepted by the program."},
        {"31 April", {4.31}, "More than 30 days in month 4,6, 9 or 11"},
        {"31 June", {6.31}, "More than 30 days in month 4,6, 9 or 11"},
        {"31 September", {9.31}, "More than 30 days in month 4,6, 9 or 11"},
        {"31 November", {11.31}, "More than 30 days in month 4,6, 9 or 11"},
        {"32 January", {1.32}, "More than 31 days in a month"},
        {"month 13", {13.01}, "Month is not in the range 1 to 12"},
        {"month 0", {0.15}, "Month is not in the range 1 to 12"},
        {"beyond any month number", {1e20}, "Month is not in the range 1 to 12"},
        {"descending", {6.24, 3.25}, "Annual Sequence values must be ascending"},
        {"28 February", {2.28}, ""},
        {"31 December", {12.31}, ""},
        {"equal entries", {3.25, 3.25}, ""},
        {"day zero", {3.00}, ""},
    };
    for (const Case& c : cases) {
        AnnSeq seq;
        fillList(seq, c.list);
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(seq.applyPreset()) << c.label;
            continue;
        }
        // The thrown errlibannseq text must hold the case's message between "Message: " and ". ",
        // and must also name the class.
        const std::string failure = failureText<errlibannseq>([&] { seq.applyPreset(); });
        EXPECT_NE(failure.find(std::string("Message: ") + c.message + ". "), std::string::npos)
            << c.label << ": " << failure;
        EXPECT_NE(failure.find("Class 'AnnSeq'"), std::string::npos) << c.label;
    }
}

// flag has opposite senses in the two directions: nextDate with true may return d itself, while
// previousDate with true skips d. So for either flag value, exactly one of the two lookups can
// return d.
struct LookupCase {
    const char* label;
    Date d;
    bool flag;
    Date expected;
};

TEST(AnnSeqTest, LookupsOnQuarterlyInAdvance)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    // Excluding d moves on to the next entry, and past the last entry of the year the lookup wraps
    // into January of the next year.
    const LookupCase next[] = {
        {"on a date, inclusive", Date(2002, 4, 1), true, Date(2002, 4, 1)},
        {"on a date, exclusive", Date(2002, 4, 1), false, Date(2002, 7, 1)},
        {"last quarter wraps", Date(2002, 10, 1), false, Date(2003, 1, 1)},
        {"between dates", Date(2002, 2, 15), true, Date(2002, 4, 1)},
        {"after the last entry", Date(2002, 12, 31), true, Date(2003, 1, 1)},
    };
    for (const auto& c : next) EXPECT_EQ(text(seq.nextDate(c.d, c.flag)), text(c.expected)) << c.label;
    const LookupCase previous[] = {
        {"on a date, strict", Date(2002, 4, 1), true, Date(2002, 1, 1)},
        {"on a date, not strict", Date(2002, 4, 1), false, Date(2002, 4, 1)},
        {"between dates", Date(2002, 2, 15), false, Date(2002, 1, 1)},
        {"first quarter wraps back", Date(2002, 1, 1), true, Date(2001, 10, 1)},
    };
    for (const auto& c : previous) EXPECT_EQ(text(seq.previousDate(c.d, c.flag)), text(c.expected)) << c.label;
}

// Each preset with a defined list, in both timings. Codes 999 and unknown codes are not included,
// since they repeat the entries of code 4.
const int everyPreset[] = {1, 2, 4, 12, 13, -1, -2, -4, -12};

// Every date of the sequence from the year before to the year after, in order.
std::vector<Date> sequenceDatesAround(const AnnSeq& seq, const int& year)
{
    std::vector<Date> dates;
    // Three years of dates, so that a wrap past either end of d's year still finds a neighbour.
    // The find_if searches below rely on ascending order, hence the sort.
    for (int y = year - 1; y <= year + 1; ++y) {
        for (int i = 1; i <= seq.entries(); ++i) dates.push_back(Date(y, seq.month(i), seq.day(i)));
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

TEST(AnnSeqTest, LookupsAgreeWithASearchOfTheSequenceDates)
{
    for (int code : everyPreset) {
        AnnSeq seq;
        fillPreset(seq, code);
        // Across a leap year, whose 29 February no preset holds.
        for (Date d(2003, 12, 1); d < Date(2005, 2, 1); d.addDays(1)) {
            // Rebuilt for every day, because d.year() changes at the year end.
            const std::vector<Date> dates = sequenceDatesAround(seq, d.year());
            for (bool flag : {true, false}) {
                // From 1 December 2003 to 31 January 2005, both year ends and leap year 2004 are
                // crossed. Forward, the expected date is the first one >= d when flag is true,
                // else the first one > d. Backward, it is the last one < d when flag is true, else
                // the last one <= d.
                const auto next =
                    std::find_if(dates.begin(), dates.end(), [&](const Date& x) { return flag ? x >= d : x > d; });
                const auto previous =
                    std::find_if(dates.rbegin(), dates.rend(), [&](const Date& x) { return flag ? x < d : x <= d; });
                const std::string label = "code " + std::to_string(code) + ", " + text(d) + ", flag " +
                                          std::to_string(flag);
                EXPECT_EQ(text(seq.nextDate(d, flag)), text(*next)) << label;
                EXPECT_EQ(text(seq.previousDate(d, flag)), text(*previous)) << label;
            }
        }
    }
}

TEST(AnnSeqTest, LookupsNeedAnEntryThatMakesADate)
{
    // An empty list has nothing to find and throws outofrange. A day of 0 passes validate, but it
    // makes no real date, so the lookup throws errlibnonsensicaldate instead.
    AnnSeq empty;
    fillList(empty, {});
    EXPECT_THROW(empty.nextDate(Date(2002, 3, 1), true), outofrange);
    EXPECT_THROW(empty.previousDate(Date(2002, 3, 1), true), outofrange);
    AnnSeq dayZero;
    fillList(dayZero, {3.00});
    ASSERT_NO_THROW(dayZero.validate()) << "a day of 0 passes the list's check";
    EXPECT_THROW(dayZero.nextDate(Date(2002, 2, 1), true), errlibnonsensicaldate);
}

TEST(AnnSeqTest, OneEntrySequenceMovesAWholeYearOffItsOwnDate)
{
    AnnSeq seq;
    fillPreset(seq, 1);
    // With one entry a year, excluding the date itself moves a full year in either direction.
    EXPECT_EQ(text(seq.nextDate(Date(2002, 1, 1), false)), text(Date(2003, 1, 1)));
    EXPECT_EQ(text(seq.nextDate(Date(2002, 1, 1), true)), text(Date(2002, 1, 1)));
    EXPECT_EQ(text(seq.previousDate(Date(2002, 1, 1), true)), text(Date(2001, 1, 1)));
    EXPECT_EQ(text(seq.previousDate(Date(2002, 1, 1), false)), text(Date(2002, 1, 1)));
}

TEST(AnnSeqTest, NumberedLookupsCountPeriodsAcrossYears)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    int index = 0;
    int period = 0;
    // Periods are numbered as 4 × year + index here. The next date after 15 November 2002 is 1
    // January 2003, index 1, giving 8013; the previous date is 1 October 2002, index 4, giving
    // 8012.
    seq.nextDateNumbered(Date(2002, 11, 15), true, index, period);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(period, 4 * 2003 + 1);
    seq.previousDateNumbered(Date(2002, 11, 15), true, index, period);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(period, 4 * 2002 + 4);
}

TEST(AnnSeqTest, BoundariesInArrearsFallTheDayAfterTheSequenceDate)
{
    AnnSeq seq;
    fillPreset(seq, -4);
    // In arrears, each period boundary is the day after a sequence date: 31 March gives a boundary
    // on 1 April, and 31 December 2001 gives 1 January 2002. For a sequence in advance, the
    // boundary is the date itself.
    EXPECT_EQ(text(seq.nextBoundary(Date(2002, 2, 15), true)), text(Date(2002, 4, 1)));
    EXPECT_EQ(text(seq.previousBoundary(Date(2002, 2, 15), true)), text(Date(2002, 1, 1)));
    EXPECT_EQ(text(seq.nextDate(Date(2002, 2, 15), true)), text(Date(2002, 3, 31)));

    AnnSeq advance;
    fillPreset(advance, 4);
    EXPECT_EQ(text(advance.nextBoundary(Date(2002, 2, 15), true)), text(Date(2002, 4, 1)));
}

TEST(AnnSeqTest, SequenceDatesRollForwardByTheSwitch)
{
    // 1 June 2002 is a Saturday; 4 June 2002 was the spring bank holiday.
    AnnSeq seq;
    fillList(seq, {6.01});
    seq.setBusDaySwitch(10);
    // Switch 20 also skips bank holidays, but 3 June is not one, so both switches land there;
    // switch 0 keeps the Saturday.
    EXPECT_EQ(text(seq.nextDate(Date(2002, 5, 1), true)), text(Date(2002, 6, 3)));
    seq.setBusDaySwitch(20);
    EXPECT_EQ(text(seq.nextDate(Date(2002, 5, 1), true)), text(Date(2002, 6, 3)));
    seq.setBusDaySwitch(0);
    EXPECT_EQ(text(seq.nextDate(Date(2002, 5, 1), true)), text(Date(2002, 6, 1)));
    // The roll comes after the search: the date before the 3rd can come back as the 3rd.
    seq.setBusDaySwitch(10);
    EXPECT_EQ(text(seq.previousDate(Date(2002, 6, 2), false)), text(Date(2002, 6, 3)));
}

using AnnSeqCountTest = TraceFixture;

TEST_F(AnnSeqCountTest, CountsStubCoreAndStub)
{
    AnnSeq seq;
    fillPreset(seq, 4);
    ErrorContext context("Caller", "");
    TraceWindow::clear();
    // The first stub runs from 15 February to 1 April, 45 of that quarter's 90 days. The core is
    // the whole quarter from 1 April to 1 July. The last stub runs from 1 July to 15 August, 45 of
    // 92 days. The trace writes the parts in that order.
    const double count = seq.countPeriods(Date(2002, 2, 15), Date(2002, 8, 15), context);
    EXPECT_DOUBLE_EQ(count, 1 + 45.0 / 90 + 45.0 / 92);
    EXPECT_EQ(traceText(), "Caller:  : Number of periods during which cash flows=45/90+1+45/92=" +
                               doubleToText(count) + "(Stub+Core+Stub)\r\n");
    // With four entries a year, months are the count times 12/4 and years the count times 1/4.
    EXPECT_DOUBLE_EQ(seq.monthsBetween(Date(2002, 2, 15), Date(2002, 8, 15), context), count * 12 / 4);
    EXPECT_DOUBLE_EQ(seq.yearsBetween(Date(2002, 2, 15), Date(2002, 8, 15), context), count / 4);
}

TEST(AnnSeqTest, CountPeriodsCases)
{
    AnnSeq advance;
    fillPreset(advance, 4);
    AnnSeq arrears;
    fillPreset(arrears, -4);
    // 10 April to 20 May is 40 days of the 91-day quarter starting 1 April. A reversed or empty
    // span counts 0 rather than going negative.
    struct Case {
        const char* label;
        AnnSeq& seq;
        Date d1, d2;
        double expected;
    } const cases[] = {
        {"same quarter: distance over length", advance, Date(2002, 4, 10), Date(2002, 5, 20), 40.0 / 91},
        {"whole quarters", advance, Date(2002, 1, 1), Date(2003, 1, 1), 4.0},
        {"reversed", advance, Date(2002, 8, 15), Date(2002, 2, 15), 0.0},
        {"equal", advance, Date(2002, 8, 15), Date(2002, 8, 15), 0.0},
        // 31 March is itself an arrears date: P1 is 1 April, N1 1 July.
        {"arrears from a sequence date", arrears, Date(2002, 3, 31), Date(2002, 7, 1), 92.0 / 91},
    };
    ErrorContext context;
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.seq.countPeriods(c.d1, c.d2, context), c.expected) << c.label;
    }
}

// Whole periods up to the one that holds d, plus the part of that period before d, in days.
double periodPosition(const std::vector<Date>& boundaries, const Date& d)
{
    // d must lie on or after the first boundary and before the last one. For example, with
    // boundaries 1 January and 1 April, 15 February gives 0 + 45/90 = 0.5.
    size_t j = 0;
    while (boundaries[j + 1] <= d) ++j;
    return j + static_cast<double>(d.serial() - boundaries[j].serial()) /
                   (boundaries[j + 1].serial() - boundaries[j].serial());
}

TEST(AnnSeqTest, CountPeriodsIsTheDistanceInPeriodPositions)
{
    ErrorContext context;
    for (int code : everyPreset) {
        AnnSeq seq;
        fillPreset(seq, code);
        for (Date d1(2003, 12, 1); d1 < Date(2005, 2, 1); d1.addDays(3)) {
            for (int span : {1, 20, 45, 100, 400}) {
                const Date d2 = d1.plusDays(span);
                std::vector<Date> boundaries = sequenceDatesAround(seq, d1.year());
                // The second window starts at d2.year() + 1, so boundaries run from the year
                // before d1 to two years after d2, which keeps both positions inside the list even
                // for 400-day spans.
                const std::vector<Date> later = sequenceDatesAround(seq, d2.year() + 1);
                boundaries.insert(boundaries.end(), later.begin(), later.end());
                std::sort(boundaries.begin(), boundaries.end());
                // The windows overlap, and a repeated boundary would form a zero-length period
                // that periodPosition divides by.
                boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
                bool onArrearsDate = false;
                for (Date& b : boundaries) {
                    if (!seq.inArrears()) continue;
                    onArrearsDate = onArrearsDate || b == d1 || b == d2;
                    // For arrears, every boundary moves to the day after its sequence date, as in
                    // BoundariesInArrearsFallTheDayAfterTheSequenceDate. Whether d1 or d2 falls on
                    // an arrears date is checked before the shift.
                    b = b.plusDays(1);
                }
                // An arrears date itself counts from the boundary after it (see the cases above).
                if (onArrearsDate) continue;
                const double expected = periodPosition(boundaries, d2) - periodPosition(boundaries, d1);
                EXPECT_NEAR(seq.countPeriods(d1, d2, context), expected, 1e-12)
                    << "code " << code << ", " << text(d1) << " to " << text(d2);
            }
        }
    }
}

TEST(AnnSeqTest, SequenceDatesAreHolidaysUnlessNotSupplied)
{
    AnnSeq seq;
    fillList(seq, {12.25});
    DateRange noHolidays;
    // The list's own dates count as non-business days, even under switch 0, until setNotSupplied
    // is called. The holiday list is honoured under switch 0 too, and switch 10 refuses a weekend
    // day.
    EXPECT_FALSE(seq.isBusinessDay(Date(2002, 12, 25), 0, noHolidays));
    EXPECT_TRUE(seq.isBusinessDay(Date(2002, 12, 24), 0, noHolidays));
    seq.setNotSupplied();
    EXPECT_TRUE(seq.isBusinessDay(Date(2002, 12, 25), 0, noHolidays));

    DateRange holidays;
    holidays.dimension(1);
    holidays.set(1, Date(2002, 12, 24));
    EXPECT_FALSE(seq.isBusinessDay(Date(2002, 12, 24), 0, holidays));
    EXPECT_FALSE(seq.isBusinessDay(Date(2002, 12, 28), 10, noHolidays)) << "a Saturday";
}

TEST(AnnSeqTest, RollSkipsWeekendsHolidaysAndSequenceDates)
{
    AnnSeq seq;
    fillList(seq, {12.27});
    DateRange holidays;
    holidays.dimension(1);
    holidays.set(1, Date(2002, 12, 30));
    Date result;
    // Wednesday 25 December 2002 under switch 20: 25, 26 bank holidays, 27 a sequence date,
    // 28 and 29 the weekend, 30 in the list.
    seq.rollToBusinessDay(Date(2002, 12, 25), result, 20, holidays);
    // 31 December is the first day that none of the rules refuses.
    EXPECT_EQ(text(result), text(Date(2002, 12, 31)));
    seq.rollToBusinessDay(Date(2002, 12, 25), result, 0, holidays);
    EXPECT_EQ(text(result), text(Date(2002, 12, 25))) << "switch 0 never rolls";
}

TEST(AnnSeqTest, RegularSequencesThroughAnAnchorDay)
{
    struct Case {
        const char* label;
        Date anchor;
        double paymentsPerYear;
        std::vector<double> entries;
        bool inArrears;
    } const cases[] = {
        {"quarterly from 15 November", Date(2002, 11, 15), 4, {2.15, 5.15, 8.15, 11.15}, false},
        {"annual from 31 December", Date(2002, 12, 31), 1, {12.31}, false},
        {"quarterly from 15 March", Date(2002, 3, 15), 4, {3.15, 6.15, 9.15, 12.15}, false},
        {"five a year: every two months", Date(2002, 1, 10), 5, {1.10, 3.10, 5.10, 7.10, 9.10, 11.10}, false},
        {"negative: in arrears", Date(2002, 6, 30), -2, {6.30, 12.30}, true},
        // The 31st is held at the end of shorter months rather than spilling into the next.
        {"monthly from the 31st", Date(2002, 1, 31), 12,
         {1.31, 2.28, 3.31, 4.30, 5.31, 6.30, 7.31, 8.31, 9.30, 10.31, 11.30, 12.31}, false},
        {"quarterly from 31 May", Date(2002, 5, 31), 4, {2.28, 5.31, 8.31, 11.30}, false},
    };
    for (const Case& c : cases) {
        AnnSeq seq;
        seq.reset();
        // setRegular takes the anchor, the business-day switch and the number of payments a year,
        // and the switch is stored. A negative count gives the same dates in arrears. Entries come
        // out in calendar order, so quarterly from 15 November starts at 2.15.
        seq.setRegular(c.anchor, 10, c.paymentsPerYear);
        expectEntries(seq, c.entries, c.label);
        EXPECT_EQ(seq.inArrears(), c.inArrears) << c.label;
        EXPECT_EQ(seq.busDaySwitch(), 10) << c.label;
    }
}

TEST(AnnSeqTest, RegularSequenceOfTheMonthEndNeverLeavesItsMonth)
{
    AnnSeq seq;
    seq.reset();
    // Monthly from 31 January stores 2.28 and 4.30, which pass validation, so lookups in February
    // 2003 and April 2004 stay inside their months.
    seq.setRegular(Date(2002, 1, 31), 0, 12);
    EXPECT_NO_THROW(seq.validate());
    EXPECT_EQ(text(seq.nextDate(Date(2003, 2, 1), true)), text(Date(2003, 2, 28)));
    EXPECT_EQ(text(seq.nextDate(Date(2004, 4, 1), true)), text(Date(2004, 4, 30)));
}

TEST(AnnSeqTest, RegularSequenceOutsideOneToTwelvePaymentsLeavesTheEntries)
{
    for (double paymentsPerYear : {0.0, 13.0, 0.5, 1e-12}) {
        AnnSeq seq;
        fillPreset(seq, 2);
        // Each count tried here, 0, 13, 0.5 and 1e-12, leaves the two preset entries unchanged.
        seq.setRegular(Date(2002, 3, 15), 0, paymentsPerYear);
        expectEntries(seq, {1.01, 7.01}, "payments per year " + std::to_string(paymentsPerYear));
    }
}

}  // namespace
