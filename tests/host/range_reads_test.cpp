/*
 * Tests rangeReads, which takes a function's argument list text, a parsed formula and a sheet. It
 * reports, as sentences naming the argument and cells, which cells of range arguments were read as
 * 0 or as no date and which were refused. The first test uses a sheet mixing numbers, texts, truth
 * values and errors. The second uses a sheet of scattered dates to check which blanks count.
 */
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
    // In a range of dates, text and errors become "no date". In a range of numbers, text becomes
    // 0, while truth values and errors are refused. Beyond three cells the rest are only counted:
    // C1:C5 holds five texts, so three are named and "2 more". Single cells and array constants
    // yield nothing here. C1:C1001 exceeds 1000 values, so Values is named nowhere while Weights
    // is still read.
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
    // Each case builds a fresh Sheet from the same rows, so no case sees what another did.
    for (const auto& c : cases) {
        Sheet sheet("[book.csv]Sheet1", cells);
        const RangeReads reads = rangeReads(c.argumentText, parseFormula(c.formula), sheet);
        EXPECT_EQ(reads.readAsZero, c.readAsZero) << c.label;
        EXPECT_EQ(reads.refused, c.refused) << c.label;
    }
}

TEST(RangeReads, NamesTheBlanksARangeOfDatesReadsBeforeALaterCell)
{
    // Dates in E1:G3 read row by row, with blanks before a later date and after the last; the
    // sheet ends at column G and row 3, and beyond it every cell is blank. A list of dates paired
    // with values is read only as far as the values go.
    const CsvRows gaps = {
        {"", "", "", "", "", "", "37257"},
        {"", "", "", "", "37622"},
        {"", "", "", "", "", "", "37987"},
    };
    // Here only readAsZero varies, since this sheet holds nothing a range refuses.
    struct Case {
        const char* label;
        const char* argumentText;
        const char* formula;
        std::vector<std::string> readAsZero;
    };
    const char* const irrt = "Dates, Cashflows";
    // Dates are read only as far as their paired values go. For =IRRT(E1:G2, E1:G1) the three cash
    // flows cut the dates to E1, F1 and G1. The blanks E1 and F1 precede the date in G1, so they
    // are named. In G1:H3, read row by row, H1, G2 and H2 precede G3, while H3 follows the last
    // date and is not named.
    const Case cases[] = {
        {"blanks before a later date", irrt, "=IRRT(E1:G2, E1:G1)", {"Dates holds blanks in E1 and F1, read as no date"}},
        {"one blank", irrt, "=IRRT(F1:G1, E1:F1)", {"Dates holds a blank in F1, read as no date"}},
        {"blanks after the last date end the list", irrt, "=IRRT(E2:G2, E1:E3)", {}},
        {"beyond the sheet: a column read before a later row", irrt, "=IRRT(G1:H3, E1:F3)",
         {"Dates holds blanks in H1, G2 and H2, read as no date"}},
        {"beyond the sheet: rows after the last date", irrt, "=IRRT(G3:G9, E1:E3)", {}},
        {"blanks among numbers are 0 as typed", "Values, Weights", "=WeightAv(E1:G3, E1:E3)", {}},
        // The dates beyond the last cash flow are cut before the list is cut at its last date.
        {"dates beyond two cash flows", irrt, "=IRRT(E1:G2, E1:E2)", {}},
        {"dates beyond an array of two cash flows", irrt, "=IRRT(G1:G3, {-100,50})", {}},
        {"an array of three cash flows reads the third date", irrt, "=IRRT(G1:G3, {-100,50,60})",
         {"Dates holds a blank in G2, read as no date"}},
        {"one cash flow reads one date", irrt, "=IRRT(F1:G1, -100)", {}},
        {"payment dates beyond the payments", "TheDate, PmtDates, Pmts", "=MatchPmts(1, F1:G1, E1)", {}},
        {"payment dates as far as the payments", "TheDate, PmtDates, Pmts", "=MatchPmts(1, F1:G1, E1:F1)",
         {"PmtDates holds a blank in F1, read as no date"}},
        {"growth dates beyond the growth rates", "TheDate, StartingValue, GrowthDates, GrowthRates",
         "=GrowQ(1, 1, F1:G1, E1)", {}},
        {"step dates beyond the annual rates", "Time, Base, Finish, FromDates, AnnualRates",
         "=FStep(1, 0, 1, F1:G1, E1)", {}},
        {"step dates as far as the annual rates", "Time, Base, Start, ToDates, AnnualRates",
         "=TStep(1, 0, 1, F1:G1, E1:F1)", {"ToDates holds a blank in F1, read as no date"}},
        {"holiday dates pair with nothing", "TheDate, Months, [BusDaySwitch], [AnnHols], [HolDates]",
         "=DpMBDX(1, 1, 1, 0, F1:G1)", {"HolDates holds a blank in F1, read as no date"}},
    };
    // A single value such as -100 pairs with one date, and HolDates pairs with nothing, so its
    // whole range is read.
    for (const auto& c : cases) {
        Sheet sheet("[book.csv]Sheet1", gaps);
        const RangeReads reads = rangeReads(c.argumentText, parseFormula(c.formula), sheet);
        EXPECT_EQ(reads.readAsZero, c.readAsZero) << c.label;
        EXPECT_TRUE(reads.refused.empty()) << c.label;
    }
}

}  // namespace
