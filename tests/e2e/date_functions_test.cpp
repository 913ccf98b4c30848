// The date and constant-rate worksheet functions through the corvalle program, as a user calls
// them: each once with good arguments and once with a bad one, whose full error text the trace
// shows.
#include "worksheet_calls.h"

namespace {

// Serials: 36526 is 1 January 2000, 37257 1 January 2002, 37340 25 March 2002, 36585 29
// February 2000, 36906 15 January 2001, 40179 1 January 2010.
const CallPair dateCalls[] = {
    {"DayName", "DayName(36526)", "Saturday", "DayName(\"Monday\")",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"DaysInMonth", "DaysInMonth(36557)", "29", "DaysInMonth(TRUE)",
     "Error INP05: General Input Error AssignCell: Variable TheDate. "},
    {"MonthName", "MonthName(37340)", "March", "MonthName(#DIV/0!)",
     "Error INP01: Error value in Input AssignCell: Variable TheDate. "},
    {"DiffM", "DiffM(37257, 37347)", "3", "DiffM(37257)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Date2. "},
    {"DiffMX 30/360", "DiffMX(37287, 37346, 0)", "2", "DiffMX(37287, 37346, 100)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"DiffY", "DiffY(36526, 36892)", "1", "DiffY(500, 36892)", "Error LIB40: Date less than minimum allowed value "},
    {"DiffYX, DayCount omitted", "DiffYX(37257, 37622)", "1", "DiffYX(37257, 37622, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
    {"DpM", "DpM(36906, -13)", "36509", "DpM(36906, {1,2})",
     "Error INP05: General Input Error AssignCell: Variable Months. "},
    {"DpMX actual/360", "DpMX(37257, 12, 2)", "37617", "DpMX(37257, 12, 100)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"DpY", "DpY(36585, 1)", "36950", "DpY(\"29 Feb 2000\", 1)",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"DpYX actual/365", "DpYX(37257, 1, 3)", "37622", "DpYX(37257, 1, 3, 13.5)",
     "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable Periods. "},
    {"NextDateSeq quarter days", "NextDateSeq(37340, 13)", "37431", "NextDateSeq(37340)",
     "Error INP10: An argument that is mandatory was missing Assignannseq: Variable AnnDateSequence. "},
    {"Con, DayCount and Periods omitted", "Con(37257, 3, 36526, 40179, 1200)", "300",
     "Con(37257, -1, 36526, 40179, 1200)", "Error LIB18: Bad Base"},
    {"ConC annually in advance", "ConC(37257, 12, 36526, 40179, 1200, 5, 1)", "1200",
     "ConC(37257, 12, 36526, 40179, 1200, 100, 1)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
};

// Each entry holds, in order, a label, a call with good arguments, the text it must print, a call
// with one bad argument and the error text the trace of that call must show. The whole table goes
// to expectAnswersAndFailures in one call.
TEST_F(WorksheetCalls, DateAndConstantRateFunctionsAnswerAndFail)
{
    expectAnswersAndFailures(dateCalls);
}

// 37257 is 1 January 2002 and 37347 is 90 days later (31 + 28 + 31), 1 April 2002. With DayCount
// omitted, DiffMX should count three whole months, and the trace should record the default it
// chose.
TEST_F(CorvalleProgram, DateFunctionsTraceTheirRoad)
{
    // Under --trace the value goes to out and the step trace goes to err, so each can be checked
    // alone.
    const Outcome outcome = run({"--trace", "eval", "DiffMX(37257, 37347)"});
    // Only the value and a newline may reach out; a trace line leaking there would fail this.
    EXPECT_EQ(outcome.out, "3\n");
    // Each stage line is looked for anywhere in err on its own, so the order of the lines is not
    // checked. A failure prints the line that was missed and the whole trace.
    for (const char* line : {"-------------------- DiffMX Initialised    -------------------------",
                             "DayCount set to default value of 5 (Decimal Year (ACTM/12): ActualMonths / 12)",
                             "-------------------- DiffMX Input Complete --------------------", "DiffMX:  : Months=3",
                             "-------------------- DiffMX Concluded      ---------------------"})
        EXPECT_NE(outcome.err.find(line), std::string::npos) << line << "\ntrace:\n" << outcome.err;
}

}  // namespace
