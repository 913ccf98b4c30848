// The table from which Excel registers every command macro and worksheet function. Commands are
// fixed here; each worksheet function adds its own row from its declaration, so there is no
// second list to keep in step with the functions that exist.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

struct RegistrationRow {
    int number;                // the row's number in the full table, counted from 0
    std::string procedure;     // the exported entry point: "XLCon"
    std::string typeText;      // one "R" for the result and one per argument
    std::string functionText;  // the name typed in a cell: "Con"
    std::string argumentText;  // "Time, Base, Start, Finish, AnnualRate, [DayCount], [Periods]"
    std::string macroType;     // "1"
    std::string category;      // "CV - Constant Rate Projections"
};  // shortcut, help topic and function help are always empty

// Adds a worksheet function's row; called during static initialisation by each function's
// declaration. Returns true so it can initialise a static; false (and the row is not added) when
// the number belongs to a command or to a row already added.
bool addRegistrationRow(const RegistrationRow& row);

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

    static RegistrationTable& instance();

    bool add(const RegistrationRow& row);
    // Rows in number order, then a row whose pointers are all null.
    const Row* rows() const { return rows_.data(); }
    int rowCount() const { return static_cast<int>(numbers_.size()); }
    int number(int index) const { return numbers_[static_cast<std::size_t>(index)]; }
    void writeLengthBytes();

    RegistrationTable(const RegistrationTable&) = delete;
    RegistrationTable& operator=(const RegistrationTable&) = delete;

private:
    RegistrationTable();
    char* store(const std::string& text);
    void insert(int number, const Row& row);

    std::deque<std::string> texts_;  // a deque, so stored strings never move
    char emptyText_[2] = {' ', '\0'};
    std::vector<int> numbers_;
    std::vector<Row> rows_;
};
