#include "host/range_reads.h"

#include <gtest/gtest.h>

namespace {

// Dates in column A, amounts in column B; a row of texts in C.
const CsvRows cells = {
    {"36526", "-1000", "a"},
    {"'1 Jan 2001", "TRUE", "b"},
    {"#N/A", "#DIV/0!", "c"},
    {"37622", "'600", "d"},
    {"", "", "e"},
};

TEST(RangeReads, NamesTheCellsOfRangesOfNumbersAndDatesByArgumentAndKind)
{
    struct Case {
        const char* label;
        const char* argumentText;
        const char* formula;
        std::vector<std::string> readAsZero;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {"dates and amounts", "Dates, Cashflows, [DayCount]", "=IRRT(A1:A5, B1:B5, C1)",
         {"Dates holds text in A2 (\"1 Jan 2001\"), read as no date",
          "Dates holds an error value in A3 (#N/A), read as no date", "Cashflows holds text in B4 (\"600\"), read as 0"},
         {"Cashflows holds a truth value in B2 (TRUE), which a range of numbers does not take",
          "Cashflows holds an error value in B3 (#DIV/0!), which a range of numbers does not take"}},
        {"a long run of cells is counted", "Values, Weights", "=WeightAv(C1:C5, C1:C2)",
         {"Values holds text in C1 (\"a\"), C2 (\"b\"), C3 (\"c\") and 2 more cells, read as 0",
          "Weights holds text in C1 (\"a\") and C2 (\"b\"), read as 0"},
         {}},
        {"an optional range in brackets", "TheDate, Months, [BusDaySwitch], [AnnHols], [HolDates]",
         "=DpMBDX(A1, 1, , , A1:A2)", {"HolDates holds text in A2 (\"1 Jan 2001\"), read as no date"}, {}},
        {"a single value is read by the add-in, which warns itself", "TheDate", "=DayName(A2)", {}, {}},
        {"array constants are typed in the formula", "Values, Weights", "=WeightAv({1,\"x\"}, {1,1})", {}, {}},
        {"an area beyond a range's 1000 values is refused unread", "Values, Weights", "=WeightAv(C1:C1001, C1:C2)",
         {"Weights holds text in C1 (\"a\") and C2 (\"b\"), read as 0"},
         {}},
    };
    for (const auto& c : cases) {
        Sheet sheet("[book.csv]Sheet1", cells);
        const RangeReads reads = rangeReads(c.argumentText, parseFormula(c.formula), sheet);
        EXPECT_EQ(reads.readAsZero, c.readAsZero) << c.label;
        EXPECT_EQ(reads.refused, c.refused) << c.label;
    }
}

}  // namespace
