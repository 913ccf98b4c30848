// The internal rates of return on a few hundred generated lists, each checked against the
// present value summed term by term in long double: short and long lists, one and several
// changes of sign, rates near -99% and above 1000%.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/cashflows/even_cashflows.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

const double lowestRate = programRateSearch.low;
const double highestRate = programRateSearch.high;
// The present value at a rate returned, against the discounted flows' magnitudes.
const long double residualTolerance = 1e-9L;

struct GeneratedList {
    std::string label;
    std::vector<double> flows;
    bool hasRoot;  // a rate within the program's range is built in
};

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int count(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // An outlay then returns, the flow at one end chosen so that the present value vanishes at
    // the rate: the first for a rate of 0 or more, the last below (so that nothing overflows).
    GeneratedList withRoot(const std::string& label, int n, double rate)
    {
        std::vector<double> flows(n);
        for (double& f : flows) f = uniform(1, 100);
        flows[0] = -100;
        const long double base = 1.0L + rate;
        long double rest = 0;
        if (rate >= 0) {
            for (int i = 1; i < n; ++i) rest += flows[i] / std::pow(base, static_cast<long double>(i));
            flows[0] = static_cast<double>(-rest);
        } else {
            for (int i = 0; i < n - 1; ++i) rest += flows[i] * std::pow(base, static_cast<long double>(n - 1 - i));
            flows[n - 1] = static_cast<double>(-rest);
        }
        return {label + " n=" + std::to_string(n) + " rate=" + std::to_string(rate), flows, true};
    }

    GeneratedList mixedSigns(int n)
    {
        std::vector<double> flows(n);
        for (double& f : flows) f = uniform(-100, 100);
        return {"mixed signs n=" + std::to_string(n), flows, false};
    }

private:
    std::mt19937_64 random_;
};

std::vector<GeneratedList> generatedLists()
{
    Generator g(20240617);
    std::vector<GeneratedList> lists;
    for (int k = 0; k < 80; ++k) lists.push_back(g.withRoot("short", g.count(2, 30), g.uniform(-0.5, 2)));
    for (int k = 0; k < 80; ++k) lists.push_back(g.withRoot("long", g.count(100, 1000), g.uniform(0, 0.3)));
    for (int k = 0; k < 60; ++k) lists.push_back(g.withRoot("near -99%", g.count(2, 1000), g.uniform(-0.995, -0.98)));
    for (int k = 0; k < 60; ++k) lists.push_back(g.withRoot("above 1000%", g.count(2, 1000), g.uniform(10, 40)));
    for (int k = 0; k < 60; ++k) lists.push_back(g.mixedSigns(g.count(2, 200)));
    return lists;
}

class RateOfReturnPropertiesTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        TraceWindow::switchOff();  // thousands of solves: their lines are not the point here
    }

    // A rate returned makes the reference present value vanish; a list with a rate built in
    // always gets one; a list that gets none shows no change of sign.
    template <class Solve>
    void expectRoots(const char* routine, const std::vector<Timed>& (*timing)(const GeneratedList&), Solve solve)
    {
        for (const GeneratedList& list : generatedLists()) {
            const std::vector<Timed> timed = timing(list);
            try {
                const double rate = solve(list);
                const ReferenceSum at = referenceSum(timed, rate);
                EXPECT_LE(std::fabs(at.value), residualTolerance * at.magnitude)
                    << routine << ", " << list.label << ": rate " << rate;
                EXPECT_GE(rate, lowestRate) << routine << ", " << list.label;
                EXPECT_LE(rate, highestRate) << routine << ", " << list.label;
            } catch (const errlibnotbracketed&) {
                EXPECT_FALSE(list.hasRoot) << routine << ", " << list.label << ": the built-in rate was not found";
                // Ends of opposite signs always give a root; with one sign at both ends the roots
                // come in pairs, which the searches' grids may step over.
                const long double atLow = referenceSum(timed, lowestRate).value;
                const long double atHigh = referenceSum(timed, highestRate).value;
                EXPECT_TRUE((atLow > 0 && atHigh > 0) || (atLow < 0 && atHigh < 0))
                    << routine << ", " << list.label << ": a root between ends of opposite signs was missed";
            }
        }
    }

    static const std::vector<Timed>& annualTiming(const GeneratedList& list)
    {
        static std::vector<Timed> timed;
        timed = evenlyTimed(list.flows, 0, 1);
        return timed;
    }
};

