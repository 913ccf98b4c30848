#include "functions/discounting/solver/solve_base.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/expected_failure.h"

namespace {

// A function given by a lambda that records where it was evaluated.
class RecordedFunction : public SolveBase {
public:
    explicit RecordedFunction(std::function<double(double)> f) : f_(std::move(f)) {}
    double value(const double& x) override
    {
        points.push_back(x);
        return f_(x);
    }
    void prepare() override {}

    std::vector<double> points;

private:
    std::function<double(double)> f_;
};

const double irrLow = -0.99999;
const double irrHigh = 10000;
const double accuracy = 1e-12;
const int iterations = 1000;

class SolveBaseTest : public RoutineTest {
protected:
    const ErrorContext caller{"Caller", ""};
    static std::string line(const std::string& text) { return "Caller:  : " + text + "\r\n"; }
    static std::string resultLine(const std::string& root, int count)
    {
        return line("Solve.  Result = " + root + " Iterations Required = " + std::to_string(count) + " out of 1000");
    }
};

TEST_F(SolveBaseTest, AZeroAtAnEndIsTheRootAndNoSearchRuns)
{
    struct Case {
        const char* label;
        std::function<double(double)> f;
        double root;
    };
    const Case cases[] = {
        {"zero at the low end", [](double x) { return x + 0.99999; }, irrLow},
        {"zero at the high end only", [](double x) { return x - 10000; }, irrHigh},
        {"zero everywhere, as for flows that are all 0", [](double) { return 0.0; }, irrLow},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        RecordedFunction f(c.f);
        SolveCount used;
        EXPECT_EQ(f.solve(irrLow, irrHigh, accuracy, iterations, caller, used), c.root) << c.label;
        EXPECT_EQ(used.iterations, 0) << c.label;
        EXPECT_EQ(used.evaluations, 2) << c.label;
        EXPECT_EQ(traceText(), resultLine(doubleToText(c.root), 0)) << c.label;
    }
}

TEST_F(SolveBaseTest, EndsOfOppositeSignGoStraightToRiddersMethod)
{
    RecordedFunction f([](double x) { return x * x - 2; });
    SolveCount used;
    const double root = f.solve(0, 2, accuracy, iterations, caller, used);
    EXPECT_NEAR(root, std::sqrt(2.0), accuracy);
    EXPECT_EQ(f.points[2], 1.0) << "the first step evaluates the midpoint";
    EXPECT_EQ(used.evaluations, static_cast<int>(f.points.size()));
    EXPECT_GT(used.iterations, 0);
    EXPECT_EQ(traceText(), resultLine(doubleToText(root), used.iterations)) << "no search line";
}

// The flows 1, -2, 1 make (1 - 1 / (1 + r))^2: it touches 0 at r = 0 and never changes sign.
TEST_F(SolveBaseTest, AFunctionThatTouchesZeroIsFoundByTheSecondSearch)
{
    Flows flows = flowsOf({1, -2, 1});
    AnnualNpvFunction npv(flows);
    npv.prepare();
    SolveCount used;
    EXPECT_EQ(npv.solve(irrLow, irrHigh, accuracy, iterations, caller, used), 0.0);
    EXPECT_EQ(used.evaluations, 2 + 2 * 10 + 2 * 4) << "both ends, ten pairs of search 1, four of search 2";
    EXPECT_EQ(traceText(),
              line("Solve.  First attempt failed to find root.  Either roots are multiple or no root exists.") +
                  line("Attempting search #1 (common IRR localities).") +
                  line("Solve.   Attempting search #2 (common IRR localities)") + resultLine("0", 0));
}

TEST_F(SolveBaseTest, SearchesVisitTheirGridsInOrder)
{
    RecordedFunction f([](double x) { return 1 + x * x; });
    EXPECT_THROW(f.solve(irrLow, irrHigh, accuracy, iterations, caller), errlibnotbracketed);
    const std::vector<double>& p = f.points;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(p[2 * k], -0.09090909090909091 * k) << "search 1, pass " << k;
        EXPECT_EQ(p[2 * k + 1], 0.2 * k) << "search 1, pass " << k;
    }
    const double search2[][2] = {{-0.89999, 9990}, {-0.79999, 9900}, {-0.69999, 9000}, {-0.59999, 0}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p[20 + 2 * k], search2[k - 1][0], 1e-15) << "search 2, pass " << k;
        EXPECT_EQ(p[21 + 2 * k], search2[k - 1][1]) << "search 2, pass " << k;
    }
    // Search 3 starts from the low point search 2 formed last, at its crossed fifth pass.
    const double width = irrHigh - irrLow;
    const auto expectPoint = [&](std::size_t i, double expected) { EXPECT_EQ(p[i], expected) << "point " << i; };
    expectPoint(30, irrLow + width * 0.01);
    EXPECT_NEAR(p[31], irrLow + 0.5, 1e-15);
    expectPoint(228, irrLow + width);
    expectPoint(229, irrLow + width * 99 * 0.01);
    // Search 4 contracts from both ends until its points cross.
    expectPoint(230, irrLow + width * 0.01);
    expectPoint(231, irrHigh - width * 0.01);
    const std::size_t searchFourPairs = (p.size() - 230) / 2;
    EXPECT_GE(searchFourPairs, 49u) << "ends at the first pass whose low point is above its high point";
    EXPECT_LE(searchFourPairs, 50u);
}

