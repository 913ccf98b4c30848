/*
 * Checks the stepped present values. PVFStep and PVTStep walk a cash basis over a from- or to-step
 * stream and discount each period's cash amount from its payment date, while PVFStepQ and PVTStepQ
 * value each step as a level annuity. The fixture fixes 1200 a year over 2002 and 2003 at 10%,
 * with quarterly discount periods. The tests pin worked sums, a direct sum over generated
 * schedules built from FStepC and TStepC, the walk's 2000-period limit, the argument checks and
 * the trace lines.
 */
#include "functions/projections/stepped/stepped_present_values.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

using namespace stepped_testing;

// Passed as the discounting day count; yearsFromTo measures the expected years the same way, by
// decimal months.
const int decimalYear = 5;

// The exponent of the expected discount factors: the difference of the dates' decimal months, over
// 12.
double yearsFromTo(const Date& from, const Date& to)
{
    return (to.decimalMonths() - from.decimalMonths()) / 12.0;
}

// 1200 a year over 2002 and 2003, valued at the start of 2002 at 10% a year.
class SteppedPresentValuesTest : public RoutineTest {
protected:
    // Quarterly discount periods for every test; each test presets its own cash basis.
    SteppedPresentValuesTest() { usePreset(discountPeriods, 4); }

    const Date npvDate{2002, 1, 1};
    const double rate = 0.1;
    const DateRange fromDates = datesOf({Date(2002, 1, 1)});
    const DateRange toDates = datesOf({Date(2004, 1, 1)});
    const NumberRange rates = ratesOf({1200});
    const Date finish{2004, 1, 1};
    const Date start{2002, 1, 1};
    AnnSeq discountPeriods;
};

TEST_F(SteppedPresentValuesTest, EachYearsPaymentIsDiscountedFromItsPaymentDate)
{
    struct Case {
        const char* label;
        int code;
        double value;
    };
    const Date endOf2002(2002, 12, 31), endOf2003(2003, 12, 31);
    // In advance, 2002's 1200 is paid on the valuation date itself and 2003's a year later, giving
    // 1200/1.1. In arrears each year's 1200 is discounted from 31 December.
    const Case cases[] = {
        {"annually in advance: paid on 1 January", 1, 1200 + 1200 / 1.1},
        {"annually in arrears: paid on 31 December", -1,
         1200 * std::pow(1.1, -yearsFromTo(npvDate, endOf2002)) +
             1200 * std::pow(1.1, -yearsFromTo(npvDate, endOf2003))},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.code);
        EXPECT_NEAR(
            PVFStep(npvDate, rate, finish, fromDates, rates, thirty360, cashBasis, decimalYear, discountPeriods),
            c.value, 1e-9)
            << "PVFStep, " << c.label;
        // Each routine gets a freshly preset cash basis of its own.
        AnnSeq toCashBasis;
        usePreset(toCashBasis, c.code);
        EXPECT_NEAR(PVTStep(npvDate, rate, start, toDates, rates, thirty360, toCashBasis, decimalYear, discountPeriods),
                    c.value, 1e-9)
            << "PVTStep, " << c.label;
    }
}

// A payment before the valuation date is compounded up to it.
TEST_F(SteppedPresentValuesTest, APaymentBeforeTheValuationDateIsCompounded)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    // Valued at 2004, both payments come before the date: 2002's grows two years (1.21) and 2003's
    // one year (1.1), giving 1452 + 1320 = 2772.
    EXPECT_NEAR(
        PVFStep(Date(2004, 1, 1), rate, finish, fromDates, rates, thirty360, cashBasis, decimalYear, discountPeriods),
        1200 * 1.21 + 1200 * 1.1, 1e-9);
}

TEST_F(SteppedPresentValuesTest, NoDatesGiveZeroWithoutAResultLine)
{
    // The basis is left unpreset; with no dates nothing is walked and nothing is traced.
    AnnSeq cashBasis;
    EXPECT_EQ(PVFStep(npvDate, rate, finish, datesOf({}), rates, thirty360, cashBasis, decimalYear, discountPeriods),
              0.0);
    EXPECT_EQ(PVTStep(npvDate, rate, start, datesOf({}), rates, thirty360, cashBasis, decimalYear, discountPeriods),
              0.0);
    EXPECT_EQ(traceText(), "");
}

