/*
 * Checks the routines for flows spaced evenly by an interval in months, which is passed by
 * reference so that a zero interval can be written back as 1. Rates are annual: a rate per
 * interval is compounded over 12 / interval periods a year. Cases cover the rate of return, the
 * present value at a date, payback, discounted payback and the check on the variable
 * EvenTimeInterval.
 */
#include "functions/discounting/cashflows/even_cashflows.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/expected_failure.h"

namespace {

// Holds the period sequence and the start date that the present value and payback routines take.
class EvenCashFlowsTest : public RoutineTest {
protected:
    AnnSeq periods;
    const Date start{2001, 1, 1};
};

TEST_F(EvenCashFlowsTest, InternalRateOfReturnIsAnnual)
{
    struct Case {
        const char* label;
        int interval;
        double rate;
    };
    // 10% per interval compounded 12 / interval times a year: a month apart gives 1.1^12 - 1, and
    // an interval of 200000000 months gives 1.1^(12 / 200000000) - 1, close to 0.
    const Case cases[] = {
        {"a year apart", 12, 0.1},
        {"half a year apart: two periods a year", 6, 0.21},
        {"a month apart", 1, std::pow(1.1, 12) - 1},
        {"a very long interval, beyond an integer product of months", 200000000,
         std::pow(1.1, 12.0 / 200000000) - 1},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf({-100, 110});
        int interval = c.interval;
        // The tolerance grows with the rate once it passes 1, as 1.1^12 - 1 ≈ 2.14.
        EXPECT_NEAR(IRRE(flows, interval), c.rate, 1e-12 * std::max(1.0, c.rate)) << c.label;
    }
    Flows empty;
    int interval = 12;
    // An empty range returns 0.
    EXPECT_EQ(IRRE(empty, interval), 0.0);
}

TEST_F(EvenCashFlowsTest, AZeroIntervalIsTakenAsOneAndWrittenBack)
{
    Flows flows = flowsOf({-100, 110});
    int interval = 0;
    // The zero interval is used as one month, so the rate is monthly: 1.1^12 - 1.
    EXPECT_NEAR(IRRE(flows, interval), std::pow(1.1, 12) - 1, 1e-12);
    EXPECT_EQ(interval, 1);
    EXPECT_TRUE(traced("IRRE:  : A zero EvenTimeInterval was specified, resetting to 1 (the default)"));

    Flows again = flowsOf({100});
    interval = 0;
    // One flow at the start is not discounted, so 100 comes back whatever the interval.
    EXPECT_EQ(PVE(start, 0.1, again, start, interval), 100.0);
    EXPECT_EQ(interval, 1);
    EXPECT_TRUE(traced("PVE:  : A zero EvenTimeInterval was specified, resetting to 1 (the default)"));
}

TEST_F(EvenCashFlowsTest, ANegativeIntervalInTheVariableFails)
{
    args::EvenTimeInterval() = -1;
    Flows flows = flowsOf({-100, 110});
    int interval = 12;
    // The check reads the variable, so -1 there fails even though 12 is passed.
    EXPECT_EQ(failureText<errlibmin>([&] { IRRE(flows, interval); }),
              "Error LIB17: Value less than minimum allowed value IRRE: Variable EvenTimeInterval. ");
}

TEST_F(EvenCashFlowsTest, NoRateOfReturnTracesTheRangeSearched)
{
    Flows flows = flowsOf({100, 100});
    int interval = 6;
    EXPECT_THROW(IRREX(flows, -0.5, 3, 1e-12, interval), errlibnotbracketed);
    // Positive flows have no root; the trace names the caller's interval.
    EXPECT_TRUE(tracedLast("IRREX:  : No IRR within the program's range, which is -0.5 to 3"));
}

TEST_F(EvenCashFlowsTest, PresentValueAtADateInCalendarYears)
{
    struct Case {
        const char* label;
        Date npvDate;
        double value;
    };
    const double atStart = 100 + 100 / 1.1;
    const Case cases[] = {
        {"at the start", start, atStart},
        {"a year before", Date(2000, 1, 1), atStart / 1.21},
        {"half a year after", Date(2001, 7, 1), atStart * 1.1},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf({100, 100});
        int interval = 6;
        // At interval 6 and 21%, the second flow is divided by 1.21^0.5 = 1.1. A year before
        // divides by 1.21; half a year after multiplies by 1.1.
        EXPECT_NEAR(PVE(c.npvDate, 0.21, flows, start, interval), c.value, 1e-12) << c.label;
    }
}

TEST_F(EvenCashFlowsTest, PayBack)
{
    struct Case {
        const char* label;
        std::vector<double> flows;
        int interpolate;
        Date payback;
    };
    const Case cases[] = {
        {"at the end of the interval that pays back", {-100, 50, 60}, 0, Date(2002, 7, 1)},
        {"interpolated: (2 + 50 / 60) x 6 = 17 months", {-100, 50, 60}, 1, Date(2002, 6, 1)},
        {"a first flow of 0 or more: one interval later", {10, -20}, 0, Date(2001, 7, 1)},
        {"the same interpolated: the start", {10, -20}, 1, start},
    };
    for (const Case& c : cases) {
        Flows flows = flowsOf(c.flows);
        // Interval 6: the sum -100, -50, +10 turns at the third flow, three intervals or 18 months
        // after start. A non-negative first flow pays back one interval on, or at the start when
        // interpolated.
        EXPECT_EQ(PaybackE(flows, start, 6, 0.0, c.interpolate, 5, periods).serial(), c.payback.serial()) << c.label;
    }
    Flows losses = flowsOf({-1});
    // A lone loss never pays back.
    EXPECT_THROW(PaybackE(losses, start, 6, 0.0, 0, 5, periods), errlibnopayback);
}

TEST_F(EvenCashFlowsTest, DiscountedPayBackDiscountsTheFlowsInPlace)
{
    Flows flows = flowsOf({-100, 55, 66});
    // Interval 12 at 10%: the flows are overwritten discounted, and the sum turns positive at the
    // third flow, three years after start.
    EXPECT_EQ(PayBackDiscE(0.1, flows, start, 12, 0.0, 0, 5, periods).serial(), Date(2004, 1, 1).serial());
    EXPECT_NEAR(flows.get(3), 66 / 1.21, 1e-12);
    EXPECT_TRUE(tracedLast("PayBackDiscE:  : PayBackDate=1-January-2004"));
}

TEST_F(EvenCashFlowsTest, EquivalentEvenCashFlowIsZero)
{
    EXPECT_EQ(EECF(), 0.0);
    EXPECT_EQ(traceText(), "EECF:  : Result=0\r\n");
}

}  // namespace
