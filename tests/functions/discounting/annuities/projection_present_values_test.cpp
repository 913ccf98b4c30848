/*
 * Tests the present-value routines of projected cash flows against sums built here. The fixture's
 * presentValue calls PVCon over its own dates, and quarterByQuarter rebuilds the same value from
 * each quarter's ConC amount, discounted by decimal-month years. Both read the fixture's start and
 * finish. Later tests hold PVAnnGrow to a sum of AnnGrowC amounts, CorrectionDC to the closed
 * adjustment factor and PVConQ to textbook annuities. They also check the limit on periods walked
 * and the order in which each routine checks its variables.
 */
#include "functions/discounting/annuities/projection_present_values.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "tests/functions/discounting/refusals.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Months by decimal months, as day count 5 measures them.
constexpr int calendarQuarters = 4;
// A negative cash basis code pays in arrears: quarterByQuarter then pays on each quarter's last
// day instead of its first.
constexpr int quarterEndsInArrears = -4;
// Cash basis code for monthly periods, which the period-limit test and the adjustment-factor test
// use.
constexpr int monthly = 12;


class ProjectionPresentValuesTest : public RoutineTest {
protected:
    // 1200 a year from 2001 to 2004, paid on the dates of the cash basis, at 10%.
    double presentValue(const Date& npvDate, const Date& start, const Date& finish, int cashBasisCode)
    {
        // The discount periods are left as constructed, and both day counts are decimalMonths.
        AnnSeq cashBasis, discountPeriods;
        usePreset(cashBasis, cashBasisCode);
        return PVCon(npvDate, 0.1, start, finish, 1200, decimalMonths, cashBasis, decimalMonths, discountPeriods);
    }
    // The same summed quarter by quarter: each quarter's cash amount from ConC, paid at its start
    // or, in arrears, on its last day.
    double quarterByQuarter(const Date& npvDate, int cashBasisCode)
    {
        double sum = 0;
        // Three years from 2001-01-01 give twelve quarters; a fresh cash basis per quarter keeps
        // each ConC call independent of the last.
        for (Date quarter = start; quarter < finish; quarter = quarter.plusMonths(3)) {
            TimePeriod period;
            period.setDates(quarter, quarter.plusMonths(3));
            AnnSeq cashBasis;
            usePreset(cashBasis, cashBasisCode);
            const double amount = ConC(period, start, finish, 1200, decimalMonths, cashBasis);
            // For an arrears code the first quarter is paid on 2001-03-31, the day before the next
            // quarter starts.
            const Date paid = cashBasisCode < 0 ? quarter.plusMonths(3).plusDays(-1) : quarter;
            // When npvDate falls after the payment the exponent is positive, so the amount is
            // compounded instead of discounted.
            sum += amount * std::pow(1.1, -yearsByDecimalMonths(npvDate, paid));
        }
        return sum;
    }

    const Date start{2001, 1, 1};
    const Date finish{2004, 1, 1};
};

