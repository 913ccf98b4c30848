/*
 * These tests check the decline-curve routines against independent computations. The cumulatives
 * are compared with Simpson integrals of the rate and with a long double Taylor reference. The
 * lives solved by declineProduction are checked so that the cumulative reaches the reserves and
 * the rate reaches qa. Decline and DescribeDecline are compared by value, by their last trace line
 * and by their exact error texts. The fixture's run helper passes one ErrorContext to every call,
 * which is why each refusal message carries its name. Tests that read args::DeclineParam set that
 * variable themselves before calling.
 */
#include "functions/projections/production/decline_curves.h"

#include <cmath>
#include <functional>

#include "addin/argument_variables.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/long_double_references.h"

namespace {

// Simpson's rule over [0, t] in 2000 intervals: far finer than the curves bend, so its error is
// well within a billionth of the integral.
double integral(const std::function<double(double)>& rate, const double& t)
{
    // Simpson's rule needs an even number of intervals; with 2000 and t = 17 the step h is 0.0085.
    const int intervals = 2000;
    const double h = t / intervals;
    double sum = rate(0) + rate(t);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 == 1 ? 4 : 2) * rate(i * h);
    // The weighted sum times h/3 is the Simpson estimate; for a constant rate c it gives c(1 +
    // 4·1000 + 2·999 + 1)h/3 = c·6000·(t/2000)/3 = c·t.
    return sum * h / 3;
}

class DeclineCurvesTest : public RoutineTest {
protected:
    // The life the production routine of the curve finds, and its production over [t1, t2].
    struct Run {
        double production;
        double life;
    };
    // result.life starts at 0, and declineProduction writes the life through its last, reference
    // parameter while returning the production over [t1, t2].
    Run run(const double& b, const double& t1, const double& t2, const double& qi, const double& qa, const double& N)
    {
        Run result{0, 0};
        result.production = declineProduction(b, t1, t2, qi, qa, N, context, result.life);
        return result;
    }
    // The name given here heads every refusal message that RefusesCurvesThatCannotDecline
    // compares.
    ErrorContext context{"ProdProf", ""};
};

TEST_F(DeclineCurvesTest, CumulativeProductionIsTheIntegralOfTheRate)
{
    const double qi = 100;
    for (const double t : {0.5, 3.0, 17.0}) {
        const double D = 0.1;
        // An absolute 1e-7 is used even though the cumulatives run up to several hundred at t =
        // 17.
        EXPECT_NEAR(exponentialCumulative(qi, D, t), integral([&](double s) { return qi * std::exp(-D * s); }, t), 1e-7)
            << "exponential to " << t;
        const double X = 0.25;
        EXPECT_NEAR(hyperbolicCumulative(qi, X, 1.0, t), integral([&](double s) { return qi / (1 + X * s); }, t), 1e-7)
            << "harmonic to " << t;
        // Any other exponent: the integral of the rate qi (1 + X t)^(-1/b), divided by b.
        for (const double b : {0.3, 0.5, 2.0}) {
            // For b = 0.5 the exponent -1/b is -2, so the integrand is qi/(1 + 0.25s)^2.
            const double rate = integral([&](double s) { return qi * std::pow(1 + X * s, -1 / b); }, t);
            EXPECT_NEAR(hyperbolicCumulative(qi, X, b, t), rate / b, 1e-7) << "hyperbolic b=" << b << " to " << t;
        }
    }
    // Zero and negative ends give exactly 0, so EXPECT_EQ is used rather than a tolerance.
    for (const double t : {0.0, -1.0}) {
        EXPECT_EQ(exponentialCumulative(qi, 0.1, t), 0.0) << "nothing before the decline, t=" << t;
        EXPECT_EQ(hyperbolicCumulative(qi, 0.25, 1.0, t), 0.0) << "nothing before the decline, t=" << t;
        EXPECT_EQ(hyperbolicCumulative(qi, 0.25, 0.5, t), 0.0) << "nothing before the decline, t=" << t;
    }
}

// qi (1 - e^(-D t)) / D against its Taylor series in long double: e^(-D t) rounded to a double
// has lost the digits of a small D t, which the division by D would magnify.
TEST_F(DeclineCurvesTest, ExponentialCumulativeKeepsTheDigitsOfASlowDecline)
{
    const double qi = 100;
    // At D = 1e-300, e^(-D t) rounds to exactly 1, so the closed form in doubles gives 0, while
    // the reference gives about qi·t, 1700 for t = 17.
    for (const double D : {1e-300, 1e-15, 1e-9, 1e-6, 1e-3, 0.1, 2.0})
        for (const double t : {0.5, 3.0, 17.0, 100.0})
            EXPECT_TRUE(reference::agrees(exponentialCumulative(qi, D, t),
                                          -qi * reference::expLessOne(-static_cast<long double>(D) * t) / D))
                << "D=" << D << " to " << t;
}

