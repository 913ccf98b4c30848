// The stepped-rate worksheet functions through the corvalle program, as a user calls them: with
// array constants and with ranges from cells, ranges of unequal lengths, omitted optional
// arguments, and bad arguments whose full error text the trace shows.
#include "worksheet_calls.h"

namespace {

// Serials: 37257 is 1 January 2002, 37591 1 December 2002, 37622 1 January 2003, 37987 1
// January 2004, 38353 1 January 2005, 40179 1 January 2010.
const GoodCall steppedCalls[] = {
    {"FStep, DayCount and Periods omitted", "FStep(37257, 24, 40179, {37257,37622}, {1200,2400})", 3600},
    {"FStepC annually in advance", "FStepC(37257, 3, 40179, {37257,37987}, {1200,2400}, 5, 1)", 1200},
    {"FStepGrow, 1000 grown 10% a year from 2002 to each of three new years, 30/360",
     "FStepGrow(37257, 36, 38353, 1000, {37257,37622,37987}, {37257}, {0.1}, 0)", 3310},
    {"FStepGrowC annually in advance", "FStepGrowC(37257, 1, 38353, 1000, {37257,37622,37987}, {37257}, {0.1}, 0, 1)",
     1000},
    {"TStep, DayCount and Periods omitted", "TStep(37257, 24, 37257, {37622,37987}, {1200,2400})", 3600},
    {"TStepC annually in arrears, DayCount omitted", "TStepC(37591, 1, 37257, {37622,37987}, {1200,2400}, , -1)",
     1200},
};

// These are the exact error texts the stepped functions must give. A growth rate of -2 is -200%,
// below the -100% floor. The DayCount bounds are the same 0 to 99 as for the spread functions.
const BadCall steppedFailures[] = {
    {"FStep, DayCount above 99", "FStep(37257, 24, 40179, {37257,37622}, {1200,2400}, 100)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"FStepC, DayCount below 0", "FStepC(37257, 3, 40179, {37257,37987}, {1200,2400}, -1, 1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
    {"FStepGrow, Finish omitted", "FStepGrow(37257, 36, , 1000, {37257}, {37257}, {0.1})",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Finish. "},
    {"FStepGrowC, a growth rate below -100%", "FStepGrowC(37257, 12, 38353, 1000, {37257,37622}, {37257}, {-2}, 0, 1)",
     "Error LIB17: Value less than minimum allowed value Grow: Variable GrowthRates. "},
    {"TStep, a negative Base", "TStep(37257, -1, 37257, {37622,37987}, {1200,2400})", "Error LIB18: Bad Base"},
    {"TStepC, a cash basis of no meaning", "TStepC(37591, 1, 37257, {37622,37987}, {1200,2400}, 5, 13.5)",
     "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable CashBasis. "},
};

// Both tables run through the same fixture helpers as the spread tests.
TEST_F(WorksheetCalls, SteppedFunctionsAnswerAndFail)
{
    expectValues(steppedCalls);
    expectFailures(steppedFailures);
}

// The default annual sequence is set before DayCount is checked.
TEST_F(CorvalleProgram, ABadDayCountIsRefusedBeforeTheRoutineRuns)
{
    // DayCount 100 fails at once, so the trace has no Input Complete banner and no routine lines,
    // and the value printed is #NUM!.
    const Outcome outcome = run({"--trace", "eval", "FStep(37257, 12, 40179, {37257}, {1000}, 100)"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    EXPECT_EQ(outcome.err,
              "---- Trace ----\n"
              "-------------------- FStep Initialised    -------------------------\n"
              "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct\n"
              "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. \n"
              "---- end of trace ----\n"
              "#NUM! from FStep: Error LIB16: Value greater than maximum allowed value MaxMin: Variable "
              "DayCount.\n");
}

// Dates in column A (2002 to 2006, then two blank cells), rates of 1000 to 7000 in column B;
// the periods are 2002 to 2010 (96 months) unless a formula says otherwise. The growth rates in
// C10:C12 are cut to their two dates in A2:A3: 10% from 2002, 50% from 2003, so the steps of
// 2002, 2003 and 2004 are 1000, 1100 and 1650 a year.
TEST_F(CorvalleProgram, SteppedFunctionsReadTheirRangesFromCells)
{
    // With dates 2002 to 2006 and rates 1000 to 5000, the 96 months to 2010 sum to 1000 + 2000 +
    // 3000 + 4000 + 5000 × 4 = 30000. That holds whether the extra cells are blank dates or
    // surplus rates. FStepC with three dates gives 1000 + 2000 + 3000 × 6 = 21000. TStep over the
    // four to-dates gives 1000 + 2000 + 3000 + 4000 = 10000. TStepC in December 2002, in arrears,
    // pays the whole 2002 step of 1000.
    write("book.csv",
          "Dates,Rates,Formula\n"
          "37257,1000,\"=FStep(37257, 96, 40179, A2:A8, B2:B8)\"\n"
          "37622,2000,\"=FStep(37257, 96, 40179, A2:A6, B2:B8)\"\n"
          "37987,3000,\"=FStep(37257, 96, 40179, A2:A8, B2:B6, 0)\"\n"
          "38353,4000,\"=FStepC(37257, 96, 40179, A2:A4, B2:B4, 0, 1)\"\n"
          "38718,5000,\"=TStep(37257, 96, 37257, A3:A7, B2:B8)\"\n"
          ",6000,\"=TStepC(37591, 1, 37257, A3:A6, B2:B5, , -1)\"\n"
          ",7000,\"=TStepC(37591, 1, 37257, A3:A6, B2:B5, 100, -1)\"\n"
          ",,\"=FStepGrow(37257, 36, 38353, 1000, A2:A4, A2:A3, C10:C12, 0)\"\n"
          ",,0.1\n"
          ",,0.5\n"
          ",,0.9\n");
    // The trace is turned on so that the range warnings and the DayCount error reach standard
    // error.
    const Outcome outcome = run({"--trace", "run", "book.csv"});
    // The #NUM! of one cell does not fail the whole run.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The input rows come back unchanged, with each formula replaced by its value.
    EXPECT_EQ(outcome.out,
              "Dates,Rates,Formula\n"
              "37257,1000,30000\n"
              "37622,2000,30000\n"
              "37987,3000,30000\n"
              "38353,4000,21000\n"
              "38718,5000,10000\n"
              ",6000,1000\n"
              ",7000,#NUM!\n"
              ",,3750\n"
              ",,0.1\n"
              ",,0.5\n"
              ",,0.9\n");
    // Only the presence of each warning and its range size is checked, not which cell raised it or
    // in what order.
    EXPECT_NE(outcome.err.find("Warning - a range element was ignored because there was no corresponding date "
                               "(range size=5)"),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("Warning - a range element was ignored because there was no corresponding date "
                               "(range size=4)"),
              std::string::npos)
        << "the to-dates end in a blank cell\n"
        << outcome.err;
    // The DayCount of 100 refused in row 7 must still leave its full error text in the trace.
    EXPECT_NE(outcome.err.find("Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "),
              std::string::npos)
        << outcome.err;
}

}  // namespace
