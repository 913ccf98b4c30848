/*
 * Tests the registration list and the registration table that is built from it. The list gives
 * each listed procedure a fixed row. A RegistrationTable turns declarations into rows of counted
 * texts: the command rows first, then each declared worksheet function in row order, then a
 * terminating row. Bad declarations are not thrown but collected as refusals. The add-in's shared
 * instance gets the test-only function during static initialisation, and the last tests read that
 * same shared table.
 */
#include "addin/registration_table.h"

#include <gtest/gtest.h>

#include "addin/registration_list.h"
#include "tests/addin/test_worksheet_function.h"

CORVALLE_EXPORT LPXLOPER XLShellTestEcho(LPXLOPER value) { return value; }

namespace {

// Stand-ins with the names of listed functions, for tables of the tests' own.
CORVALLE_STDCALL LPXLOPER XLCon(LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER)
{
    return nullptr;
}
CORVALLE_STDCALL LPXLOPER XLIRRA(LPXLOPER) { return nullptr; }
CORVALLE_STDCALL LPXLOPER XLUniSpreadC(LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER, LPXLOPER,
                                        LPXLOPER)
{
    return nullptr;
}

const bool testFunctionAdded = RegistrationTable::instance().declareForTest(
    testFunctionRow, CV_PROCEDURE(XLShellTestEcho), "Value", "CV - Shell Tests");

// Skips the length byte and reads up to the zero byte, so it relies on every table text being both
// counted and zero-terminated; for example "\x03abc" gives "abc".
std::string textOf(const char* counted) { return std::string(counted + 1); }

TEST(RegistrationList, HoldsTwelveCommandsThenTheFiftySevenFunctionsInTheirOrder)
{
    // 69 rows are the twelve command rows (0 to 11) plus 57 function rows (12 to 68).
    EXPECT_EQ(registration_list::rowCount, 69);
    struct Case {
        const char* procedure;
        int row;
    };
    // A row of -1 marks a name rowOf does not find. That includes a command's procedure name, and
    // "Con", the function text without its XL prefix.
    const Case cases[] = {
        {"XLIRRA", 12}, {"XLCon", 20}, {"XLDayName", 22}, {"XLNextDateSeq", 33}, {"XLFLevels", 46},
        {"XLLevel", 47}, {"XLWeightAv", 56}, {"XLIRRT", 57}, {"XLUniSpreadC", 68}, {"CVCMD_TraceOn", -1},
        {"Con", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(registration_list::rowOf(c.procedure), c.row) << c.procedure;
}

TEST(RegistrationTable, ListedDeclarationsTakeTheirRowsAndTypeTextsFromTheirEntryPoints)
{
    // A fresh table, not the shared instance, so the test function's row is absent and the
    // expectations below see only these two declarations.
    RegistrationTable table;
    table.declare(CV_PROCEDURE(XLUniSpreadC), "Time, Base, Start, Finish, Total, [DayCount], [CashBasis], [Extra]",
                  "CV - Distributed Amount Projections");
    table.declare(CV_PROCEDURE(XLIRRA), "AnnualCashFlows", "CV - Discounted Cash Flow");
    // The streamed refusal is only evaluated when the assertion fails, which is exactly when
    // front() has an element to read.
    ASSERT_TRUE(table.refusals().empty()) << table.refusals().front();
    struct Case {
        int index;
        int number;
        const char* procedure;
        const char* typeText;
        const char* functionText;
        const char* macroType;
        const char* category;
    };
    // index is the position in rows() and number is the list's row. XLUniSpreadC was declared
    // first, but it sits at index 13 with row 68, after XLIRRA (row 12), so rows are kept in row
    // order. Commands get type "I", macro type "2" and category "dummy"; functions get macro type
    // "1" and their function text without the XL prefix.
    const Case cases[] = {
        {0, 0, "CVCMD_xlAutoClose", "I", "CVCMD_xlAutoClose", "2", "dummy"},
        {6, 6, "CVCMD_Help", "I", "CVCMD_Help", "2", "dummy"},
        {11, 11, "CVCMD_SplashMess", "I", "CVCMD_SplashMess", "2", "dummy"},
        {12, 12, "XLIRRA", "RR", "IRRA", "1", "CV - Discounted Cash Flow"},
        {13, 68, "XLUniSpreadC", "RRRRRRRRR", "UniSpreadC", "1", "CV - Distributed Amount Projections"},
    };
    for (const auto& c : cases) {
        const auto& row = table.rows()[c.index];
        EXPECT_EQ(table.number(c.index), c.number) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::procedure]), c.procedure);
        EXPECT_EQ(textOf(row[RegistrationTable::typeText]), c.typeText) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::functionText]), c.functionText) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::macroType]), c.macroType) << c.procedure;
        EXPECT_EQ(textOf(row[RegistrationTable::category]), c.category) << c.procedure;
        // Shortcut, help topic and function help stay empty on command and function rows alike.
        for (int column : {RegistrationTable::shortcut, RegistrationTable::helpTopic, RegistrationTable::functionHelp})
            EXPECT_EQ(textOf(row[column]), "") << c.procedure << " column " << column;
    }
    // Only function rows carry an argument text; index 0, a command row, has an empty one.
    EXPECT_EQ(textOf(table.rows()[12][RegistrationTable::argumentText]), "AnnualCashFlows");
    EXPECT_EQ(textOf(table.rows()[0][RegistrationTable::argumentText]), "");
    // rows() has rowCount() + 1 entries; the extra one has a null procedure pointer to mark the
    // end.
    EXPECT_EQ(table.rows()[table.rowCount()][RegistrationTable::procedure], nullptr) << "the terminating row";
}

