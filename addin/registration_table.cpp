#include "addin/registration_table.h"

#include <algorithm>
#include <cstring>

namespace {

// In row order; each command is registered under its own procedure name.
constexpr const char* commandProcedures[RegistrationTable::commandCount] = {
    "CVCMD_xlAutoClose",     "CVCMD_TraceOn",   "CVCMD_TraceShow",     "CVCMD_WorksheetSettings",
    "CVCMD_PermanentSettings", "CVCMD_RunObjects", "CVCMD_Help",        "CVCMD_ContextHelp",
    "CVCMD_ShowSplash",      "CVCMD_HideSplash", "CVCMD_SetSemiRandom", "CVCMD_SplashMess",
};
constexpr const char* commandTypeText = "I";  // a command returns a 16-bit integer
constexpr const char* commandMacroType = "2";
constexpr const char* commandCategory = "dummy";

constexpr unsigned lengthByteMask = 0xFF;

}  // namespace

RegistrationTable& RegistrationTable::instance()
{
    static RegistrationTable table;
    return table;
}

RegistrationTable::RegistrationTable()
{
    rows_.push_back(Row{});
    for (int number = 0; number < commandCount; ++number) {
        const std::string name = commandProcedures[number];
        insert(number, Row{store(name), store(commandTypeText), store(name), emptyText_, store(commandMacroType),
                           store(commandCategory), emptyText_, emptyText_, emptyText_});
    }
}

char* RegistrationTable::store(const std::string& text)
{
    if (text.empty()) return emptyText_;
    texts_.push_back(" " + text);
    return texts_.back().data();
}

void RegistrationTable::insert(int number, const Row& row)
{
    const auto position = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    const auto index = position - numbers_.begin();
    numbers_.insert(position, number);
    rows_.insert(rows_.begin() + index, row);
}

bool RegistrationTable::add(const RegistrationRow& row)
{
    if (row.number < commandCount || std::binary_search(numbers_.begin(), numbers_.end(), row.number)) return false;
    insert(row.number, Row{store(row.procedure), store(row.typeText), store(row.functionText), store(row.argumentText),
                           store(row.macroType), store(row.category), emptyText_, emptyText_, emptyText_});
    return true;
}

void RegistrationTable::writeLengthBytes()
{
    for (const Row* row = rows(); (*row)[procedure] != nullptr; ++row)
        for (char* text : *row) text[0] = static_cast<char>(std::strlen(text + 1) & lengthByteMask);
}

bool addRegistrationRow(const RegistrationRow& row) { return RegistrationTable::instance().add(row); }
