/*
 * Runs the corvalle program end to end through the CorvalleProgram fixture, each call a fresh
 * process in the test's own folder. Each run's exit status, standard output and standard error are
 * compared with what is expected. The tests cover listing functions, running a workbook,
 * evaluating one formula, running command macros, and the messages and statuses for mistakes on
 * the command line. Workbooks are written into the folder with write before the runs that read
 * them.
 */
#include "corvalle_program.h"

namespace {

TEST_F(CorvalleProgram, FunctionsListsTheTwelveCommandMacros)
{
    const Outcome outcome = run({"functions"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "") << "every row registers";
    // Each name must sit on a line of its own, two spaces in.
    for (const char* command : {"CVCMD_xlAutoClose", "CVCMD_TraceOn", "CVCMD_TraceShow", "CVCMD_WorksheetSettings",
                                "CVCMD_PermanentSettings", "CVCMD_RunObjects", "CVCMD_Help", "CVCMD_ContextHelp",
                                "CVCMD_ShowSplash", "CVCMD_HideSplash", "CVCMD_SetSemiRandom", "CVCMD_SplashMess"})
        EXPECT_NE(outcome.out.find("  " + std::string(command) + "\n"), std::string::npos) << command;
    // The listing also points to the page that explains the argument codes.
    EXPECT_NE(outcome.out.find("docs/arguments.md"), std::string::npos) << "where the argument codes are explained";
}

TEST_F(CorvalleProgram, AWorkbookWithProblemsReportsThemAndCalculatesTheRest)
{
    // B2 and B3 refer to each other. Row 6 adds up cells of rows 7 and 8 below it and has a third
    // column that reads B6 and B7.
    write("book.csv",
          "Label,Value\n"
          "cycle,=TestTotal(B3)\n"
          "cycle too,=TestTotal(B2)\n"
          "unknown,=NoSuchFunction(1)\n"
          "malformed,\"=TestTotal(1,,\"\n"
          "sum,\"=TestTotal(B7:B8, {1,2}, 3)\",\"=TestTotal(B6, B7)\"\n"
          "later,=TestTotal(10)\n"
          "plain,4\n");
    const Outcome outcome = run({"--addin", CORVALLE_TEST_ADDIN, "run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // B6 is 10 + 4 + 1 + 2 + 3 = 20 and C6 is 20 + 10 = 30, computed though the cells they read
    // come later in the file. Each faulty cell gets its own error value, and the other cells still
    // calculate.
    EXPECT_EQ(outcome.out,
              "Label,Value\n"
              "cycle,#REF!\n"
              "cycle too,#REF!\n"
              "unknown,#NAME?\n"
              "malformed,#VALUE!\n"
              "sum,20,30\n"
              "later,10\n"
              "plain,4\n");
    // Each message starts with the address of the failing cell.
    EXPECT_NE(outcome.err.find("B3: circular reference B2 -> B3 -> B2"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("B4: no worksheet function is called NoSuchFunction"), std::string::npos) << outcome.err;
    // Positions count from 1 and include the "=". "=TestTotal(1,," is 14 characters long, so
    // position 15 is just past its end, where a value was expected.
    EXPECT_NE(outcome.err.find("B5: cannot read the formula at position 15: expected a value"), std::string::npos)
        << outcome.err;
}

TEST_F(CorvalleProgram, EvalPrintsOneValueAndRunWritesTheFileAsked)
{
    Outcome outcome = run({"--addin", CORVALLE_TEST_ADDIN, "eval", "TestTotal(0.1, 0.2)"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The sum of the two doubles, printed with enough digits to read back the same value.
    EXPECT_EQ(outcome.out, "0.30000000000000004\n");

    // eval accepts a leading "=" as a cell would.
    outcome = run({"--addin", CORVALLE_TEST_ADDIN, "eval", "=NoSuchFunction(1)"});
    EXPECT_EQ(outcome.status, 0) << "an error value is a value";
    EXPECT_EQ(outcome.out, "#NAME?\n");
    // Without a cell, the message has no address in front of it.
    EXPECT_EQ(outcome.err, "no worksheet function is called NoSuchFunction\n") << "no cell to name";

    write("book.csv", "\"=TestTotal(1, 2)\",x\n");
    outcome = run({"--addin", CORVALLE_TEST_ADDIN, "run", "book.csv", "-o", "values.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    // With -o, the values go to the named file and nothing goes to standard output.
    EXPECT_EQ(readFile(folder / "values.csv"), "3,x\n");
}

TEST_F(CorvalleProgram, CommandsShowWhatTheAddinShows)
{
    // Rows 2 and 3 are blank. The help topic 1234.9 shows up below as topic 1234.
    write("globals.csv", "Help topic,1234.9\n,\n,\nSeed,-7.5\nSplash text,Hello from the globals\n");
    Outcome outcome = run({"--globals", "globals.csv", "command", "CVCMD_SplashMess"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find(" Tessel Edition - Hello from the globals"), std::string::npos) << outcome.err;

    outcome = run({"--globals", "globals.csv", "command", "CVCMD_ContextHelp"});
    // Built from the platform's separator so the expected path matches on each system.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_NE(outcome.err.find("Help" + separator + "Corval.chm at topic 1234"), std::string::npos) << outcome.err;

    // A device that is always full fails the write only once the values are there to be written.
    if (const char* full = fullDevice()) {
        // Reached only where fullDevice names such a device.
        write("book.csv", "=DaysInMonth(36557)\n");
        outcome = run({"--trace", "run", "book.csv", "-o", full});
        // The failed write makes the status 1, yet the trace still comes before the error.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("DaysInMonth Concluded"), std::string::npos)
            << "the trace is shown though the values cannot be written\n"
            << outcome.err;
        EXPECT_NE(outcome.err.find("corvalle: cannot write " + std::string(full)), std::string::npos) << outcome.err;
    }

    // The trace is printed after the command macro has run.
    outcome = run({"--trace", "command", "CVCMD_RunObjects"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("---- Trace ----"), std::string::npos) << "the trace is shown at the end";
}

TEST_F(CorvalleProgram, MistakesEndWithAClearMessageAndAFailingStatus)
{
    struct Case {
        const char* label;
        std::vector<std::string> words;
        int status;
        const char* message;
    };
    // Status 2 marks words the program cannot parse, and status 1 a failure once a command runs.
    // Each message only has to appear somewhere in the standard error.
    const Case cases[] = {
        {"no command", {}, 2, "corvalle: no command given"},
        {"unknown option", {"--colour", "functions"}, 2, "corvalle: unknown option --colour"},
        {"unknown command", {"calculate"}, 2, "corvalle: unknown command calculate"},
        {"missing workbook", {"run", "absent.csv"}, 1, "corvalle: cannot read absent.csv"},
        {"missing add-in", {"--addin", "nowhere/CorvalLb.xll", "functions"}, 1, "corvalle: there is no add-in at "},
        {"not an add-in", {"--addin", "book.csv", "functions"}, 1, "corvalle: cannot load the add-in "},
        {"unknown command macro", {"command", "CVCMD_Nothing"}, 1, "corvalle: no command macro is called CVCMD_Nothing"},
        {"a folder for a workbook", {"run", "."}, 1, "corvalle: cannot read .: it is a folder"},
        {"a quote never closed", {"run", "open.csv"}, 1,
         "corvalle: cannot read open.csv: the quote opened on line 2 is never closed"},
        {"unknown option after the command", {"run", "book.csv", "--colour"}, 2, "corvalle: unknown option --colour"},
        {"eval of a formula that does not read", {"eval", "DaysInMonth(1"}, 1,
         "corvalle: cannot read the formula at position 14: expected ')'"},
        {"eval with a cell", {"eval", "DaysInMonth(B2)"}, 1, "corvalle: a lone formula has no cells, so B2 cannot be read"},
    };
    // book.csv exists but is no add-in, so it fails at loading rather than as a missing file.
    write("book.csv", "1\n");
    // The quote opened on the second row runs to the end of the file.
    write("open.csv", "1\n\"=TestTotal(1,\n2\n");
    // "DaysInMonth(1" is 13 characters long, so position 14 in its expected message is just past
    // its end.
    for (const auto& c : cases) {
        const Outcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, c.status) << c.label << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.label << ": " << outcome.err;
    }
    // --help on its own succeeds and prints the usage on standard output.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: corvalle"), std::string::npos);
}

}  // namespace
