// The worksheet functions of the category "CV - Time Value Of Money Analysis" as Excel calls them:
// their rows, the omitted future value, their bound checks, and the variables that calls of
// other functions leave behind.
#include "functions/discounting/time_value_worksheet_functions.h"

#include <functional>
#include <string>

#include "addin/argument_variables.h"
#include "functions/discounting/discounting_worksheet_functions.h"
#include "tests/functions/registration_rows.h"
#include "tests/functions/discounting/worksheet_call_fixture.h"

namespace {

using TimeValueWorksheetTest = WorksheetCallTest;

// The type text has one letter more than the argument list: six letters for the five arguments of
// XLPmtM and XLPVM, three for the two of each conversion.
TEST(TimeValueWorksheetRows, EachFunctionHasItsRowTypeAndArguments)
{
    expectRegisteredRows({{2, "XLPmtM", "RRRRRR", "PresentValue, InterestAPR, Term, PmtsPerYear, [FVOpt]"},
                          {3, "XLPVM", "RRRRRR", "AnnPmt, InterestAPR, Term, PmtsPerYear, [FVOpt]"},
                          {32, "XLAPRToSimple", "RRR", "InterestAPR, PmtsPerYear"},
                          {33, "XLSimpleToAPR", "RRR", "InterestSimple, PmtsPerYear"}},
                         "CV - Time Value Of Money Analysis");
    EXPECT_NE(&XLPmtM, nullptr);
}

TEST_F(TimeValueWorksheetTest, AnOmittedFutureValueIsZero)
{
    XLOPER presentValue = number(1000), rate = number(0.1), term = number(10), payments = number(-1),
           none = missing();
    // 1000 × 0.1 / (1 − 1.1^−10) = 162.745..., returned negative, as if no future value were
    // given.
    EXPECT_NEAR(numberIn(XLPmtM(&presentValue, &rate, &term, &payments, &none)), -162.745394882, 1e-6);
    const std::string& trace = traceText();
    // find gives npos when the default line is absent, and npos is never less than another
    // position, so the check fails then too, not only when the default comes after the input is
    // complete.
    const std::size_t fallback = trace.find("FVOpt set to default value of 0 (Zero future value ie ignore)\r\n");
    EXPECT_LT(fallback, trace.find("-------------------- PmtM Input Complete")) << trace;
    XLOPER annPmt = number(100);
    // 100 a year for ten years at 10% is worth 100 × (1 − 1.1^−10) / 0.1 = 614.457, negated.
    EXPECT_NEAR(numberIn(XLPVM(&annPmt, &rate, &term, &payments, &none)), -614.456710570, 1e-6);
    XLOPER future = number(1000);
    // The payments are 10% of 1000, so adding 1000 at the end makes the present value exactly
    // 1000.
    EXPECT_NEAR(numberIn(XLPVM(&annPmt, &rate, &term, &payments, &future)), -1000, 1e-9) << "a bond at par";
}

TEST_F(TimeValueWorksheetTest, BoundsAreCheckedInTheMaxMinStep)
{
    XLOPER amount = number(1000), rate = number(0.1), term = number(10), payments = number(12), none = missing();
    const char* const aprTooLow = "Error LIB17: Value less than minimum allowed value MaxMin: Variable InterestAPR. ";
    const char* const simpleTooLow =
        "Error LIB17: Value less than minimum allowed value MaxMin: Variable InterestSimple. ";
    const char* const tooFewPayments =
        "Error LIB17: Value less than minimum allowed value MaxMin: Variable PmtsPerYear. ";
    const char* const tooManyPayments =
        "Error LIB16: Value greater than maximum allowed value MaxMin: Variable PmtsPerYear. ";
    // Each case varies one argument and keeps the rest within bounds. Rates pass at -0.999999 and
    // fail at -1. Payments per year pass at 1000000 or -1000000 and fail one further out, with the
    // error naming the side crossed.
    const BoundCase cases[] = {
        {"PmtM rate", [&](XLOPER* v) { return XLPmtM(&amount, v, &term, &payments, &none); }, -0.999999, -1, aprTooLow},
        {"PmtM payments", [&](XLOPER* v) { return XLPmtM(&amount, &rate, &term, v, &none); }, 1000000, 1000001,
         tooManyPayments},
        {"PVM rate", [&](XLOPER* v) { return XLPVM(&amount, v, &term, &payments, &none); }, -0.999999, -1, aprTooLow},
        {"PVM payments", [&](XLOPER* v) { return XLPVM(&amount, &rate, &term, v, &none); }, -1000000, -1000001,
         tooFewPayments},
        {"APRToSimple rate", [&](XLOPER* v) { return XLAPRToSimple(v, &payments); }, -0.999999, -1, aprTooLow},
        {"APRToSimple payments", [&](XLOPER* v) { return XLAPRToSimple(&rate, v); }, 1000000, 1000001,
         tooManyPayments},
        {"SimpleToAPR rate", [&](XLOPER* v) { return XLSimpleToAPR(v, &payments); }, -0.999999, -1, simpleTooLow},
        {"SimpleToAPR payments", [&](XLOPER* v) { return XLSimpleToAPR(&rate, v); }, -1000000, -1000001,
         tooFewPayments},
    };
    expectBounds(cases);
}

// Each conversion checks the variable of the rate it computes, which only the other conversion
// (or the annuities, for InterestAPR) fills: a bad rate a failed call stored there fails it
// until a call stores a rate within bounds.
TEST_F(TimeValueWorksheetTest, ARateLeftByAFailedCallFailsTheOtherConversion)
{
    XLOPER payments = number(12), rate = number(0.1), badRate = number(-2), boundRate = number(-0.999999),
           amount = number(1000), term = number(10), none = missing();
    // 0.0949327 equals 12 × (1 − 1.1^(−1/12)). The call succeeds because the InterestSimple it
    // checks still holds its value from load.
    EXPECT_NEAR(numberIn(XLAPRToSimple(&rate, &payments)), 0.0949327, 5e-8) << "InterestSimple is 0 at load";

    // The failed call leaves -2 in InterestSimple. The trace is restarted so that only the next
    // call's text is searched.
    EXPECT_TRUE(failed(XLSimpleToAPR(&badRate, &payments)));
    restartTrace();
    EXPECT_TRUE(failed(XLAPRToSimple(&rate, &payments)));
    EXPECT_TRUE(traced("Error LIB17: Value less than minimum allowed value MaxMin: Variable InterestSimple. "))
        << traceText();
    // -0.999999 is within the bound, so storing it lets APRToSimple pass again.
    EXPECT_FALSE(failed(XLSimpleToAPR(&boundRate, &payments)));
    EXPECT_NEAR(numberIn(XLAPRToSimple(&rate, &payments)), 0.0949327, 5e-8);

    // PmtM fails on the rate of -2 but leaves it in InterestAPR, the variable SimpleToAPR checks.
    EXPECT_TRUE(failed(XLPmtM(&amount, &badRate, &term, &payments, &none)));
    restartTrace();
    EXPECT_TRUE(failed(XLSimpleToAPR(&rate, &payments)));
    EXPECT_TRUE(traced("Error LIB17: Value less than minimum allowed value MaxMin: Variable InterestAPR. "))
        << traceText();
}

// PmtM and PVM do not fill DiscountRateAPR, yet their adjustment for payments through the year
// checks it; at no interest there is nothing to adjust.
TEST_F(TimeValueWorksheetTest, ADiscountRateLeftByAnotherFunctionFailsTheAdjustment)
{
    XLOPER date = number(36892), badRate = number(-2), payments = number(12), amount = number(1000),
           rate = number(0.1), noRate = number(0), term = number(10), none = missing();
    // The discount function fails on a rate of -2 and leaves it in DiscountRateAPR.
    EXPECT_TRUE(failed(XLPVOneQ(&date, &date, &badRate)));
    restartTrace();
    EXPECT_TRUE(failed(XLPmtM(&amount, &rate, &term, &payments, &none)));
    EXPECT_TRUE(traced("Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. "))
        << traceText();
    // At 0 interest the payment is 1000 / 10 = 100, negated, and the bad DiscountRateAPR does not
    // stop it.
    EXPECT_NEAR(numberIn(XLPmtM(&amount, &noRate, &term, &payments, &none)), -100, 1e-12);
}

TEST_F(TimeValueWorksheetTest, APaymentOverNoTermFails)
{
    // A term of 0 leaves nothing to spread the amount over; the message names the annuity routine.
    XLOPER amount = number(1000), rate = number(0.1), term = number(0), payments = number(-1), none = missing();
    EXPECT_TRUE(failed(XLPmtM(&amount, &rate, &term, &payments, &none)));
    EXPECT_TRUE(traced("Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible "
                       "result the function can return. Message: Annuity routine.  Tried to determine required annuity "
                       "payment for a zero term. "))
        << traceText();
}

}  // namespace