TEST(RegistrationTable, RefusesUnlistedNamesRowsTakenTwiceAndArgumentTextsOfTheWrongLength)
{
    struct Case {
        const char* label;
        void (*declare)(RegistrationTable&);
        const char* refusal;
    };
    const Case cases[] = {
        {"a name the list does not hold",
         [](RegistrationTable& table) { table.declare(CV_PROCEDURE(XLNotListed), "Value", "CV - Shell Tests"); },
         "XLNotListed is not in the registration list"},
        {"a row taken twice",
         [](RegistrationTable& table) {
             table.declare(CV_PROCEDURE(XLIRRA), "AnnualCashFlows", "CV - Discounted Cash Flow");
             // The second identical declaration is refused because row 12 is already taken by the
             // first.
             table.declare(CV_PROCEDURE(XLIRRA), "AnnualCashFlows", "CV - Discounted Cash Flow");
         },
         "XLIRRA is declared at row 12, which another declaration takes"},
        {"a test row on a listed function's",
         [](RegistrationTable& table) {
             table.declare(CV_PROCEDURE(XLIRRA), "AnnualCashFlows", "CV - Discounted Cash Flow");
             // The refusal names the later declaration, XLShellTestEcho, and not the listed
             // function that already holds row 12.
             table.declareForTest(12, CV_PROCEDURE(XLShellTestEcho), "Value", "CV - Shell Tests");
         },
         "XLShellTestEcho is declared at row 12, which another declaration takes"},
        {"a test row on a command's",
         [](RegistrationTable& table) {
             // Row 3 is below 12, so it belongs to a command and a test declaration may not use
             // it.
             table.declareForTest(3, CV_PROCEDURE(XLShellTestEcho), "Value", "CV - Shell Tests");
         },
         "XLShellTestEcho is declared at row 3, a command's row"},
        {"an argument short",
         [](RegistrationTable& table) {
             // XLCon takes 7 parameters but only 6 names are given.
             table.declare(CV_PROCEDURE(XLCon), "Time, Base, Start, Finish, AnnualRate, [DayCount]",
                           "CV - Constant Rate Projections");
         },
         "XLCon has an argument text of 6 names for an entry point of 7 parameters"},
        {"an argument too many",
         [](RegistrationTable& table) {
             // Bracketed optional names count too: two names for XLIRRA's single parameter.
             table.declare(CV_PROCEDURE(XLIRRA), "AnnualCashFlows, [DayCount]", "CV - Discounted Cash Flow");
         },
         "XLIRRA has an argument text of 2 names for an entry point of 1 parameters"},
    };
    for (const Case& c : cases) {
        RegistrationTable table;
        c.declare(table);
        ASSERT_EQ(table.refusals().size(), 1u) << c.label;
        EXPECT_EQ(table.refusals().front(), c.refusal) << c.label;
    }
}

TEST(RegistrationTable, CountsTheNamesOfAnArgumentText)
{
    // Names are split on commas, brackets included; an empty text has no names.
    EXPECT_EQ(argumentNameCount(""), 0);
    EXPECT_EQ(argumentNameCount("TheDate"), 1);
    EXPECT_EQ(argumentNameCount("Date1, Date2, [DayCount], [Periods]"), 4);
}

TEST(RegistrationTable, TheAddinsOwnTableHoldsTheTestFunction)
{
    ASSERT_TRUE(testFunctionAdded);
    const RegistrationTable& table = RegistrationTable::instance();
    EXPECT_TRUE(table.refusals().empty());
    // Index commandCount is the first after the command rows; testFunctionRow (12) is the first
    // function row, so the test function takes that index in the shared table.
    EXPECT_EQ(table.number(RegistrationTable::commandCount), testFunctionRow);
    EXPECT_EQ(textOf(table.rows()[RegistrationTable::commandCount][RegistrationTable::procedure]),
              testFunctionProcedure);
}

TEST(RegistrationTable, LengthBytesCountTheTextAndStayTheSameWhenWrittenAgain)
{
    RegistrationTable& table = RegistrationTable::instance();
    // Works on the shared instance, so later readers of that table see the written bytes.
    table.writeLengthBytes();
    std::vector<std::string> first;
    for (int index = 0; index < table.rowCount(); ++index)
        for (const char* text : table.rows()[index]) {
            // The first byte must equal the number of characters before the zero byte.
            EXPECT_EQ(static_cast<unsigned char>(text[0]), std::string(text + 1).size()) << text + 1;
            first.emplace_back(text, std::string(text + 1).size() + 1);
        }
    // A second pass must leave every byte as it was.
    table.writeLengthBytes();
    std::vector<std::string> second;
    for (int index = 0; index < table.rowCount(); ++index)
        for (const char* text : table.rows()[index]) second.emplace_back(text, std::string(text + 1).size() + 1);
    EXPECT_EQ(first, second);
}

}  // namespace
