// What the corvalle program tells a modeller about a workbook: why each cell failed, the traces
// of the cells asked for, values that read back as written, failed writes, formulas beyond its
// language and workbooks of another kind.
#include "corvalle_program.h"

namespace {

// One failure of each kind a modeller meets first: a code out of bounds, a blank date, a text
// where an amount belongs. 36526 is 1 January 2000, 37257 1 January 2002.
constexpr const char* failingBook =
    "What,Value\n"
    "bad day count,\"=DiffMX(37287, 37346, 100)\"\n"
    "blank date,=DayName(C3)\n"
    "text amount,\"=Con(37257, 12, 36526, 40179, \"\"rent\"\", 0)\"\n"
    "good,=DayName(36526)\n";

TEST_F(CorvalleProgram, EachFailingCellIsNamedWithItsReason)
{
    write("book.csv", failingBook);
    Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "What,Value\nbad day count,#NUM!\nblank date,Sunday\ntext amount,0\ngood,Saturday\n");
    EXPECT_EQ(outcome.err,
              "B2: #NUM! from DiffMX: Error LIB16: Value greater than maximum allowed value MaxMin: Variable "
              "DayCount.\n"
              "B3: warning from DayName: Warning, the input date value refers to a blank cell, assuming zero date "
              "(1/1/1900) (TheDate)\n"
              "B4: warning from Con: Warning, the input float value refers to a text string, assuming zero "
              "(AnnualRate)\n"
              "corvalle: 4 formula cells, 1 with an error value, 2 with warnings\n");

