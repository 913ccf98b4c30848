// What each worksheet argument holds, read from the function's argument text: its shape from the
// argument variable of its name (the variable tables say number, whole number, date, annual
// sequence, time period or a range of numbers, dates or whole numbers), and what its numbers mean
// (a rate, a day-count code, a number of months ...) from the argument's name. A function
// registered later is fuzzed by kind with nothing added, as long as its arguments bear known names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

enum class Shape {
    number,
    wholeNumber,
    date,
    periodStart,  // Time: the start of a time period ...
    periodBase,   // ... and the Base that follows it: months, or a finish date
    annualSequence,
    numberRange,
    dateRange,
    wholeNumberRange,
    unknown,  // the name is no argument variable: drawn as hostile values only
};

// How plausible numbers of one meaning are drawn: mostly the typical values, else from the
// interval; `edges` are the values at and just beyond the bounds the functions check.
struct NumberProfile {
    double low;
    double high;
    bool whole;
    std::vector<double> typical;
    std::vector<double> edges;
    // Cash flows: a range opens with an outlay, so a rate of return exists.
    bool outlayFirst = false;
};

struct ArgumentKind {
    std::string name;
    bool optional = false;
    Shape shape = Shape::unknown;
    const NumberProfile* profile = nullptr;  // null for dates, periods and sequences
};

// The arguments of an argument text such as "Time, Base, Start, [DayCount]".
std::vector<ArgumentKind> argumentKinds(std::string_view argumentText);

// The shape an argument variable's type gives, unknown when no variable bears the name.
Shape shapeOfVariable(std::string_view name);

// Whether the argument's name has a meaning of its own in the fuzzer's table, rather than the
// plain number of its type.
bool hasOwnMeaning(std::string_view name);

}  // namespace fuzz
