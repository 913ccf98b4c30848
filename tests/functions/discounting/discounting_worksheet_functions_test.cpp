// The worksheet functions of the category "CV - Discounted Cash Flow" as Excel calls them: their
// rows, the trimming of dated flows, their bound checks, and a variable left by an earlier call.
#include "functions/discounting/discounting_worksheet_functions.h"

#include <functional>
#include <string>
#include <vector>

#include "addin/argument_variables.h"
#include "tests/functions/registration_rows.h"
#include "tests/functions/discounting/worksheet_call_fixture.h"

namespace {

// Excel date serials 365 days apart, so the later one is exactly one calendar year after the
// earlier.
const double serial1January2001 = 36892;
const double serial1January2002 = 37257;

using DiscountingWorksheetTest = WorksheetCallTest;

TEST(DiscountingWorksheetRows, EachFunctionHasItsRowTypeAndArguments)
{
    // Each row gives a number, a name, a type text and the argument names. The type text has one R
    // for the result and one per argument: "RR" for XLIRRA's single argument, "RRRRRRR" for
    // XLPVA's six. Bracketed names are optional, and the calls below pass them as missing().
    expectRegisteredRows(
        {
            {0, "XLIRRA", "RR", "AnnualCashFlows"},
            {1, "XLPVA", "RRRRRRR", "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, [DayCount], [Periods]"},
            {22, "XLCorrectionM", "RRR", "DiscountRateAPR, PmtsPerYear"},
            {23, "XLIRRM", "RRR", "AnnualCashFlows, PmtsPerYear"},
            {24, "XLNPVM", "RRRRRR", "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, PmtsPerYear"},
            {25, "XLPVOne", "RRRRRR", "TheDate, NPVDate, DiscountRateAPR, [DayCount], [Periods]"},
            {26, "XLPVOneQ", "RRRR", "TheDate, NPVDate, DiscountRateAPR"},
            {27, "XLIRRE", "RRR", "EvenCashFlows, EvenTimeInterval"},
            {28, "XLPVE", "RRRRRR", "NPVDate, DiscountRateAPR, EvenCashFlows, EvenTimeStart, EvenTimeInterval"},
            {45, "XLIRRT", "RRRRR", "Dates, Cashflows, [DayCount], [Periods]"},
            {46, "XLPVT", "RRRRRRR", "NPVDate, DiscountRateAPR, Dates, Cashflows, [DayCount], [Periods]"},
        },
        "CV - Discounted Cash Flow");
    EXPECT_NE(&XLIRRA, nullptr);
}

TEST_F(DiscountingWorksheetTest, ACallTracesTheRootFinderAndTheRate)
{
    // -100 now and 110 a year on give exactly 10%, since -100 + 110 / 1.1 = 0.
    XLOPER flows = numbers({-100, 110});
    EXPECT_NEAR(numberIn(XLIRRA(&flows)), 0.1, 1e-12);
    const std::string& trace = traceText();
    // find gives npos, the largest size_t, when a marker is absent, so an absent earlier marker
    // fails the EXPECT_LT against a later one.
    const std::size_t complete = trace.find("-------------------- IRRA Input Complete --------------------\r\n");
    const std::size_t result = trace.find("IRRA:  : Solve.  Result = 0.1 Iterations Required = ");
    const std::size_t rate = trace.find("IRRA:  : IRRAPR=0.1\r\n-------------------- IRRA Concluded");
    EXPECT_LT(complete, result) << trace;
    EXPECT_LT(result, rate) << trace;
    // The iteration count is traced against a limit of 1000.
    EXPECT_NE(trace.find(" out of 1000\r\n"), std::string::npos) << trace;
}

// Dated flows are cut to their last date before the checks: five dates, or seven whose last two
// are blank, leave five flows of seven.
TEST_F(DiscountingWorksheetTest, DatedFlowsAreCutToTheirDates)
{
    // 146.41 = 100 × 1.1^4, so five yearly flows give a rate of exactly 10%. The two 999 flows
    // would change it if they were kept.
    const std::vector<double> flows = {-100, 0, 0, 0, 146.41, 999, 999};
    std::vector<XLOPER> fiveDates, sevenDates;
    // Steps of 365.25 days put year 4 on 1461 days, which is 1 January 2005. Years 1 to 3 fall on
    // fractional serials.
    for (int year = 0; year < 5; ++year) fiveDates.push_back(number(serial1January2001 + 365.25 * year));
    sevenDates = fiveDates;
    sevenDates.push_back(blank());
    sevenDates.push_back(blank());
    for (const std::vector<XLOPER>* dateCells : {&fiveDates, &sevenDates}) {
        // The trace is cleared each pass, so the warning search sees only this call.
        TraceWindow::clear();
        XLOPER dates = column(*dateCells), cashflows = numbers(flows), dayCount = missing(), periods = missing();
        EXPECT_NEAR(numberIn(XLIRRT(&dates, &cashflows, &dayCount, &periods)), 0.1, 1e-6);
        // The call leaves its trimmed arguments in the shared argument variables, so their lengths
        // show the cut.
        EXPECT_EQ(args::Cashflows().length(), 5);
        EXPECT_EQ(args::Dates().length(), 5);
        const std::string& trace = traceText();
        const std::size_t warning = trace.find(
            "Warning - a range element was ignored because there was no corresponding date (range size=5)\r\n");
        // The warning has to come before the input is reported complete, which shows the trim
        // happens while the inputs are read.
        EXPECT_LT(warning, trace.find("IRRT Input Complete")) << trace;
    }
}

TEST_F(DiscountingWorksheetTest, BoundsAreCheckedInTheMaxMinStep)
{
    XLOPER date = number(serial1January2001), later = number(serial1January2002), flows = numbers({-100, 110}),
           none = missing(), dates = numbers({serial1January2001, serial1January2002});
    const char* const rateTooLow = "Error LIB17: Value less than minimum allowed value MaxMin: Variable DiscountRateAPR. ";
    const char* const tooFewPayments = "Error LIB17: Value less than minimum allowed value MaxMin: Variable PmtsPerYear. ";
    const char* const tooManyPayments =
        "Error LIB16: Value greater than maximum allowed value MaxMin: Variable PmtsPerYear. ";
    const char* const negativeInterval =
        "Error LIB17: Value less than minimum allowed value MaxMin: Variable EvenTimeInterval. ";
    const char* const dayCountTooHigh = "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. ";
    XLOPER rate = number(0.1), payments = number(12), interval = number(12);
    // Each case gives a value at the bound, which is accepted, then one just past it, with the
    // error naming MaxMin and the variable. For example, a rate of -0.999999 passes and -1 is
    // refused. PmtsPerYear spans -1000000 to 1000000, DayCount stops at 99, and EvenTimeInterval
    // may be 0 but not -1.
    const BoundCase cases[] = {
        {"PVA rate", [&](XLOPER* v) { return XLPVA(&date, v, &flows, &date, &none, &none); }, -0.999999, -1, rateTooLow},
        {"PVA DayCount", [&](XLOPER* v) { return XLPVA(&date, &rate, &flows, &date, v, &none); }, 99, 100,
         dayCountTooHigh},
        {"CorrectionM rate", [&](XLOPER* v) { return XLCorrectionM(v, &payments); }, -0.999999, -1, rateTooLow},
        {"CorrectionM payments", [&](XLOPER* v) { return XLCorrectionM(&rate, v); }, 1000000, 1000001, tooManyPayments},
        {"IRRM payments", [&](XLOPER* v) { return XLIRRM(&flows, v); }, -1000000, -1000001, tooFewPayments},
        {"NPVM payments", [&](XLOPER* v) { return XLNPVM(&date, &rate, &flows, &date, v); }, 0, 1000001,
         tooManyPayments},
        {"PVOne rate", [&](XLOPER* v) { return XLPVOne(&later, &date, v, &none, &none); }, -0.999999, -1, rateTooLow},
        {"PVOneQ rate", [&](XLOPER* v) { return XLPVOneQ(&later, &date, v); }, -0.999999, -1, rateTooLow},
        {"IRRE interval", [&](XLOPER* v) { return XLIRRE(&flows, v); }, 0, -1, negativeInterval},
        {"PVE interval", [&](XLOPER* v) { return XLPVE(&date, &rate, &flows, &date, v); }, 0, -1, negativeInterval},
        {"PVE rate", [&](XLOPER* v) { return XLPVE(&date, v, &flows, &date, &interval); }, -0.999999, -1, rateTooLow},
        {"IRRT DayCount", [&](XLOPER* v) { return XLIRRT(&dates, &flows, v, &none); }, 99, 100, dayCountTooHigh},
        {"PVT rate", [&](XLOPER* v) { return XLPVT(&date, v, &dates, &flows, &none, &none); }, -0.999999, -1,
         rateTooLow},
    };
    expectBounds(cases);
}

// IRRM does not fill DiscountRateAPR, yet its adjustment factor checks it: a rate a failed call
// left there fails it, until a call stores a rate within bounds.
TEST_F(DiscountingWorksheetTest, ARateLeftByAFailedCallFailsTheRateOfReturn)
{
    // -2 is below the -0.999999 bound; boundRate is the least rate accepted.
    XLOPER date = number(serial1January2001), flows = numbers({-100, 110}), none = missing(), badRate = number(-2),
           boundRate = number(-0.999999), payments = number(12);
    // The failed PVA call still leaves -2 in the DiscountRateAPR variable.
    EXPECT_TRUE(failed(XLPVA(&date, &badRate, &flows, &date, &none, &none)));
    // The trace restarts so that only IRRM's error is searched.
    restartTrace();
    // IRRM takes no rate, yet fails on the stale variable, and the error names CorrectionM rather
    // than IRRM.
    EXPECT_TRUE(failed(XLIRRM(&flows, &payments)));
    EXPECT_TRUE(traced("Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. "))
        << traceText();
    // With equal dates the factor is 1. The call stores -0.999999, which is within bounds, so the
    // next IRRM succeeds.
    EXPECT_FALSE(failed(XLPVOneQ(&date, &date, &boundRate)));
    EXPECT_NEAR(numberIn(XLIRRM(&flows, &payments)), 0.1, 1e-12);
}

}  // namespace
