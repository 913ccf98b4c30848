/*
 * Checks PaymentsCalculation, whose Payments() fills PmtsCalcd with one sum per time-base period
 * from the shared PmtDates and Pmts. It counts only payments inside the Start to Finish window,
 * and traces a count line and each period's running totals. The fixture sets a three-date time
 * base and a window wide enough for every payment. expectAmounts compares PmtsCalcd with the
 * expected list. The last test checks when reset() empties the variables.
 */
#include "functions/projections/payments/payments_calculation.h"

#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

// A time base of the years 2002 to 2004 (the last period as long as the one before it), a window
// over all of them.
class PaymentsCalculationTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // Three dates give three periods; the trace shows the last one running to 1 January 2005.
        fill(args::Timebase(), {Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
        args::Start() = Date(2000, 1, 1);
        args::Finish() = Date(2010, 1, 1);
    }
    static void expectAmounts(std::initializer_list<double> expected)
    {
        // ASSERT makes a wrong length stop the check before get reads beyond the list.
        ASSERT_EQ(args::PmtsCalcd().length(), static_cast<int>(expected.size()));
        int i = 1;
        // The index has already moved on when the failure message is built, hence i - 1.
        for (double amount : expected) EXPECT_EQ(args::PmtsCalcd().get(i++), amount) << "period " << i - 1;
    }
};

TEST_F(PaymentsCalculationTest, EachPeriodSumsItsPaymentsAndTracesTheRunningTotals)
{
    // 31 December 2002 falls in 2002 and 1 January 2003 in 2003. The 2005 payment lies on the last
    // period's finish and is not counted.
    fill(args::PmtDates(), {Date(2002, 2, 1), Date(2002, 12, 31), Date(2003, 1, 1), Date(2005, 1, 1)});
    fill(args::Pmts(), {100.0, 50.0, 30.0, 999.0});
    PaymentsCalculation calculation;
    calculation.Payments();
    expectAmounts({150, 30, 0});
    EXPECT_EQ(traceText(),
              "Payments:  : Number of Dates and Payments between 1-February-2002 and 1-January-2005 = 4\r\n"
              "Payments:  : Payment made in period from 1-January-2002 to 1-January-2003 = 150 (+100+150)\r\n"
              "Payments:  : Payment made in period from 1-January-2003 to 1-January-2004 = 30 (+30)\r\n"
              "Payments:  : Payment made in period from 1-January-2004 to 1-January-2005 = 0 ()\r\n");
}

TEST_F(PaymentsCalculationTest, OnlyPaymentsInsideTheWindowCount)
{
    fill(args::PmtDates(), {Date(2002, 2, 1), Date(2003, 5, 1), Date(2004, 8, 1)});
    fill(args::Pmts(), {100.0, 50.0, 30.0});
    struct Case {
        const char* label;
        Date start;
        Date finish;
        std::initializer_list<double> amounts;
    };
    // The window's start is included, so 1 May 2003 pays when the window opens that day but not
    // when it closes that day. Equal Start and Finish let nothing through.
    const Case cases[] = {
        {"window opens 1 May 2003", Date(2003, 5, 1), Date(2010, 1, 1), {0, 50, 30}},
        {"window closes 1 May 2003", Date(2000, 1, 1), Date(2003, 5, 1), {100, 0, 0}},
        {"window never opens", Date(2003, 5, 1), Date(2003, 5, 1), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        args::Start() = c.start;
        args::Finish() = c.finish;
        PaymentsCalculation calculation;
        calculation.Payments();
        SCOPED_TRACE(c.label);
        expectAmounts(c.amounts);
    }
}

// The shorter list bounds the scan; with no payment the count line names no date and reads none.
TEST_F(PaymentsCalculationTest, TheCountLineNeverReadsBeyondThePayments)
{
    // With two dates and one amount, the count is 1 and the line names only the first date.
    fill(args::PmtDates(), {Date(2002, 2, 1), Date(2003, 5, 1)});
    fill(args::Pmts(), {100.0});
    PaymentsCalculation calculation;
    calculation.Payments();
    expectAmounts({100, 0, 0});
    EXPECT_TRUE(traced("Payments:  : Number of Dates and Payments between 1-February-2002 and 1-February-2002 = 1"))
        << traceText();

    args::Pmts().clear();
    TraceWindow::clear();
    calculation.Payments();
    expectAmounts({0, 0, 0});
    EXPECT_TRUE(traced("Payments:  : Number of Dates and Payments between (no payments) and (no payments) = 0"))
        << traceText();
    // With tracing off, the run still fills three zeros.
    TraceWindow::switchOff();
    calculation.Payments();
    expectAmounts({0, 0, 0});
}

TEST_F(PaymentsCalculationTest, ResetEmptiesTheVariablesOnceUntilTheNextRun)
{
    fill(args::PmtDates(), {Date(2002, 2, 1)});
    fill(args::Pmts(), {100.0});
    PaymentsCalculation calculation;
    // Reset empties both lists, the time base and the results, and makes Start and Finish null.
    calculation.reset();
    EXPECT_EQ(args::Timebase().length(), 0);
    EXPECT_EQ(args::PmtDates().length(), 0);
    EXPECT_EQ(args::Pmts().length(), 0);
    EXPECT_EQ(args::PmtsCalcd().length(), 0);
    EXPECT_TRUE(args::Start().isNull());
    EXPECT_TRUE(args::Finish().isNull());

    fill(args::Pmts(), {100.0});
    // A second reset straight after the first leaves the refilled Pmts alone; a run in between
    // lets the next reset empty it.
    calculation.reset();
    EXPECT_EQ(args::Pmts().length(), 1) << "a second reset in a row does nothing";
    calculation.Payments();
    calculation.reset();
    EXPECT_EQ(args::Pmts().length(), 0) << "after a run the reset works again";
}

}  // namespace
