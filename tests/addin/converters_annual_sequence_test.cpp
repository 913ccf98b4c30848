// The annual-sequence converters: what a number stands for, single numbers, ranges read until
// the first blank, and the refusals with their messages.
#include "addin/converters_annual_sequence.h"

#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "tests/addin/converter_fixture.h"

namespace {

using Host = testing_excel::SheetExcelHost;

// classifyAnnSeqNumber takes its argument by reference, so each row gives both the class returned
// and the value left behind. In this table only 0 is rewritten, to 4. Whole numbers 1, 2, 4, 12
// and 13 to 19, and the negatives of 1, 2, 4 and 12, are presets. 20 to 50 are business-day
// switches. A fraction such as 3.25 or -6.3 is a month.day value, but 0.5 and -0.5 (month 0) and
// 12.32 are illegal.
TEST(ClassifyAnnSeqNumber, ClassesOfNumbers)
{
    struct Case {
        double given;
        int expectedClass;
        double rewritten;
    };
    const Case cases[] = {
        {0, annSeqPreset, 4},         {1, annSeqPreset, 1},          {-1, annSeqPreset, -1},
        {2, annSeqPreset, 2},         {-2, annSeqPreset, -2},        {4, annSeqPreset, 4},
        {-4, annSeqPreset, -4},       {12, annSeqPreset, 12},        {-12, annSeqPreset, -12},
        {13, annSeqPreset, 13},       {19, annSeqPreset, 19},        {3, annSeqIllegal, 3},
        {5, annSeqIllegal, 5},        {11, annSeqIllegal, 11},       {-3, annSeqIllegal, -3},
        {-13, annSeqIllegal, -13},    {-19, annSeqIllegal, -19},     {20, annSeqBusDaySwitch, 20},
        {25, annSeqBusDaySwitch, 25}, {50, annSeqBusDaySwitch, 50},  {51, annSeqIllegal, 51},
        {-20, annSeqIllegal, -20},    {3.25, annSeqMonthDay, 3.25},  {-6.3, annSeqMonthDay, -6.3},
        {12.31, annSeqMonthDay, 12.31}, {12.32, annSeqIllegal, 12.32}, {0.5, annSeqIllegal, 0.5},
        {1.5, annSeqMonthDay, 1.5},   {-0.5, annSeqIllegal, -0.5},
    };
    // The classifier works on a copy, x, so c.given stays untouched for the failure message and
    // for comparing with c.rewritten.
    for (const Case& c : cases) {
        double x = c.given;
        EXPECT_EQ(classifyAnnSeqNumber(x), c.expectedClass) << "given " << c.given;
        EXPECT_EQ(x, c.rewritten) << "given " << c.given;
    }
}

// One AnnSeq and one ErrorContext live across a whole test. Each conversion therefore writes over
// what the one before it stored, and a refusal can leave a message in the context.
class AnnualSequenceConverterTest : public ConverterTest {
protected:
    std::vector<XLOPER> column(std::initializer_list<XLOPER> cells) { return cells; }
    // Reads the stored values with 1-based indices, from 1 up to entries(), into a vector that
    // EXPECT_EQ can compare.
    std::vector<double> entries()
    {
        std::vector<double> values;
        for (int i = 1; i <= sequence.entries(); ++i) values.push_back(sequence.value(i));
        return values;
    }
    // Turns a conversion into text through outcome: "accepted" when it returns, or the full error
    // text when it throws. optional picks AssignannseqOpt instead of Assignannseq.
    std::string convert(const XLOPER& given, bool optional = false)
    {
        return outcome([&] {
            if (optional)
                AssignannseqOpt(given, sequence, context);
            else
                Assignannseq(given, sequence, context);
            return std::string("accepted");
        });
    }

