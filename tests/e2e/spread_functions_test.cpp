// The Distributed Amount Projections worksheet functions through the corvalle program, as a user
// calls them: good arguments, omitted optional ones, bad ones with the full error text in the
// trace, and cells that are blank or hold text.
#include "worksheet_calls.h"

namespace {

// Serials: 36526 is 1 January 2000, 37257 1 January 2002, 37347 1 April 2002, 37530 1 October
// 2002, 40179 1 January 2010. 1200 spread over the ten years is 120 a year, 30 a quarter.
const GoodCall spreadCalls[] = {
    {"UniSpread, DayCount and Periods omitted", "UniSpread(37257, 12, 36526, 40179, 1200)", 120},
    {"UniSpread, 30/360 by quarters", "UniSpread(37257, 3, 36526, 40179, 1200, 0, 4)", 30},
    {"UniSpread, DayCount 99", "UniSpread(37257, 12, 36526, 40179, 1200, 99)", 120},
    {"UniSpread, a zero period", "UniSpread(37257, 0, 36526, 40179, 1200)", 0},
    {"UniSpreadC annually in advance: the first quarter pays the year",
     "UniSpreadC(37257, 3, 36526, 40179, 1200, 5, 1)", 120},
    {"UniSpreadC annually in arrears: the last quarter pays the year",
     "UniSpreadC(37530, 3, 36526, 40179, 1200, 5, -1)", 120},
    {"UniSpreadC, DayCount and CashBasis omitted: calendar quarters", "UniSpreadC(37347, 3, 36526, 40179, 1200)", 30},
};

// Each entry pairs a call with the exact error text it must give, and the trailing space is part
// of that text. Read with the good calls, DayCount 99 passes while 100 and -1 fail, so the
// accepted range is 0 to 99. A Base of 0 answers 0, while a Base of -1 is refused.
const BadCall spreadFailures[] = {
    {"UniSpread with Total omitted", "UniSpread(37257, 12, 36526, 40179)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Total. "},
    {"UniSpread with DayCount 100", "UniSpread(37257, 3, 36526, 40179, 1200, 100, 4)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"UniSpread with DayCount -1", "UniSpread(37257, 12, 36526, 40179, 1200, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
    {"UniSpread with Base -1", "UniSpread(37257, -1, 36526, 40179, 1200)", "Error LIB18: Bad Base"},
    {"UniSpreadC with a cash basis of 13.5", "UniSpreadC(37257, 3, 36526, 40179, 1200, 5, 13.5)",
     "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable CashBasis. "},
    {"UniSpreadC with DayCount 100", "UniSpreadC(37530, 3, 36526, 40179, 1200, 100, -1)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"UniSpreadC with a text Start", "UniSpreadC(37347, 3, \"2000\", 40179, 1200)",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable Start. "},
};

// Checks both tables above through the fixture's helpers, so a new case needs only a new row in
// one of the tables.
TEST_F(WorksheetCalls, DistributedAmountFunctionsAnswerAndFail)
{
    expectValues(spreadCalls);
    expectFailures(spreadFailures);
}

// Periods and DayCount are omitted, so the trace must show the defaults taken: DayCount 5 and
// calendar quarters.
TEST_F(CorvalleProgram, UniSpreadTracesItsDefaultsAndItsRoutine)
{
    // 1200 over the 120 months from 2000 to 2010 is 10 a month. The first quarter of 2002 is 3
    // months, so the answer is 30, and both the Con and UniSpread lines of the trace report it.
    const Outcome outcome = run({"--trace", "eval", "UniSpread(37257, 3, 36526, 40179, 1200)"});
    EXPECT_EQ(outcome.out, "30\n");
    // The value alone goes to standard output and the trace to standard error. The whole trace
    // text is compared, banner lines included, so any change in wording or order fails here.
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- UniSpread Initialised    -------------------------\n"
                           "AssignCellOpt: Variable DayCount.  : DayCount set to default value of 5 (Decimal Year "
                           "(ACTM/12): ActualMonths / 12)\n"
                           "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct\n"
                           "-------------------- UniSpread Input Complete --------------------\n"
                           "UniSpread:  : Timeperiod 1-January-2002 to 1-April-2002\n"
                           "UniSpread:  : Months=120\n"
                           "Con:  : Timeperiod 1-January-2002 to 1-April-2002\n"
                           "Con:  : Months=3\n"
                           "Con:  : AmtCalcd=30\n"
                           "UniSpread:  : AmtCalcd=30\n"
                           "-------------------- UniSpread Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

// With CashBasis 1, annually in advance, the quarter starting 1 January 2002 is widened to the
// whole of 2002 before UniSpread runs.
TEST_F(CorvalleProgram, UniSpreadCTracesThePlacedPeriod)
{
    // The widened period is 12 of the 120 months, so the answer is 1200 × 12 / 120 = 120. The
    // trace shows that widened period and the 0+108+12 split of the full ten years.
    const Outcome outcome = run({"--trace", "eval", "UniSpreadC(37257, 3, 36526, 40179, 1200, 5, 1)"});
    EXPECT_EQ(outcome.out, "120\n");
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- UniSpreadC Initialised    -------------------------\n"
                           "Date sequence type set to 1 (Annually in advance (1 Jan))\n"
                           "AssignannseqOpt: Variable CashBasis.  : Annual Sequence Preset set to a preset option of 1 "
                           "(Annually in advance (1 Jan))\n"
                           "-------------------- UniSpreadC Input Complete --------------------\n"
                           "UniSpreadC:  : Timeperiod 1-January-2002 to 1-April-2002\n"
                           "UniSpread:  : Timeperiod 1-January-2002 to 1-January-2003\n"
                           "UniSpread:  : Actual Days/Actual Days In Month ('Decimal Year')\n"
                           "UniSpread:  : Months=12\n"
                           "UniSpread:  : Months=108\n"
                           "UniSpread:  : Months=120 (0+108+12)\n"
                           "Con:  : Timeperiod 1-January-2002 to 1-January-2003\n"
                           "Con:  : Actual Days/Actual Days In Month ('Decimal Year')\n"
                           "Con:  : Months=12\n"
                           "Con:  : Months=12 (0+12+0)\n"
                           "Con:  : AmtCalcd=120\n"
                           "UniSpread:  : AmtCalcd=120\n"
                           "UniSpreadC:  : AmtCalcdC=120\n"
                           "-------------------- UniSpreadC Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

// DayCount 100 is rejected only after CashBasis has been read. The trace therefore stops before
// the Input Complete banner, and no routine lines appear.
TEST_F(CorvalleProgram, ARefusedDayCountShowsItsTrace)
{
    const Outcome outcome = run({"--trace", "eval", "UniSpreadC(37257, 3, 36526, 40179, 1200, 100, 1)"});
    // A refused argument prints #NUM! as the value, and the error message is repeated after the
    // trace, prefixed with the function's name.
    EXPECT_EQ(outcome.out, "#NUM!\n");
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- UniSpreadC Initialised    -------------------------\n"
                           "Date sequence type set to 1 (Annually in advance (1 Jan))\n"
                           "AssignannseqOpt: Variable CashBasis.  : Annual Sequence Preset set to a preset option of 1 "
                           "(Annually in advance (1 Jan))\n"
                           "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. \n"
                           "---- end of trace ----\n"
                           "#NUM! from UniSpreadC: Error LIB16: Value greater than maximum allowed value MaxMin: "
                           "Variable DayCount.\n");
}

// Column A: a blank Total, a text Total, a blank Start; column B the formulas reading them. A
// blank Start is the null date, 1 January 1900: 1200 over the 110 years to 2010.
TEST_F(CorvalleProgram, BlankAndTextCellsReadAsZeroOrTheNullDate)
{
    // Row 1 leaves Total blank, row 2 gives Total the text much, and row 3 leaves Start blank. The
    // formulas in column B read those cells.
    write("book.csv", ",\"=UniSpread(37257, 12, 36526, 40179, A1)\"\n"
                      "much,\"=UniSpreadC(37257, 12, 36526, 40179, A2, 5, 1)\"\n"
                      ",\"=UniSpread(37257, 12, A3, 40179, 1200)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    // Warnings do not fail the run, so the status must be 0. If it is not, the standard error text
    // is printed to show why.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // A blank or text Total gives 0. With Start at 1 January 1900, the span to 2010 is 1320
    // months, so 12 months of 1200 give 1200 × 12 / 1320 = 10.909090909090908, printed at full
    // double precision.
    EXPECT_EQ(outcome.out, ",0\nmuch,0\n,10.909090909090908\n");
    // Each warning names its cell and its argument. The closing summary counts all three formula
    // cells as warned and none as errors.
    EXPECT_EQ(outcome.err,
              "B1: warning from UniSpread: Warning, the input float value refers to a blank cell, assuming zero (Total)\n"
              "B2: warning from UniSpreadC: Warning, the input float value refers to a text string, assuming zero "
              "(Total)\n"
              "B3: warning from UniSpread: Warning, the input date value refers to a blank cell, assuming zero date "
              "(1/1/1900) (Start)\n"
              "corvalle: 3 formula cells, 0 with an error value, 3 with warnings\n");
}

}  // namespace
