/*
 * Checks present values of payments, each on its own date, discounted or compounded at an annual
 * rate to the valuation date, for the whole list and for those from a start up to a finish. The
 * fixture's payments are each worth 100 at the valuation date except the one on it: 100 a year
 * earlier compounds to 110, while 110 and 121 one and two years later discount to 100. Both
 * routines check the variable DiscountRateAPR, not the rate passed.
 */
#include "functions/discounting/cashflows/payment_present_values.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/day_count_codes.h"

namespace {

class PaymentPresentValuesTest : public RoutineTest {
protected:
    AnnSeq periods;
    const Date npvDate{2001, 1, 1};
    const FlowDates dates = datesOf({Date(2000, 1, 1), Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 1, 1)});
    const Flows payments = flowsOf({100, 100, 110, 121});
};

TEST_F(PaymentPresentValuesTest, AllPaymentsDiscountedOrCompoundedToTheDate)
{
    EXPECT_NEAR(PVMkPmts(npvDate, 0.1, dates, payments, decimalMonths, periods), 110 + 100 + 100 + 100, 1e-12);
    EXPECT_TRUE(tracedLast("PVMkPmts:  : NPV=410"));
    TraceWindow::clear();
    // No payments give 0 and still trace the result.
    EXPECT_EQ(PVMkPmts(npvDate, 0.1, dates, Flows(), decimalMonths, periods), 0.0);
    EXPECT_EQ(traceText(), "PVMkPmts:  : NPV=0\r\n");
    // One date for four payments throws outofrange.
    EXPECT_THROW(PVMkPmts(npvDate, 0.1, datesOf({npvDate}), payments, decimalMonths, periods), outofrange);
}

TEST_F(PaymentPresentValuesTest, PaymentsFromStartUpToFinish)
{
    struct Case {
        const char* label;
        Date start;
        Date finish;
        FlowDates dates;
        double value;
    };
    // Third case: dates out of order; the walk stops at the second date, on the finish, so only
    // the first payment counts: 100 compounded a year, 110.
    const Case cases[] = {
        {"the start counts, the finish does not", Date(2001, 1, 1), Date(2003, 1, 1), dates, 100 + 100},
        {"a start after the finish counts nothing", Date(2003, 1, 1), Date(2001, 1, 1), dates, 0},
        {"the walk ends at the first date on or after the finish", Date(2000, 1, 1), Date(2002, 1, 1),
         datesOf({Date(2000, 1, 1), Date(2002, 1, 1), Date(2001, 1, 1), Date(2001, 6, 1)}), 110},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PVMkPmtsSF(npvDate, 0.1, c.start, c.finish, c.dates, payments, decimalMonths, periods), c.value,
                    1e-12)
            << c.label;
}

// The check reads the argument variable DiscountRateAPR, not the rate given: a variable below
// -0.999999 refuses whatever rate is given, and one at it lets any through.
TEST_F(PaymentPresentValuesTest, ADiscountRateVariableBelowMinusOneIsRefused)
{
    // Each refusal pairs a step that stores a rate in the variable with a call that passes a sound
    // 0.1.
    const auto setRate = [](double rate) { return [rate] { args::DiscountRateAPR() = rate; }; };
    const Refusal cases[] = {
        {"PVMkPmts", setRate(-1), [&] { return PVMkPmts(npvDate, 0.1, dates, payments, decimalMonths, periods); },
         "Error LIB17: Value less than minimum allowed value PVMkPmts: Variable DiscountRateAPR. "},
        {"PVMkPmtsSF", setRate(-0.9999991),
         [&] {
             return PVMkPmtsSF(npvDate, 0.1, Date(2001, 1, 1), Date(2003, 1, 1), dates, payments, decimalMonths,
                               periods);
         },
         "Error LIB17: Value less than minimum allowed value PVMkPmtsSF: Variable DiscountRateAPR. "},
    };
    expectRefusals(cases);

    args::DiscountRateAPR() = -0.999999;
    // At exactly -0.999999 the variable passes, and the values are those at the 0.1 passed.
    EXPECT_NEAR(PVMkPmts(npvDate, 0.1, dates, payments, decimalMonths, periods), 410, 1e-12);
    EXPECT_NEAR(PVMkPmtsSF(npvDate, 0.1, Date(2001, 1, 1), Date(2003, 1, 1), dates, payments, decimalMonths, periods),
                200, 1e-12);
}

}  // namespace
