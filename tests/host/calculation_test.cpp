/*
 * Tests how the host calculates a grid of formula texts. Each test builds CsvRows, runs them
 * through the fixture's calculate, and compares the values written back, the diagnostics stream,
 * and the fixture Excel's count of values handed out and not yet freed. Worksheet functions such
 * as Total, Kinds and AsText come from the fixture. host_testing::totalCalls counts calls of Total
 * and must be reset before a test reads it.
 */
#include "host/calculation.h"

#include "tests/host/host_fixture.h"

namespace {

using CalculationTest = host_testing::HostTest;

// The answer needs an order no row-by-row pass gives. C1 is 2+3=5, then B1 is 5+10=15, then A1 is
// 15+5=20. In the second row, A2 sums A1:C1 to 40 and C2 is B2+A2, 4+40=44.
TEST_F(CalculationTest, CellsAreCalculatedAfterTheCellsTheyNeed)
{
    const CsvRows values = calculate({
        {"=Total(B1, C1)", "=Total(C1, 10)", "=Total(2, 3)"},
        {"=Total(A1:C1)", "4", "=Total(B2, A2)"},
    });
    const CsvRows expected{{"20", "15", "5"}, {"40", "4", "44"}};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(diagnostics.str(), "");
    // A nonzero count means some value handed to the add-in during calculation was never freed.
    EXPECT_EQ(excel.outstandingValues(), 0u) << "every coerced array was given back";
}

TEST_F(CalculationTest, ALongChainOfCellsNeedingLaterCellsIsCalculated)
{
    constexpr int length = 50000;
    CsvRows rows;
    // Row r holds Total(A(r+1), 1), so the last row's 1 grows by one per row upwards. A49999 is 2,
    // and A1 reaches 50000.
    for (int row = 1; row < length; ++row) rows.push_back({"=Total(A" + std::to_string(row + 1) + ", 1)"});
    rows.push_back({"1"});
    const CsvRows values = calculate(rows);
    // Only A1 is checked, because it can only be right if every cell below it was calculated
    // first.
    EXPECT_EQ(values.front().front(), std::to_string(length));
    EXPECT_EQ(diagnostics.str(), "");
}

// A1 sums A2:A5001, 5000 cells that are each 1, so it reaches 5000.
TEST_F(CalculationTest, ACallNeedingManyLaterCellsWaitsForAllOfThemAtOnce)
{
    constexpr int length = 5000;
    CsvRows rows{{"=Total(A2:A" + std::to_string(length + 1) + ")"}};
    for (int row = 0; row < length; ++row) rows.push_back({"=Total(1)"});
    host_testing::totalCalls = 0;
    const CsvRows values = calculate(rows);
    EXPECT_EQ(values.front().front(), std::to_string(length));
    // A call per later cell would be counted many more times. 5002 means A1 was called once, found
    // its range uncalculated, and was called again only after all 5000.
    EXPECT_EQ(host_testing::totalCalls, length + 2) << "each later cell once, the first cell before and after them";
}

TEST_F(CalculationTest, CellsQueuedTogetherAreNotMistakenForACycle)
{
    struct Case {
        const char* label;
        CsvRows book;
        CsvRows expected;
        std::string report;
    };
    // In the first case A1 queues B1 and C1, and B1 also needs C1: C1=4, B1=4, A1=8. In the
    // second, only A1 and C1 form the cycle, so B1 and D1 keep their values. In the third, the
    // cycle passes through C1, which both A1 and B1 wait for, so all three are #REF!.
    const Case cases[] = {
        {"a queued cell needed by the one before it", {{"=Total(B1:C1)", "=Total(C1)", "=Total(4)"}},
         {{"8", "4", "4"}}, ""},
        {"a cycle through one of several", {{"=Total(B1:D1)", "=Total(2)", "=Total(A1)", "3"}},
         {{"#REF!", "2", "#REF!", "3"}}, "C1: circular reference A1 -> C1 -> A1\n"},
        {"a cycle through a cell queued twice", {{"=Total(B1:C1)", "=Total(C1)", "=Total(A1)"}},
         {{"#REF!", "#REF!", "#REF!"}}, "C1: circular reference A1 -> B1 -> C1 -> A1\n"},
    };
    for (const auto& c : cases) {
        // Cleared per case so each report is compared with that case's lines alone.
        diagnostics.str("");
        EXPECT_EQ(calculate(c.book), c.expected) << c.label;
        EXPECT_EQ(diagnostics.str(), c.report) << c.label;
    }
    // Checked once after all cases, so a value left unfreed by any of them shows up here.
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

TEST_F(CalculationTest, ArgumentsReachTheFunctionAsExcelPassesThem)
{
    // Kinds describes the kind of each argument it receives: a cell reference, an array constant,
    // or one left empty.
    const CsvRows values = calculate({{"=Kinds(B1, {1,2}, )", "=Kinds(\"a\")", "=AsText(A2)"}, {"12.5"}});
    EXPECT_EQ(values[0][0], "sref multi missing ");
    EXPECT_EQ(values[0][1], "str missing missing ") << "arguments left out at the end are missing too";
    EXPECT_EQ(values[0][2], "'12.5") << "a text, written so that it reads back as one";
}

TEST_F(CalculationTest, ProblemsNameTheirCellAndTheRestIsStillCalculated)
{
    // Each faulty cell gets an error value and a report line naming it, while E1 still calculates
    // 1+2.
    const CsvRows values = calculate({
        {"=Total(B1)", "=Total(A1)", "=Nowhere(1)", "=Total(1,", "=Total(1, 2)"},
        {"=Total(1, 2, 3, 4)", "=Total(B2)", "=AsText(#N/A)", "=AsText(1, 2)"},
    });
    EXPECT_EQ(values[0][0], "#REF!") << "every cell of the cycle";
    EXPECT_EQ(values[0][1], "#REF!");
    EXPECT_EQ(values[0][2], "#NAME?");
    EXPECT_EQ(values[0][3], "#VALUE!");
    EXPECT_EQ(values[0][4], "3");
    EXPECT_EQ(values[1][0], "#VALUE!");
    EXPECT_EQ(values[1][1], "#REF!") << "a cell that needs itself";
    EXPECT_EQ(values[1][2], "refused 32");
    const std::string report = diagnostics.str();
    EXPECT_NE(report.find("B1: circular reference A1 -> B1 -> A1"), std::string::npos) << report;
    EXPECT_NE(report.find("C1: no worksheet function is called Nowhere"), std::string::npos) << report;
    // Positions count from 1. "=Total(1," has 9 characters, so position 10 means the text ran out
    // where a value was expected.
    EXPECT_NE(report.find("D1: cannot read the formula at position 10: expected a value"), std::string::npos) << report;
    EXPECT_NE(report.find("A2: Total takes at most 3 arguments"), std::string::npos) << report;
    EXPECT_NE(report.find("B2: circular reference B2 -> B2"), std::string::npos) << report;
    EXPECT_NE(report.find("D2: AsText takes at most 1 argument\n"), std::string::npos) << report;
}

TEST_F(CalculationTest, AnAreaTallerThanAnExcelArrayIsRefusedRatherThanMiscounted)
{
    // B1:B65536 is 65536 rows tall. The second call covers B1:B65535, holding 1 and 2, plus the
    // blank C1:IV1, giving 3.
    const CsvRows values = calculate({{"=Total(B1:B65536)", "1"}, {"=Total(B1:B65535, C1:IV1)", "2"}});
    EXPECT_EQ(values[0][0], "-1") << "65536 rows do not fit the 16-bit row count";
    EXPECT_EQ(values[1][0], "3") << "65535 rows and 255 columns do";
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

}  // namespace
