// The level worksheet functions through the corvalle program, as a user calls them: the level in
// force at a date of one level over a window (Level) and of levels stepping from given dates
// until a finish (FLevels), with values and ranges from cells, unequal ranges and bad arguments.
#include "corvalle_program.h"

namespace {

struct Call {
    const char* label;
    const char* good;
    const char* value;
    const char* bad;
    const char* fullText;
};

// Serials: 37257 is 1 January 2002, 37316 1 March 2002, 37361 15 April 2002, 37408 1 June 2002,
// 37622 1 January 2003, 37803 1 July 2003, 38353 1 January 2005.
const Call calls[] = {
    {"Level inside the window", "Level(37361, 37316, 37408, 7.5)", "7.5", "Level(\"15 April\", 37316, 37408, 7.5)",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"Level on Start", "Level(37316, 37316, 37408, 7.5)", "7.5", "Level(37361, 37316, 37408)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Level. "},
    {"Level on Finish: the window is half-open", "Level(37408, 37316, 37408, 7.5)", "0",
     "Level(37361, 1000, 37408, 7.5)", "Error LIB40: Date less than minimum allowed value Message:  (Value was 1000). Class 'Date'. "},
};

TEST_F(CorvalleProgram, LevelFunctionsAnswerAndFail)
{
    for (const Call& c : calls) {
        const Outcome good = run({"eval", c.good});
        EXPECT_EQ(good.status, 0) << c.label << ": " << good.err;
        EXPECT_EQ(good.out, std::string(c.value) + "\n") << c.label << ": " << c.good;

        const Outcome bad = run({"--trace", "eval", c.bad});
        EXPECT_EQ(bad.out, "#NUM!\n") << c.label << ": " << c.bad;
        EXPECT_NE(bad.err.find(c.fullText), std::string::npos)
            << c.label << ": " << c.bad << "\nexpected in the trace: " << c.fullText << "\ntrace:\n" << bad.err;
    }
}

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
