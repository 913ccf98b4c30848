/*
 * Builds the rows Excel registers in one table that is made once and kept. The constructor fills
 * the command rows from the registration list, and each declaration checks its row number and
 * argument count before inserting a worksheet-function row. Every cell is a text stored after a
 * placeholder byte, so writeLengthBytes must run after all declarations to make the rows counted
 * strings. A refused declaration only adds a reason to refusals_.
 */
#include "addin/registration_table.h"

#include <algorithm>
#include <cstring>

#include "addin/registration_list.h"

namespace {

constexpr const char* commandTypeText = "I";  // a command returns a 16-bit integer
constexpr const char* commandMacroType = "2";
constexpr const char* commandCategory = "dummy";
constexpr const char* worksheetMacroType = "1";
// Every argument and the result travel as Excel values passed by reference. No type text ends in
// '$', the mark of a thread-safe function, so Excel calls the add-in on one thread only: the
// tables in which a Windows add-in keeps what its runtime takes, to give it back at unload
// (platform/addin_load_windows.cpp), need no lock.
constexpr char excelValueType = 'R';
constexpr std::string_view entryPointPrefix = "XL";

constexpr unsigned lengthByteMask = 0xFF;

// The constructor indexes the list's commands by the table's own count, so the two must agree.
static_assert(registration_list::commandCount == RegistrationTable::commandCount);

}  // namespace

int argumentNameCount(std::string_view argumentText)
{
    // Empty or all-space text names nothing; otherwise the commas plus one, so "A," names 2.
    if (argumentText.find_first_not_of(' ') == std::string_view::npos) return 0;
    return static_cast<int>(std::count(argumentText.begin(), argumentText.end(), ',')) + 1;
}

// The brackets are dropped, not compared with the conversions: a few functions show a name
// without them whose omitted value still takes its default (the descriptions of a code).
std::vector<std::string> argumentNames(std::string_view argumentText)
{
    std::vector<std::string> names;
    if (argumentNameCount(argumentText) == 0) return names;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = argumentText.find(',', from);
        // Without a further comma the count stays npos and substr takes the rest of the text.
        std::string_view name = argumentText.substr(from, comma == std::string_view::npos ? comma : comma - from);
        const std::size_t first = name.find_first_not_of(" [");
        const std::size_t last = name.find_last_not_of(" ]");
        // A piece of only spaces and brackets gives an empty name; " [Rate] " gives "Rate".
        names.emplace_back(first == std::string_view::npos ? std::string_view() : name.substr(first, last - first + 1));
        if (comma == std::string_view::npos) return names;
        from = comma + 1;
    }
}

RegistrationTable& RegistrationTable::instance()
{
    static RegistrationTable table;
    return table;
}

RegistrationTable::RegistrationTable()
{
    // The all-null row goes in first; insert places every row before it, keeping it last as the
    // terminator rows() promises.
    rows_.push_back(Row{});
    for (int number = 0; number < commandCount; ++number) {
        const std::string name(registration_list::commands[static_cast<std::size_t>(number)]);
        insert(number, Row{store(name), store(commandTypeText), store(name), emptyText_, store(commandMacroType),
                           store(commandCategory), emptyText_, emptyText_, emptyText_});
    }
}

bool RegistrationTable::declare(const Procedure& entryPoint, std::string_view argumentText, std::string_view category)
{
    const int number = registration_list::rowOf(entryPoint.name);
    if (number < 0) return refuse(std::string(entryPoint.name) + " is not in the registration list");
    return add(number, entryPoint, argumentText, category);
}

bool RegistrationTable::declareForTest(int number, const Procedure& entryPoint, std::string_view argumentText,
                                       std::string_view category)
{
    // Only command rows are refused here; any higher number not yet taken is accepted.
    if (number < commandCount)
        return refuse(std::string(entryPoint.name) + " is declared at row " + std::to_string(number) +
                      ", a command's row");
    return add(number, entryPoint, argumentText, category);
}

bool RegistrationTable::add(int number, const Procedure& entryPoint, std::string_view argumentText,
                            std::string_view category)
{
    const std::string name(entryPoint.name);
    // numbers_ stays sorted by insert, so a binary search finds a taken row.
    if (std::binary_search(numbers_.begin(), numbers_.end(), number))
        return refuse(name + " is declared at row " + std::to_string(number) + ", which another declaration takes");
    const int named = argumentNameCount(argumentText);
    if (named != entryPoint.parameterCount)
        return refuse(name + " has an argument text of " + std::to_string(named) +
                      " names for an entry point of " + std::to_string(entryPoint.parameterCount) + " parameters");
    // "XLCon" registers as "Con"; a name without the prefix is used whole.
    const std::string functionName =
        name.starts_with(entryPointPrefix) ? name.substr(entryPointPrefix.size()) : name;
    // One 'R' for the result plus one per parameter: three parameters give "RRRR".
    const std::string types(static_cast<std::size_t>(entryPoint.parameterCount) + 1, excelValueType);
    insert(number, Row{store(name), store(types), store(functionName), store(std::string(argumentText)),
                       store(worksheetMacroType), store(std::string(category)), emptyText_, emptyText_, emptyText_});
    return true;
}

bool RegistrationTable::refuse(std::string reason)
{
    refusals_.push_back(std::move(reason));
    return false;
}

char* RegistrationTable::store(const std::string& text)
{
    // Every empty cell shares the one emptyText_ buffer, whose length byte writeLengthBytes sets
    // to 0.
    if (text.empty()) return emptyText_;
    texts_.push_back(" " + text);
    return texts_.back().data();
}

void RegistrationTable::insert(int number, const Row& row)
{
    const auto position = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    const auto index = position - numbers_.begin();
    // rows_ takes the same index, so rows_[i] stays the row of numbers_[i].
    numbers_.insert(position, number);
    rows_.insert(rows_.begin() + index, row);
}

void RegistrationTable::writeLengthBytes()
{
    // Every cell of a row before the terminator is non-null, since store never answers null; the
    // length keeps only its low eight bits, so "RRRR" gets 4.
    for (const Row* row = rows(); (*row)[procedure] != nullptr; ++row)
        for (char* text : *row) text[0] = static_cast<char>(std::strlen(text + 1) & lengthByteMask);
}
