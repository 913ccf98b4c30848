// The registration rows of a category's worksheet functions: each at its place among the
// worksheet-function rows (counted from 0), with its type text, function name, argument text,
// macro type and category, and an empty shortcut, help topic and function help.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "addin/registration_table.h"

struct RegisteredRow {
    int row;
    const char* procedure;
    const char* typeText;
    const char* argumentText;
};

inline void expectRegisteredRows(std::initializer_list<RegisteredRow> rows, const std::string& category)
{
    const auto text = [](const RegistrationTable::Row& row, int column) { return std::string(row[column] + 1); };
    const RegistrationTable& table = RegistrationTable::instance();
    for (const RegisteredRow& expected : rows) {
        int index = 0;
        while (index < table.rowCount() && table.number(index) != RegistrationTable::commandCount + expected.row)
            ++index;
        ASSERT_LT(index, table.rowCount()) << expected.procedure << " is not in the table";
        const RegistrationTable::Row& row = table.rows()[index];
        EXPECT_EQ(text(row, RegistrationTable::procedure), expected.procedure);
        EXPECT_EQ(text(row, RegistrationTable::typeText), expected.typeText) << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::functionText), std::string(expected.procedure + 2))
            << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::argumentText), expected.argumentText) << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::macroType), "1") << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::category), category) << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::shortcut), "") << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::helpTopic), "") << expected.procedure;
        EXPECT_EQ(text(row, RegistrationTable::functionHelp), "") << expected.procedure;
    }
}