// From qi 100 to qa 10 the exponential constant is (qi - qa) / N = 0.1 for N = 900, and the
// life ln(10) / 0.1, about 23.03 years.
TEST_F(DeclineCurvesTest, ExponentialDeclineProducesItsReservesOverItsLife)
{
    // b = 0 selects the exponential curve, and the 30 years asked for exceed the life of about
    // 23.03.
    const Run whole = run(0.0, 0, 30, 100, 10, 900);
    EXPECT_NEAR(whole.life, std::log(10.0) / 0.1, 1e-12);
    EXPECT_NEAR(whole.life, 23.03, 0.005);
    EXPECT_NEAR(whole.production, 900, 1e-9) << "capped at the reserves";
    // Asking for exactly the life found still yields the reserves.
    EXPECT_NEAR(run(0.0, 0, whole.life, 100, 10, 900).production, 900, 1e-9);
    // qi/D = 100/0.1 = 1000, so the first year produces 1000(1 - e^(-0.1)), about 95.16.
    EXPECT_NEAR(run(0.0, 0, 1, 100, 10, 900).production, 1000 * (1 - std::exp(-0.1)), 1e-9);
    EXPECT_NEAR(run(0.0, -2, 1, 100, 10, 900).production, 1000 * (1 - std::exp(-0.1)), 1e-9)
        << "a period straddling the start counts from the start";
    EXPECT_EQ(run(0.0, -2, 0, 100, 10, 900).production, 0.0) << "a period ending at the start has no decline";
}

// The life returned makes the cumulative equal the reserves, to the accuracy the root finder
// is asked for (a millionth of a year at rates of at most qi), and the rate then equals qa.
TEST_F(DeclineCurvesTest, TheLifeFoundProducesTheReserves)
{
    struct Case {
        double b;
        double qi;
        double qa;
        double N;
    };
    // The cases cover harmonic (b = 1), exponents below 1 and exponents above 1 (2.0 and 1.5).
    const Case cases[] = {
        {1.0, 100, 10, 900}, {0.5, 100, 10, 900}, {0.3, 250, 40, 3000}, {2.0, 100, 10, 900}, {1.5, 80, 5, 400},
    };
    for (const Case& c : cases) {
        const Run whole = run(c.b, 0, 1000, c.qi, c.qa, c.N);
        // The rate reaches qa at the life when (1 + X·life)^(1/b) = qi/qa, which gives X =
        // ((qi/qa)^b - 1)/life.
        const double X = (std::pow(c.qi / c.qa, c.b) - 1) / whole.life;
        EXPECT_NEAR(hyperbolicCumulative(c.qi, X, c.b, whole.life), c.N, c.qi * 1e-6) << "b=" << c.b;
        EXPECT_NEAR(c.qi * std::pow(1 + X * whole.life, -1 / c.b), c.qa, 1e-9) << "b=" << c.b;
        EXPECT_NEAR(whole.production, c.N, 1e-9) << "b=" << c.b << ": the production is capped at the reserves";
        const Run firstYear = run(c.b, 0, 1, c.qi, c.qa, c.N);
        // The life is compared exactly, so the solve must not depend on the period asked for.
        EXPECT_EQ(firstYear.life, whole.life) << "b=" << c.b;
        EXPECT_NEAR(firstYear.production, hyperbolicCumulative(c.qi, X, c.b, 1), 1e-9) << "b=" << c.b;
    }
}

TEST_F(DeclineCurvesTest, NoReservesNoDecline)
{
    for (const double b : {0.0, 1.0, 0.5}) {
        // With zero reserves the same answer holds for the exponential, harmonic and hyperbolic
        // curves.
        const Run nothing = run(b, 0, 10, 100, 10, 0);
        EXPECT_EQ(nothing.production, 0.0) << "b=" << b;
        EXPECT_EQ(nothing.life, 0.0) << "b=" << b;
    }
}

