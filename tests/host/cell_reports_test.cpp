/*
 * Tests two reporting helpers: traceWarnings, which picks warning lines out of a trace text, and
 * TraceSelection.contains, which decides whether a cell at a given row and column is traced.
 */
#include "host/cell_reports.h"

#include <gtest/gtest.h>

namespace {

TEST(CellReports, WarningsAreTheTracesWarningLinesEachOnceWithItsCount)
{
    // Lines end in \r\n, and the kept texts carry no line end. The repeated line is kept once with
    // count 2, in the order lines first appear. The AssignCell line, with its warning after ": ",
    // is kept, while the last line is left out.
    const std::string trace =
        "-------------------- Con Initialised    -------------------------\r\n"
        "Warning, the input float value refers to a text string, assuming zero (AnnualRate)\r\n"
        "AssignCell: Variable DayCount.  : Warning - Floating point number (2.5) truncated to integer 2 on input.\r\n"
        "Con:  : Result=0\r\n"
        "Warning: Small Number rounded to zero in power routine.\r\n"
        "Warning: Small Number rounded to zero in power routine.\r\n"
        "A Warning in the middle of a line is no warning\r\n";
    const std::vector<std::pair<std::string, int>> expected = {
        {"Warning, the input float value refers to a text string, assuming zero (AnnualRate)", 1},
        {"AssignCell: Variable DayCount.  : Warning - Floating point number (2.5) truncated to integer 2 on input.", 1},
        {"Warning: Small Number rounded to zero in power routine.", 2},
    };
    EXPECT_EQ(traceWarnings(trace), expected);
    EXPECT_TRUE(traceWarnings("").empty());
}

TEST(CellReports, TracedCellsAreThoseOfTheAreasNamed)
{
    // An Area lists first row, last row, first column, last column, counted from 0. (16,1) is the
    // single first area. (8,3) lies in rows 1-8, columns 2-3. (16,2) and row 0 fall in neither.
    const TraceSelection selection{false, {Area{16, 16, 1, 1}, Area{1, 8, 2, 3}}};
    EXPECT_TRUE(selection.contains(16, 1));
    EXPECT_TRUE(selection.contains(8, 3));
    EXPECT_FALSE(selection.contains(16, 2));
    EXPECT_FALSE(selection.contains(0, 2));
    // A true first field selects every cell with no areas listed, while a default selection
    // selects none.
    EXPECT_TRUE((TraceSelection{true, {}}).contains(65535, 255));
    EXPECT_FALSE(TraceSelection{}.contains(0, 0));
}

}  // namespace