TEST_F(RateOfReturnPropertiesTest, AnnualRatesMakeThePresentValueVanish)
{
    expectRoots("IRRA", annualTiming, [](const GeneratedList& list) {
        Flows flows = flowsOf(list.flows);
        return IRRA(flows);
    });
}

// The yearly adjustment factor and the extra year of discount leave the roots where they are.
TEST_F(RateOfReturnPropertiesTest, PeriodicRatesAreThoseOfTheYearlyFlows)
{
    expectRoots("IRRM", annualTiming, [](const GeneratedList& list) {
        Flows flows = flowsOf(list.flows);
        return IRRM(flows, 12);
    });
}

int signChanges(const std::vector<double>& flows)
{
    int changes = 0;
    for (std::size_t i = 1; i < flows.size(); ++i) changes += (flows[i] < 0) != (flows[i - 1] < 0) ? 1 : 0;
    return changes;
}

// Flows k months apart: the rate a year is that a period, compounded 12 / k times. Lists with
// one change of sign have one rate, so both routines find the same one.
TEST_F(RateOfReturnPropertiesTest, EvenlySpacedRatesCompoundThePeriodsRate)
{
    Generator g(7);
    int compared = 0;
    for (const GeneratedList& list : generatedLists()) {
        if (signChanges(list.flows) != 1) continue;
        const int interval = std::vector<int>{1, 3, 6, 12, 24}[g.count(0, 4)];
        Flows perPeriod = flowsOf(list.flows);
        const double periodRate = IRRA(perPeriod);
        const double annual = std::pow(1 + periodRate, 12.0 / interval) - 1;
        if (annual > highestRate / 2 || annual < -0.99) continue;
        Flows flows = flowsOf(list.flows);
        int months = interval;
        EXPECT_NEAR(IRRE(flows, months), annual, 1e-9 * std::max(1.0, std::fabs(annual)))
            << list.label << ", every " << interval << " months";
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// Day count 3 measures days / 365: the rate and present value of dated flows are those of the
// usual definition, each flow discounted by (1 + r)^(days / 365).
TEST_F(RateOfReturnPropertiesTest, DatedFlowsFollowTheDaysOver365Definition)
{
    Generator g(11);
    AnnSeq periods;
    const int actual365 = 3;
    const double serial1January2000 = 36526;
    for (int k = 0; k < 120; ++k) {
        const int n = g.count(2, k < 100 ? 60 : 1000);
        std::vector<Date> dates(n);
        std::vector<Timed> timed(n);
        std::vector<double> flows(n);
        int days = 0;
        for (int i = 0; i < n; ++i) {
            dates[i].setFromNumber(serial1January2000 + days);
            timed[i] = {0, days / 365.0L};
            flows[i] = g.uniform(1, 100);
            days += g.count(1, 200);
        }
        // The outlay balances the returns at a rate built in.
        const long double rate = g.uniform(-0.3, 1.5);
        long double returns = 0;
        for (int i = 1; i < n; ++i) returns += flows[i] / std::pow(1 + rate, timed[i].years);
        flows[0] = static_cast<double>(-returns);
        for (int i = 0; i < n; ++i) timed[i].flow = flows[i];

        const FlowDates onDates = datesOf(dates);
        const Flows cashflows = flowsOf(flows);
        const double irr = IRRT(onDates, cashflows, actual365, periods);
        const ReferenceSum at = referenceSum(timed, irr);
        EXPECT_LE(std::fabs(at.value), residualTolerance * at.magnitude) << "list " << k << ", n=" << n;

        const double discountRate = g.uniform(-0.5, 2);
        const ReferenceSum expected = referenceSum(timed, discountRate);
        EXPECT_NEAR(PVT(dates[0], discountRate, onDates, cashflows, actual365, periods),
                    static_cast<double>(expected.value), 1e-12 * static_cast<double>(expected.magnitude))
            << "list " << k;
    }
}

// The root finder on a routine's own present value, summed term by term as the routine defines it
// and raised as its search raises it.
template <class Npv>
class TermByTermNpv : public SolveBase {
public:
    explicit TermByTermNpv(Npv& npv) : npv_(npv) {}
    double value(const double& rate) override { return npv_.presentValue(rate, DiscountPower::byPow); }
    void prepare() override {}

private:
    Npv& npv_;
};

using LiteralAnnualNpv = TermByTermNpv<AnnualNpvFunction>;

// The form the root finder is given finds the rate the routines' own sum does, where that sum
// can be formed at all.
TEST_F(RateOfReturnPropertiesTest, TheScaledSumFindsTheRateOfTheTermByTermSum)
{
    const ErrorContext context("IRRA", "");
    for (const GeneratedList& list : generatedLists()) {
        if (list.label.rfind("short", 0) != 0) continue;
        Flows flows = flowsOf(list.flows);
        AnnualNpvFunction npv(flows);
        npv.prepare();
        LiteralAnnualNpv literal(npv);
        const double scaled = rateOfReturn(npv, context);
        const double termByTerm = rateOfReturn(literal, context);
        EXPECT_NEAR(scaled, termByTerm, 1e-12 * std::max(1.0, std::fabs(termByTerm))) << list.label;
    }
}

// Lists with several changes of sign, short enough that the present value is a number at the
// program's low end: one outlay, then returns of which about a fifth are outlays again.
std::vector<std::vector<double>> severalSignChanges()
{
    Generator g(4242);
    std::vector<std::vector<double>> lists;
    for (int k = 0; k < 400; ++k) {
        std::vector<double> flows(g.count(3, 30));
        flows[0] = -g.uniform(100, 1000);
        for (std::size_t i = 1; i < flows.size(); ++i) flows[i] = g.uniform(0, 100) * (g.uniform(0, 1) < 0.2 ? -1 : 1);
        lists.push_back(flows);
    }
    return lists;
}

// Where the present value is a number, the root finder must be given it, not a form scaled to
// another size: the rate, and the number of steps that the trace reports, are then those of the
// routine's own sum, but for the rounding of the faster sum of evenly spaced flows; dated flows
// are summed exactly as the routine sums them. On a list of several rates a differently scaled
// value once led the steps to another rate (-96% for 4%).
TEST_F(RateOfReturnPropertiesTest, EachRateIsTheOneTheRoutinesOwnSumLeadsTo)
{
    ErrorContext context("IRR", "");
    AnnSeq periods;
    const char* const names[] = {"annual", "periodic", "even", "dated"};
    int solved = 0;
    int rates[3] = {0, 0, 0};
    int sameSteps[3] = {0, 0, 0};
    for (const std::vector<double>& values : severalSignChanges()) {
        Flows annual = flowsOf(values), periodic = flowsOf(values), even = flowsOf(values);
        std::vector<Date> onDates;
        for (std::size_t i = 0; i < values.size(); ++i) onDates.push_back(Date(2001 + static_cast<int>(i), 3, 1));
        const FlowDates dates = datesOf(onDates);
        const Flows dated = flowsOf(values);
        const double monthly = 12;
        int halfYearly = 6;
        AnnualNpvFunction annualNpv(annual);
        PeriodicNpvFunction periodicNpv(periodic, monthly);
        EvenNpvFunction evenNpv(even, halfYearly);
        DatedNpvFunction datedNpv(dates, dated, thirty360, periods, context);
        SolveBase* npvs[] = {&annualNpv, &periodicNpv, &evenNpv, &datedNpv};
        TermByTermNpv<AnnualNpvFunction> annualSum(annualNpv);
        TermByTermNpv<PeriodicNpvFunction> periodicSum(periodicNpv);
        TermByTermNpv<EvenNpvFunction> evenSum(evenNpv);
        TermByTermNpv<DatedNpvFunction> datedSum(datedNpv);
        SolveBase* sums[] = {&annualSum, &periodicSum, &evenSum, &datedSum};
        for (int f = 0; f < 4; ++f) {
            npvs[f]->prepare();
            SolveCount ownSteps, steps;
            double own = 0.0;
            try {
                own = sums[f]->solve(lowestRate, highestRate, 1e-12, 1000, context, ownSteps);
            } catch (const errlibnotbracketed&) {
                EXPECT_THROW(npvs[f]->solve(lowestRate, highestRate, 1e-12, 1000, context), errlibnotbracketed)
                    << names[f] << " list " << solved;
                continue;
            }
            const double rate = npvs[f]->solve(lowestRate, highestRate, 1e-12, 1000, context, steps);
            EXPECT_NEAR(rate, own, 1e-12 * std::max(1.0, std::fabs(own))) << names[f] << " list " << solved;
            if (f == 3) EXPECT_EQ(steps.iterations, ownSteps.iterations) << "dated list " << solved;
            else {
                ++rates[f];
                sameSteps[f] += steps.iterations == ownSteps.iterations ? 1 : 0;
            }
        }
        ++solved;
    }
    for (int f = 0; f < 3; ++f) {
        EXPECT_GT(rates[f], 300) << names[f];
        EXPECT_GE(sameSteps[f], rates[f] * 9 / 10) << names[f] << ": as many steps as on the own sum";
    }
}

// The present value of annual flows as the routines define it, written out: each non-zero flow
// over (1 + rate) to the power of its years, the first undiscounted.
class PlainAnnualNpv : public SolveBase {
public:
    explicit PlainAnnualNpv(const std::vector<double>& flows) : flows_(flows) {}
    double value(const double& rate) override
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < flows_.size(); ++i)
            if (flows_[i] != 0) sum += flows_[i] / std::pow(1 + rate, static_cast<double>(i));
        return sum;
    }
    void prepare() override {}

private:
    const std::vector<double>& flows_;
};