TEST_F(DeclineCurvesTest, DeclineOverItsYearsAndItsTrace)
{
    struct Case {
        const char* label;
        double years;
        double param;
        double expected;
    };
    // With the 900, 100 and 10 used throughout, 23.03 years lies just past the exponential life of
    // 23.026, so the production reaches the 900 cap.
    const Case cases[] = {
        {"exponential over its life and more", 23.03, 0.0, 900},
        {"exponential over none", 0, 0.0, 0},
        {"harmonic over none, after solving for the life", 0, 1.0, 0},
        {"hyperbolic over none, after solving for the life", 0, 0.5, 0},
        {"hyperbolic over 100 years", 100, 0.5, 900},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        const double amount = Decline(c.years, 900, 100, 10, c.param);
        EXPECT_NEAR(amount, c.expected, 1e-6) << c.label;
        // The routine's last trace line shows its result as doubleToText writes it.
        EXPECT_TRUE(tracedLast("Decline:  : Result=" + doubleToText(amount))) << c.label;
    }
    TraceWindow::clear();
    // A harmonic decline solves for its life, and the solver's trace line must appear somewhere in
    // the trace.
    Decline(1, 900, 100, 10, 1.0);
    EXPECT_TRUE(traceText().find("Decline:  : Solve.  Result = ") != std::string::npos)
        << "the root finder writes under the routine's description\n"
        << traceText();
}

TEST_F(DeclineCurvesTest, RefusesCurvesThatCannotDecline)
{
    struct Case {
        const char* label;
        double qi;
        double qa;
        double N;
        std::string message;
    };
    // qa must lie strictly between 0 and qi, so an initial rate of 0 is refused through the
    // abandonment-rate message.
    const Case cases[] = {
        {"abandonment rate 0", 100, 0, 900, "The abandonment rate (0) must lie above 0 and below the initial rate (100)"},
        {"negative abandonment rate", 100, -5, 900,
         "The abandonment rate (-5) must lie above 0 and below the initial rate (100)"},
        {"abandonment at the initial rate", 100, 100, 900,
         "The abandonment rate (100) must lie above 0 and below the initial rate (100)"},
        {"abandonment above the initial rate", 10, 100, 900,
         "The abandonment rate (100) must lie above 0 and below the initial rate (10)"},
        {"initial rate 0", 0, 10, 900, "The abandonment rate (10) must lie above 0 and below the initial rate (0)"},
        {"negative reserves", 100, 10, -1, "The decline reserves (-1) must not be negative"},
    };
    for (const Case& c : cases)
        for (const double b : {0.0, 1.0, 0.5})
            EXPECT_EQ(failureText([&] { run(b, 0, 1, c.qi, c.qa, c.N); }),
                      "Error LIB19: Bad number - Number out of range ProdProf: Message: " + c.message + ". ")
                << c.label << ", b=" << b;
}

TEST_F(DeclineCurvesTest, ALifeBeyondTheSearchedYearsIsNotBracketed)
{
    // A harmonic decline from 100 to 10 produces about 25.6 a year of its life: 20000 takes
    // some 780 years.
    const std::string error = failureText([&] { run(1.0, 0, 1, 100, 10, 20000); });
    // rfind with a start position of 0 can only match at position 0, so this tests a prefix.
    EXPECT_EQ(error.rfind("Error LIB05: Root not bracketed ", 0), 0u) << error;
}

TEST_F(DeclineCurvesTest, DescribesTheCurve)
{
    struct Case {
        double param;
        const char* text;
    };
    // Parameters 0 and 1 have names of their own; any other value is printed as "Hyperbolic
    // Decline, b=" followed by the value and a period.
    const Case cases[] = {
        {0.0, "Exponential Decline"}, {1.0, "Harmonic Decline"}, {0.5, "Hyperbolic Decline, b=0.5."},
        {2.25, "Hyperbolic Decline, b=2.25."},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_EQ(DescribeDecline(c.param), c.text);
        EXPECT_TRUE(tracedLast(std::string("DescribeDecline:  : Textstring=") + c.text)) << traceText();
    }
}

TEST_F(DeclineCurvesTest, ANegativeDeclineParamVariableIsRefused)
{
    // The refusal names DeclineParam even though both calls pass 0.5 directly.
    args::DeclineParam() = -0.5;
    EXPECT_EQ(failureText([] { DescribeDecline(0.5); }),
              "Error LIB17: Value less than minimum allowed value DescribeDecline: Variable DeclineParam. ");
    EXPECT_EQ(failureText([] { Decline(1, 900, 100, 10, 0.5); }),
              "Error LIB17: Value less than minimum allowed value Decline: Variable DeclineParam. ");
}

}  // namespace
