// The level worksheet functions through the corvalle program, as a user calls them: the level in
// force at a date of one level over a window (Level) and of levels stepping from given dates
// until a finish (FLevels), with values and ranges from cells, unequal ranges and bad arguments.
#include "worksheet_calls.h"

namespace {

// Serials: 37257 is 1 January 2002, 37316 1 March 2002, 37361 15 April 2002, 37408 1 June 2002,
// 37622 1 January 2003, 37803 1 July 2003, 38353 1 January 2005.
const CallPair levelCalls[] = {
    {"Level inside the window", "Level(37361, 37316, 37408, 7.5)", "7.5", "Level(\"15 April\", 37316, 37408, 7.5)",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"Level on Start", "Level(37316, 37316, 37408, 7.5)", "7.5", "Level(37361, 37316, 37408)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Level. "},
    {"Level on Finish: the window is half-open", "Level(37408, 37316, 37408, 7.5)", "0",
     "Level(37361, 1000, 37408, 7.5)", "Error LIB40: Date less than minimum allowed value Message:  (Value was 1000). Class 'Date'. "},
    {"FLevels in the second step", "FLevels(37803, 38353, {37257,37622}, {100,120})", "120",
     "FLevels(37803, 38353, {37257,37622})",
     "Error INP10: An argument that is mandatory was missing AssignRange: Variable Levels. "},
    {"FLevels: dates beyond the last level are not read, a level beyond the last date fails",
     "FLevels(37803, 38353, {37257,37622}, {100})", "100", "FLevels(37803, 38353, {37257,37622}, {100,120,90})",
     "Error INP02: Out Of Range Variable FromDates. Message: tried to access variable outside limits in routine "
     "'get' (3>2).. Class 'Range'. "},
    {"FLevels on Finish", "FLevels(38353, 38353, {37257,37622}, {100,120})", "0",
     "FLevels(\"1 July\", 38353, {37257,37622}, {100,120})",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"FLevels before the first step", "FLevels(37256, 38353, {37257,37622}, {100,120})", "0",
     "FLevels(37803, 38353, 37257, {100,120})",
     "Error INP02: Out Of Range Variable FromDates. Message: tried to access variable outside limits in routine "
     "'get' (2>1).. Class 'Range'. "},
};

TEST_F(WorksheetCalls, LevelFunctionsAnswerAndFail) { expectAnswersAndFailures(levelCalls); }

TEST_F(CorvalleProgram, LevelTracesTheRoutineOverThePeriodThenItsOwnLine)
{
    const Outcome outcome = run({"--trace", "eval", "Level(37361, 37316, 37408, 7.5)"});
    EXPECT_EQ(outcome.out, "7.5\n");
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- Level Initialised    -------------------------\n"
                           "-------------------- Level Input Complete --------------------\n"
                           "ALevel:  : CalcdLevel=7.5\n"
                           "Level:  : CalcdLevel=7.5\n"
                           "-------------------- Level Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

// FLevels reads the step in force through the forecast of dated values, then writes the line of
// the level over the period and its own.
TEST_F(CorvalleProgram, FLevelsTracesTheStepInForceThenTheLevelLines)
{
    const Outcome outcome = run({"--trace", "eval", "FLevels(37803, 38353, {37257,37622}, {100,120})"});
    EXPECT_EQ(outcome.out, "120\n");
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- FLevels Initialised    -------------------------\n"
                           "-------------------- FLevels Input Complete --------------------\n"
                           "FcstT:  : FcstValue=120\n"
                           "FcstTF:  : FcstValue=120\n"
                           "FALevels:  : CalcdLevel=120\n"
                           "FLevels:  : CalcdLevel=120\n"
                           "-------------------- FLevels Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

// A day after Finish the level over the period notes that the period lies beyond it and writes
// no line of its own; FLevels still writes its line.
TEST_F(CorvalleProgram, FLevelsAfterFinishTracesTheNote)
{
    const Outcome outcome = run({"--trace", "eval", "FLevels(38354, 38353, {37257,37622}, {100,120})"});
    EXPECT_EQ(outcome.out, "0\n");
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- FLevels Initialised    -------------------------\n"
                           "-------------------- FLevels Input Complete --------------------\n"
                           "FALevels:  : Timeperiod (2-January-2005 to 2-January-2005) falls beyond FinishLevel "
                           "(1-January-2005) date, leading to zero result.\n"
                           "FLevels:  : CalcdLevel=0\n"
                           "-------------------- FLevels Concluded      ---------------------\n"
                           "---- end of trace ----\n");
}

// More levels than dates: the date of the third level is read where there is none, and the call
// fails before any line of the routines is written.
TEST_F(CorvalleProgram, FLevelsWithALevelBeyondItsDatesTracesTheWholeFailure)
{
    const Outcome outcome = run({"--trace", "eval", "FLevels(37803, 38353, {37257,37622}, {100,120,90})"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    const std::string error = "Error INP02: Out Of Range Variable FromDates. Message: tried to access variable "
                              "outside limits in routine 'get' (3>2).. Class 'Range'.";
    EXPECT_EQ(outcome.err, "---- Trace ----\n"
                           "-------------------- FLevels Initialised    -------------------------\n"
                           "-------------------- FLevels Input Complete --------------------\n" +
                               error + " \n---- end of trace ----\n#NUM! from FLevels: " + error + "\n");
}

// Ranges from cells keep their lengths and their blanks' places: a blank date is the null date,
// so on 37400 (between 37257 and 37622) the step in force is the second, 110; a blank level is a
// level of 0. Unequal ranges, a range as TheDate, more than 1000 cells and the DayCount another
// function left all fail with #NUM!.
TEST_F(CorvalleProgram, FLevelsReadsRangesFromCells)
{
    write("book.csv", "37257,100,37257,100\n"
                      ",110,37500,\n"
                      "37622,120,37622,120\n"
                      "\"=FLevels(37400, 38353, A1:A3, B1:B3)\",\"=FLevels(37550, 38353, C1:C3, D1:D3)\","
                      "\"=FLevels(37803, 38353, A1:A2, B1:B3)\",\"=FLevels(A1:A2, 38353, C1:C3, D1:D3)\"\n"
                      "\"=Con(37257, 3, 36526, 40179, 1200, 150)\",\"=FLevels(37803, 38353, C1:C3, D1:D3)\","
                      "\"=Con(37257, 3, 36526, 40179, 1200)\",\"=FLevels(37803, 38353, C1:C3, D1:D3)\"\n"
                      "\"=FLevels(37803, 38353, E1:E1001, D1:D3)\",,,\n");
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "37257,100,37257,100\n"
                           ",110,37500,\n"
                           "37622,120,37622,120\n"
                           "110,0,#NUM!,#NUM!\n"
                           "#NUM!,#NUM!,300,120\n"
                           "#NUM!,,,\n");
    for (const char* report :
         {"C4: #NUM! from FLevels: Error INP02: Out Of Range Variable FromDates. Message: tried to access variable "
          "outside limits in routine 'get' (3>2).. Class 'Range'.",
          "D4: #NUM! from FLevels: Error INP02: Out Of Range AssignCell: Variable TheDate.",
          "B5: #NUM! from FLevels: Error LIB16: Value greater than maximum allowed value FALevels: Variable DayCount.",
          "A6: #NUM! from FLevels: Error INP02: Out Of Range Variable FromDates. Message: Range length beyond limits "
          "in routine 'dimension' (1001>1000).. Class 'Range'."})
        EXPECT_NE(outcome.err.find(report), std::string::npos) << report << "\nin\n" << outcome.err;
}

// Both are registered in their category, each with its argument text, FLevels before Level.
TEST_F(CorvalleProgram, TheLevelFunctionsAreListedInTheirCategory)
{
    const Outcome outcome = run({"functions"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::size_t category = outcome.out.find("CV - Instantaneous Level Projections\n");
    ASSERT_NE(category, std::string::npos) << outcome.out;
    const std::size_t fLevels = outcome.out.find("  FLevels(TheDate, Finish, FromDates, Levels)\n", category);
    const std::size_t level = outcome.out.find("  Level(TheDate, Start, Finish, Level)\n", category);
    const std::size_t nextCategory = outcome.out.find("CV - ", category + 1);
    EXPECT_NE(fLevels, std::string::npos) << outcome.out;
    EXPECT_LT(fLevels, level) << outcome.out;
    EXPECT_LT(level, nextCategory) << outcome.out;
}

// Level converts no DayCount, but its routine checks the one another function left: a Con that
// refused 150 makes Level fail until a Con converts a good one. The cells are calculated in
// order, row by row.
TEST_F(CorvalleProgram, LevelReadsItsArgumentsFromCellsAndTheDayCountOthersLeft)
{
    write("book.csv", "37316,37408,7.5\n"
                      "37361,,\n"
                      "\"=Level(A2, A1, B1, C1)\",\"=Level(A1:A2, A1, B1, C1)\","
                      "\"=Con(37257, 3, 36526, 40179, 1200, 150)\"\n"
                      "\"=Level(A2, A1, B1, C1)\",\"=Con(37257, 3, 36526, 40179, 1200)\",\"=Level(A2, A1, B1, C1)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "37316,37408,7.5\n"
                           "37361,,\n"
                           "7.5,#NUM!,#NUM!\n"
                           "#NUM!,300,7.5\n");
    for (const char* report :
         {"B3: #NUM! from Level: Error INP02: Out Of Range AssignCell: Variable TheDate.",
          "A4: #NUM! from Level: Error LIB16: Value greater than maximum allowed value ALevel: Variable DayCount."})
        EXPECT_NE(outcome.err.find(report), std::string::npos) << report << "\nin\n" << outcome.err;
}

}  // namespace