TEST_F(SteppedPresentValuesTest, TheResultLineClosesTheWalk)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    PVFStep(npvDate, rate, finish, fromDates, rates, thirty360, cashBasis, decimalYear, discountPeriods);
    // 1200 + 1200/1.1 = 2290.909, traced as the last line.
    EXPECT_TRUE(tracedLast("PVFStep:  : NPV=2290.909")) << traceText();
    // The boundary on the last date makes a last period of no length.
    EXPECT_TRUE(traced("FStepC:  : Timeperiod 1-January-2004 to 1-January-2004")) << traceText();
}

TEST_F(SteppedPresentValuesTest, ChecksDayCountThenTheDiscountRate)
{
    struct Case {
        const char* label;
        int dayCount;
        double discountRate;
        const char* fullText;
    };
    // DayCount is checked before the discount rate, so -1 with a rate of -2 reports DayCount. A
    // discount rate of -1 is refused.
    const Case cases[] = {
        {"DayCount above 99", 100, 0.1,
         "Error LIB16: Value greater than maximum allowed value PVTStep: Variable DayCount. "},
        {"DayCount below 0 comes first", -1, -2,
         "Error LIB17: Value less than minimum allowed value PVTStep: Variable DayCount. "},
        {"a discount rate of -100%", 5, -1,
         "Error LIB17: Value less than minimum allowed value PVTStep: Variable DiscountRateAPR. "},
    };
    for (const Case& c : cases) {
        args::DayCount() = c.dayCount;
        args::DiscountRateAPR() = c.discountRate;
        AnnSeq cashBasis;
        EXPECT_EQ(failureText([&] {
                      PVTStep(npvDate, rate, start, toDates, rates, thirty360, cashBasis, decimalYear, discountPeriods);
                  }),
                  c.fullText)
            << c.label;
    }
    args::DayCount() = 5;
    // Just above -100% is accepted, so the refused bound is -1 itself.
    args::DiscountRateAPR() = -0.999999;
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    EXPECT_EQ(failureText([&] {
                  PVTStep(npvDate, rate, start, toDates, rates, thirty360, cashBasis, decimalYear, discountPeriods);
              }),
              "no error")
        << "the bound itself passes";
}

// A monthly cash basis from the start of 2000: n months end on a boundary, which adds a period
// of no length, so n + 1 periods are walked. The walk stops at its 2000th period.
TEST_F(SteppedPresentValuesTest, AWalkOf2000PeriodsIsRefused)
{
    // Tracing is off so that the long walks do not fill the trace.
    TraceWindow::switchOff();
    const DateRange from2000 = datesOf({Date(2000, 1, 1)});
    // 1998 months make 1999 periods and pass; 1999 months make 2000 periods and throw
    // errliboveriterated.
    for (int months : {1998, 1999}) {
        AnnSeq cashBasis;
        usePreset(cashBasis, 12);
        const Date last = Date(2000, 1, 1).plusMonths(months);
        if (months == 1998) {
            EXPECT_NO_THROW(
                PVFStep(npvDate, rate, last, from2000, rates, thirty360, cashBasis, decimalYear, discountPeriods));
        }
        else {
            EXPECT_THROW(
                PVFStep(npvDate, rate, last, from2000, rates, thirty360, cashBasis, decimalYear, discountPeriods),
                errliboveriterated);
        }
    }
}