    AnnSeq sequence;
    ErrorContext context{"Assignannseq", "Periods"};
};

// Every row converts into the same sequence, so each row also shows that a conversion replaces the
// code, switch, entries and arrears flag left by the row before. For example, 25 leaves code 999
// with switch 25 and the quarters' entries, while -6.3 stores 6.3 with inArrears true.
TEST_F(AnnualSequenceConverterTest, SingleNumbers)
{
    struct Case {
        const char* label;
        double given;
        int code;
        int busDaySwitch;
        std::vector<double> entries;
        bool inArrears;
    };
    const Case cases[] = {
        {"0 is the calendar quarters", 0, 4, 0, {1.01, 4.01, 7.01, 10.01}, false},
        {"13 is the English quarter days", 13, 13, 0, {3.25, 6.24, 9.29, 12.25}, false},
        {"17 is a preset that reads as the calendar quarters", 17, 17, 0, {1.01, 4.01, 7.01, 10.01}, false},
        {"-4 is the calendar quarters in arrears", -4, -4, 0, {3.31, 6.30, 9.30, 12.31}, true},
        {"a business-day switch leaves the preset reset", 25, 999, 25, {1.01, 4.01, 7.01, 10.01}, false},
        {"one month.day value", 3.25, 1000, 0, {3.25}, false},
        {"a negative month.day value is in arrears", -6.3, 1000, 0, {6.3}, true},
    };
    // The label goes with each expectation because a failing row would otherwise show only the
    // numbers.
    for (const Case& c : cases) {
        EXPECT_EQ(convert(excel.number(c.given)), "accepted") << c.label;
        EXPECT_EQ(sequence.code(), c.code) << c.label;
        EXPECT_EQ(sequence.busDaySwitch(), c.busDaySwitch) << c.label;
        EXPECT_EQ(entries(), c.entries) << c.label;
        EXPECT_EQ(sequence.inArrears(), c.inArrears) << c.label;
    }
}

TEST_F(AnnualSequenceConverterTest, IllegalSingleNumbersSayWhich)
{
    for (double given : {3.0, 51.0, 0.5, 12.32}) {
        // A new context on each pass, because a refused conversion can leave its message in the
        // context, as the illegal-element test shows, and that message would carry into the next
        // expected text.
        ErrorContext fresh("Assignannseq", "Periods");
        context = fresh;
        const std::string got = convert(excel.number(given));
        // The expected text is the error's code text, then the converter and variable names, then
        // the message with the number as doubleToText renders it.
        EXPECT_EQ(got, std::string(errlibannseq::codeText) + "Assignannseq: Variable Periods. Message: Illegal single "
                           "figure for a Date Sequence " + doubleToText(given) + "). ")
            << "given " << given;
    }
}

// Three conversions trace three notes. Only the mandatory form adds the description "(Mar 25  in
// advance)" to the single month.day note.
TEST_F(AnnualSequenceConverterTest, PresetAndSingleValueNotes)
{
    convert(excel.number(13));
    convert(excel.number(3.25));
    convert(excel.number(3.25), true);
    const std::string head = "Assignannseq: Variable Periods.  : ";
    const std::string notes[] = {
        traced(head + "Annual Sequence Preset set to a preset option of 13 (English Quarter Days (25 Mar,24 Jun,"
                      "29 Sep,25 Dec))"),
        traced(head + "Annual Sequence set to a single specific date sequence of 3.25(Mar 25  in advance)"),
        traced(head + "Annual Sequence set to a single specific date sequence of 3.25"),
    };
    // from moves past each note that is found, so the search also checks that the notes come in
    // the order the conversions ran.
    std::size_t from = 0;
    for (const std::string& note : notes) {
        from = traceText().find(note, from);
        ASSERT_NE(from, std::string::npos) << note << " in order in\n" << traceText();
    }
}

// The blank fourth cell stops the read, so 6.24 after it is never stored. The stored entries are
// 3.25 and 9.29 only, under code 1000, and both the stop and the resulting sequence are traced.
TEST_F(AnnualSequenceConverterTest, ARangeIsReadUntilTheFirstBlank)
{
    const XLOPER given = excel.reference(
        {excel.number(13), excel.number(3.25), excel.number(9.29), Host::blank(), excel.number(6.24)}, 1);
    EXPECT_EQ(convert(given), "accepted");
    EXPECT_EQ(sequence.code(), 1000);
    EXPECT_EQ(entries(), (std::vector<double>{3.25, 9.29}));
    EXPECT_NE(traceText().find(traced("Blank cell encountered during annual sequence, assume data stops here.")),
              std::string::npos);
    EXPECT_NE(traceText().find(traced("Assignannseq: Variable Periods.  : Annual sequence set to a specific date "
                                      "sequence (Mar 25 Sep 29  in advance)")),
              std::string::npos)
        << traceText();
}

// A blank first cell reads as zero with the float warning. Zero is the calendar quarters, code 4,
// and the 25 in the next cell still sets the business-day switch.
TEST_F(AnnualSequenceConverterTest, AFirstBlankCellReadsAsTheCalendarQuarters)
{
    const XLOPER given = excel.reference({Host::blank(), excel.number(25)}, 1);
    EXPECT_EQ(convert(given), "accepted");
    EXPECT_EQ(sequence.code(), 4);
    EXPECT_EQ(sequence.busDaySwitch(), 25);
    EXPECT_NE(traceText().find(traced("Warning, the input float value refers to a blank cell, assuming zero (Periods)")),
              std::string::npos);
}

// The 3 in the second element of an array constant is refused with the element named.
// context.message() afterwards holds the bare message, without the code text, the names or the
// trailing space.
TEST_F(AnnualSequenceConverterTest, AnIllegalElementSaysWhichAndTheMessageStays)
{
    const XLOPER given = excel.array({excel.number(3.25), excel.number(3)}, 2);
    EXPECT_EQ(convert(given), std::string(errlibannseq::codeText) + "Assignannseq: Variable Periods. Message: Illegal "
                                  "range element for a Date Sequence (3). ");
    EXPECT_EQ(context.message(), "Illegal range element for a Date Sequence (3)");
}

// Each row checks only that the failure text starts with the expected code text. The optional flag
// shows that an optional argument does not excuse #N/A, a directly given blank or an uncalculated
// range.
TEST_F(AnnualSequenceConverterTest, Refusals)
{
    // Illegal cells, so that reading any of them before the size is checked would show.
    std::vector<XLOPER> tooMany(101, excel.number(3));
    struct Case {
        const char* label;
        XLOPER given;
        bool optional;
        std::string expected;
    };
    const Case cases[] = {
        {"missing mandatory", Host::missing(), false, missingarg::codeText},
        {"text", excel.text("abc"), false, errinput::codeText},
        {"#N/A", Host::error(xlerrNA), true, errinput::codeText},
        {"TRUE", Host::boolean(true), false, illegalannualsequence::codeText},
        {"blank given directly", Host::blank(), true, illegalannualsequence::codeText},
        {"type 0", Host::ofType(0), false, illegalannualsequence::codeText},
        {"101 cells", excel.reference(tooMany, 1), false, outofrange::codeText},
        {"a boolean cell", excel.reference({Host::boolean(false)}, 1), false, inputerror::codeText},
        {"a #DIV/0! cell", excel.reference({Host::error(xlerrDiv0)}, 1), false, errinput::codeText},
        {"an uncalculated range", excel.reference({excel.number(3.25)}, 1, true), true, uncalc::codeText},
        {"an unsorted list", excel.reference({excel.number(9.29), excel.number(3.25)}, 1), false,
         errlibannseq::codeText},
    };
    // An accepted row would give "accepted", which starts with no code text, so that row fails
    // too.
    for (const Case& c : cases) EXPECT_TRUE(startsWith(convert(c.given, c.optional), c.expected)) << c.label;
}

// XLREF{0, 65534, 0, 0} covers rows 0 to 65534 of one column, 65535 cells. No coercion is counted,
// so the refusal comes before Excel is asked for the values.
TEST_F(AnnualSequenceConverterTest, AnAreaBeyondTheCapacityIsRefusedBeforeExcelBuildsItsArray)
{
    // A1:A65535, one column of as many cells as Excel hands a function.
    std::string refused = convert(excel.unheldArea(XLREF{0, 65534, 0, 0}));
    EXPECT_EQ(excel.coercions, 0) << "the area's size comes from the reference";

    // The refusal of an array that Excel did build, with its count in place of the area's.
    std::string built = convert(excel.array(std::vector<XLOPER>(101, excel.number(3.25)), 1));
    // The built array of 101 cells needed one coercion. Putting 65535 in place of the first "101"
    // in its text must give exactly the area's refusal, so both routes word the refusal the same
    // way.
    EXPECT_EQ(excel.coercions, 1);
    built.replace(built.find("101"), 3, "65535");
    EXPECT_EQ(refused, built);
    EXPECT_TRUE(startsWith(refused, outofrange::codeText));
}

TEST_F(AnnualSequenceConverterTest, AnOmittedOptionalSequenceIsTheQuartersNotSupplied)
{
    // A month.day value stored first shows that the omitted optional argument really resets the
    // sequence, rather than leaving it as it was.
    convert(excel.number(3.25), true);
    EXPECT_EQ(convert(Host::missing(), true), "accepted");
    EXPECT_TRUE(sequence.notSupplied());
    EXPECT_EQ(entries(), (std::vector<double>{1.01, 4.01, 7.01, 10.01}));
}

TEST_F(AnnualSequenceConverterTest, OneEntryOutsideTheYearIsRefused)
{
    // One slot is sized before CellToAnnSeqEntry writes index 1. 367 is above the allowed maximum
    // and -12.32 below the minimum, #N/A throws illegalannualsequence, and text is stored as 0
    // without a throw.
    sequence.dimension(1);
    EXPECT_THROW(CellToAnnSeqEntry(excel.number(367), sequence, 1, context), errlibmax);
    EXPECT_THROW(CellToAnnSeqEntry(excel.number(-12.32), sequence, 1, context), errlibmin);
    EXPECT_THROW(CellToAnnSeqEntry(Host::error(xlerrNA), sequence, 1, context), illegalannualsequence);
    CellToAnnSeqEntry(excel.text("x"), sequence, 1, context);
    EXPECT_EQ(sequence.value(1), 0.0);
}

TEST_F(AnnualSequenceConverterTest, RectifyingTakesADayOfTheYearToItsRemainderBy12)
{
    struct Case {
        double given;
        double expected;
    };
    // 13.5 becomes 1.5 and 100 becomes 4 (100 - 96), while 13, 365 and 3.25 stay as given. 364.9 -
    // 360 is not exactly 4.9 in binary, hence EXPECT_DOUBLE_EQ.
    const Case cases[] = {{13.0, 13.0}, {13.5, 1.5}, {100.0, 4.0}, {364.9, 364.9 - 360.0}, {365.0, 365.0}, {3.25, 3.25}};
    for (const Case& c : cases) {
        double x = c.given;
        rectifyAnnSeqEntry(x);
        EXPECT_DOUBLE_EQ(x, c.expected) << "given " << c.given;
    }
    // Only the three values that changed write a warning, in the order the cases ran, and 364.9 is
    // traced as 4.9.
    EXPECT_EQ(traceText(), traced("Warning: Annual Sequence entry rectified: 1.5") +
                               traced("Warning: Annual Sequence entry rectified: 4") +
                               traced("Warning: Annual Sequence entry rectified: 4.9"));
}

}  // namespace
