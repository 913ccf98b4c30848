// The growth, forecast and annual-growth worksheet functions through the corvalle program, as a
// user calls them: good and bad arguments, ranges from cells and omitted optional arguments.
#include "worksheet_calls.h"

namespace {

// Serials: 36526 is 1 January 2000, 36708 1 July 2000, 36892 1 January 2001, 37257 1 January
// 2002, 37437 30 June 2002, 37438 1 July 2002, 37622 1 January 2003, 40179 1 January 2010.
const CallPair growthCalls[] = {
    {"Grow without reviews", "Grow(37437, 100, 36526, 0.1, 0)", "126.8722766831591",
     "Grow(37437, 100, 36526, 0.1, 1001)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable ReviewMonthsOpt. "},
    {"Grow, ReviewMonthsOpt omitted: yearly reviews", "Grow(37437, 100, 36526, 0.1)", "121",
     "Grow(37437, 100, 36526, -1.5)", "Error LIB17: Value less than minimum allowed value Grow: Variable GrowthRates. "},
    {"GrowQ in two pieces", "GrowQ(37438, 100, {36526,36892}, {0.1,0.05})", "118.35228134683338",
     "GrowQ(37438, 100, {36526,36892})",
     "Error INP10: An argument that is mandatory was missing AssignRange: Variable GrowthRates. "},
    {"Fcst interpolated", "Fcst(36708, {100,200,300}, 36526, 12, 1)", "150", "Fcst(36708, {100,200,300}, 36526, 0)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable FcstBase. "},
    {"Fcst, FcstSwitchOpt omitted: stepped", "Fcst(36708, {100,200,300}, 36526, 12)", "100",
     "Fcst(36708, {100,200,300}, 36526, 12, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable FcstSwitchOpt. "},
    {"Fcst beyond the series", "Fcst(40179, {100,200,300}, 36526, 12)", "300",
     "Fcst(36708, {100,200,300}, 36526, 1001)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable FcstBase. "},
    {"AnnGrow before the first review, Periods omitted", "AnnGrow(37257, 6, 37257, 40179, 1000, 37622, 0.1, 0)", "500",
     "AnnGrow(37257, 6, 37257, 40179, 1000, 37622, 0.1, 100)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"AnnGrowC, the first quarter paying the grown year", "AnnGrowC(37622, 3, 37257, 40179, 1000, 36526, 0.1, 5, 1)",
     "1331", "AnnGrowC(37622, -3, 37257, 40179, 1000, 36526, 0.1, 5, 1)", "Error LIB18: Bad Base"},
    {"AnnGrowC, DayCount and CashBasis omitted", "AnnGrowC(37622, 12, 37257, 40179, 1000, 36526, 0.1)", "1331",
     "AnnGrowC(37622, 12, 37257, 40179, 1000, , 0.1)",
     "Error INP10: An argument that is mandatory was missing AssignRange: Variable GrowthDates. "},
};

// Each row of growthCalls gives a name, a call with the answer it must print, and a second call
// with the exact error text it must raise.
TEST_F(WorksheetCalls, GrowthAndForecastFunctionsAnswerAndFail)
{
    expectAnswersAndFailures(growthCalls);
}

// Checks the trace as well as the answer: the omitted ReviewMonthsOpt is filled in before input is
// complete, and the factor is logged before the result.
TEST_F(CorvalleProgram, GrowTracesItsDefaultAndItsFactor)
{
    const Outcome outcome = run({"--trace", "eval", "Grow(37437, 100, 36526, 0.1)"});
    EXPECT_EQ(outcome.out, "121\n");
    // Yearly reviews on 1 Jan 2001 and 1 Jan 2002 fall before 30 June 2002, so the factor is 1.1 x
    // 1.1 = 1.21, and 100 x 1.21 gives the 121 on standard output.
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- Grow Initialised    -------------------------\n"
                           "AssignCellOpt: Variable ReviewMonthsOpt.  : ReviewMonthsOpt set to default value of 12 "
                           "(Reviews every 12 months)\n"
                           "-------------------- Grow Input Complete --------------------\n"
                           "Grow:  : Compound Growth Factor = 1.21\n"
                           "Grow:  : Result=121\n"
                           "-------------------- Grow Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

TEST_F(CorvalleProgram, AFailingForecastShowsItsTrace)
{
    // FcstBase 0 is below its minimum, while the omitted FcstSwitchOpt is still given its default
    // first.
    const Outcome outcome = run({"--trace", "eval", "Fcst(36708, {100,200,300}, 36526, 0)"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    // The trace stops at the error, with no Input Complete or Concluded banner. The same message
    // then comes once more after the trace, as the #NUM! line naming Fcst.
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- Fcst Initialised    -------------------------\n"
                           "AssignCellOpt: Variable FcstSwitchOpt.  : FcstSwitchOpt set to default value of 0 "
                           "(Instantaneous value at a a point in time)\n"
                           "Error LIB17: Value less than minimum allowed value MaxMin: Variable FcstBase. \n"
                           "---- end of trace ----\n"
                           "#NUM! from Fcst: Error LIB17: Value less than minimum allowed value MaxMin: Variable "
                           "FcstBase.\n");
}

// Reviewed yearly from 2001 at 45000 % growth, the market of 2090 is 45001 to the 90th power: the
// projection that integrates it fails, with its own context.
TEST_F(CorvalleProgram, AGrowthBeyondTheRangeOfNumbersFailsInTheProjection)
{
    const Outcome outcome = run({"--trace", "eval", "AnnGrow(2090, 12, 2000, 2100, 1, 2000, 45000)"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    // Only the LIB08 line with its ConGrowMkt context is pinned, found anywhere in the trace, so
    // the rest of the trace may vary.
    EXPECT_NE(outcome.err.find("\nError LIB08: Infinite result.  Probably caused by a divide by zero.  There is no "
                               "sensible result the function can return. ConGrowMkt: Message: Growth integral too "
                               "large to represent. \n"),
              std::string::npos)
        << outcome.err;
}

// A schedule in cells: growth dates in column A (the third blank), rates in column B (one more
// than the dates), forecast values in column C.
TEST_F(CorvalleProgram, GrowthFunctionsReadRangesFromCells)
{
    // The blank in A3 leaves the 0.3 rate in B3 without a date. Fcst at 1 July 2002 with 12-month
    // steps from 1 Jan 2000 is in its third step, so it gives C3 (300). At 1 July 2000
    // interpolated, it gives 150, halfway from 100 to 200.
    write("book.csv", "36526,0.1,100\n"
                      "36892,0.05,200\n"
                      ",0.3,300\n"
                      "\"=Grow(37438, 100, A1:A3, B1:B3, 0)\",\"=GrowQ(37438, 100, A1:A2, B1:B3)\","
                      "\"=Fcst(37438, C1:C3, A1, 12)\"\n"
                      "\"=AnnGrow(37257, 12, A1, 40179, 100, A1:A2, B1:B2)\","
                      "\"=AnnGrowC(37257, 3, A1, 40179, 100, A1:A2, B1:B2, 5, 1)\",\"=Fcst(36708, C1:C3, A1, 12, 1)\"\n");
    const Outcome outcome = run({"--trace", "run", "book.csv"});
    // The checks below compare whole outputs, so a failed run stops here with its error text
    // instead of a confusing mismatch.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // 1.1 x 1.05^1.5 on 1 July 2002; the market of the 2002 review, 100 x 1.1 x 1.05, all year.
    EXPECT_EQ(outcome.out, "36526,0.1,100\n"
                           "36892,0.05,200\n"
                           ",0.3,300\n"
                           "118.35228134683338,118.35228134683338,300\n"
                           "115.50000000000004,115.50000000000004,150\n");
    // Two dates take only the first two rates, so the 0.3 rate is dropped with this warning. That
    // is why both Grow and GrowQ print the same 118.35.
    EXPECT_NE(outcome.err.find("Warning - a range element was ignored because there was no corresponding date (range "
                               "size=2)"),
              std::string::npos)
        << outcome.err;
}

// A refused ReviewMonthsOpt stays in its variable, which every growth checks, until a Grow call
// fills it with a good one; the cells are calculated in order.
TEST_F(CorvalleProgram, ARefusedReviewIntervalFailsEveryGrowthUntilRefilled)
{
    // GrowQ takes no ReviewMonthsOpt of its own, so rows 2 and 4 show what the Grow call just
    // above each of them left in the variable.
    write("book.csv", "\"=Grow(37437, 100, 36526, 0.1, 1001)\"\n"
                      "\"=GrowQ(37437, 100, 36526, 0.1)\"\n"
                      "\"=Grow(37437, 100, 36526, 0.1, 0)\"\n"
                      "\"=GrowQ(37437, 100, 36526, 0.1)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    // Row 2 fails only because of the 1001 refused in row 1. Row 4 matches row 3's 126.87 because
    // GrowQ then uses the 0 months stored by row 3.
    EXPECT_EQ(outcome.out, "#NUM!\n#NUM!\n126.8722766831591\n126.8722766831591\n");
}

TEST_F(CorvalleProgram, GrowthFunctionsAreListedUnderTheirCategories)
{
    // The functions command lists every worksheet function under its category.
    const Outcome outcome = run({"functions"});
    // Each entry is matched as one block, so the heading must come directly before its functions,
    // in this order. Optional arguments appear in brackets, as the rows of growthCalls omit them.
    for (const char* entry :
         {"CV - Constant Rate Projections\n"
          "  AnnGrow(Time, Base, Start, Finish, AnnualRate, GrowthDates, GrowthRates, [DayCount], [Periods])\n"
          "  AnnGrowC(Time, Base, Start, Finish, AnnualRate, GrowthDates, GrowthRates, [DayCount], [CashBasis])\n",
          "CV - Instantaneous Level Projections\n"
          "  Fcst(TheDate, FcstVals, StartFcst, FcstBase, [FcstSwitchOpt])\n"
          "  Grow(TheDate, StartingValue, GrowthDates, GrowthRates, [ReviewMonthsOpt])\n"
          "  GrowQ(TheDate, StartingValue, GrowthDates, GrowthRates)\n"})
        EXPECT_NE(outcome.out.find(entry), std::string::npos) << entry << "\nin\n" << outcome.out;
}

}  // namespace