// The walk against a direct sum: the periods from the first date to the last listed one by one,
// each period's cash amount discounted by (1 + r) to the power of minus the decimal years from
// the valuation date to its payment date. A period runs to the boundary of the next quarter date
// after its start: the next quarter's first day in advance; in arrears, the day after the next
// quarter's last day, so that a first date on a quarter's last day is paid with the next quarter.
template <class CashAmount>
double directSumOverQuarters(const Date& first, const Date& last, bool inArrears, const Date& npvDate, double rate,
                             CashAmount cashAmount)
{
    double total = 0.0;
    // The condition s <= last makes one more pass once s reaches last, giving a last period of no
    // length, as the routine's walk has.
    for (Date s = first; s <= last;) {
        // The first day of s's calendar quarter: month 5 gives (4 / 3) * 3 + 1 = 4, so April.
        const Date quarterStart(s.year(), (s.month() - 1) / 3 * 3 + 1, 1);
        Date boundary = quarterStart.plusMonths(3);
        // In arrears, a start on a quarter's last day, say 31 March, would end its period the next
        // day. The boundary moves to 1 July, so that day is paid with the next quarter.
        if (inArrears && s == boundary.plusDays(-1))
            boundary = boundary.plusMonths(3);
        const Date e = boundary < last ? boundary : last;
        // In advance a period is paid on its start; in arrears it is paid on the day before its
        // end.
        const Date paid = inArrears ? e.plusDays(-1) : s;
        total += cashAmount(between(s, e)) * std::pow(1 + rate, -yearsFromTo(npvDate, paid));
        s = boundary;
    }
    return total;
}

TEST_F(SteppedPresentValuesTest, EqualsTheDirectSumOfDiscountedCashAmounts)
{
    // Seed 31. Half the schedules are paid quarterly in advance and half in arrears, and every
    // third is measured by thirty360.
    ScheduleGenerator generator(31);
    for (int n = 0; n < 120; ++n) {
        const Schedule s = generator.next();
        const bool inArrears = n % 2 == 1;
        const int code = inArrears ? -4 : 4;
        const Date valuation = s.period.start();
        // Discount rates run from -50% to 30%, all above the -100% bound.
        const double discountRate = generator.between(-50, 30) / 100.0;
        const int dayCount = n % 3 == 0 ? thirty360 : decimalYear;

        // A separate basis for the expected sum keeps its FStepC and TStepC calls from sharing the
        // basis the routines walk.
        AnnSeq cashBasis, expectedBasis;
        usePreset(cashBasis, code);
        usePreset(expectedBasis, code);
        const double fromValue = PVFStep(valuation, discountRate, s.streamDate, s.dates, s.rates, dayCount, cashBasis,
                                         decimalYear, discountPeriods);
        const double fromExpected = directSumOverQuarters(
            s.dates.get(1), s.streamDate, inArrears, valuation, discountRate, [&](const TimePeriod& period) {
                return FStepC(period, s.streamDate, s.dates, s.rates, dayCount, expectedBasis);
            });
        // A relative tolerance, since the values reach the thousands.
        EXPECT_NEAR(fromValue, fromExpected, 1e-6 * (1 + std::fabs(fromExpected))) << "PVFStep, " << s.label;

        const double toValue = PVTStep(valuation, discountRate, s.streamDate, s.dates, s.rates, dayCount, cashBasis,
                                       decimalYear, discountPeriods);
        // A to-step stream runs from Start to the last to-date, so the direct sum walks that span.
        const double toExpected =
            directSumOverQuarters(s.streamDate, s.dates.get(s.dates.length()), inArrears, valuation, discountRate,
                                  [&](const TimePeriod& period) {
                                      return TStepC(period, s.streamDate, s.dates, s.rates, dayCount, expectedBasis);
                                  });
        EXPECT_NEAR(toValue, toExpected, 1e-6 * (1 + std::fabs(toExpected))) << "PVTStep, " << s.label;
    }
}

