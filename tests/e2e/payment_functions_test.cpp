// The dated-payment worksheet functions through the corvalle program, as a user calls them: on
// lists given as ranges of cells of unequal lengths with blank cells inside, on lists longer
// than a worksheet range may be, and with bad arguments, whose full error text the trace shows.
#include "worksheet_calls.h"

namespace {

// Serials: 37257 is 1 January 2002, 37288 1 February 2002, 37346 31 March 2002, 37347 1 April
// 2002, 37622 1 January 2003.
//
// Dates in column A and amounts in column B: row 3 has an amount and no date (a blank date is
// the null date, which no period of 2002 holds), row 5 a date and no amount (0), and row 6 an
// amount beyond the last date.
const char* const paymentsBook =
    "37257,100,Q1 of 2002,\"=MkPmts(37257, 3, A1:A5, B1:B6)\"\n"
    "37288,50,2002 with fewer amounts,\"=MkPmts(37257, 12, A1:A6, B1:B4)\"\n"
    ",999,due on 1 Feb 2002,\"=MatchPmts(37288, A1:A5, B1:B5)\"\n"
    "37347,25,one payment on 1 Apr 2002,\"=MkPmt(37257, 3, A4, B4)\"\n"
    "37288,,the same in the next quarter,\"=MkPmt(37347, 3, A4, B4)\"\n"
    ",7,due on 1 Jan 1900,\"=MatchPmts(0, A1:A6, B1:B6)\"\n";

TEST_F(CorvalleProgram, PaymentFunctionsReadTheirListsFromCells)
{
    write("book.csv", paymentsBook);
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "37257,100,Q1 of 2002,150\n"
                           "37288,50,2002 with fewer amounts,175\n"
                           ",999,due on 1 Feb 2002,50\n"
                           "37347,25,one payment on 1 Apr 2002,0\n"
                           "37288,,the same in the next quarter,25\n"
                           ",7,due on 1 Jan 1900,999\n");
}

// A list may hold 1000 payments; one more is refused. Payments fall daily from 1 January 2002,
// one each, so 2002 holds 365 of them.
TEST_F(CorvalleProgram, PaymentListsHoldAThousandPayments)
{
    std::string book;
    for (int row = 1; row <= 1001; ++row) book += std::to_string(37256 + row) + ",1\n";
    book += "\"=MkPmts(37257, 12, A1:A1000, B1:B1000)\",\"=MkPmts(37257, 12, A1:A1001, B1:B1001)\"\n";
    book += "\"=MatchPmts(38256, A1:A1000, B1:B1000)\",\"=MatchPmts(38257, A2:A1001, B1:B1000)\"\n";
    write("book.csv", book);
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("\n365,#NUM!\n1,1\n"), std::string::npos) << outcome.out.substr(outcome.out.size() - 40);
}

const GoodCall paymentCalls[] = {
    {"MatchPmts from arrays", "MatchPmts(37288, {37257,37288,37288}, {100,50,25})", 75},
    {"MkPmt on the last day", "MkPmt(37257, 3, 37346, 100)", 100},
    {"MkPmts, Base 0: a zero period", "MkPmts(37257, 0, {37257}, {100})", 0},
    {"MkPmts over a year given by its finish", "MkPmts(37257, 37622, {37257,37622}, {100,50})", 100},
    {"MkPmts, a text amount is 0", "MkPmts(37257, 3, {37257,37288}, {\"x\",50})", 50},
};

const BadCall paymentFailures[] = {
    {"MatchPmts with a text date", "MatchPmts(\"1 Feb 2002\", {37257}, {100})",
     "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. "},
    {"MkPmt without its amount", "MkPmt(37257, 3, 37346)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Pmt. "},
    {"MkPmts with a negative Base", "MkPmts(37257, -1, {37257}, {100})", "Error LIB18: Bad Base"},
    {"MkPmts with an error in the dates", "MkPmts(37257, 3, {37257,#DIV/0!}, {100,50})",
     "Error INP14: An error value existed in a range. AssignRange: Variable PmtDates. "},
    {"MkPmts with a truth value in the amounts", "MkPmts(37257, 3, {37257,37288}, {TRUE,50})",
     "Error INP13: General input error in a range AssignRange: Variable Pmts. "},
};

TEST_F(WorksheetCalls, PaymentFunctionsAnswerAndFail)
{
    expectValues(paymentCalls);
    expectFailures(paymentFailures);
}

TEST_F(CorvalleProgram, PaymentFunctionsTraceTheirRoad)
{
    const Outcome outcome = run({"--trace", "eval", "MkPmts(37257, 3, {37257,37288,37347,0}, {99.99,-0.5,25,1,2})"});
    EXPECT_EQ(outcome.out, "99.49\n");
    const std::string road = "-------------------- MkPmts Initialised    -------------------------\n"
                             "Warning - a range element was ignored because there was no corresponding date "
                             "(range size=3)\n"
                             "-------------------- MkPmts Input Complete --------------------\n"
                             "MkPmts:  : Timeperiod 1-January-2002 to 1-April-2002\n"
                             "MkPmts:  : Amount of 99 due on 1-January-2002 paid\n"
                             "MkPmts:  : Amount of 0 due on 1-February-2002 paid\n"
                             "MkPmts:  : PmtCalcd=99.49\n"
                             "-------------------- MkPmts Concluded      ---------------------\n";
    EXPECT_NE(outcome.err.find(road), std::string::npos) << outcome.err;

    const Outcome zero = run({"--trace", "eval", "MkPmt(37257, 0, 37257, 100)"});
    EXPECT_EQ(zero.out, "0\n");
    EXPECT_NE(zero.err.find("MkPmt:  : Zero timeperiod leading to zero result.\n"
                            "-------------------- MkPmt Concluded"),
              std::string::npos)
        << zero.err;
    EXPECT_EQ(zero.err.find("PmtCalcd="), std::string::npos) << zero.err;
}

}  // namespace
