/*
 * Checks the adjustment factors that turn an annual flow into payments spread through the year,
 * and the routines built on them. A positive pmtsPerYear stands for payment in advance and a
 * negative one for arrears, as the cases show. Factors are compared with long double references at
 * rates from 0 to near -100%. CorrectionM checks the variables DiscountRateAPR and PmtsPerYear, so
 * a value left in them by an earlier call fails even a rate of return that only uses the factor.
 * Trace lines are counted to show the factor is asked once per non-zero flow on each evaluation.
 */
#include "functions/discounting/cashflows/periodic_cashflows.h"

#include <cmath>
#include <string>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/expected_failure.h"
#include "tests/support/long_double_references.h"
#include "tests/support/occurrences.h"

namespace {

using PeriodicCashFlowsTest = RoutineTest;


TEST_F(PeriodicCashFlowsTest, AdjustmentFactor)
{
    struct Case {
        const char* label;
        double rate;
        double pmtsPerYear;
        double factor;
    };
    // At 1e-17, 1 + r equals 1 in double, and the factor is expected at its limit 1.
    const Case cases[] = {
        {"once a year in advance", 0.1, 1, 1.1},
        {"once a year in arrears", 0.1, -1, 1.0},
        {"no payments count as one in arrears", 0.1, 0, 1.0},
        {"monthly in advance", 0.1, 12, 0.1 / ((1 - std::pow(1.1, -1.0 / 12)) * 12)},
        {"monthly in arrears", 0.1, -12, 0.1 / ((1 - std::pow(1.1, 1.0 / 12)) * -12)},
        {"a rate too small to move 1 + r: the limit 1", 1e-17, 12, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(CorrectionM(c.rate, c.pmtsPerYear), c.factor, 1e-14) << c.label;
    const double monthly = CorrectionM(0.1, 12);
    // The monthly factor lies between paying once in arrears, 1, and once in advance, 1.1.
    EXPECT_GT(monthly, 1.0);
    EXPECT_LT(monthly, 1.1);

    TraceWindow::clear();
    EXPECT_EQ(CorrectionM(0.0, 12), 1.0);
    // A zero rate gives 1 without a trace line.
    EXPECT_EQ(traceText(), "") << "a zero rate gives 1 without a result line";
}

TEST_F(PeriodicCashFlowsTest, AdjustmentFactorChecksItsVariables)
{
    struct Case {
        const char* label;
        double rate;
        double pmtsPerYear;
        const char* fullText;
    };
    const Case cases[] = {
        {"rate", -1.0, 12, "Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. "},
        {"too few payments", 0.1, -1000001,
         "Error LIB17: Value less than minimum allowed value CorrectionM: Variable PmtsPerYear. "},
        {"too many payments", 0.1, 1000001,
         "Error LIB16: Value greater than maximum allowed value CorrectionM: Variable PmtsPerYear. "},
    };
    for (const Case& c : cases) {
        args::DiscountRateAPR() = c.rate;
        args::PmtsPerYear() = c.pmtsPerYear;
        // The arguments passed are sound; the failure comes from the variables set just before.
        EXPECT_EQ(failureText([&] { CorrectionM(0.1, 12); }), c.fullText) << c.label;
    }
}

TEST_F(PeriodicCashFlowsTest, ContinuousAdjustmentFactor)
{
    EXPECT_EQ(CorrectionCont(0.0), 1.0);
    // r / ln(1 + r): at 10%, 0.1 / ln 1.1 ≈ 1.049, as traced.
    EXPECT_NEAR(CorrectionCont(0.1), 0.1 / std::log(1.1), 1e-15);
    EXPECT_TRUE(tracedLast("CorrectionCont:  : AdjustmentFactor=1.049"));
    const std::string failure = failureText<errlibinfiniteresult>([&] { CorrectionCont(-1.0); });
    EXPECT_NE(failure.find("CorrectionCont: Message: PV undefined when Discount rate = -100% p.a.. "), std::string::npos)
        << failure;
    // At -100% the logarithm is of 0, an infinite result; below it there is no logarithm, and the
    // input is refused.
    EXPECT_THROW(CorrectionCont(-2.0), errlibnonsenseinputs) << "no logarithm below -100%";
}

// The factors against what they stand for: a year's instalments, each discounted on its own and
// carried to the year's end; and payment spread evenly through the year, the integral of
// (1 + r)^u over the year by quadrature. Neither divides by a difference that a rate near 0
// leaves without digits.
TEST_F(PeriodicCashFlowsTest, AdjustmentFactorsAgreeWithTheirPaymentsAtEveryRate)
{
    const double rates[] = {0,      1e-300, 1e-15, 1e-9, 1e-6,  1e-3, 0.05,     0.5,
                            -1e-15, -1e-9,  -1e-6, -0.05, -0.5, -0.9, -0.999999};
    for (const double rate : rates) {
        for (const double pmtsPerYear : {0.0, 1.0, -1.0, 2.0, -4.0, 12.0, -12.0, 52.0}) {
            // The instalments' value is multiplied by 1 + r to carry it to the year's end, where
            // the factor places it.
            const long double yearEnd = (1.0L + rate) * reference::instalments(rate, 1, pmtsPerYear);
            EXPECT_TRUE(reference::agrees(CorrectionM(rate, pmtsPerYear), yearEnd)) << rate << ", " << pmtsPerYear;
        }
        EXPECT_TRUE(reference::agrees(CorrectionCont(rate), reference::integralOfGrowth(1, rate))) << rate;
    }
}

TEST_F(PeriodicCashFlowsTest, InternalRateOfReturnIsThatOfTheYearlyFlows)
{
    for (double pmtsPerYear : {-1.0, 1.0, 12.0, -4.0, 0.0}) {
        Flows flows = flowsOf({-100, 110, 0});
        // Each flow's factor is taken at the same rate, so the root stays where the yearly flows
        // put it: 10% for -100, 110. The trailing 0 is trimmed.
        EXPECT_NEAR(IRRM(flows, pmtsPerYear), 0.1, 1e-12) << pmtsPerYear;
        EXPECT_EQ(flows.length(), 2);
    }
    Flows empty;
    EXPECT_EQ(IRRM(empty, 12), 0.0);

    Flows none = flowsOf({100, 100});
    TraceWindow::clear();
    EXPECT_THROW(IRRMX(none, 12, 0.5, 2, 1e-10), errlibnotbracketed);
    // No root for positive flows; the trace names the caller's interval.
    EXPECT_TRUE(tracedLast("IRRMX:  : No IRR within the program's range, which is 0.5 to 2"));
}

// Every evaluation asks the factor once for each non-zero flow, and each asking is traced.
TEST_F(PeriodicCashFlowsTest, EachEvaluationTracesTheFactorOfEveryNonZeroFlow)
{
    Flows flows = flowsOf({-100, 0, 121});
    const double pmtsPerYear = 12;
    PeriodicNpvFunction npv(flows, pmtsPerYear);
    npv.prepare();
    SolveCount used;
    npv.solve(programRateSearch.low, programRateSearch.high, programRateSearch.accuracy,
              programRateSearch.maxIterations, ErrorContext("IRRM", ""), used);
    // Two non-zero flows give two factor lines per evaluation; the zero flow asks for none.
    EXPECT_EQ(occurrences(traceText(), "CorrectionM:  : AdjustmentFactor="), 2 * used.evaluations);
}

// The variable DiscountRateAPR is not an argument of IRRM, yet its factor checks it: a rate left
// there by an earlier call fails the solve.
TEST_F(PeriodicCashFlowsTest, ARateLeftInTheVariableFailsTheRateOfReturn)
{
    args::DiscountRateAPR() = -2;
    Flows flows = flowsOf({-100, 110});
    // IRRM takes no rate variable, but the factor it asks for checks DiscountRateAPR.
    EXPECT_EQ(failureText<errlibmin>([&] { IRRM(flows, 12); }),
              "Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. ");
    Flows zeros = flowsOf({0, 0});
    // With all flows 0 no factor is asked for, and the low end is returned as the root.
    EXPECT_EQ(IRRM(zeros, 12), -0.99999) << "flows all 0 never ask for the factor";
}

TEST_F(PeriodicCashFlowsTest, PresentValueAtADate)
{
    const Date start(2001, 1, 1);
    struct Case {
        const char* label;
        Date npvDate;
        double pmtsPerYear;
        double value;
    };
    const double inArrears = 100 / 1.1 + 100 / 1.21;
    const Case cases[] = {
        {"in arrears, at the start", start, -1, inArrears},
        {"in advance, at the start", start, 1, inArrears * 1.1},
        {"in arrears, a year before", Date(2000, 1, 1), -1, inArrears / 1.1},
        {"in arrears, half a year after", Date(2001, 7, 1), -1, inArrears * std::sqrt(1.1)},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf({100, 100});
        const double value = NPVM(c.npvDate, 0.1, flows, start, c.pmtsPerYear);
        // In arrears at the start: 100 / 1.1 + 100 / 1.21; in advance multiplies by the factor
        // 1.1; half a year after multiplies by 1.1^0.5.
        EXPECT_NEAR(value, c.value, 1e-12) << c.label;
        // The traced NPV is the returned value as doubleToText prints it.
        EXPECT_TRUE(tracedLast("NPVM:  : NPV=" + doubleToText(value))) << c.label;
    }
}

// A rate just above -100% given to the routine alone (its variable holds a sound one): each
// flow's power warns, then its factor, whose own power warns too, is traced; divided by powers
// of 0 the value is refused.
TEST_F(PeriodicCashFlowsTest, EachFlowsPowerIsTracedBeforeItsFactor)
{
    const double rate = -1 + 1e-13;
    Flows flows = flowsOf({100, 100});
    const Date start(2001, 1, 1);
    EXPECT_THROW(NPVM(start, rate, flows, start, 12), errlibinfiniteresult);
    const std::string warning = "Warning: Small Number rounded to zero in power routine.\r\n";
    // The factor's power is taken as 0: r / ((1 - 0) x 12).
    const std::string factor = "CorrectionM:  : AdjustmentFactor=" + doubleToText(rate / 12) + "\r\n";
    // Each flow leaves its own power's warning, then the factor's power's warning, then the factor
    // line; two flows repeat this twice.
    const std::string eachFlow = warning + warning + factor;
    EXPECT_EQ(traceText(), eachFlow + eachFlow);
}

TEST_F(PeriodicCashFlowsTest, PaybackAndTheRestAreNotComputed)
{
    EXPECT_TRUE(PayBackM().isNull());
    EXPECT_TRUE(PayBackDiscM().isNull());
    EXPECT_EQ(PVSFM(), 0.0);
    EXPECT_EQ(EACFM(), 0.0);
    EXPECT_EQ(traceText(), "PayBackM:  : PayBackDate=1-January-1900\r\n"
                           "PayBackDiscM:  : PayBackDate=1-January-1900\r\n"
                           "PVSFM:  : Function Not yet implemented - PVSFM\r\n"
                           "EACFM:  : Function Not yet implemented - EACFM\r\n");
}

}  // namespace
