/*
 * These tests value stepped rent schedules and their variants by hand, discounting each payment by
 * whole years at 10%. The fixture helper fixes the discount rate, the rent start of 2002, 30/360
 * for both day counts and yearly discount periods. Further tests check the trace lines, the
 * refusal of a 2000-period walk and the zero results of the placeholder routines. The range checks
 * on the argument variables are compared by their exact error texts.
 */
#include "functions/projections/rents/rent_present_values.h"

#include <string>

#include "addin/argument_variables.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Rents of 1000, 1100 and 1200 for the years 2002, 2003 and 2004, paid yearly; discounted at
// 10% a year, the years counted 30/360 within yearly periods.
class RentPresentValueTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // FcstBase is set before each test.
        args::FcstBase() = 12;
        // The discount periods are yearly, so each year between payment and valuation discounts by
        // 1.1.
        usePreset(discPeriods, 1);
    }

    double pvTStepRent(const Date& npvDate, const RentDates& toDates, const RentAmounts& rents, AnnSeq& cashBasis)
    {
        // thirty360 appears twice: once for the rents and once for discounting.
        return PVTStepRent(npvDate, rate, rentStart, toDates, rents, thirty360, cashBasis, thirty360, discPeriods);
    }

    const double rate = 0.1;
    const Date rentStart{2002, 1, 1};
    // Each date ends one year's rent, so the rents of 1000, 1100 and 1200 cover 2002, 2003 and
    // 2004.
    const RentDates toDates = datesOf({Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
    const RentAmounts rents = amountsOf({1000, 1100, 1200});
    AnnSeq discPeriods;
};

// In advance each year's rent is paid on its first day; in arrears on its last, a year apart.
TEST_F(RentPresentValueTest, EachYearsRentIsDiscountedFromItsPaymentDate)
{
    AnnSeq inAdvance, inArrears;
    usePreset(inAdvance, 1);
    usePreset(inArrears, -1);
    // Paid in advance on 1 January 2002, 2003 and 2004 and valued on the first date, the payments
    // are discounted 0, 1 and 2 years.
    EXPECT_NEAR(pvTStepRent(rentStart, toDates, rents, inAdvance), 1000 + 1100 / 1.1 + 1200 / (1.1 * 1.1), 1e-8);
    EXPECT_TRUE(tracedLast("PVTStepRent:  : NPV=" + doubleToText(1000 + 1100 / 1.1 + 1200 / (1.1 * 1.1))))
        << traceText();
    // Valued on the payment of 2003: the payment of 2002 is compounded a year.
    EXPECT_NEAR(pvTStepRent(Date(2003, 12, 31), toDates, rents, inArrears), 1000 * 1.1 + 1100 + 1200 / 1.1, 1e-8);
}

TEST_F(RentPresentValueTest, TheForecastRentIsValuedUpToTheLastSpecifiedReview)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    const RentAmounts fcstVals = amountsOf({100, 700, 900, 300, 1000});
    const RentAmounts reviewed = amountsOf({500, 0, 0});
    // 500, then upward only a tenth off 700 and 900 (the last from the entry 0): 630 and 810.
    // The regular reviews up to 2010 are not valued.
    const double expected = 500 + 630 / 1.1 + 810 / (1.1 * 1.1);
    // A review discount of -0.1 makes the review upward only, and 12-month steps put the last
    // review value within the three schedule years.
    EXPECT_NEAR(PVTStepRentFcst(rentStart, rate, rentStart, Date(2010, 1, 1), fcstVals, rentStart, 12, toDates,
                                reviewed, 12, -0.1, thirty360, cashBasis, thirty360, discPeriods),
                expected, 1e-8);
}

TEST_F(RentPresentValueTest, NoScheduleIsWorthNothingAndWritesNoLine)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    const RentDates none;
    // An empty schedule gives exactly 0 for both routines.
    EXPECT_EQ(pvTStepRent(rentStart, none, rents, cashBasis), 0.0);
    const RentAmounts fcstVals = amountsOf({100});
    EXPECT_EQ(PVTStepRentFcst(rentStart, rate, rentStart, Date(2010, 1, 1), fcstVals, rentStart, 12, none, rents, 12,
                              0.1, thirty360, cashBasis, thirty360, discPeriods),
              0.0);
    // Neither call leaves a trace line.
    EXPECT_EQ(traceText(), "");
}

