// The range converters: worksheet ranges read row by row into range variables with their width.
#include "addin/converters_range.h"

#include <vector>

#include "addin/converters_coercion.h"
#include "tests/addin/converter_fixture.h"

namespace {

using NumberRange = NumberRange;
using DateRange = DateRange;
using CodeRange = CodeRange;
using Host = testing_excel::SheetExcelHost;

// Its converter and variable names appear in every error text these tests compare, as the exact
// text checked below shows.
const ErrorContext rangeContext("AssignRange", "Values");

// Every test fills the same NumberRange, named "Values", so a later AssignRange shows what the
// earlier one left.
class RangeConverterTest : public ConverterTest {
protected:
    std::vector<XLOPER> numbers(std::initializer_list<double> values)
    {
        std::vector<XLOPER> cells;
        for (double x : values) cells.push_back(excel.number(x));
        return cells;
    }
    // get takes 1-based positions up to length(), in the same row-by-row order the cells were
    // read.
    static std::vector<double> contents(NumberRange& range)
    {
        std::vector<double> values;
        for (int i = 1; i <= range.length(); ++i) values.push_back(range.get(i));
        return values;
    }
    NumberRange target{"Values"};
};

// Six cells at width 3 make two rows. Read row by row, row 2 starts at the fourth cell, so
// getCell(1, 2), column 1 of row 2, is 4.
TEST_F(RangeConverterTest, ABlockIsReadRowByRowWithItsWidth)
{
    AssignRange(excel.reference(numbers({1, 2, 3, 4, 5, 6}), 3), target, rangeContext);
    EXPECT_EQ(target.length(), 6);
    EXPECT_EQ(target.columns(), 3);
    EXPECT_EQ(contents(target), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(target.getCell(1, 2), 4.0) << "column 1 of row 2";
}

// A single value becomes a range of length 1 with one column. Text, #N/A and #VALUE! read as 0
// here instead of being refused.
TEST_F(RangeConverterTest, OneValueIsARangeOfOne)
{
    struct Case {
        const char* label;
        XLOPER given;
        double expected;
    };
    const Case cases[] = {
        {"number", excel.number(8.5), 8.5},
        {"text", excel.text("abc"), 0.0},
        {"#N/A", Host::error(xlerrNA), 0.0},
        {"#VALUE!", Host::error(xlerrValue), 0.0},
    };
    for (const Case& c : cases) {
        AssignRange(c.given, target, rangeContext);
        EXPECT_EQ(target.length(), 1) << c.label;
        EXPECT_EQ(target.columns(), 1) << c.label;
        EXPECT_EQ(target.get(1), c.expected) << c.label;
    }
}

// Inside an array of width 2, text, blank, #N/A and #VALUE! read as 0 without a trace line.
// #DIV/0! and #NUM! are refused, as the next test shows.
TEST_F(RangeConverterTest, ElementsAreReadLeniently)
{
    const std::vector<XLOPER> cells = {excel.number(1), excel.text("abc"), Host::blank(), Host::error(xlerrNA),
                                       Host::error(xlerrValue), excel.number(-2)};
    AssignRange(excel.array(cells, 2), target, rangeContext);
    EXPECT_EQ(contents(target), (std::vector<double>{1, 0, 0, 0, 0, -2}));
    EXPECT_EQ(target.columns(), 2);
    EXPECT_EQ(traceText(), "") << "no element rule writes a trace line";
}

// A value given directly is refused with the plain input error. Inside a range, TRUE and error
// values get the range variants, and a missing element is missingarg. An array of no cells is
// refused rather than read as an empty range.
TEST_F(RangeConverterTest, RefusalsByKindOfValue)
{
    struct Case {
        const char* label;
        XLOPER given;
        std::string expected;
    };
    const Case cases[] = {
        {"TRUE given for the range", Host::boolean(true), inputerror::codeText},
        {"blank given directly", Host::blank(), inputerror::codeText},
        {"type 0", Host::ofType(0), inputerror::codeText},
        {"missing", Host::missing(), missingarg::codeText},
        {"a range holding TRUE", excel.reference({excel.number(1), Host::boolean(true)}, 1), inputerrorrange::codeText},
        {"a range holding #DIV/0!", excel.reference({excel.number(1), Host::error(xlerrDiv0)}, 1),
         errinputrange::codeText},
        {"a range holding #NUM!", excel.array({Host::error(xlerrNum)}, 1), errinputrange::codeText},
        {"a range holding a missing value", excel.array({Host::missing()}, 1), missingarg::codeText},
        {"an uncalculated range", excel.reference(numbers({1, 2}), 1, true), uncalc::codeText},
        {"an array of no cells", excel.array({}, 1), inputerror::codeText},
    };
    // outcome turns a throw into its full text, so the first row that is accepted fails on
    // "accepted" instead of ending the test.
    for (const Case& c : cases) {
        const std::string got = outcome([&] {
            AssignRange(c.given, target, rangeContext);
            return std::string("accepted");
        });
        EXPECT_TRUE(startsWith(got, c.expected)) << c.label;
    }
}

// The full text is the code text, the message, then the converter and variable taken from
// rangeContext.
TEST_F(RangeConverterTest, ElementErrorsNameTheConverterAndTheArgument)
{
    const std::string got = outcome([&] {
        AssignRange(excel.array({Host::error(xlerrDiv0)}, 1), target, rangeContext);
        return std::string("accepted");
    });
    EXPECT_EQ(got, "Error INP14: An error value existed in a range. AssignRange: Variable Values. ");
}

// 1000 cells fit. 1001 is refused before anything is written, so the length from the 1000-cell
// fill stays.
TEST_F(RangeConverterTest, AThousandCellsAreTakenAndOneMoreIsRefused)
{
    const std::vector<XLOPER> thousand(1000, excel.number(1));
    AssignRange(excel.reference(thousand, 1), target, rangeContext);
    EXPECT_EQ(target.length(), 1000);

    std::vector<XLOPER> tooMany(1001, excel.number(2));
    EXPECT_THROW(AssignRange(excel.reference(tooMany, 1), target, rangeContext), outofrange);
    EXPECT_EQ(target.length(), 1000) << "the refused range leaves the length";
}

// XLREF{1, 65535, 0, 255} is rows 1 to 65535 by columns 0 to 255, 65535 * 256 = 16776960 cells.
// The refusal comes from the reference's own size, with no coercion, and reads like the refusal of
// a built 1001-cell array once the counts are swapped.
TEST_F(RangeConverterTest, AnAreaBeyondTheCapacityIsRefusedBeforeExcelBuildsItsArray)
{
    const auto convert = [&](const XLOPER& given) {
        return outcome([&] {
            AssignRange(given, target, rangeContext);
            return std::string("accepted");
        });
    };
    // A2:IV65536: 65535 rows of 256 cells.
    const std::string refused = convert(excel.unheldArea(XLREF{1, 65535, 0, 255}));
    EXPECT_EQ(excel.coercions, 0) << "the area's size comes from the reference";

    // The refusal of an array that Excel did build, with its count in place of the area's.
    std::string built = convert(excel.array(std::vector<XLOPER>(1001, excel.number(1)), 1));
    EXPECT_EQ(excel.coercions, 1);
    built.replace(built.find("1001"), 4, std::to_string(65535 * 256));
    EXPECT_EQ(refused, built);
    EXPECT_TRUE(startsWith(refused, outofrange::codeText));

    // referencedCellCount gives rows times columns for a reference, here 6, and -1 for an array
    // constant, which has no area to measure.
    EXPECT_EQ(referencedCellCount(excel.reference(numbers({1, 2, 3, 4, 5, 6}), 2)), 6);
    EXPECT_EQ(referencedCellCount(excel.array({excel.number(1)}, 1)), -1) << "an array is no reference";
}

// The second fill of 3 cells replaces the length 7 from the first, so nothing of the first fill
// shows past position 3.
TEST_F(RangeConverterTest, FillingReplacesTheLength)
{
    AssignRange(excel.reference(numbers({1, 2, 3, 4, 5, 6, 7}), 1), target, rangeContext);
    AssignRange(excel.reference(numbers({8, 9, 10}), 1), target, rangeContext);
    EXPECT_EQ(contents(target), (std::vector<double>{8, 9, 10}));
}

// The codes keep the whole part: 2.9 gives 2 and -2.9 gives -2. 1e12 does not fit the code type
// and is refused as a range input error.
TEST_F(RangeConverterTest, CategoryCodesAreTruncatedTowardZero)
{
    CodeRange codes("Categories");
    AssignRange(excel.reference(numbers({2.9, -2.9, 7}), 1), codes, rangeContext);
    EXPECT_EQ(codes.get(1), 2);
    EXPECT_EQ(codes.get(2), -2);
    EXPECT_EQ(codes.get(3), 7);
    EXPECT_THROW(AssignRange(excel.reference(numbers({1e12}), 1), codes, rangeContext), inputerrorrange);
}

// 0, -3, #N/A and the blank all become serial 1, the null date. 2003.5 is read as a decimal year,
// the middle of 2003. 1000 lies between 0 and 1900 and is refused.
TEST_F(RangeConverterTest, DateElementsFollowTheDateRule)
{
    DateRange dates("Dates");
    const std::vector<XLOPER> cells = {excel.number(45000), excel.number(0),  excel.number(-3),
                                       Host::error(xlerrNA), Host::blank(),     excel.number(2003.5)};
    AssignRange(excel.reference(cells, 1), dates, rangeContext);
    // 1 July 2002 is serial 37438; the middle of 2003, 1 July 2003, is 365 days later.
    const int expectedSerials[] = {45000, 1, 1, 1, 1, 37438 + 365};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(dates.get(i).serial(), expectedSerials[i - 1]) << "position " << i;

    EXPECT_THROW(AssignRange(excel.reference({excel.number(1000)}, 1), dates, rangeContext), errlibmindate)
        << "a number between 0 and 1900 is neither a date nor nothing";
}

// After a two-date fill, an omitted optional argument sets both the length and the column count to
// 0 instead of keeping the earlier dates.
TEST_F(RangeConverterTest, AnOmittedOptionalRangeIsEmptyEvenAfterAnEarlierFill)
{
    DateRange holidays("HolDates");
    AssignRangeOpt(excel.reference({excel.number(45000), excel.number(45001)}, 2), holidays,
                   ErrorContext("AssignRangeOpt", "HolDates"));
    EXPECT_EQ(holidays.length(), 2);

    AssignRangeOpt(Host::missing(), holidays, ErrorContext("AssignRangeOpt", "HolDates"));
    EXPECT_EQ(holidays.length(), 0);
    EXPECT_EQ(holidays.columns(), 0);
}

}  // namespace