    // Quiet leaves out what is said of the values, not a formula the host cannot calculate.
    write("book.csv", std::string(failingBook) + "unknown,=Nope(1)\n");
    outcome = run({"--quiet", "run", "book.csv"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "B6: no worksheet function is called Nope\n");

    outcome = run({"eval", "DayName(\"Monday\")"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    EXPECT_EQ(outcome.err,
              "#NUM! from DayName: Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate.\n")
        << "a lone formula has no address";
}

TEST_F(CorvalleProgram, TheTraceOfEachCellIsShownUnderItsAddress)
{
    // B3 needs B4, so B4 is calculated first; a cell that needs a failed one fails in turn.
    write("book.csv",
          "What,Value\n"
          "first failure,\"=DiffMX(37287, 37346, 100)\"\n"
          "second failure,=DayName(B4)\n"
          "a text date,=DayName(\"Monday\")\n");
    Outcome outcome = run({"--quiet", "--trace", "run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::string dayName = "-------------------- DayName Initialised    -------------------------\n";
    EXPECT_EQ(outcome.err,
              "---- Trace of B2 ----\n"
              "-------------------- DiffMX Initialised    -------------------------\n"
              "Annual Sequence set to the default of calendar quarters (1 Jan,1 Apr,1 Jul,1 Oct\n"
              "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. \n"
              "---- end of trace ----\n"
              "---- Trace of B4 ----\n" +
                  dayName +
                  "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. \n"
                  "---- end of trace ----\n"
                  "---- Trace of B3 ----\n" +
                  dayName +
                  "Error INP01: Error value in Input AssignCell: Variable TheDate. \n"
                  "---- end of trace ----\n");

    outcome = run({"run", "book.csv", "--trace", "B3,A1:A2"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("---- Trace of B2"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("---- Trace of B4"), std::string::npos) << outcome.err;
    const auto block = outcome.err.find("---- Trace of B3 ----\n" + dayName);
    const auto reason = outcome.err.find("B3: #NUM! from DayName: Error INP01: Error value in Input");
    EXPECT_NE(block, std::string::npos) << outcome.err;
    EXPECT_NE(reason, std::string::npos) << outcome.err;
    EXPECT_LT(block, reason) << "the trace, then the reason";
}

TEST_F(CorvalleProgram, RunningItsOwnOutputGivesTheSameValues)
{
    write("book.csv",
          "Texts that look like other values,'0042,'TRUE,'#N/A,'=DayName(1),''quoted,\"' 12\",'\n"
          "Values,12.5,true,#DIV/0!,,\"a, b\"\n"
          "Calculated,=MonthName(37340),=DaysInMonth(36557),\"=DiffMX(37287, 37346, 100)\"\n"
          "Numbers,1e5,1.2E+08,0.0001,\"=Con(37257, 12, 36526, 40179, 1.2e8, 0)\",1e-10\n");
    const Outcome first = run({"run", "book.csv", "-o", "first.csv"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(readFile(folder / "first.csv"),
              "Texts that look like other values,'0042,'TRUE,'#N/A,'=DayName(1),''quoted,' 12,'\n"
              "Values,12.5,TRUE,#DIV/0!,,\"a, b\"\n"
              "Calculated,March,29,#NUM!\n"
              "Numbers,100000,120000000,0.0001,120000000,1e-10\n");
    const Outcome second = run({"run", "first.csv", "-o", "second.csv"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(readFile(folder / "second.csv"), readFile(folder / "first.csv"));
}

TEST_F(CorvalleProgram, AFailedWriteEndsInAMessageAndStatusOne)
{
    write("book.csv", "=DayName(36526)\n");
    Outcome outcome;
    if (const char* full = fullDevice()) {
        outcome = run({"run", "book.csv", "-o", full});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("corvalle: cannot write " + std::string(full) + ": No space left on device\n"),
                  std::string::npos)
            << outcome.err;
    }

    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"run", "book.csv"}, std::vector<std::string>{"functions"}}) {
        outcome = run(words, "/dev/full");
        EXPECT_EQ(outcome.status, 1) << words[0];
        EXPECT_NE(outcome.err.find("corvalle: cannot write to standard output: No space left on device\n"),
                  std::string::npos)
            << words[0] << ": " << outcome.err;
    }

    // Standard output closed: every command that writes there fails, also where the add-in's
    // runtime, sharing the program's buffer, would flush it only as the add-in unloads.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"run", "book.csv"}, std::vector<std::string>{"functions"},
          std::vector<std::string>{"functions", "Grow"}, std::vector<std::string>{"eval", "DaysInMonth(36557)"},
          std::vector<std::string>{"--help"}}) {
        outcome = run(words, "");
        EXPECT_EQ(outcome.status, 1) << words[0] << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("corvalle: cannot write to standard output"), std::string::npos)
            << words[0] << ": " << outcome.err;
    }
}

TEST_F(CorvalleProgram, FormulasBeyondACallSayWhatTheHostCalculates)
{
    write("book.csv",
          "What,Value\n"
          "a plain reference,=B5\n"
          "arithmetic,=B5+1\n"
          "a call inside a call,\"=DayName(DpM(36526, 1))\"\n"
          "a date,36526\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "What,Value\na plain reference,#VALUE!\narithmetic,#VALUE!\na call inside a call,#VALUE!\n"
                           "a date,36526\n");
    const std::string language =
        " is not calculated: corvalle calculates =Name(arguments) calls of the add-in, with values, cells and "
        "ranges as arguments";
    for (const std::string& line : {"B2: cannot read the formula at position 2: a plain reference (B5)" + language,
                                    "B3: cannot read the formula at position 4: arithmetic ('+')" + language,
                                    "B4: cannot read the formula at position 10: a call inside a call (DpM)" +
                                        language + "; put the inner call in a cell of its own"})
        EXPECT_NE(outcome.err.find(line), std::string::npos) << line << "\n" << outcome.err;
}

TEST_F(CorvalleProgram, AWorkbookOfAnotherKindGetsAHint)
{
    write("semicolons.csv", "What;Value\nday;=DayName(36526)\n");
    write("values.csv", "What,Value\nrate,1.5\n");
    struct Case {
        const char* book;
        const char* hint;
    };
    const Case cases[] = {
        {"semicolons.csv", "corvalle: semicolons.csv looks separated by semicolons; corvalle reads cells separated "
                           "by commas (save the workbook as CSV with commas)\n"},
        {"values.csv", "corvalle: values.csv holds no formula, so nothing is calculated (a formula is a cell such "
                       "as =DayName(36526))\n"},
    };
    for (const auto& c : cases) {
        Outcome outcome = run({"run", c.book});
        EXPECT_EQ(outcome.status, 0) << c.book;
        EXPECT_EQ(outcome.err.rfind(c.hint, 0), 0u) << c.book << ": " << outcome.err;
        outcome = run({"-q", "run", c.book});
        EXPECT_EQ(outcome.err, "") << c.book;
    }
}

TEST_F(CorvalleProgram, CellsThatARangeReadsAs0AreNamed)
{
    // A sale price typed as a text and a broken cell upstream among cash flows, a text and #N/A
    // among holidays: the ranges read them as 0 and as no date, so the values are those of the
    // same book with 0 in their place, and each cell is named.
    const std::string formulas =
        "\"=IRRT(A2:A6, B2:B6)\",\"=DpMBDX(37257, 1, 1, , C2:C4)\",\"=PVT(36526, 0.1, A2:A6, B2:B6)\"\n";
    write("book.csv", "Date,Flow,Holidays\n36526,-1000,37258\n36891,\"1,650,000\",2 Jan 2002\n37257,#VALUE!,#N/A\n"
                      "37622,600,\n37987,700,\n" + formulas);
    write("zeros.csv",
          "Date,Flow,Holidays\n36526,-1000,37258\n36891,0,0\n37257,0,0\n37622,600,\n37987,700,\n" + formulas);
    const Outcome warned = run({"run", "book.csv"});
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_EQ(warned.err,
              "A7: warning from IRRT: Cashflows holds text in B3 (\"1,650,000\"), read as 0\n"
              "A7: warning from IRRT: Cashflows holds an error value in B4 (#VALUE!), read as 0\n"
              "B7: warning from DpMBDX: HolDates holds text in C3 (\"2 Jan 2002\"), read as no date\n"
              "B7: warning from DpMBDX: HolDates holds an error value in C4 (#N/A), read as no date\n"
              "C7: warning from PVT: Cashflows holds text in B3 (\"1,650,000\"), read as 0\n"
              "C7: warning from PVT: Cashflows holds an error value in B4 (#VALUE!), read as 0\n"
              "corvalle: 3 formula cells, 0 with an error value, 3 with warnings\n");
    const Outcome zeros = run({"run", "zeros.csv"});
    EXPECT_EQ(zeros.err, "corvalle: 3 formula cells, 0 with an error value, 0 with warnings\n");
    const auto lastLine = [](const std::string& values) {
        return values.substr(values.rfind('\n', values.size() - 2) + 1);
    };
    EXPECT_EQ(lastLine(warned.out), lastLine(zeros.out)) << "the warnings change no value";
    EXPECT_NE(lastLine(warned.out).find("37288"), std::string::npos) << "1 Feb 2002: " << warned.out;

    // A truth value, or an error value other than #VALUE! and #N/A, is not read: the call fails,
    // and the add-in's text names the range but not the cell.
    write("refused.csv", "Date,Flow\n36526,-1000\n36891,TRUE\n#DIV/0!,600\n\"=IRRT(A2:A4, B2:B4)\"\n");
    const Outcome refused = run({"run", "refused.csv"});
    EXPECT_EQ(refused.out, "Date,Flow\n36526,-1000\n36891,TRUE\n#DIV/0!,600\n#NUM!\n");
    EXPECT_NE(refused.err.find("A5: #NUM! from IRRT: Dates holds an error value in A4 (#DIV/0!), which a range of "
                               "dates does not take\n"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("A5: #NUM! from IRRT: Cashflows holds a truth value in B3 (TRUE), which a range of "
                               "numbers does not take\n"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("corvalle: 1 formula cell, 1 with an error value, 0 with warnings\n"), std::string::npos)
        << refused.err;
}

TEST_F(CorvalleProgram, BlankCellsInsideARangeOfDatesAreNamedButNotThoseAtItsEnd)
{
    // A date left out of a row of dates is 1 Jan 1900 to the add-in, which then discounts a flow
    // over a century; blanks after the last date only end the list.
    write("book.csv", "Date,Flow,Across,,,\n36526,-1000,36526,,37257,\n,500\n37257,700\n,\n"
                      "\"=IRRT(A2:A5, B2:B5)\",\"=PVT(36526, 0.1, C2:F2, B2:B5)\",\"=IRRT(A2:A2, B2:B2)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("A6: warning from IRRT: Dates holds a blank in A3, read as no date\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("B6: warning from PVT: Dates holds a blank in D2, read as no date\n"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.err.find("C6: warning"), std::string::npos) << "a range of one date has no blank inside\n"
                                                                  << outcome.err;
    EXPECT_EQ(outcome.err.find("A5"), std::string::npos) << "a blank at the end is not named\n" << outcome.err;
}

TEST_F(CorvalleProgram, BlanksAmongDatesBeyondTheirPairedValuesAreNotNamed)
{
    // The add-in reads as many dates as there are cash flows, then cuts the list at its last
    // date: with three flows the blank in A3 ends the list, and B1 is the call of B2.
    write("book.csv", "36526,\"=IRRT(A1:A4,{-100,50,60})\"\n36891,\"=IRRT(A1:A2,{-100,50})\"\n"
                      ",\"=IRRT(A1:A4,{-100,50,60,70})\"\n38353\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("B1: warning from IRRT: Dates"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("B3: warning from IRRT: Dates holds a blank in A3, read as no date\n"), std::string::npos)
        << outcome.err;
    std::istringstream rows(outcome.out);
    std::string first;
    std::string second;
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_EQ(first.substr(first.find(',')), second.substr(second.find(','))) << outcome.out;
}

TEST_F(CorvalleProgram, SlipsInACsvFileGetAPlainHint)
{
    // A formula with commas not in double quotes reaches the host cut at its first comma.
    write("book.csv", "What,Value\nmonth on,=DpM(37257, 1),note\n");
    Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("B2: cannot read the formula at position 11: expected ')'; it looks cut at a "
                               "comma: a formula with commas goes in double quotes in a CSV file, as \"=DpM(37257, "
                               "1)\"\n"),
              std::string::npos)
        << outcome.err;

    write("book.csv", "What,Value\nday,=DayName(36526)\n");
    outcome = run({"run", "book.csv", "--trace", "A2,B2,C1:C9"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.rfind("corvalle: --trace A2: the cell holds no formula, so there is no trace to show\n"
                                "corvalle: --trace C1:C9: the cells hold no formula, so there is no trace to show\n"
                                "---- Trace of B2 ----\n",
                                0),
              0u)
        << outcome.err;
}

}  // namespace
