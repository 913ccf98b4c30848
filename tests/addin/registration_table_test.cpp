#include "addin/registration_table.h"

#include <gtest/gtest.h>

#include "tests/addin/test_worksheet_function.h"

CORVALLE_EXPORT LPXLOPER XLShellTestEcho(LPXLOPER value) { return value; }

namespace {

const bool testFunctionAdded = addRegistrationRow(
    {testFunctionRow, testFunctionProcedure, "RR", "ShellTestEcho", "Value", "1", "CV - Shell Tests"});

std::string textOf(const char* counted) { return std::string(counted + 1); }

TEST(RegistrationTable, CommandsComeFirstThenFunctionsInNumberOrder)
{
    ASSERT_TRUE(testFunctionAdded);
    EXPECT_TRUE(addRegistrationRow({40, "XLLater", "RRR", "Later", "A, [B]", "1", "CV - Shell Tests"}));
    EXPECT_TRUE(addRegistrationRow({20, "XLEarlier", "R", "Earlier", "", "1", "CV - Shell Tests"}));
    RegistrationTable& table = RegistrationTable::instance();
    struct Case {
        int index;
        int number;
        const char* procedure;
        const char* typeText;
        const char* macroType;
        const char* category;
    };
    const Case cases[] = {
        {0, 0, "CVCMD_xlAutoClose", "I", "2", "dummy"},
        {6, 6, "CVCMD_Help", "I", "2", "dummy"},
        {11, 11, "CVCMD_SplashMess", "I", "2", "dummy"},
        {12, 12, "XLShellTestEcho", "RR", "1", "CV - Shell Tests"},
        {13, 20, "XLEarlier", "R", "1", "CV - Shell Tests"},
        {14, 40, "XLLater", "RRR", "1", "CV - Shell Tests"},
    };
    for (const auto& c : cases) {
        const auto& row = table.rows()[c.index];
        EXPECT_EQ(table.number(c.index), c.number) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::procedure]), c.procedure);
        EXPECT_EQ(textOf(row[RegistrationTable::typeText]), c.typeText) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::macroType]), c.macroType) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::category]), c.category) << c.procedure;
        for (int column : {RegistrationTable::shortcut, RegistrationTable::helpTopic, RegistrationTable::functionHelp})
            EXPECT_EQ(textOf(row[column]), "") << c.procedure << " column " << column;
    }
    EXPECT_EQ(textOf(table.rows()[0][RegistrationTable::functionText]), "CVCMD_xlAutoClose");
    EXPECT_EQ(textOf(table.rows()[14][RegistrationTable::argumentText]), "A, [B]");
    EXPECT_EQ(table.rows()[table.rowCount()][RegistrationTable::procedure], nullptr) << "the terminating row";
}

TEST(RegistrationTable, RefusesCommandNumbersAndNumbersTakenAlready)
{
    EXPECT_FALSE(addRegistrationRow({3, "XLOnACommand", "R", "OnACommand", "", "1", "CV - Shell Tests"}));
    EXPECT_FALSE(addRegistrationRow({testFunctionRow, "XLTwin", "R", "Twin", "", "1", "CV - Shell Tests"}));
}

TEST(RegistrationTable, LengthBytesCountTheTextAndStayTheSameWhenWrittenAgain)
{
    RegistrationTable& table = RegistrationTable::instance();
    table.writeLengthBytes();
    std::vector<std::string> first;
    for (int index = 0; index < table.rowCount(); ++index)
        for (const char* text : table.rows()[index]) {
            EXPECT_EQ(static_cast<unsigned char>(text[0]), std::string(text + 1).size()) << text + 1;
            first.emplace_back(text, std::string(text + 1).size() + 1);
        }
    table.writeLengthBytes();
    std::vector<std::string> second;
    for (int index = 0; index < table.rowCount(); ++index)
        for (const char* text : table.rows()[index]) second.emplace_back(text, std::string(text + 1).size() + 1);
    EXPECT_EQ(first, second);
}

}  // namespace
