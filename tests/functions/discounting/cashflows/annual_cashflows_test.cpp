/*
 * Checks the annual cash-flow routines against hand-worked values: the rate of return with and
 * without the caller's interval and accuracy, the present value at a date, payback and discounted
 * payback. Flows fall a year apart from the start, so a flow k years on is divided by (1 + r)^k.
 * Each case builds a fresh range with flowsOf, because the routines cut trailing zeros off the
 * range they are given and some overwrite it. Trace lines are read back with traceText, traced and
 * tracedLast, so cases that compare the whole trace clear it first.
 */
#include "functions/discounting/cashflows/annual_cashflows.h"

#include <cmath>
#include <vector>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/expected_failure.h"

namespace {

// Holds the period sequence and the start date that PVA and the payback routines take, shared by
// every test.
class AnnualCashFlowsTest : public RoutineTest {
protected:
    AnnSeq periods;
    const Date start{2001, 1, 1};
};

// Each row's rate makes the discounted flows sum to 0, e.g. -100 + 0 / 1.1 + 121 / 1.21 = 0. For
// {1, -2, 1} the sum is (1 - x)^2 with x = 1 / (1 + r), so it touches 0 at x = 1 (r = 0) without
// crossing.
TEST_F(AnnualCashFlowsTest, InternalRateOfReturn)
{
    struct Case {
        const char* label;
        std::vector<double> flows;
        double rate;
        // The length the range must have after IRRA returns: trailing zeros go, but zeros between
        // non-zero flows stay as years.
        int lengthAfter;
    };
    const Case cases[] = {
        {"one year's growth of 10%", {-100, 110}, 0.1, 2},
        {"trailing zeros change nothing but the range", {-100, 110, 0, 0}, 0.1, 2},
        {"a zero inside counts as a year", {-100, 0, 121}, 0.1, 3},
        {"flows touching zero without a change of sign", {1, -2, 1}, 0.0, 3},
        {"two years' loss of half", {-100, 0, 25}, -0.5, 3},
    };
    for (const Case& c : cases) {
        // Rebuilt each pass because IRRA shortens the range it is given.
        Flows flows = flowsOf(c.flows);
        EXPECT_NEAR(IRRA(flows), c.rate, 1e-12) << c.label;
        EXPECT_EQ(flows.length(), c.lengthAfter) << c.label;
    }
}

// -80 + 300 x - 330 x^2 + 100 x^3 = 100 (x - 2)(x - 0.8)(x - 0.5), x = 1 / (1 + r): the rates
// -50%, 25% and 100%. The ends have opposite signs, and the root finder's steps on the present
// value close in on -50%; on the present value scaled down below 0% they once went to 100%.
TEST_F(AnnualCashFlowsTest, OfSeveralRatesTheOneThePresentValueLeadsTo)
{
    Flows flows = flowsOf({-80, 300, -330, 100});
    AnnualNpvFunction npv(flows);
    npv.prepare();
    // At r = -0.75, x = 4, and the expected value is the cubic itself: -80 + 1200 - 5280 + 6400 =
    // 2240, with no scaling for four flows.
    EXPECT_EQ(npv.value(-0.75), -80 + 300 * 4 - 330 * 16 + 100 * 64) << "at x = 4 the root finder sees the value itself";
    EXPECT_NEAR(IRRA(flows), -0.5, 1e-12);
}

// Flows of 1 at -50%: five are worth 1 + 2 + 4 + 8 + 16, and the root finder is given that. A
// thousand would be worth 2^1000 - 1, and at -99.999% 1e4995: such a list is given throughout
// its value over the last flow's factor, here 1 + 1/2 + 1/4 ... = 2 - 2^-999.
TEST_F(AnnualCashFlowsTest, OnlyAListThatCanOverflowIsScaled)
{
    Flows five = flowsOf(std::vector<double>(5, 1.0));
    AnnualNpvFunction shortList(five);
    shortList.prepare();
    EXPECT_EQ(shortList.value(-0.5), 31.0);

    Flows thousand = flowsOf(std::vector<double>(1000, 1.0));
    AnnualNpvFunction longList(thousand);
    longList.prepare();
    // The tolerance of 1e-15 fits only the scaled value; the plain sum 2^1000 - 1 would be far
    // off.
    EXPECT_NEAR(longList.value(-0.5), 2.0, 1e-15);
    EXPECT_NEAR(longList.value(0.0), 1000.0, 1e-12) << "at 0% and above nothing is scaled";
}

// At -99.999% each year multiplies a flow's factor by about 1e5: 62 flows of 1 are worth about
// 1e305, a number, and the root finder is given that value; 63 would be worth 1e310, past the
// largest double, and are given their value over the last flow's factor, 1 + 1e-5 + 1e-10 ...
TEST_F(AnnualCashFlowsTest, AListIsScaledOnlyWhereItsPresentValueWouldOverflow)
{
    // base is 1 plus the lowest rate of the program's search, so each later year multiplies a
    // flow's value at that rate by 1 / base.
    const double base = 1 + programRateSearch.low;
    for (int count : {62, 63}) {
        Flows flows = flowsOf(std::vector<double>(count, 1.0));
        AnnualNpvFunction npv(flows);
        npv.prepare();
        // plain sums 1 / base^i, the unscaled value; overLast sums base^(count - 1 - i), which is
        // plain times base^(count - 1), the value over the last flow's factor.
        double plain = 0.0, overLast = 0.0;
        for (int i = 0; i < count; ++i) {
            plain += 1 / std::pow(base, i);
            overLast += std::pow(base, count - 1 - i);
        }
        // Only the 63-flow list is expected in scaled form, since its plain sum would pass the
        // largest double.
        const double expected = count == 62 ? plain : overLast;
        // The tolerance is relative because the expected value is near 1e305 for 62 flows and near
        // 1 for 63.
        EXPECT_NEAR(npv.value(programRateSearch.low), expected, 1e-12 * expected) << count << " flows";
    }
}

TEST_F(AnnualCashFlowsTest, EmptyAndAllZeroFlows)
{
    Flows empty;
    // An empty range returns 0 and leaves no trace.
    EXPECT_EQ(IRRA(empty), 0.0);
    EXPECT_EQ(traceText(), "") << "no result line";

    Flows zeros = flowsOf({0, 0, 0});
    // Three zeros are trimmed to length 0, yet the sum is 0 at the search's low end, so that end
    // comes back as the root; its trace prints it rounded to -1.
    EXPECT_EQ(IRRA(zeros), -0.99999) << "the value is 0 at the low end";
    EXPECT_EQ(zeros.length(), 0);
    EXPECT_TRUE(tracedLast("IRRA:  : IRRAPR=-1"));
}

TEST_F(AnnualCashFlowsTest, NoRateOfReturnTracesTheRangeSearched)
{
    Flows flows = flowsOf({100, 100});
    // Two positive flows are positive at every rate above -100%, so no interval brackets a root;
    // IRRA throws errlibnotbracketed after its search strategies, the fourth of which is traced.
    EXPECT_THROW(IRRA(flows), errlibnotbracketed);
    EXPECT_TRUE(traced("IRRA:  : Solve.   Attempting search #4 (systematic contractions from endpoints)."));
    EXPECT_TRUE(tracedLast("IRRA:  : No IRR within the program's range, which is 0 to 10000"));

    // Cleared so the IRRAX trace is checked on its own.
    TraceWindow::clear();
    Flows again = flowsOf({100, 100});
    EXPECT_THROW(IRRAX(again, -0.5, 2, 1e-10), errlibnotbracketed);
    // With IRRAX the trace names the caller's interval instead of the program's.
    EXPECT_TRUE(tracedLast("IRRAX:  : No IRR within the program's range, which is -0.5 to 2"));
}

TEST_F(AnnualCashFlowsTest, TheCallersIntervalAndAccuracy)
{
    // -100, 230, -132 has the rates 10% and 20%: each interval holds one of them.
    Flows first = flowsOf({-100, 230, -132});
    EXPECT_NEAR(IRRAX(first, 0.0, 0.15, 1e-12), 0.1, 1e-12);
    // A new range for the second call, since the first call may have changed the one it was given.
    Flows second = flowsOf({-100, 230, -132});
    EXPECT_NEAR(IRRAX(second, 0.15, 0.5, 1e-12), 0.2, 1e-12);
    EXPECT_TRUE(tracedLast("IRRAX:  : IRRAPR=0.2"));
}

// At 10%, 100 + 100 / 1.1 is the value at the first flow; a different NPV date moves it by whole
// or fractional years, e.g. half a year before divides by 1.1^0.5.
TEST_F(AnnualCashFlowsTest, PresentValueAtADate)
{
    struct Case {
        const char* label;
        Date npvDate;
        int dayCount;
        double value;
    };
    const double atStart = 100 + 100 / 1.1;
    const Case cases[] = {
        {"at the first flow", start, 5, atStart},
        {"a year before", Date(2000, 1, 1), 5, atStart / 1.1},
        {"a year after: compounded", Date(2002, 1, 1), 5, atStart * 1.1},
        {"half a year before, 30/360", Date(2000, 7, 1), 0, atStart / std::sqrt(1.1)},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf({100, 100, 0});
        // The day-count code of each case decides how the gap between start and NPV date is
        // measured.
        EXPECT_NEAR(PVA(c.npvDate, 0.1, flows, start, c.dayCount, periods), c.value, 1e-12) << c.label;
        EXPECT_EQ(flows.length(), 2) << c.label << ": the range is cut after its last non-zero flow";
    }
    Flows empty;
    TraceWindow::clear();
    // With no flows, PVA returns 0 and, the trace having been cleared, traces nothing.
    EXPECT_EQ(PVA(start, 0.1, empty, start, 5, periods), 0.0);
    EXPECT_EQ(traceText(), "");
}

// The routines check the argument variables, not their own arguments.
TEST_F(AnnualCashFlowsTest, ChecksReadTheArgumentVariables)
{
    struct Case {
        const char* label;
        int dayCount;
        double rate;
        const char* fullText;
    };
    const Case cases[] = {
        {"DayCount 100", 100, 0.0, "Error LIB16: Value greater than maximum allowed value PVA: Variable DayCount. "},
        {"DayCount -1", -1, 0.0, "Error LIB17: Value less than minimum allowed value PVA: Variable DayCount. "},
        {"rate below -0.999999", 5, -1.0,
         "Error LIB17: Value less than minimum allowed value PVA: Variable DiscountRateAPR. "},
    };
    for (const Case& c : cases) {
        // Only the variables are bad; the arguments passed are sound, so any failure comes from
        // the variables.
        args::DayCount() = c.dayCount;
        args::DiscountRateAPR() = c.rate;
        Flows flows = flowsOf({100});
        // failureText runs the call and returns the full failure text, which names the routine and
        // the variable.
        EXPECT_EQ(failureText([&] { PVA(start, 0.1, flows, start, 5, periods); }), c.fullText) << c.label;
    }
    args::DayCount() = 5;
    args::DiscountRateAPR() = 0.1;
    Flows flows = flowsOf({100});
    // With sound variables restored, a rate of -2 passed as an argument goes through; one flow at
    // the start is not discounted, so 100 comes back.
    EXPECT_EQ(PVA(start, -2.0, flows, start, 5, periods), 100.0) << "a bad rate in the argument alone passes";
}

// A negative rate on a long list: 1000 flows at -99.9% are worth 1000^999, beyond any double.
TEST_F(AnnualCashFlowsTest, APresentValueBeyondTheRangeOfNumbersIsRefused)
{
    Flows flows = flowsOf(std::vector<double>(1000, 1.0));
    const std::string failure =
        failureText<errlibinfiniteresult>([&] { PVA(start, -0.999, flows, start, 5, periods); });
    // Only the message part is searched for within the failure text.
    EXPECT_NE(failure.find("PVA: Message: PV too large to represent at Discount rate = -0.999. "), std::string::npos)
        << failure;
}

TEST_F(AnnualCashFlowsTest, PayBack)
{
    struct Case {
        const char* label;
        std::vector<double> flows;
        int interpolate;
        Date payback;
    };
    const Case cases[] = {
        {"at the end of the year that pays back", {-100, 50, 60}, 0, Date(2004, 1, 1)},
        {"interpolated: 34 months of decimal years", {-100, 50, 60}, 1, Date(2003, 11, 1)},
        {"a running sum of exactly 0 pays back", {-100, 100}, 0, Date(2003, 1, 1)},
        {"a first flow of 0 pays back at once", {0, -10}, 0, Date(2002, 1, 1)},
        {"at once, interpolated: the start", {5, -10}, 1, start},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf(c.flows);
        // The running sum turns non-negative at flow k. Without interpolation the date is k years
        // after start; with it, the share of year k still owed is added to k - 1. For {-100, 50,
        // 60} that is three years, or 2 + 50 / 60 years = 34 months.
        EXPECT_EQ(PayBackA(flows, start, 0.0, c.interpolate, 5, periods).serial(), c.payback.serial()) << c.label;
    }
    TraceWindow::clear();
    Flows empty;
    // An empty range gives a null date, and the trace shows the text a null date prints as.
    EXPECT_TRUE(PayBackA(empty, start, 0.0, 0, 5, periods).isNull());
    EXPECT_TRUE(tracedLast("PayBackA:  : PayBackDate=1-January-1900"));

    Flows losses = flowsOf({-100, -1});
    // The running sum -100, -101 never turns non-negative, so errlibnopayback is thrown with this
    // full text.
    EXPECT_EQ(failureText<errlibnopayback>([&] { PayBackA(losses, start, 0.0, 0, 5, periods); }),
              "Error LIB43: No payback date exists (cumulative cashflow never goes +ve) PayBackA: ");
}

TEST_F(AnnualCashFlowsTest, DiscountedPayBackDiscountsTheFlowsInPlace)
{
    args::DiscountRateAPR() = 0.1;
    Flows flows = flowsOf({-100, 55, 66});
    // The flows are overwritten discounted: 55 / 1.1 = 50 and 66 / 1.21 ≈ 54.55. The running sum
    // -100, -50, +4.55 turns positive at the third flow, three years after start.
    EXPECT_EQ(PayBackDiscA(0.1, flows, start, 0.0, 0, 5, periods).serial(), Date(2004, 1, 1).serial());
    EXPECT_NEAR(flows.get(2), 50, 1e-12);
    EXPECT_NEAR(flows.get(3), 66 / 1.21, 1e-12);
    // Discounting goes through PVOne, whose traced 0.909 is 1 / 1.1.
    EXPECT_TRUE(traced("PVOne:  : NPV=0.909"));
    EXPECT_TRUE(tracedLast("PayBackDiscA:  : PayBackDate=1-January-2004"));
}

TEST_F(AnnualCashFlowsTest, EquivalentAnnualCashFlowIsNotImplemented)
{
    EXPECT_EQ(EACF(), 0.0);
    EXPECT_EQ(traceText(), "EACF:  : Function Not yet implemented - EACF\r\n");
}

}  // namespace
