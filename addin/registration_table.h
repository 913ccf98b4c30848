// The table from which Excel registers every command macro and worksheet function. Commands are
// fixed here; each worksheet function adds its own row from its declaration, at the place the
// registration list gives its procedure, with a type text made from its entry point's parameters.
// A declaration the list does not allow is refused, and the refusal stops the add-in's opening.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xlcall.h"

// An exported entry point: its name, how many Excel values it takes, and a call of it with that
// many missing values, by which the opening names the arguments its conversions convert.
struct Procedure {
    std::string_view name;
    int parameterCount;
    void (*callWithMissingValues)();
};

template <class... Parameters>
constexpr int parameterCountOf(LPXLOPER(CORVALLE_STDCALL*)(Parameters...))
{
    return static_cast<int>(sizeof...(Parameters));
}

// The result is dropped: an entry point may answer with the address of one of the values.
template <class... Parameters>
void callWithMissingValues(LPXLOPER(CORVALLE_STDCALL* entryPoint)(Parameters...))
{
    XLOPER missing{};
    missing.xltype = xltypeMissing;
    entryPoint(static_cast<Parameters>(&missing)...);
}

template <auto entryPoint>
void callWithMissingValues()
{
    callWithMissingValues(entryPoint);
}

// The procedure of an entry point declared before it: CV_PROCEDURE(XLCon).
#define CV_PROCEDURE(entryPoint)                                                                              \
    (Procedure{#entryPoint, parameterCountOf(&(entryPoint)), &callWithMissingValues<&(entryPoint)>})

class RegistrationTable {
public:
    enum Column { procedure, typeText, functionText, argumentText, macroType, category, shortcut, helpTopic, functionHelp };
    static constexpr int columnCount = 9;
    static constexpr int commandCount = 12;
    // Excel registers the first eight columns; the function help stays in the add-in.
    static constexpr int registeredColumnCount = 8;

    // Each string: a placeholder byte, the text, a zero byte. writeLengthBytes turns the
    // placeholder into the text's length, making the string an Excel counted string.
    using Row = std::array<char*, columnCount>;

    // The add-in's own table, which declarations made during static initialisation fill.
    static RegistrationTable& instance();
    RegistrationTable();

    // A worksheet function of the registration list, at the row the list gives it. The
    // argument text names its arguments, separated by ", ", optional ones in square brackets.
    // False when refused.
    bool declare(const Procedure& entryPoint, std::string_view argumentText, std::string_view category);
    // A test's own function, at a row number it chooses (a worksheet-function row no other
    // declaration takes); false, and a refusal, when the row is taken.
    bool declareForTest(int number, const Procedure& entryPoint, std::string_view argumentText,
                        std::string_view category);

    // Why declarations were refused, one text each naming the procedure; empty when none was.
    const std::vector<std::string>& refusals() const { return refusals_; }

    // Rows in number order, then a row whose pointers are all null.
    const Row* rows() const { return rows_.data(); }
    int rowCount() const { return static_cast<int>(numbers_.size()); }
    int number(int index) const { return numbers_[static_cast<std::size_t>(index)]; }
    void writeLengthBytes();

    RegistrationTable(const RegistrationTable&) = delete;
    RegistrationTable& operator=(const RegistrationTable&) = delete;

private:
    bool add(int number, const Procedure& entryPoint, std::string_view argumentText, std::string_view category);
    bool refuse(std::string reason);
    char* store(const std::string& text);
    void insert(int number, const Row& row);

    std::deque<std::string> texts_;  // a deque, so stored strings never move
    char emptyText_[2] = {' ', '\0'};
    std::vector<int> numbers_;
    std::vector<Row> rows_;
    std::vector<std::string> refusals_;
};

// The number of argument names in an argument text: "A, [B]" names 2, "" none.
int argumentNameCount(std::string_view argumentText);
// The names of an argument text in order, without the brackets of optional ones.
std::vector<std::string> argumentNames(std::string_view argumentText);