TEST_F(ProjectionPresentValuesTest, ConstantAmountAgainstADirectSumOfItsCashPieces)
{
    // Twelve payments of 300 in advance at quarter starts form a geometric series in 1.1^-0.25,
    // which sums to 300 (1 - 1.1^-3) / (1 - 1.1^-0.25).
    const double quarterlyAnnuity = 300 * (1 - std::pow(1.1, -3)) / (1 - std::pow(1.1, -0.25));
    EXPECT_NEAR(quarterByQuarter(start, calendarQuarters), quarterlyAnnuity, 1e-9) << "the direct sum itself";
    struct Case {
        const char* label;
        Date npvDate;
        int cashBasis;
    };
    const Case cases[] = {
        {"in advance, valued at the start", start, calendarQuarters},
        {"in advance, valued a year before", Date(2000, 1, 1), calendarQuarters},
        {"in arrears: paid on each quarter's last day", start, quarterEndsInArrears},
        {"valued at the finish: every payment compounded", finish, calendarQuarters},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(presentValue(c.npvDate, start, finish, c.cashBasis), quarterByQuarter(c.npvDate, c.cashBasis),
                    1e-9)
            << c.label;
    // Valued at the finish, every quarter's 300 is carried forward. The sum therefore exceeds the
    // 3600 paid, and PVCon's last trace line must show that same number.
    const double compounded = quarterByQuarter(finish, calendarQuarters);
    EXPECT_GT(presentValue(finish, start, finish, calendarQuarters), 3600) << "compounded beyond the amounts paid";
    EXPECT_TRUE(tracedLast("PVCon:  : NPV=" + doubleToText(compounded))) << traceText();
}

TEST_F(ProjectionPresentValuesTest, NoPeriodOrAnEmptyOneIsWorthNothing)
{
    // Dates passed in reverse give an empty period, so the value is exactly 0, not a negative one.
    EXPECT_EQ(presentValue(start, finish, start, calendarQuarters), 0) << "Start after Finish";
    EXPECT_EQ(presentValue(start, start, start, calendarQuarters), 0) << "Start equal to Finish";
}

// A monthly cash basis: 1998 whole months and the empty period at the finish make 1999 work
// periods; one month more makes 2000, which is refused.
TEST_F(ProjectionPresentValuesTest, AWalkOf2000PeriodsIsRefused)
{
    const Date early(1901, 1, 1);
    TraceWindow::switchOff();
    // Only the count of months decides the outcome: 1998 months pass and 1999 months throw
    // errliboveriterated.
    EXPECT_NO_THROW(presentValue(early, early, early.plusMonths(1998), monthly));
    EXPECT_EQ(failureText<errliboveriterated>([&] { presentValue(early, early, early.plusMonths(1999), monthly); }),
              "Error LIB37: Over-Iterated.  The function iterated to its maximum and stuill has "
              "not found the answer. PVCon: ");
}

TEST_F(ProjectionPresentValuesTest, GrownAmountAgainstADirectSumOfItsCashPieces)
{
    // A single growth step of 10% from 2002-01-01, one year into the three-year run.
    DateRange growthDates;
    NumberRange growthRates;
    growthDates.dimension(1);
    growthDates.set(1, Date(2002, 1, 1));
    growthRates.dimension(1);
    growthRates.set(1, 0.1);
    double direct = 0;
    for (Date quarter = start; quarter < finish; quarter = quarter.plusMonths(3)) {
        TimePeriod period;
        period.setDates(quarter, quarter.plusMonths(3));
        AnnSeq cashBasis;
        usePreset(cashBasis, calendarQuarters);
        // Discounted from start to each quarter's first day, since the calendar-quarter basis pays
        // in advance.
        direct += AnnGrowC(period, start, finish, 1200, growthDates, growthRates, decimalMonths, cashBasis) *
                  std::pow(1.1, -yearsByDecimalMonths(start, quarter));
    }
    AnnSeq cashBasis, discountPeriods;
    usePreset(cashBasis, calendarQuarters);
    EXPECT_NEAR(PVAnnGrow(start, 0.1, start, finish, 1200, growthDates, growthRates, decimalMonths, cashBasis,
                          decimalMonths, discountPeriods),
                direct, 1e-9);
    // From 2002 onward the grown amounts exceed the constant 1200 a year, so the grown sum must
    // exceed the constant one.
    EXPECT_GT(direct, quarterByQuarter(start, calendarQuarters)) << "growth adds";

    // Emptied ranges mean no growth, so PVAnnGrow must fall back to the constant-amount value.
    growthDates.dimension(0);
    growthRates.dimension(0);
    EXPECT_NEAR(PVAnnGrow(start, 0.1, start, finish, 1200, growthDates, growthRates, decimalMonths, cashBasis,
                          decimalMonths, discountPeriods),
                quarterByQuarter(start, calendarQuarters), 1e-9)
        << "no growth: the constant amount";
}

// One unit a year paid k times a year in advance, valued at the start of the year and carried to
// its end, is the adjustment factor for k payments in advance.
TEST_F(ProjectionPresentValuesTest, AdjustmentFactorOfAnAnnualSequence)
{
    struct Case {
        int code;
        double paymentsPerYear;
    };
    for (const Case& c : {Case{calendarQuarters, 4}, Case{monthly, 12}}) {
        // 10% a year's worth of one unit a year paid k times a year in advance.
        const double factor = 0.1 / (c.paymentsPerYear * (1 - std::pow(1.1, -1 / c.paymentsPerYear)));
        AnnSeq periods;
        usePreset(periods, c.code);
        // With decimal months, quarters are 0.25 of a year and months 1/12. At 10% quarterly the
        // factor is 0.1 / (4 (1 - 1.1^-0.25)).
        EXPECT_NEAR(CorrectionDC(start, 0.1, decimalMonths, periods), factor, 1e-12)
            << c.paymentsPerYear << " payments a year";
        EXPECT_TRUE(tracedLast("CorrectionDC:  : AdjustmentFactor=" + doubleToText(factor))) << traceText();
    }
    // The rate variable left at -1 is refused even with an unset sequence, so the check runs
    // before the periods are read.
    args::DiscountRateAPR() = -1;
    AnnSeq periods;
    EXPECT_THROW(CorrectionDC(start, 0.1, decimalMonths, periods), errlibmin);
}

// The annuity's textbook value at Start, a(n) = (1 - 1.1^-n) / 0.1 for payments in arrears,
// times 1.1 in advance, with PVM's sign, moved to NPVDate by calendar years.
TEST_F(ProjectionPresentValuesTest, QuickPresentValueOfAConstantAmount)
{
    const Date start(2001, 1, 1), tenYears(2011, 1, 1), halfYear(2001, 7, 1);
    // Ten years in arrears at 10% give a(10) = (1 - 1.1^-10) / 0.1, about 6.1446.
    const double annuity = (1 - std::pow(1.1, -10)) / 0.1;
    struct Case {
        const char* label;
        Date npvDate;
        Date finish;
        double pmtsPerYear;
        double value;
    };
    const Case cases[] = {
        {"at Start, in arrears", start, tenYears, -1, -100 * annuity},
        {"at Start, once a year in advance", start, tenYears, 1, -100 * annuity * 1.1},
        {"no payments a year: once in arrears", start, tenYears, 0, -100 * annuity},
        {"a year before Start", Date(2000, 1, 1), tenYears, -1, -100 * annuity / 1.1},
        {"a year after Start: compounded", Date(2002, 1, 1), tenYears, -1, -100 * annuity * 1.1},
        {"Start equal to Finish", start, start, -1, 0},
        {"half a year of calendar months", start, halfYear, -1, -100 * (1 - std::pow(1.1, -0.5)) / 0.1},
    };
    // PVConQ writes PVM's result, then PVOneQ's move to NPVDate, then its own NPV. The last case
    // is what the trace check below reads.
    for (const Case& c : cases)
        EXPECT_NEAR(PVConQ(c.npvDate, 0.1, start, c.finish, 100, c.pmtsPerYear), c.value, 1e-10) << c.label;
    // Half a year from npvDate equal to Start: 100 (1 - 1.1^-0.5) / 0.1 is about 46.537, and the
    // move factor is 1.
    EXPECT_TRUE(tracedLast("PVM:  : PresentValue=-46.537\r\nPVOneQ:  : NPV=1\r\nPVConQ:  : NPV=-46.537")) << traceText();
}

// Each routine checks its variables in order, before it walks a single period.
TEST_F(ProjectionPresentValuesTest, ChecksReadTheVariablesInOrder)
{
    // With both DayCount and the rate out of bounds, the message names DayCount, so DayCount is
    // checked first.
    const auto dayCountAndRateBad = [] {
        args::DayCount() = 100;
        args::DiscountRateAPR() = -1;
    };
    // Here PVConQ names DiscountRateAPR, so the rate is checked before PmtsPerYearOpt.
    const auto rateAndPaymentsBad = [] {
        args::DiscountRateAPR() = -1;
        args::PmtsPerYearOpt() = 1000001;
    };
    const std::string dayCountHigh = "Error LIB16: Value greater than maximum allowed value ";
    const std::string rateLow = "Error LIB17: Value less than minimum allowed value ";
    const Refusal cases[] = {
        {"PVCon", dayCountAndRateBad, [&] { return presentValue(start, start, finish, calendarQuarters); },
         dayCountHigh + "PVCon: Variable DayCount. "},
        {"PVCon, its rate", [] { args::DiscountRateAPR() = -1; },
         [&] { return presentValue(start, start, finish, calendarQuarters); },
         rateLow + "PVCon: Variable DiscountRateAPR. "},
        {"PVAnnGrow", dayCountAndRateBad,
         [&] {
             DateRange growthDates;
             NumberRange growthRates;
             AnnSeq cashBasis, discountPeriods;
             return PVAnnGrow(start, 0.1, start, finish, 1200, growthDates, growthRates, decimalMonths, cashBasis,
                              decimalMonths, discountPeriods);
         },
         dayCountHigh + "PVAnnGrow: Variable DayCount. "},
        {"PVConQ", rateAndPaymentsBad, [&] { return PVConQ(start, 0.1, start, finish, 100, -1); },
         rateLow + "PVConQ: Variable DiscountRateAPR. "},
        {"CorrectionDC", dayCountAndRateBad,
         [&] {
             AnnSeq periods;
             return CorrectionDC(start, 0.1, decimalMonths, periods);
         },
         dayCountHigh + "CorrectionDC: Variable DayCount. "},
    };
    expectRefusals(cases);
}

TEST_F(ProjectionPresentValuesTest, QuickPresentValueChecksItsVariables)
{
    // PmtsPerYearOpt below its minimum is refused with errlibmin, even though the call passes its
    // own payments a year.
    args::PmtsPerYearOpt() = -1000001;
    EXPECT_EQ(
        failureText<errlibmin>([&] { PVConQ(Date(2001, 1, 1), 0.1, Date(2001, 1, 1), Date(2011, 1, 1), 100, -1); }),
        "Error LIB17: Value less than minimum allowed value PVConQ: Variable PmtsPerYearOpt. ");
}

}  // namespace