TEST_F(SolveBaseTest, NoChangeOfSignNamesTheValuesOfTheLastPair)
{
    RecordedFunction f([](double x) { return 1 + x * x; });
    const std::string failure =
        failureText<errlibnotbracketed>([&] { f.solve(irrLow, irrHigh, accuracy, iterations, caller); });
    const double lastLow = f.points[f.points.size() - 2];
    const double lastHigh = f.points.back();
    EXPECT_EQ(failure, "Error LIB05: Root not bracketed Message: Both the low (" + doubleToText(1 + lastLow * lastLow) +
                           ") and high (" + doubleToText(1 + lastHigh * lastHigh) +
                           ") values have the same sign. Class 'SolveBase'. ");
    for (const char* search : {"#1", "#2", "#3", "#4"})
        EXPECT_NE(traceText().find(std::string("Attempting search ") + search), std::string::npos) << search;
    EXPECT_EQ(traceText().find("Solve.  Result"), std::string::npos);
}

// With low above high no pair of search 2 crosses: it runs all its hundred passes.
TEST_F(SolveBaseTest, AReversedIntervalRunsTheSecondSearchToItsEnd)
{
    RecordedFunction f([](double x) { return 1 + x * x; });
    EXPECT_THROW(f.solve(irrHigh, irrLow, accuracy, iterations, caller), errlibnotbracketed);
    for (int k = 1; k <= 100; ++k) EXPECT_NEAR(f.points[20 + 2 * k], irrHigh + 0.1 * k, 1e-9) << k;
    const double width = irrLow - irrHigh;
    EXPECT_EQ(f.points[222], irrHigh + width * 0.01) << "then search 3 begins";
    const std::size_t searchFourPairs = (f.points.size() - 422) / 2;
    EXPECT_GE(searchFourPairs, 49u);
    EXPECT_LE(searchFourPairs, 50u);
}

TEST_F(SolveBaseTest, IterationLimitsAndSteps)
{
    RecordedFunction bracketed([](double x) { return x - 0.3; });
    EXPECT_EQ(failureText<errlibnoconverge>([&] { bracketed.solve(0, 1, accuracy, 0, caller); }),
              "Error LIB04: Routine didn't converge Message: routine 'solve'. Class 'SolveBase'. ");
    RecordedFunction zeroAtEnd([](double x) { return x; });
    EXPECT_EQ(zeroAtEnd.solve(0, 1, accuracy, 0, caller), 0.0) << "no step is needed for a zero at an end";

    RecordedFunction slow([](double x) { return std::atan(x - 0.3) * (x < 0.3 ? 1 : 1e-6); });
    SolveCount used;
    EXPECT_THROW(slow.solve(0, 1, 1e-300, 2, caller, used), errlibnoconverge);
    EXPECT_EQ(used.iterations, 2) << "the count handed back stops at the limit";
}

// Values far below the square root of the smallest double: their squares underflow, which once
// left the first step with nothing to divide by and reported its starting estimate as the root.
TEST_F(SolveBaseTest, TinyValuesStillGiveTheRoot)
{
    RecordedFunction f([](double x) { return 1e-200 * (x - 0.3); });
    EXPECT_NEAR(f.solve(0, 1, accuracy, iterations, caller), 0.3, accuracy);
}

// Values near 1e200: the squares of the step overflow, s is infinite and the estimate falls on
// the midpoint, so the steps halve the bracket, 0.5, 0.25, 0.375 ... A step formed without the
// overflow would land on the root of this straight line at once, and the path, its count and,
// on a function with several roots, the root would no longer be the method's own.
TEST_F(SolveBaseTest, SquaresThatOverflowMakeTheStepsHalveTheBracket)
{
    RecordedFunction f([](double x) { return 1e200 * (0.3 - x); });
    SolveCount used;
    const double root = f.solve(0, 1, accuracy, iterations, caller, used);
    const std::vector<double> firstPoints = {0, 1, 0.5, 0.5, 0.25, 0.25, 0.375, 0.375, 0.3125, 0.3125};
    ASSERT_GE(f.points.size(), firstPoints.size());
    for (std::size_t i = 0; i < firstPoints.size(); ++i) EXPECT_EQ(f.points[i], firstPoints[i]) << "point " << i;
    // Step j moves the estimate by 2^-j, within the accuracy first at step 40, which returns the
    // midpoint of step 39: within 2^-39 of the root.
    EXPECT_EQ(used.iterations, 40);
    EXPECT_NEAR(root, 0.3, std::ldexp(1.0, -39));
}

TEST_F(SolveBaseTest, WhatTheFunctionThrowsPassesThroughAndAValueNotANumberIsUnexpected)
{
    RecordedFunction throwing([](double x) -> double {
        if (x > 0.4 && x < 0.6) throw std::runtime_error("from value");
        return x - 0.3;
    });
    EXPECT_THROW(throwing.solve(0, 1, accuracy, iterations, caller), std::runtime_error);
    EXPECT_EQ(traceText(), "") << "no result line";

    RecordedFunction notANumber([](double x) {
        return x > 0.25 && x < 0.35 ? std::numeric_limits<double>::quiet_NaN() : x - 0.3;
    });
    EXPECT_EQ(failureText<errlibunexpected>([&] { notANumber.solve(0, 1, accuracy, iterations, caller); }),
              "Error LIB06: Control flowed to an unexpected part of the routine Message: routine 'solve'. Class "
              "'SolveBase'. ");
}

}  // namespace
