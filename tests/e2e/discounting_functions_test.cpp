// The Discounted Cash Flow worksheet functions through the corvalle program, as a user calls
// them: each with good arguments and with bad ones, whose full error text the trace shows; then
// a workbook whose ranges come from cells, with trailing blanks, dates and flows of unequal
// length and more flows than a range holds.
#include <cmath>
#include <string>

#include "worksheet_calls.h"

namespace {

// std::stod reads the leading number and throws std::invalid_argument when there is none, as for
// "#NUM!". So it suits only cells expected to hold a number.
double numberOf(const std::string& printed) { return std::stod(printed); }

// Serials: 36892 is 1 January 2001, 37073 1 July 2001, 37257 1 January 2002.
const GoodCall discountingCalls[] = {
    {"IRRA of an array constant", "IRRA({-100,110,0,0})", 0.1},
    {"PVA a year before the first flow", "PVA(36892, 0.1, {100,110}, 37257)", (100 + 100) / 1.1},
    {"CorrectionM once a year in advance", "CorrectionM(0.1, 1)", 1.1},
    {"IRRM monthly", "IRRM({-100,110}, 12)", 0.1},
    {"NPVM in arrears at the start", "NPVM(36892, 0.1, {110,121}, 36892, -1)", 200},
    {"PVOne a year out", "PVOne(37257, 36892, 0.1)", 1 / 1.1},
    {"PVOneQ half a year out", "PVOneQ(37073, 36892, 0.21)", 1 / 1.1},
    {"IRRE half a year apart", "IRRE({-100,110}, 6)", 0.21},
    {"PVE half a year apart", "PVE(36892, 0.21, {100,110}, 36892, 6)", 200},
    {"IRRT a year apart", "IRRT({36892,37257}, {-100,110})", 0.1},
    {"PVT with more flows than dates", "PVT(36892, 0.1, {36892,37257}, {-100,110,500})", 0},
};

// Some texts are only the start of the message. IRRT's ends at "the low (", so the figures the
// solver reports after it are not fixed by this test.
const BadCall discountingFailures[] = {
    {"IRRA with an error value", "IRRA({-100,#DIV/0!})",
     "Error INP14: An error value existed in a range. AssignRange: Variable AnnualCashFlows. "},
    {"PVA with NPVDate omitted", "PVA(, 0.1, {100}, 36892)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable NPVDate. "},
    {"CorrectionM with too many payments", "CorrectionM(0.1, 1000001)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable PmtsPerYear. "},
    {"IRRM with too few payments", "IRRM({-100,110}, -1000001)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable PmtsPerYear. "},
    {"NPVM at -100%", "NPVM(36892, -1, {100}, 36892, 1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable DiscountRateAPR. "},
    {"PVOne with DayCount 100", "PVOne(37257, 36892, 0.1, 100)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
    {"PVOneQ with a text date", "PVOneQ(\"soon\", 36892, 0.1)",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"IRRE with a negative interval", "IRRE({-100,110}, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable EvenTimeInterval. "},
    {"PVE with a date before 1900", "PVE(500, 0.1, {100}, 36892, 12)",
     "Error LIB40: Date less than minimum allowed value "},
    {"IRRT with no rate", "IRRT({36892,37257}, {100,100})",
     "Error LIB05: Root not bracketed Message: Both the low ("},
    {"PVT with DayCount -1", "PVT(36892, 0.1, {36892}, {100}, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable DayCount. "},
};

// The good calls are checked as numbers and the bad ones by their error text, as two separate
// tables.
TEST_F(WorksheetCalls, DiscountedCashFlowFunctionsAnswerAndFail)
{
    expectValues(discountingCalls);
    expectFailures(discountingFailures);
}

// Two flows of the same sign have no rate that brings them to zero. IRRA must try all four
// searches, give up, and print #NUM!.
TEST_F(CorvalleProgram, ARateThatDoesNotExistTracesEverySearch)
{
    const Outcome outcome = run({"--trace", "eval", "IRRA({100,100})"});
    EXPECT_EQ(outcome.out, "#NUM!\n");
    // The expected trace is one unbroken string, so it checks the order of the searches and that
    // no other line falls between them.
    EXPECT_NE(outcome.err.find("-------------------- IRRA Input Complete --------------------\n"
                               "IRRA:  : Solve.  First attempt failed to find root.  Either roots are multiple or no "
                               "root exists.\n"
                               "IRRA:  : Attempting search #1 (common IRR localities).\n"
                               "IRRA:  : Solve.   Attempting search #2 (common IRR localities)\n"
                               "IRRA:  : Solve.   Attempting search #3 (systematic traversal).\n"
                               "IRRA:  : Solve.   Attempting search #4 (systematic contractions from endpoints).\n"
                               "IRRA:  : No IRR within the program's range, which is 0 to 10000\n"
                               "Error LIB05: Root not bracketed Message: Both the low (100.02) and high (100.02) "
                               "values have the same sign. Class 'SolveBase'. \n"),
              std::string::npos)
        << outcome.err;
}

TEST_F(CorvalleProgram, DiscountedCashFlowFunctionsReadRangesOfCells)
{
    // Column A: flows with trailing blanks; B: three dates; C: formulas; D: 1001 flows.
    std::string book;
    const char* const flows[] = {"-100", "0", "121", "", ""};
    const char* const dates[] = {"36892", "37257", "37622", "", ""};
    // Formulas with commas are quoted so that the CSV reader keeps each one in column C. The IRRA
    // ones have no comma and need no quotes.
    const char* const formulas[] = {
        "=IRRA(A1:A5)",
        "\"=IRRT(B1:B5, A1:A5)\"",
        "\"=PVT(36892, 0.1, B1:B3, A1:A5)\"",
        "=IRRA(D1:D1000)",
        "=IRRA(D1:D1001)",
    };
    // There are 1001 rows. Column D holds -1000 in row 1 and 10 in every other row, so D1:D1000
    // has 1000 flows and D1:D1001 has 1001.
    for (int row = 0; row < 1001; ++row) {
        // Only rows 1 to 5 fill columns A to C from the arrays; the rows after them leave those
        // fields empty.
        const bool head = row < 5;
        book += std::string(head ? flows[row] : "") + "," + (head ? dates[row] : "") + "," +
                (head ? formulas[row] : "") + "," + (row == 0 ? "-1000" : "10") + "\n";
    }
    write("book.csv", book);
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::vector<std::string> column;
    std::string line;
    // Only the first five output lines, the rows holding formulas, are read.
    while (std::getline(lines, line) && column.size() < 5) {
        // The comma found here closes column B. The text from it to the next comma is column C,
        // assuming that column A and column B hold no commas.
        std::size_t third = line.find(',', line.find(',') + 1);
        column.push_back(line.substr(third + 1, line.find(',', third + 1) - third - 1));
    }
    ASSERT_EQ(column.size(), 5u) << outcome.out.substr(0, 400);
    // The flows -100, 0 and 121 have the rate 0.1, because 121 / 1.1^2 = 100. The two blank cells
    // must not change it.
    EXPECT_NEAR(numberOf(column[0]), 0.1, 1e-12) << "trailing blanks are zero flows and are cut";
    // The dates are 1 January 2001, 2002 and 2003. The flow of -100 on the first and 121 two years
    // later give 0.1 again.
    EXPECT_NEAR(numberOf(column[1]), 0.1, 1e-12) << "the flows are cut to the three dates";
    // -100 + 0/1.1 + 121/1.21 = 0 at 10%.
    EXPECT_NEAR(numberOf(column[2]), 0.0, 1e-12) << "three dates, five flows";
    // 999 returns of 10 on 1000 paid: the rate at which they are worth the outlay.
    const double rate = numberOf(column[3]);
    // The outlay of 1000 is set against 999 yearly returns of 10, discounted at the rate found. At
    // the right rate the sum is near zero, within 2e-6.
    double presentValue = -1000;
    for (int year = 1; year < 1000; ++year) presentValue += 10 / std::pow(1 + rate, year);
    EXPECT_NEAR(presentValue, 0.0, 1e-9 * 2000) << "a thousand flows, rate " << rate;
    // D1:D1001 holds 1001 cells, one more than the limit of 1000 that the error text below
    // reports.
    EXPECT_EQ(column[4], "#NUM!") << "more flows than a range holds";

    // "{1" and 1000 more ",1" make an array constant of 1001 ones. This tests the same limit
    // through a literal instead of a range.
    std::string thousandAndOne = "IRRA({1";
    for (int i = 1; i < 1001; ++i) thousandAndOne += ",1";
    const Outcome tooMany = run({"--trace", "eval", thousandAndOne + "})"});
    EXPECT_EQ(tooMany.out, "#NUM!\n");
    EXPECT_NE(tooMany.err.find("Error INP02: Out Of Range Variable AnnualCashFlows. Message: Range length beyond limits "
                               "in routine 'dimension' (1001>1000).. Class 'Range'. "),
              std::string::npos)
        << tooMany.err;
}

}  // namespace