// The quick forms: each step a level annuity of its rate over its calendar years, valued at its
// start and moved to the valuation date by calendar months. In arrears once a year, a year's
// annuity of a rate R at 10% is worth R / 1.1 at the year's start; PVM gives it a negative sign.
TEST_F(SteppedPresentValuesTest, TheQuickFormsValueEachStepAsAnAnnuityFromItsStart)
{
    // The payments-per-year argument: once a year, in arrears.
    const double inArrearsYearly = -1;
    const auto annuity = [&](double annualRate, double years, const Date& stepStart) {
        // The annuity factor (1 - 1.1^-n)/0.1 for n years, then discounted from the step's start.
        // R = 100 over one year from the valuation date gives 100/1.1 = 90.909.
        return annualRate * (1 - std::pow(1.1, -years)) / 0.1 * std::pow(1.1, -yearsFromTo(npvDate, stepStart));
    };
    const DateRange twoFromDates = datesOf({Date(2002, 1, 1), Date(2003, 1, 1)});
    const DateRange twoToDates = datesOf({Date(2003, 1, 1), Date(2004, 1, 1)});
    const NumberRange twoRates = ratesOf({100, 200});
    const double expected = annuity(100, 1, Date(2002, 1, 1)) + annuity(200, 1, Date(2003, 1, 1));
    struct Case {
        const char* label;
        double value;
        double expected;
    };
    // A finish in mid-2003 cuts the second step to half a year. A finish in mid-2002 leaves the
    // second step no years and halves the first. A Start in mid-2003 gives the first to-step no
    // years and values the second from the start.
    const Case cases[] = {
        {"PVFStepQ: PVM's sign", PVFStepQ(npvDate, rate, finish, twoFromDates, twoRates, inArrearsYearly), -expected},
        {"PVTStepQ over the same steps: the opposite sign",
         PVTStepQ(npvDate, rate, start, twoToDates, twoRates, inArrearsYearly), expected},
        {"PVFStepQ, the finish cuts the last step to half a year",
         PVFStepQ(npvDate, rate, Date(2003, 7, 1), twoFromDates, twoRates, inArrearsYearly),
         -(annuity(100, 1, Date(2002, 1, 1)) + annuity(200, 0.5, Date(2003, 1, 1)))},
        {"PVFStepQ, a finish before the last date gives that step no years",
         PVFStepQ(npvDate, rate, Date(2002, 7, 1), twoFromDates, twoRates, inArrearsYearly),
         -annuity(100, 0.5, Date(2002, 1, 1))},
        {"PVTStepQ, a to-date before the start: its step has no years, the next is valued from the start",
         PVTStepQ(npvDate, rate, Date(2003, 7, 1), twoToDates, twoRates, inArrearsYearly),
         annuity(200, 0.5, Date(2003, 7, 1))},
        {"PVFStepQ, no dates", PVFStepQ(npvDate, rate, finish, datesOf({}), twoRates, inArrearsYearly), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9) << c.label;
}

TEST_F(SteppedPresentValuesTest, TheQuickFormsWriteTheirResultLineEvenWithNoSteps)
{
    // Unlike PVFStep with no dates, the quick form traces NPV=0.
    PVFStepQ(npvDate, rate, finish, datesOf({}), rates, -1);
    EXPECT_EQ(traceText(), "PVFStepQ:  : NPV=0\r\n");
}

TEST_F(SteppedPresentValuesTest, TheQuickFormsCheckTheDiscountRateThenThePaymentsPerYear)
{
    struct Case {
        const char* label;
        double discountRate;
        double pmtsPerYear;
        const char* fullText;
    };
    // The discount rate is checked first, so -1 is reported over 2e6 payments. Payments per year
    // must lie within ±1e6, the bounds included.
    const Case cases[] = {
        {"a discount rate of -100% comes first", -1, 2e6,
         "Error LIB17: Value less than minimum allowed value PVFStepQ: Variable DiscountRateAPR. "},
        {"more than a million payments a year", 0.1, 1e6 + 1,
         "Error LIB16: Value greater than maximum allowed value PVFStepQ: Variable PmtsPerYearOpt. "},
        {"fewer than minus a million", 0.1, -1e6 - 1,
         "Error LIB17: Value less than minimum allowed value PVFStepQ: Variable PmtsPerYearOpt. "},
        {"a million passes", 0.1, 1e6, "no error"},
    };
    for (const Case& c : cases) {
        args::DiscountRateAPR() = c.discountRate;
        args::PmtsPerYearOpt() = c.pmtsPerYear;
        // The checks read the variables DiscountRateAPR and PmtsPerYearOpt, not the rate passed to
        // the routine.
        EXPECT_EQ(failureText([&] { PVFStepQ(npvDate, rate, finish, fromDates, rates, -1); }), c.fullText) << c.label;
    }
}

TEST_F(SteppedPresentValuesTest, TheQuickFormsReadEveryStepsRate)
{
    const DateRange twoToDates = datesOf({Date(2003, 1, 1), Date(2004, 1, 1)});
    // There are two to-dates but only one rate, so reading the second step's rate throws
    // outofrange.
    EXPECT_THROW(PVTStepQ(npvDate, rate, start, twoToDates, rates, -1), outofrange);
}

}  // namespace
