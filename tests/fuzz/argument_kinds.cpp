/*
 * Reads a worksheet function's argument text into one kind per comma-separated name, with brackets
 * marking an optional name. The shape comes from a table built at compile time by expanding the
 * variable-table macros through shapeOfType and shapeOfRange. The number profile comes from a
 * name-to-meaning table, falling back to the plain number or plain whole-number profile of the
 * shape. A name that follows a period start is taken as that period's base, whatever it is called.
 * The profiles are static objects, and each kind keeps a pointer to one of them.
 */
#include "tests/fuzz/argument_kinds.h"

#include <algorithm>
#include <type_traits>

#include "addin/argument_variables.h"
#include "addin/converters.h"
#include "functions/common/variable_checks.h"

namespace fuzz {
namespace {

// The mapping is resolved at compile time; a variable of any type not listed here gets the unknown
// shape, and so is drawn as hostile values only.
template <class T>
constexpr Shape shapeOfType()
{
    if constexpr (std::is_same_v<T, double>) return Shape::number;
    else if constexpr (std::is_same_v<T, int>) return Shape::wholeNumber;
    else if constexpr (std::is_same_v<T, Date>) return Shape::date;
    else if constexpr (std::is_same_v<T, AnnSeq>) return Shape::annualSequence;
    else if constexpr (std::is_same_v<T, TimePeriod>) return Shape::periodStart;
    else return Shape::unknown;
}

// A range element type with no case here also gives the unknown shape.
template <class Element>
constexpr Shape shapeOfRange()
{
    if constexpr (std::is_same_v<Element, double>) return Shape::numberRange;
    else if constexpr (std::is_same_v<Element, Date>) return Shape::dateRange;
    else if constexpr (std::is_same_v<Element, int>) return Shape::wholeNumberRange;
    else return Shape::unknown;
}

struct VariableShape {
    std::string_view name;
    Shape shape;
};

// Every argument variable with the shape its type gives, straight from the variable tables.
constexpr VariableShape variableShapes[] = {
#define CORVALLE_FUZZ_SHAPE(type, name) {#name, shapeOfType<type>()},
    CORVALLE_NUMBER_VARIABLES(CORVALLE_FUZZ_SHAPE) CORVALLE_OBJECT_VARIABLES(CORVALLE_FUZZ_SHAPE)
#undef CORVALLE_FUZZ_SHAPE
#define CORVALLE_FUZZ_RANGE_SHAPE(element, name) {#name, shapeOfRange<element>()},
        CORVALLE_RANGE_VARIABLES(CORVALLE_FUZZ_RANGE_SHAPE)
#undef CORVALLE_FUZZ_RANGE_SHAPE
};

// The defaults are ints that are not constant expressions, and a braced list of doubles would
// reject them as narrowing, so they are converted explicitly.
double whole(int value) { return static_cast<double>(value); }

// The meanings, with the bounds the worksheet functions check as their edges. An optional
// argument's default (addin/converters.h) is among its typical values.
const NumberProfile plainNumber{-100, 100, false, {0, 1, 12}, {}};
const NumberProfile plainWholeNumber{0, 12, true, {0, 1, 2, 12}, {-1}};
const NumberProfile rate{-0.05, 0.2, false, {0, 0.03, 0.05, 0.08, 0.1, -0.02}, {-0.999999, -1, -2, 1}};
const NumberProfile amount{-1000, 1e6, false, {0, 100, 1000, 2500, 1e6, FVOptDefault.value}, {-1e6}};
// Cash flows set outlayFirst, the sixth field, so that a drawn range opens with an outlay.
const NumberProfile cashFlow{10, 5000, false, {100, 1000}, {0}, true};
// The edges are each bound and the value one beyond it on either side.
const NumberProfile dayCount{lowestDayCount, highestDayCount, true,
                             {0, 1, 2, 3, 4, 6, 10, 11, 15, 16, 21, 33, 44, 50, 51, 55, 60, 61, 65, 66,
                              whole(DayCountDefault.value)},
                             {lowestDayCount, highestDayCount, lowestDayCount - 1, highestDayCount + 1}};
const NumberProfile busDaySwitch{0, 30, true, {10, 20, 10, 20, 5, whole(BusDaySwitchDefault.value)}, {30, -1, 31}};
const NumberProfile paymentsPerYear{-12, 12, false, {1, 2, 4, 12, -1, -2, -4, -12, 52, PmtsPerYearOptDefault.value},
                                    {0, 1e6, -1e6, 1000001, -1000001}};
const NumberProfile months{-240, 240, false, {0, 1, 3, 6, 12, -12, 24, 1.5}, {}};
const NumberProfile years{-30, 30, false, {0, 1, 2, 5, 10, -1, 0.5}, {}};
const NumberProfile term{0.5, 40, false, {1, 5, 10, 25}, {0, -1}};
const NumberProfile monthInterval{1, 24, true, {1, 3, 6, 12}, {0, -1}};
const NumberProfile forecastBase{1, 24, true, {1, 3, 6, 12}, {0, 1000, 1001}};
const NumberProfile forecastSwitch{0, 2, true, {whole(FcstSwitchOptDefault.value), 1}, {-1}};
const NumberProfile reviewMonths{0, 120, true, {6, 24, 36, 60, whole(ReviewMonthsOptDefault.value)},
                                 {0, -1, 1000, 1001}};
const NumberProfile categoryCode{0, 5, true, {1, 2, 3}, {-1}};
const NumberProfile weight{0, 10, false, {1, 2, 0.5}, {0, -1}};

struct Meaning {
    const NumberProfile* profile;
    std::vector<std::string_view> names;  // of single arguments and of ranges alike
};

// What the type of a variable cannot say: which numbers are rates, codes, counts of months ...
// A name missing here is drawn as a plain number or whole number of its type.
const Meaning meanings[] = {
    {&rate, {"AnnualRate", "DiscountRateAPR", "InterestAPR", "InterestSimple", "InitialAnnRate", "AnnualRates",
             "GrowthRates"}},
    {&amount, {"Total", "Level", "Pmt", "PresentValue", "AnnPmt", "StartingValue", "FVOpt", "Levels", "Pmts",
               "FcstVals", "Values"}},
    {&cashFlow, {"AnnualCashFlows", "EvenCashFlows", "Cashflows"}},
    {&dayCount, {"DayCount"}},
    {&busDaySwitch, {"BusDaySwitch"}},
    {&paymentsPerYear, {"PmtsPerYear", "PmtsPerYearOpt"}},
    {&months, {"Months"}},
    {&years, {"Yrs"}},
    {&term, {"Term"}},
    {&monthInterval, {"EvenTimeInterval"}},
    {&forecastBase, {"FcstBase"}},
    {&forecastSwitch, {"FcstSwitchOpt"}},
    {&reviewMonths, {"ReviewMonthsOpt"}},
    {&categoryCode, {"Categories", "ChosenCategories", "ChosenCategory"}},
    {&weight, {"Weights"}},
};

// The search runs through the table in order; the first entry that lists the exact, case-sensitive
// name gives the profile.
const NumberProfile* ownMeaning(std::string_view name)
{
    for (const Meaning& meaning : meanings)
        if (std::find(meaning.names.begin(), meaning.names.end(), name) != meaning.names.end()) return meaning.profile;
    return nullptr;
}

// Only number shapes get a profile; dates, sequences, periods and unknown names get null. A named
// meaning overrides the plain profile of either shape, so "DayCount" as a whole number gets the
// dayCount profile.
const NumberProfile* profileFor(std::string_view name, Shape shape)
{
    switch (shape) {
    case Shape::number:
    case Shape::numberRange:
        if (const NumberProfile* own = ownMeaning(name)) return own;
        return &plainNumber;
    case Shape::wholeNumber:
    case Shape::wholeNumberRange:
        if (const NumberProfile* own = ownMeaning(name)) return own;
        return &plainWholeNumber;
    default: return nullptr;
    }
}

// Only spaces are trimmed. A text of spaces alone gives an empty view, because find_first_not_of
// returns npos.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// This is a linear search; unknown is returned when no variable bears the name.
Shape shapeOfVariable(std::string_view name)
{
    for (const VariableShape& variable : variableShapes)
        if (variable.name == name) return variable.shape;
    return Shape::unknown;
}

bool hasOwnMeaning(std::string_view name) { return ownMeaning(name) != nullptr; }

std::vector<ArgumentKind> argumentKinds(std::string_view argumentText)
{
    std::vector<ArgumentKind> kinds;
    // A blank text gives no arguments at all rather than one nameless argument.
    if (trimmed(argumentText).empty()) return kinds;
    std::size_t from = 0;
    // The bound is `<=` so that the name after the last comma is read. For "A, B": from 0 finds
    // the comma at 1 and reads "A"; from 2 finds no comma, so comma is clamped to 4 and "B" is
    // read; from becomes 5 and the loop ends. A trailing comma yields a last, empty name.
    while (from <= argumentText.size()) {
        const std::size_t comma = std::min(argumentText.find(',', from), argumentText.size());
        std::string_view name = trimmed(argumentText.substr(from, comma - from));
        ArgumentKind kind;
        // The brackets are stripped and the inside trimmed again, so "[ DayCount ]" reads as
        // DayCount.
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
            kind.optional = true;
            name = trimmed(name.substr(1, name.size() - 2));
        }
        kind.name = std::string(name);
        // The argument after a time period's start is its base, converted with it.
        const bool followsPeriodStart = !kinds.empty() && kinds.back().shape == Shape::periodStart;
        // In "Time, Base, ..." Time is the period start, so Base gets periodBase without a lookup.
        kind.shape = followsPeriodStart ? Shape::periodBase : shapeOfVariable(name);
        kind.profile = profileFor(name, kind.shape);
        kinds.push_back(kind);
        from = comma + 1;
    }
    return kinds;
}

}  // namespace fuzz
