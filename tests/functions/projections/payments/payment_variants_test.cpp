/*
 * Checks the variants that change how amounts are summed over a period: a lag in months, extra
 * amount columns, ten amounts on one date, a Start/Finish window, a cap on the running total, a
 * switch for which ends of a range count, and the carry routines. Each test fills dates and
 * amounts through the shared args variables. It then compares the returned sum, the exact trace
 * text or the error type thrown. The limit test also checks generated lists against a
 * running-total reference written in the test.
 */
#include "functions/projections/payments/payment_columns.h"
#include "functions/projections/payments/payment_limits.h"
#include "functions/projections/payments/payment_windows.h"

#include <algorithm>
#include <random>

#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

class PaymentVariantsTest : public RoutineTest {
protected:
    DateRange& dates = args::PmtDates();
    NumberRange& amounts = args::Pmts();
    // 1 January 2002 to 1 January 2003.
    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
};

TEST_F(PaymentVariantsTest, ALaggedPeriodPaysWhatFellDueLagMonthsEarlier)
{
    fill(dates, {Date(2002, 1, 1), Date(2002, 2, 1), Date(2002, 3, 1)});
    fill(amounts, {10.0, 20.0, 40.0});
    // One month, from 1 February to 1 March 2002.
    const TimePeriod february = monthsFrom(Date(2002, 2, 1), 1);
    struct Case {
        const char* label;
        int lag;
        double paid;
    };
    // A lag of 1 pays January's 10 and a lag of 0 pays February's 20. A lag of -1 pays March's 40,
    // and 12 looks at February 2001, where nothing fell due.
    const Case cases[] = {{"one month", 1, 10}, {"none", 0, 20}, {"a month ahead", -1, 40}, {"a year", 12, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MkPmtsLag(february, c.lag, dates, amounts), c.paid) << c.label;
        // Ten columns each hold the same amounts, so the total is ten times the one-column result.
        EXPECT_EQ(MkPmtsLagX(february, c.lag, dates, amounts, amounts, amounts, amounts, amounts, amounts, amounts,
                             amounts, amounts, amounts),
                  10 * c.paid)
            << c.label;
    }
    // The last case, a lag of 12, leaves this as the final line.
    EXPECT_TRUE(tracedLast("MkPmtsLagX:  : PmtCalcd=0")) << traceText();
    // A lag of INT_MIN months is refused with a date range error rather than giving 0.
    EXPECT_THROW(MkPmtsLag(february, INT_MIN, dates, amounts), errlibdateoutofrange);
}

// Position 3 counts; the second column ends before it and adds nothing there.
TEST_F(PaymentVariantsTest, FurtherColumnsAddWhereTheyReach)
{
    fill(dates, {Date(2002, 2, 1), Date(2003, 2, 1), Date(2002, 3, 1)});
    fill(amounts, {1.0, 2.0, 4.0});
    NumberRange& second = args::Pmts2();
    // Two values only, so this column reaches positions 1 and 2.
    fill(second, {10.0, 20.0});
    NumberRange& empty = args::Pmts3();
    // The columns are amounts, second, seven empty ones and second again. Position 1 pays 1 + 10 +
    // 10, and position 2 is dated 2003 and outside the period. Position 3 pays only 4, since the
    // other columns end before it: 25 in all.
    EXPECT_EQ(MkPmtsX(year2002, dates, amounts, second, empty, empty, empty, empty, empty, empty, empty, second),
              1 + 10 + 10 + 4);
    EXPECT_EQ(traceText(), "MkPmtsX:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
                           "MkPmtsX:  : PmtCalcd=25\r\n");
    // With the first column shorter than the dates, the call throws.
    fill(amounts, {1.0, 2.0});
    EXPECT_THROW(MkPmtsX(year2002, dates, amounts, second, empty, empty, empty, empty, empty, empty, empty, empty),
                 outofrange);
}

