// Every routine that raises 1 + rate to a power, at rates near 0 over a century and more: 1 + rate
// rounded to a double has lost the last digits of such a rate, and a power of it carries that loss
// times its exponent (1e-15 over a century: 1.1e-14 of the value). Through ln(1 + rate) each value
// keeps to a few units in the last place. The references were computed in 60-digit decimal
// arithmetic on the exact arguments (Python's decimal module, each power e^(t ln(1 + rate)) from
// exact logarithms and exponentials, the years being months / 12).
#include <functional>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/trace.h"
#include "functions/discounting/annuities/projection_present_values.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/cashflows/even_cashflows.h"
#include "functions/discounting/cashflows/payment_present_values.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/depreciation/depreciation.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/projections/growth/grow.h"
#include "tests/functions/day_count_codes.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/support/long_double_references.h"

namespace {

// Near 0 the values keep to a few units in the last place, a sum of a thousand flows to the
// roundings of its additions.
constexpr long double fewUnitsInTheLastPlace = 1e-15L;
constexpr long double aThousandAdditions = 4e-15L;

class PowersNearZeroTest : public RoutineTest {
protected:
    const Date y2000{2000, 1, 1}, y2050{2050, 1, 1}, y2100{2100, 1, 1}, y2101{2101, 1, 1}, y2110{2110, 1, 1},
        y2150{2150, 1, 1}, y2200{2200, 1, 1};
    AnnSeq periods;
};

TEST_F(PowersNearZeroTest, EveryPowerOfOnePlusRateKeepsTheRatesDigits)
{
    TraceWindow::switchOff();
    const int calendarQuarters = 4, monthly = 12, decliningBalance = 1;
    Flows thousandOnes = flowsOf(std::vector<double>(1000, 1.0));
    Flows tenOnes = flowsOf(std::vector<double>(10, 1.0));
    const Flows threeOnes = flowsOf({1, 1, 1});
    const FlowDates centuries = datesOf({y2100, y2150, y2200});
    const Flows twoRates = flowsOf({1e-15, -3e-15});
    AnnSeq quarters, discountPeriods;
    usePreset(quarters, calendarQuarters);
    int interval = 12;  // months between evenly spaced flows

    using Routine = std::function<double(double)>;
    const Routine pvOneQ = [&](double r) { return PVOneQ(y2100, y2000, r); };
    const Routine pvOneQBack = [&](double r) { return PVOneQ(y2000, y2100, r); };
    const Routine pvOne = [&](double r) { return PVOne(y2100, y2000, r, decimalMonths, periods); };
    const Routine pvOneBack = [&](double r) { return PVOne(y2000, y2100, r, decimalMonths, periods); };
    // 1000 flows a year from 2000, paid monthly, valued at 2000 and a century before their start.
    const Routine npvM = [&](double r) { return NPVM(y2000, r, thousandOnes, y2000, monthly); };
    const Routine npvMLater = [&](double r) { return NPVM(y2000, r, thousandOnes, y2100, monthly); };
    // Ten flows a year apart from 2100, valued at 2000.
    const Routine pvA = [&](double r) { return PVA(y2000, r, tenOnes, y2100, decimalMonths, periods); };
    const Routine pvE = [&](double r) { return PVE(y2000, r, tenOnes, y2100, interval); };
    const Routine pvT = [&](double r) { return PVT(y2000, r, centuries, threeOnes, decimalMonths, periods); };
    const Routine pvMkPmts = [&](double r) {
        return PVMkPmts(y2000, r, centuries, threeOnes, decimalMonths, periods);
    };
    // 1000 a year over 2100 to 2110, once a year in arrears; 1200 a year over 2100, quarterly in advance.
    const Routine pvConQ = [&](double r) { return PVConQ(y2000, r, y2100, y2110, 1000, 0); };
    const Routine pvCon = [&](double r) {
        return PVCon(y2000, r, y2100, y2101, 1200, decimalMonths, quarters, decimalMonths, discountPeriods);
    };
    const Routine declined = [&](double decline) {
        double finalValue = 1;
        return DepreciatedValue(y2100, y2000, y2000, decline, decliningBalance, 1000, finalValue, decimalMonths,
                                periods);
    };
    // Two rates, each over half the century.
    const Routine tpvOne = [&](double) {
        return TPVOne(y2000, y2100, twoRates, datesOf({y2050, y2100}), decimalMonths, periods);
    };
    const Routine fpvOne = [&](double) {
        return FPVOne(y2000, y2100, twoRates, datesOf({y2000, y2050}), decimalMonths, periods);
    };
    const Routine grow = [&](double) {
        return Grow(y2100, 1000, datesOf({y2000, y2050}), flowsOf({1e-15, 2e-15}), 0);
    };

    struct Case {
        const char* label;
        const Routine& routine;
        double rate;
        long double expected;
        long double tolerance = fewUnitsInTheLastPlace;
    };
    const Case cases[] = {
        {"PVOneQ", pvOneQ, 1e-15, 9.999999999999000000000e-1L},
        {"PVOneQ", pvOneQ, -1e-15, 1.000000000000100000000e+0L},
        {"PVOneQ", pvOneQ, 3e-16, 9.999999999999700000000e-1L},
        {"PVOneQ", pvOneQ, 1e-13, 9.999999999900000000001e-1L},
        {"PVOneQ compounded", pvOneQBack, 1e-15, 1.000000000000100000000e+0L},
        {"PVOne", pvOne, 1e-15, 9.999999999999000000000e-1L},
        {"PVOne", pvOne, -1e-15, 1.000000000000100000000e+0L},
        {"PVOne", pvOne, 3e-16, 9.999999999999700000000e-1L},
        {"PVOne compounded", pvOneBack, 1e-13, 1.000000000010000000000e+0L},
        {"TPVOne", tpvOne, 0, 1.000000000000100000000e+0L},
        {"FPVOne", fpvOne, 0, 1.000000000000100000000e+0L},
        {"Grow", grow, 0, 1.000000000000150000000e+3L},
        {"NPVM", npvM, 1e-15, 9.999999999995000416667e+2L, aThousandAdditions},
        {"NPVM", npvM, -1e-15, 1.000000000000499958333e+3L, aThousandAdditions},
        {"NPVM", npvM, 3e-16, 9.999999999998500125000e+2L, aThousandAdditions},
        {"NPVM a century on", npvMLater, 1e-15, 9.999999999994000416667e+2L, aThousandAdditions},
        {"NPVM a century on", npvMLater, -1e-15, 1.000000000000599958333e+3L, aThousandAdditions},
        {"PVA", pvA, 1e-15, 9.999999999998955000000e+0L},
        {"PVA", pvA, -1e-15, 1.000000000000104500000e+1L},
        {"PVA", pvA, 3e-16, 9.999999999999686500000e+0L},
        {"PVE", pvE, 1e-15, 9.999999999998955000000e+0L},
        {"PVE", pvE, -1e-15, 1.000000000000104500000e+1L},
        {"PVT", pvT, 1e-15, 2.999999999999550000000e+0L},
        {"PVT", pvT, -1e-15, 3.000000000000450000000e+0L},
        {"PVT", pvT, 3e-16, 2.999999999999865000000e+0L},
        {"PVMkPmts", pvMkPmts, 1e-15, 2.999999999999550000000e+0L},
        {"PVMkPmts", pvMkPmts, -1e-15, 3.000000000000450000000e+0L},
        {"PVConQ", pvConQ, 1e-15, -9.999999999998945000000e+3L},
        {"PVConQ", pvConQ, -1e-15, -1.000000000000105500000e+4L},
        {"PVConQ", pvConQ, 3e-16, -9.999999999999683500000e+3L},
        {"PVCon", pvCon, 1e-15, 1.199999999999879550000e+3L},
        {"PVCon", pvCon, -1e-15, 1.200000000000120450000e+3L},
        {"PVCon", pvCon, 3e-16, 1.199999999999963865000e+3L},
        {"a declining balance", declined, 1e-15, 9.999999999999000000000e+2L},
        {"a declining balance", declined, 3e-16, 9.999999999999700000000e+2L},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(reference::agrees(c.routine(c.rate), c.expected, c.tolerance))
            << c.label << " at " << c.rate;
}

}  // namespace