// Annual lists of 56 to 62 flows of several changes of sign: at -99.999% the factor of the last
// flow is up to 1e305, so a term can pass 1e296, yet the present value stays a number all over
// the program's range. The root finder must then be given that value, and settle on the rate the
// present value itself leads to; scaled, it once went to 17% where the value leads to -77%.
TEST_F(RateOfReturnPropertiesTest, ALongListWhosePresentValueStaysANumberHasTheRateItLeadsTo)
{
    Generator g(5661);
    ErrorContext context("IRRA", "");
    int solved = 0;
    for (int k = 0; k < 2000; ++k) {
        std::vector<double> values(g.count(56, 62));
        values[0] = -g.uniform(100, 1000);
        for (std::size_t i = 1; i < values.size(); ++i)
            values[i] = g.uniform(0, 100) * (g.uniform(0, 1) < 0.3 ? -1 : 1);
        PlainAnnualNpv plain(values);
        double own = 0.0;
        try {
            own = plain.solve(lowestRate, highestRate, 1e-12, 1000, context);
        } catch (const errlibnotbracketed&) {
            Flows flows = flowsOf(values);
            EXPECT_THROW(IRRA(flows), errlibnotbracketed) << "list " << k;
            continue;
        }
        Flows flows = flowsOf(values);
        EXPECT_NEAR(IRRA(flows), own, 1e-10 * std::max(1.0, std::fabs(own))) << "list " << k;
        ++solved;
    }
    EXPECT_GT(solved, 1000);
}

// 1000 flows at -99.999% are worth 1e4995: the term-by-term sum overflows there, and once the
// rate was reported as not bracketed.
TEST_F(RateOfReturnPropertiesTest, ALongListWhoseLowEndOverflowsStillHasItsRate)
{
    std::vector<double> values(1000, 10.0);
    values[0] = -1000;
    Flows flows = flowsOf(values);
    const double rate = IRRA(flows);
    const ReferenceSum at = referenceSum(evenlyTimed(values, 0, 1), rate);
    EXPECT_LE(std::fabs(at.value), residualTolerance * at.magnitude);
    EXPECT_NEAR(rate, 0.00999, 1e-3);
}

}  // namespace
