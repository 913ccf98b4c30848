#include "functions/discounting/annuities/level_annuities.h"

#include <cmath>
#include <functional>
#include <string>

#include "foundation/errors.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/routine_fixture.h"
#include "tests/support/long_double_references.h"

namespace {


// The spreadsheet's PV and PMT over periods of 1/k of a year at the equivalent rate of a period,
// with the payment of a period AnnPmt / k; type 1 pays at the start of each period.
double spreadsheetPV(double rate, double periods, double payment, double future, int type)
{
    const double v = std::pow(1 + rate, -periods);
    return -(payment * (1 + rate * type) * (1 - v) / rate + future * v);
}

double spreadsheetPMT(double rate, double periods, double presentValue, double future, int type)
{
    const double growth = std::pow(1 + rate, periods);
    return -(presentValue * growth + future) * rate / ((1 + rate * type) * (growth - 1));
}

class LevelAnnuitiesTest : public RoutineTest {};

TEST_F(LevelAnnuitiesTest, StatedExamples)
{
    EXPECT_NEAR(PmtM(1000, 0.1, 10, -1, 0), -162.745394882, 1e-6);
    EXPECT_NEAR(PVM(100, 0.1, 10, -1, 0), -614.456710570, 1e-6);
    EXPECT_EQ(traceText(), "CorrectionM:  : AdjustmentFactor=1\r\n"
                           "PmtM:  : Pmt=-162.745\r\n"
                           "CorrectionM:  : AdjustmentFactor=1\r\n"
                           "PVM:  : PresentValue=-614.457\r\n");
}

// Payments k times a year in arrears (PmtsPerYear -k) or in advance (k) are the spreadsheet's
// annuities of k periods a year at the rate of a period, (1 + APR)^(1/k) - 1.
TEST_F(LevelAnnuitiesTest, AgreeWithTheSpreadsheetAnnuityFormulas)
{
    const double rates[] = {-0.05, 0.01, 0.05, 0.1, 0.2};
    const double terms[] = {1, 2.5, 5, 10, 30};
    const double counts[] = {1, 2, 4, 12};
    const double futures[] = {0, 250};
    int checked = 0;
    for (double rate : rates)
        for (double term : terms)
            for (double k : counts)
                for (double future : futures)
                    for (int type : {0, 1}) {
                        const double pmtsPerYear = type == 1 ? k : -k;
                        const double periodRate = std::pow(1 + rate, 1 / k) - 1;
                        const double pv = spreadsheetPV(periodRate, term * k, 120 / k, future, type);
                        EXPECT_NEAR(PVM(120, rate, term, pmtsPerYear, future), pv, 1e-10 * std::fabs(pv))
                            << "PVM at " << rate << " over " << term << " years, " << pmtsPerYear << " a year, FV "
                            << future;
                        const double pmt = k * spreadsheetPMT(periodRate, term * k, 1000, future, type);
                        EXPECT_NEAR(PmtM(1000, rate, term, pmtsPerYear, future), pmt, 1e-10 * std::fabs(pmt))
                            << "PmtM at " << rate << " over " << term << " years, " << pmtsPerYear << " a year, FV "
                            << future;
                        ++checked;
                    }
    EXPECT_EQ(checked, 400);
}

// The rates of a table that the closed forms of the level annuities are held to from 0 to near
// -100%: 1 + rate rounded to a double has lost a small rate's digits, which 1 - 1 / (1 + rate)^term
// divided by the rate would magnify.
const double ratesFromNoneToNearlyAll[] = {0,     1e-300, 1e-15,  1e-9,  1e-6,  1e-3, 0.05,
                                           0.5,   -1e-15, -1e-9,  -1e-6, -0.05, -0.5, -0.999};

// Each instalment discounted one by one (the future value from the end of the term), not the
// closed form through the adjustment factor.
TEST_F(LevelAnnuitiesTest, PresentValuesAndPaymentsAgreeWithTheInstalmentsAtEveryRate)
{
    for (const double rate : ratesFromNoneToNearlyAll)
        for (const int term : {1, 10, 30})
            for (const double pmtsPerYear : {0.0, 1.0, -1.0, 4.0, 12.0, -12.0})
                for (const double future : {0.0, 500.0}) {
                    const long double annuity = reference::instalments(rate, term, pmtsPerYear);
                    const long double discountedFuture = future * std::pow(1.0L + rate, -1.0L * term);
                    EXPECT_TRUE(reference::agrees(PVM(100, rate, term, pmtsPerYear, future),
                                                  -(100 * annuity + discountedFuture)))
                        << "PVM at " << rate << " over " << term << " years, " << pmtsPerYear << " a year, FV "
                        << future;
                    EXPECT_TRUE(reference::agrees(PmtM(1000, rate, term, pmtsPerYear, future),
                                                  -(1000 + discountedFuture) / annuity))
                        << "PmtM at " << rate << " over " << term << " years, " << pmtsPerYear << " a year, FV "
                        << future;
                }
}

// The rate stepped one unit in the last place at a time through the points where (1 + rate)^Term
// crosses 2 and 1/2: the payment never shrinks and the present value never grows as the rate rises,
// beyond 1e-14 of themselves. Two formulas switched at those powers would make steps of 2.2e-13.
// Near 7e-4 a rate has some 2,000 units in the last place to each of 1 + rate, where a power of the
// rounded base would cross: the sweep spans 5,000.
TEST_F(LevelAnnuitiesTest, PaymentsAndPresentValuesAreMonotoneInTheRate)
{
    TraceWindow::switchOff();
    struct Case {
        double term, pmtsPerYear;
    };
    const Case cases[] = {{1000, 365}, {1000, -12}, {30, 12}, {10, -1e6}, {1, 0}};
    const double noise = 1e-14;
    for (const Case& c : cases)
        for (const double power : {2.0, 0.5}) {
            double rate = std::pow(power, 1 / c.term) - 1;
            for (int step = 0; step < 2500; ++step) rate = std::nextafter(rate, -1.0);
            double payment = PmtM(1000, rate, c.term, c.pmtsPerYear, 0);
            double presentValue = PVM(100, rate, c.term, c.pmtsPerYear, 0);
            for (int step = 0; step < 5000; ++step) {
                rate = std::nextafter(rate, 2.0);
                const double nextPayment = PmtM(1000, rate, c.term, c.pmtsPerYear, 0);
                const double nextPresentValue = PVM(100, rate, c.term, c.pmtsPerYear, 0);
                EXPECT_LE(nextPayment, payment * (1 - noise))
                    << "PmtM at " << rate << " over " << c.term << " years, " << c.pmtsPerYear << " a year";
                EXPECT_LE(presentValue, nextPresentValue * (1 - noise))
                    << "PVM at " << rate << " over " << c.term << " years, " << c.pmtsPerYear << " a year";
                payment = nextPayment;
                presentValue = nextPresentValue;
            }
        }
}

TEST_F(LevelAnnuitiesTest, ZeroRatesAndZeroTerms)
{
    struct Case {
        const char* label;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"PmtM at no interest", PmtM(1000, 0, 8, 12, 200), -(1000 + 200) / 8.0},
        {"PVM at no interest", PVM(100, 0, 8, 12, 200), -8 * 100 - 200},
        {"PVM over no term: the future value alone", PVM(100, 0.1, 0, 12, 200), -200},
        {"PmtM over no term with nothing to repay", PmtM(-200, 0.1, 0, 12, 200), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-12) << c.label;
    EXPECT_EQ(traceText().find("AdjustmentFactor"), std::string::npos) << "no adjustment at no interest or term";
}

TEST_F(LevelAnnuitiesTest, FailuresOfTheArithmeticAndTheChecks)
{
    const Refusal cases[] = {
        {"a payment over no term", nothingToSet, [] { return PmtM(1000, 0.1, 0, -1, 0); },
         infiniteResult + "Message: Annuity routine.  Tried to determine required annuity payment for a zero term. "},
        {"a discount factor beyond the range of numbers", nothingToSet, [] { return PVM(100, -0.5, 2000, -1, 0); },
         infiniteResult + "Message: Annuity routine.  Discount factor too large to represent. "},
        {"InterestAPR left at -1", [] { args::InterestAPR() = -1; }, [] { return PVM(100, 0.1, 10, -1, 0); },
         "Error LIB17: Value less than minimum allowed value PVM: Variable InterestAPR. "},
        {"PmtsPerYear left above a million", [] { args::PmtsPerYear() = 1000001; },
         [] { return PmtM(1000, 0.1, 10, -1, 0); },
         "Error LIB16: Value greater than maximum allowed value PmtM: Variable PmtsPerYear. "},
        {"DiscountRateAPR left at -2, read by the adjustment", [] { args::DiscountRateAPR() = -2; },
         [] { return PmtM(1000, 0.1, 10, 12, 0); },
         "Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. "},
    };
    expectRefusals(cases);
    args::DiscountRateAPR() = -2;
    EXPECT_NEAR(PmtM(1000, 0, 10, 12, 0), -100, 1e-12) << "at no interest nothing reads DiscountRateAPR";
}

// The adjustment for payments through the year is taken before the power of the rate: its
// check fails first, and its lines come before the power's warning.
TEST_F(LevelAnnuitiesTest, TheAdjustmentComesBeforeThePowerOfTheRate)
{
    const auto discountRateLeftBelowBounds = [] { args::DiscountRateAPR() = -2; };
    const std::string adjustmentFails =
        "Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. ";
    const Refusal cases[] = {
        {"PVM, with a power that underflows", discountRateLeftBelowBounds, [] { return PVM(100, -0.5, 2000, 12, 0); },
         adjustmentFails},
        {"PmtM, with a power that underflows", discountRateLeftBelowBounds,
         [] { return PmtM(1000, -0.5, 2000, 12, 0); }, adjustmentFails},
    };
    expectRefusals(cases);

    resetArgumentVariablesToLoadState();
    // 1 + rate is negligible: both the adjustment and the power take it as 0, each with a warning.
    const double rate = -1 + 1e-13;
    const std::string warning = "Warning: Small Number rounded to zero in power routine.\r\n";
    const std::string adjustment = "CorrectionM:  : AdjustmentFactor=" + doubleToText(rate / 12) + "\r\n";
    TraceWindow::clear();
    const double payments = -PVM(120, rate, 10, 12, 0);
    EXPECT_NEAR(payments, 120 * (rate / 12) / rate, 1e-12);
    EXPECT_EQ(traceText(), warning + adjustment + warning + "PVM:  : PresentValue=" + doubleToText(-payments) + "\r\n");
    TraceWindow::clear();
    const double payment = PmtM(1000, rate, 10, 12, 0);
    EXPECT_EQ(traceText(), warning + adjustment + warning + "PmtM:  : Pmt=" + doubleToText(payment) + "\r\n");
}

// The term at which PVM of the payment and the future value gives back the present value.
TEST_F(LevelAnnuitiesTest, TermBalancesThePresentValue)
{
    struct Case {
        double presentValue;
        double rate;
        double term;
        double pmtsPerYear;
        double future;
    };
    const Case cases[] = {
        {1000, 0.1, 10, -1, 0}, {1000, 0.06, 25, -12, 0}, {50000, 0.04, 3.5, 4, -10000}, {1000, 0.08, 120, 12, 0},
        {-2000, 0.05, 7, -2, 500},
    };
    for (const Case& c : cases) {
        const double payment = PmtM(c.presentValue, c.rate, c.term, c.pmtsPerYear, c.future);
        EXPECT_NEAR(TermM(payment, c.presentValue, c.rate, c.pmtsPerYear, c.future), c.term, 1e-6)
            << c.presentValue << " at " << c.rate << " over " << c.term;
        EXPECT_TRUE(tracedLast("TermM:  : Term=" + doubleToText(TermM(payment, c.presentValue, c.rate,
                                                                      c.pmtsPerYear, c.future))));
    }
}

// 100 a year in arrears for ten years repays 1000 when the rate is too small to matter.
TEST_F(LevelAnnuitiesTest, TermAtARateNearZero)
{
    for (const double rate : {1e-300, 1e-15, 1e-12, -1e-12})
        EXPECT_NEAR(TermM(-100, 1000, rate, -1, 0), 10, 1e-6) << rate;
}

TEST_F(LevelAnnuitiesTest, TermsThatCannotBalanceAreRefused)
{
    const std::string sameSign =
        "Error LIB42: Nonsensical inputs TermM: Message: Error: PV, FV and Annpmt cannot all have the same sign. ";
    const Refusal cases[] = {
        {"all of one sign", nothingToSet, [] { return TermM(100, 0, 0.1, -1, 0); }, sameSign},
        {"all of the other sign", nothingToSet, [] { return TermM(-100, -1000, 0.1, -1, 0); }, sameSign},
        // Balanced half a year before the term starts, never within 0 to 500 years.
        {"the only balance is at a negative term", nothingToSet,
         [] { return TermM(50, -1000, 0.1, -1, 500 + 500 / 1.05); },
         "Error LIB05: Root not bracketed TermM: Message: No term within 0 to 500 years; the balance vanishes at "
         "-0.512. "},
    };
    expectRefusals(cases);
}

}  // namespace