TEST_F(PaymentVariantsTest, TenAmountsOnOneDate)
{
    // 1 + 2 + ... + 10 = 55. The next two calls give 0: one has its date on the period's finish,
    // and one has a zero period, which traces its own line.
    EXPECT_EQ(MkPmtX(year2002, Date(2002, 6, 1), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 55.0);
    EXPECT_EQ(MkPmtX(year2002, Date(2003, 1, 1), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 0.0);
    EXPECT_EQ(MkPmtX(monthsFrom(Date(2002, 1, 1), 0), Date(2002, 1, 1), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 0.0);
    EXPECT_TRUE(tracedLast("MkPmtX:  : Zero timeperiod leading to zero result.")) << traceText();
}

// The period is cut to the window, and the caller's period with it.
TEST_F(PaymentVariantsTest, AWindowedPaymentCountsInsideTheWindowAndCutsThePeriod)
{
    const Date july(2002, 7, 1), october(2002, 10, 1);
    struct Case {
        const char* label;
        Date pmtDate;
        double paid;
    };
    // The window's start is included and its finish excluded, so 1 August pays 75 and 1 October
    // pays nothing.
    const Case cases[] = {
        {"before the window", Date(2002, 3, 1), 0},
        {"inside the window", Date(2002, 8, 1), 75},
        {"on the window's finish", october, 0},
    };
    for (const Case& c : cases) {
        // A fresh copy is made for each case, since MkPmtSF cuts the period it is given down to
        // the window.
        TimePeriod time = year2002;
        EXPECT_EQ(MkPmtSF(time, july, october, c.pmtDate, 75), c.paid) << c.label;
        EXPECT_EQ(time.toText(), "1-July-2002 to 1-October-2002") << c.label;
        fill(dates, {c.pmtDate});
        fill(amounts, {75.0});
        // The list form takes the period unchanged, as the final check on year2002 shows.
        EXPECT_EQ(MkPmtsSF(year2002, july, october, dates, amounts), c.paid) << c.label;
    }
    EXPECT_EQ(year2002.toText(), "1-January-2002 to 1-January-2003");
}

TEST_F(PaymentVariantsTest, AWindowThatGivesNothingAnswersWithoutAResultLine)
{
    fill(dates, {Date(2002, 8, 1)});
    fill(amounts, {75.0});
    const Date july(2002, 7, 1);
    TimePeriod time = year2002;
    // A window with Start equal to Finish gives 0 from all three forms and writes no trace line at
    // all.
    EXPECT_EQ(MkPmtSF(time, july, july, Date(2002, 8, 1), 75), 0.0);
    EXPECT_EQ(MkPmtsSF(year2002, july, july, dates, amounts), 0.0);
    EXPECT_EQ(TotPmtsSF(july, july, dates, amounts), 0.0);
    EXPECT_EQ(traceText(), "");
    // A window wholly after the period gives 0, with one explanatory line in place of the result
    // line.
    EXPECT_EQ(MkPmtsSF(year2002, Date(2003, 2, 1), Date(2004, 1, 1), dates, amounts), 0.0);
    EXPECT_EQ(traceText(), "MkPmtsSF:  : Timeperiod (1-January-2002 to 1-January-2003) falls outside Start "
                           "(1-February-2003) and Finish (1-January-2004) dates, leading to zero result.\r\n");
    TraceWindow::clear();
    // The period's finish touches the window's start, so the outside check does not fire and the
    // result line is written.
    EXPECT_EQ(MkPmtsSF(year2002, Date(2003, 1, 1), Date(2004, 1, 1), dates, amounts), 0.0)
        << "a period ending on the window's start is not outside it";
    EXPECT_EQ(traceText(), "MkPmtsSF:  : PmtCalcd=0\r\n");
}

TEST_F(PaymentVariantsTest, TheWindowTotalTakesEveryPaymentInsideIt)
{
    fill(dates, {Date(2001, 12, 31), Date(2002, 1, 1), Date(2002, 12, 31), Date(2003, 1, 1), Date(2002, 6, 1)});
    // There are five dates but four amounts. Only 1 January 2002 (2) and 31 December 2002 (4) fall
    // in the window, since its finish of 1 January 2003 is excluded.
    fill(amounts, {1.0, 2.0, 4.0, 8.0});
    EXPECT_EQ(TotPmtsSF(Date(2002, 1, 1), Date(2003, 1, 1), dates, amounts), 6.0)
        << "the fifth date has no amount and is not read";
    EXPECT_EQ(traceText(), "TotPmtsSF:  : PmtCalcd=6\r\n");
}

// Payments of 30 a quarter under a limit of 50, the periods taken one by one.
TEST_F(PaymentVariantsTest, TheLimitCapsTheRunningTotalOfTheList)
{
    fill(dates, {Date(2002, 1, 1), Date(2002, 4, 1), Date(2002, 7, 1)});
    fill(amounts, {30.0, 30.0, 30.0});
    struct Case {
        const char* label;
        Date quarter;
        double paid;
    };
    // With a limit of 50, the second 30 brings the running total to 60, so only 20 is paid; after
    // that nothing is left.
    const Case cases[] = {
        {"first quarter", Date(2002, 1, 1), 30},
        {"second: what is left of the limit", Date(2002, 4, 1), 20},
        {"third: the limit is reached", Date(2002, 7, 1), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MkPmtsLim(monthsFrom(c.quarter, 3), dates, amounts, 50), c.paid) << c.label;
}

TEST_F(PaymentVariantsTest, ThePaymentThatPassesTheLimitIsReducedAndEndsTheScan)
{
    fill(dates, {Date(2002, 2, 1), Date(2002, 3, 1), Date(2002, 3, 2)});
    fill(amounts, {30.0, 30.0, 30.0});
    // The second payment passes the limit, is paid as 20 and ends the scan. The third is also in
    // the period but is never traced.
    EXPECT_EQ(MkPmtsLim(year2002, dates, amounts, 50), 50.0);
    EXPECT_EQ(traceText(), "MkPmtsLim:  : Timeperiod 1-January-2002 to 1-January-2003\r\n"
                           "MkPmtsLim:  : Amount of 30 due on 1-February-2002 paid\r\n"
                           "MkPmtsLim:  : REDUCED Amount of 20 due on 1-March-2002 paid\r\n"
                           "MkPmtsLim:  : PmtCalcd=50\r\n");
    TraceWindow::clear();
    // After the first payment the total sits on the limit; the next payment is reduced to 0 and
    // still ends the scan.
    EXPECT_EQ(MkPmtsLim(year2002, dates, amounts, 30), 30.0) << "a total exactly on the limit";
    EXPECT_TRUE(traced("MkPmtsLim:  : REDUCED Amount of 0 due on 1-March-2002 paid")) << traceText();
    EXPECT_EQ(traceText().find("2-March-2002"), std::string::npos) << "the scan ended before it: " << traceText();
}

// The limit caps the list's running total in list order, whatever the dates: with non-negative
// amounts a payment pays what it adds to min(running total, limit), written here. The lists are
// not in date order, so payments dated after the period but listed earlier use up the limit.
TEST_F(PaymentVariantsTest, TheLimitFollowsListOrderOnGeneratedLists)
{
    TraceWindow::switchOff();
    std::mt19937 generator(2002);
    const Date first(2001, 1, 1);
    std::uniform_int_distribution<int> days(0, 3 * 365);
    // Lengths start at 0, so empty lists are tried.
    std::uniform_int_distribution<int> lengths(0, 30);
    std::uniform_real_distribution<double> values(0.0, 100.0);
    std::uniform_real_distribution<double> limits(0.0, 1500.0);
    for (int list = 0; list < 200; ++list) {
        const int n = lengths(generator);
        dates.dimension(n);
        amounts.dimension(n);
        for (int i = 1; i <= n; ++i) {
            dates.set(i, first.plusDays(days(generator)));
            amounts.set(i, values(generator));
        }
        const double limit = limits(generator);
        // The period runs 1 to 12 months from a drawn day.
        const TimePeriod time = monthsFrom(first.plusDays(days(generator)), 1 + list % 12);
        double expected = 0.0, runningTotal = 0.0;
        for (int i = 1; i <= n; ++i) {
            // Each payment pays the rise in the capped running total: with a limit of 50, a total
            // going from 40 to 70 pays 50 - 40 = 10.
            const double before = std::min(runningTotal, limit);
            runningTotal += amounts.get(i);
            const int serial = dates.get(i).serial();
            // A half-open test on serials: the period's start counts and its finish does not.
            if (time.start().serial() <= serial && serial < time.finish().serial())
                expected += std::min(runningTotal, limit) - before;
        }
        ASSERT_NEAR(MkPmtsLim(time, dates, amounts, limit), expected, 1e-9) << "list " << list;
    }
    fill(dates, {Date(2003, 7, 1), Date(2002, 3, 1), Date(2002, 6, 1)});
    fill(amounts, {40.0, 30.0, 30.0});
    // The 2003 payment is outside the period but still uses 40 of the limit. The March payment
    // then pays 10 and June pays nothing.
    EXPECT_EQ(MkPmtsLim(year2002, dates, amounts, 50), 10.0) << "a payment of 2003 listed first counts first";
}

TEST_F(PaymentVariantsTest, SumBetweenCountsTheDatesTheSwitchNames)
{
    fill(dates, {Date(2002, 1, 1), Date(2002, 1, 2), Date(2002, 1, 3)});
    fill(amounts, {1.0, 2.0, 4.0});
    // Over 1 to 3 January with amounts 1, 2 and 4: switch 0 counts the start but not the finish
    // (3), and 1 counts both ends (7). Switch 2 counts the finish but not the start (6), 3 counts
    // neither (2), and 4 and -1 give 0.
    const int switches[] = {0, 1, 2, 3, 4, -1};
    const double sums[] = {3, 7, 6, 2, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SumBetween(Date(2002, 1, 1), Date(2002, 1, 3), dates, amounts, switches[i]), sums[i])
            << "switch " << switches[i];
    // The dates are now shorter than the amounts, which throws.
    dates.dimension(2);
    EXPECT_THROW(SumBetween(Date(2002, 1, 1), Date(2002, 1, 3), dates, amounts, 0), outofrange);
}

TEST_F(PaymentVariantsTest, CarriesRunBalancesForwardUntilTheyTurn)
{
    struct Case {
        const char* label;
        std::initializer_list<double> values;
        double carriedNegative;
        double carriedPositive;
    };
    // Each expected pair follows the sign of the list's total. CarryNeg gives a positive total
    // (-100 + 30 + 50 + 40 = 20) and CarryPos a negative one (-20), while the other gives 0. A
    // total of exactly 0, or an empty list, gives 0 from both.
    const Case cases[] = {
        {"losses carried", {-100, 30, 50, 40}, 20, 0},
        {"gains carried", {100, -30, -50, -40}, 0, -20},
        {"a loss paid, a gain carried", {10, -30}, 0, -20},
        {"the last balance exactly 0", {-50, 50}, 0, 0},
        {"no values", {}, 0, 0},
    };
    for (const Case& c : cases) {
        fill(amounts, c.values);
        EXPECT_EQ(CarryNeg(amounts), c.carriedNegative) << c.label;
        EXPECT_EQ(CarryPos(amounts), c.carriedPositive) << c.label;
    }
    // The empty list is the last case, so this is its result line.
    EXPECT_TRUE(tracedLast("CarryPos:  : AmtCalcd=0")) << traceText();
}

}  // namespace