// Monthly from 1950: 1998 months and the zero period on the last date make 1999 periods; one
// month more reaches the 2000th, which is refused even though the walk would end there.
TEST_F(RentPresentValueTest, AWalkOf2000PeriodsIsRefused)
{
    AnnSeq monthly;
    usePreset(monthly, 12);
    const Date from1950(1950, 1, 1);
    const RentAmounts level = amountsOf({1200});
    // At a rate of 0 the value is the plain sum: 1200 a year paid monthly is 100 a month, so 1998
    // months give 199800.
    const auto valueTo = [&](const int& months) {
        const RentDates end = datesOf({from1950.plusMonths(months)});
        return PVTStepRent(from1950, 0.0, from1950, end, level, thirty360, monthly, thirty360, discPeriods);
    };
    EXPECT_NEAR(valueTo(1998), 1998 * 100.0, 1e-6);
    // The error text is compared verbatim, including its wording.
    EXPECT_EQ(failureText([&] { valueTo(1999); }),
              "Error LIB37: Over-Iterated.  The function iterated to its maximum and stuill has not found the answer. "
              "PVTStepRent: ");
}

TEST_F(RentPresentValueTest, TheVariablesAreCheckedAndThePlaceholdersGiveNothing)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, 1);
    const RentDates none;
    const RentAmounts noAmounts;
    const Date noDate;
    const auto pvRentGrow = [&] {
        return PVRentGrow(rentStart, rate, rentStart, noDate, noDate, 1000, 500, none, noAmounts, 12, 0.1, thirty360,
                          cashBasis, thirty360, discPeriods);
    };
    EXPECT_EQ(pvRentGrow(), 0.0);
    // The placeholder's only trace line, with its CRLF ending.
    EXPECT_EQ(traceText(), "PVRentGrow:  : Function Not yet implemented - PVRentGrow\r\n");
    EXPECT_EQ(PVRentFcst(rentStart, rate, rentStart, noDate, noDate, 500, noAmounts, noDate, 12, 12, 0.1, thirty360,
                         cashBasis, thirty360, discPeriods),
              0.0);
    EXPECT_EQ(PVTStepRentGrow(rentStart, rate, rentStart, noDate, 1000, none, noAmounts, none, noAmounts, 12, 0.1,
                              thirty360, cashBasis, thirty360, discPeriods),
              0.0);

    const std::string below = "Error LIB17: Value less than minimum allowed value ";
    const std::string above = "Error LIB16: Value greater than maximum allowed value ";
    // A negative DiscountRateAPR is refused by both routines that are called.
    args::DiscountRateAPR() = -1;
    EXPECT_EQ(failureText(pvRentGrow), below + "PVRentGrow: Variable DiscountRateAPR. ");
    EXPECT_EQ(failureText([&] { pvTStepRent(rentStart, toDates, rents, cashBasis); }),
              below + "PVTStepRent: Variable DiscountRateAPR. ");
    args::DiscountRateAPR() = 0.1;
    // A ReviewDiscount of 2 is refused by PVRentGrow, while PVTStepRentGrow is expected to return
    // without error.
    args::ReviewDiscount() = 2;
    EXPECT_EQ(failureText(pvRentGrow), above + "PVRentGrow: Variable ReviewDiscount. ");
    EXPECT_EQ(failureText([&] {
                  PVTStepRentGrow(rentStart, rate, rentStart, noDate, 1000, none, noAmounts, none, noAmounts, 12, 0.1,
                                  thirty360, cashBasis, thirty360, discPeriods);
              }),
              "no error");
    // RevDiscountOpt is checked by PVTStepRentFcst, with the earlier variables already restored.
    args::RevDiscountOpt() = -2;
    EXPECT_EQ(failureText([&] {
                  PVTStepRentFcst(rentStart, rate, rentStart, noDate, noAmounts, noDate, 12, none, rents, 12, 0.1,
                                  thirty360, cashBasis, thirty360, discPeriods);
              }),
              below + "PVTStepRentFcst: Variable RevDiscountOpt. ");
    // A DayCount of 100 is refused as above the maximum.
    args::DayCount() = 100;
    EXPECT_EQ(failureText([&] { pvTStepRent(rentStart, toDates, rents, cashBasis); }),
              above + "PVTStepRent: Variable DayCount. ");
}

}  // namespace
