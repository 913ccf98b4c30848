// The Time Value Of Money Analysis worksheet functions through the corvalle program, as a user
// calls them: each with good arguments and with bad ones, whose full error text the trace
// shows; the whole trace of a call with its future value omitted; and a rate one call leaves
// behind failing the next.
#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/support/long_double_references.h"
#include "worksheet_calls.h"

namespace {

// The spreadsheet's PMT(10%, 10, 1000) and PV(10%, 10, 100); monthly rates of 10% a year.
const GoodCall timeValueCalls[] = {
    {"PmtM in arrears, no future value", "PmtM(1000, 0.1, 10, -1)", -1000 * 0.1 / (1 - std::pow(1.1, -10))},
    {"PmtM at no interest with a future value", "PmtM(1000, 0, 8, 12, 200)", -150},
    {"PVM in arrears", "PVM(100, 0.1, 10, -1, 0)", -100 * (1 - std::pow(1.1, -10)) / 0.1},
    {"PVM of a bond at par", "PVM(100, 0.1, 10, 0, 1000)", -1000},
    {"APRToSimple monthly in advance", "APRToSimple(0.1, 12)", 12 * (1 - std::pow(1.1, -1.0 / 12))},
    {"APRToSimple monthly in arrear", "APRToSimple(0.1, -12)", 12 * (std::pow(1.1, 1.0 / 12) - 1)},
    {"SimpleToAPR monthly in arrear", "SimpleToAPR(0.12, -12)", std::pow(1.01, 12) - 1},
    {"SimpleToAPR with no payments a year", "SimpleToAPR(0.1, 0)", 0.1},
};

const BadCall timeValueFailures[] = {
    {"PmtM over no term", "PmtM(1000, 0.1, 0, -1)",
     "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function "
     "can return. Message: Annuity routine.  Tried to determine required annuity payment for a zero term. "},
    {"PmtM with Term omitted", "PmtM(1000, 0.1, , -1)",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable Term. "},
    {"PVM at -100%", "PVM(100, -1, 10, -1)",
     "Error LIB17: Value less than minimum allowed value MaxMin: Variable InterestAPR. "},
    {"APRToSimple with too many payments", "APRToSimple(0.1, 1000001)",
     "Error LIB16: Value greater than maximum allowed value MaxMin: Variable PmtsPerYear. "},
    {"SimpleToAPR with a text rate", "SimpleToAPR(TRUE, 12)",
     "Error INP05: General Input Error AssignCell: Variable InterestSimple. "},
    {"SimpleToAPR discounting more than the payment", "SimpleToAPR(13, 12)",
     "Error LIB42: Nonsensical inputs SimpleToAPR: Message: 1 - InterestSimple / PmtsPerYear = -0.0833 is below 0. "},
};

TEST_F(WorksheetCalls, TimeValueFunctionsAnswerAndFail)
{
    expectValues(timeValueCalls);
    expectFailures(timeValueFailures);
}

// Rates too small to move 1 + rate far, or at all, against the payments added one by one and the
// conversions' series, each to 1e-12 of itself: the values near 0 too, none of them 0 or #NUM!.
TEST_F(CorvalleProgram, RatesNearZeroKeepTheirDigits)
{
    struct Case {
        const char* formula;
        long double value;
    };
    const Case cases[] = {
        {"PVM(100, 1e-15, 10, 1)", -100 * reference::instalments(1e-15, 10, 1)},
        {"PVM(100, 1e-300, 10, -12, 1000)", -100 * reference::instalments(1e-300, 10, -12) - 1000},
        {"PmtM(1000, 1e-9, 25, 12)", -1000 / reference::instalments(1e-9, 25, 12)},
        {"PmtM(1000, -1e-12, 10, -1)", -1000 / reference::instalments(-1e-12, 10, -1)},
        {"APRToSimple(1e-15, 12)", -12 * reference::powerLessOne(1e-15, -1 / 12.0L)},
        {"APRToSimple(1e-9, -4)", 4 * reference::powerLessOne(1e-9, 1 / 4.0L)},
        {"SimpleToAPR(1e-15, -12)", reference::powerLessOne(1e-15 / 12.0L, 12)},
        {"SimpleToAPR(-1e-6, 12)", reference::powerLessOne(1e-6 / 12.0L, -12)},
        {"CorrectionM(1e-12, 12)", (1 + 1e-12L) * reference::instalments(1e-12, 1, 12)},
        // The least rate moves no 1 + rate: the payments are those at no interest.
        {"PmtM(1000, 5e-324, 1, 12)", -1000},
        {"PmtM(1000, 5e-324, 1, -12)", -1000},
        {"SimpleToAPR(5e-324, 12)", 5e-324},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run({"eval", c.formula});
        EXPECT_EQ(outcome.status, 0) << c.formula << ": " << outcome.err;
        // strtod, which reads a subnormal number where stod refuses it.
        EXPECT_TRUE(reference::agrees(std::strtod(outcome.out.c_str(), nullptr), c.value))
            << c.formula << " gave " << outcome.out;
    }
}

TEST_F(CorvalleProgram, APaymentWithItsFutureValueOmittedTracesTheDefault)
{
    const Outcome outcome = run({"--trace", "eval", "PmtM(1000, 0.1, 10, -1)"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("-------------------- PmtM Initialised    -------------------------\n"
                               "AssignCellOpt: Variable FVOpt.  : FVOpt set to default value of 0 (Zero future value "
                               "ie ignore)\n"
                               "-------------------- PmtM Input Complete --------------------\n"
                               "CorrectionM:  : AdjustmentFactor=1\n"
                               "PmtM:  : Pmt=-162.745\n"
                               "-------------------- PmtM Concluded      ---------------------\n"),
              std::string::npos)
        << outcome.err;
}

// A workbook calculates its cells in order: a simple rate of -2 stored by B1 fails B2, which
// checks the variable of the rate it computes, until B3 stores a rate within bounds.
TEST_F(CorvalleProgram, ASimpleRateLeftByAFailedCallFailsTheConversionBack)
{
    write("book.csv", "1,\"=SimpleToAPR(-2, 12)\"\n"
                      "2,\"=APRToSimple(0.1, 12)\"\n"
                      "3,\"=SimpleToAPR(0.12, -12)\"\n"
                      "4,\"=APRToSimple(0.1, 12)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find("\n3,")), "1,#NUM!\n2,#NUM!") << outcome.out;
    EXPECT_NE(outcome.err.find("B2: #NUM! from APRToSimple: Error LIB17: Value less than minimum allowed value MaxMin: "
                               "Variable InterestSimple."),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.out.find("4,0.094932678"), std::string::npos) << outcome.out;
}

}  // namespace
