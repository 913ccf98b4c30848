#include "functions/projections/adapters/discounting_adapters.h"

#include <cmath>
#include <functional>

#include "addin/argument_variables.h"
#include "foundation/util.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/discounting/rates/rate_conversions.h"
#include "functions/projections/stepped/stepped_present_values.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/support/long_double_references.h"

namespace {

class DiscountingAdaptersTest : public RoutineTest {
protected:
    const Date jan2000{2000, 1, 1};
    const Date jan2002{2002, 1, 1};
    const Date jan2003{2003, 1, 1};
    const Date jan2005{2005, 1, 1};
};

// Payments a year: 0 is one payment a year in arrears.
constexpr double yearlyInArrears = 0;

TEST_F(DiscountingAdaptersTest, NPVMBDiscountsWholeYearsFromTheFirstYearsStart)
{
    // 110 and 121 at the ends of the first two years, at 10%: 100 each. The trailing zero is cut.
    RentAmounts flows = amountsOf({110, 121, 0});
    EXPECT_NEAR(NPVMB(0.1, yearlyInArrears, jan2000, jan2000, flows), 200, 1e-9);
    EXPECT_EQ(flows.length(), 2);
    EXPECT_TRUE(tracedLast("NPVMB:  : NPV=200")) << traceText();
    // Valued two years before the first year starts.
    EXPECT_NEAR(NPVMB(0.1, yearlyInArrears, jan2002, jan2000, flows), 200 / 1.21, 1e-9);
}

TEST_F(DiscountingAdaptersTest, NPVRIsTheQuickPresentValueOfRatesUpToDates)
{
    const RentDates toDates = datesOf({jan2002, jan2005});
    const RentAmounts rates = amountsOf({100, 150});
    for (const double pmtsPerYear : {yearlyInArrears, 4.0, -12.0}) {
        EXPECT_EQ(NPVR(jan2000, rates, toDates, 0.07, jan2000, pmtsPerYear),
                  PVTStepQ(jan2000, 0.07, jan2000, toDates, rates, pmtsPerYear))
            << pmtsPerYear;
    }
    // One step of 100 a year for two years in arrears, valued at its start: positive, as the
    // quick present value of steps up to dates subtracts each step's annuity value.
    const double twoYears = 100 / 1.1 + 100 / 1.21;
    EXPECT_NEAR(NPVR(jan2000, amountsOf({100}), datesOf({jan2002}), 0.1, jan2000, yearlyInArrears), twoYears, 1e-9);
}

// L = (1 - withheld) x V / (1 - (1 - repaid) / (1 + a)^t), V the quick present value at the
// loan's rate a of the rates up to the dates capped at the loan's finish, t the years from the
// valuation date to the last of them.
TEST_F(DiscountingAdaptersTest, MFLoanGrossesUpThePresentValueForTheUnrepaidShare)
{
    const RentAmounts rates = amountsOf({100, 150});
    const Date loanFinish(2004, 1, 1);
    // With one payment a year the simple rate is the annual rate itself.
    const double loanRate = 0.08;
    const RentDates capped = datesOf({jan2002, loanFinish});
    const double presentValue = PVTStepQ(jan2000, loanRate, jan2000, capped, rates, 4);

    RentDates toDates = datesOf({jan2002, jan2005});
    EXPECT_NEAR(MFLoan(jan2000, jan2000, loanFinish, rates, toDates, loanRate, 1, yearlyInArrears, 4, 0), presentValue,
                1e-9)
        << "all repaid and nothing withheld";
    EXPECT_EQ(toDates.get(1), jan2002);
    EXPECT_EQ(toDates.get(2), loanFinish) << "the caller's dates stay capped";

    const double repaid = 0.4, withheld = 0.25, years = 4;
    const double expected = (1 - withheld) * presentValue / (1 - (1 - repaid) / std::pow(1 + loanRate, years));
    toDates = datesOf({jan2002, jan2005});
    EXPECT_NEAR(MFLoan(jan2000, jan2000, loanFinish, rates, toDates, loanRate, repaid, yearlyInArrears, 4, withheld),
                expected, 1e-9 * std::fabs(expected));
    EXPECT_TRUE(tracedLast("MFLoan:  : Result=" + doubleToText(expected))) << traceText();
}

// The loan's simple rate, paid monthly in arrear, is the annual rate (1 + s/12)^12 - 1, and the
// term runs from the valuation date, not from the start of the rates, to the capped last date.
TEST_F(DiscountingAdaptersTest, MFLoanConvertsItsRateAndCountsTheTermFromTheValuationDate)
{
    const RentAmounts rates = amountsOf({100, 150});
    const Date npvDate(2001, 1, 1), loanFinish(2004, 7, 1);
    const double simpleRate = 0.06, monthlyInArrears = -12, quarterly = 4;
    const double loanRate = std::pow(1 + simpleRate / 12, 12) - 1;
    const double years = 3.5;
    const auto loan = [&](const double& repaid, const double& withheld) {
        RentDates toDates = datesOf({jan2002, jan2005});
        return MFLoan(npvDate, jan2000, loanFinish, rates, toDates, simpleRate, repaid, monthlyInArrears, quarterly,
                      withheld);
    };
    const double presentValue = PVTStepQ(npvDate, loanRate, jan2000, datesOf({jan2002, loanFinish}), rates, quarterly);
    EXPECT_NEAR(loan(1, 0), presentValue, 1e-9 * std::fabs(presentValue));
    const double expected = (1 - 0.1) * presentValue / (1 - (1 - 0.3) / std::pow(1 + loanRate, years));
    EXPECT_NEAR(loan(0.3, 0.1), expected, 1e-9 * std::fabs(expected));
}

// The share of the loan left unrepaid is discounted over the term: the denominator is
// repaid + (1 - repaid)(1 - (1 + a)^-t), whose 1 - (1 + a)^-t, formed from 1 + a rounded to a double,
// has lost the digits of a loan rate near 0. The present value is the library's own, at the same
// annual rate, so that the table holds the denominator alone.
TEST_F(DiscountingAdaptersTest, MFLoanAtALoanRateNearZero)
{
    const RentAmounts rates = amountsOf({100, 150});
    const Date loanFinish(2004, 1, 1);
    const double years = 4;
    for (const double loanRate : {1e-15, 1e-9, 1e-6, -1e-9, 0.05})
        for (const double repaid : {0.0, 0.4}) {
            RentDates toDates = datesOf({jan2002, jan2005});
            const double loan =
                MFLoan(jan2000, jan2000, loanFinish, rates, toDates, loanRate, repaid, yearlyInArrears, 4, 0.25);
            const double annualRate = SimpleToAPR(loanRate, yearlyInArrears);
            const double presentValue = NPVR(jan2000, rates, toDates, annualRate, jan2000, 4);
            const long double denominator = repaid - (1 - repaid) * reference::powerLessOne(annualRate, -years);
            EXPECT_TRUE(reference::agrees(loan, 0.75L * presentValue / denominator))
                << loanRate << ", " << repaid << " repaid";
        }
}

TEST_F(DiscountingAdaptersTest, MFLoanRefusesNoDatesAndALoanItCannotBalance)
{
    const RentAmounts rates = amountsOf({100});
    RentDates none;
    EXPECT_EQ(failureText([&] { MFLoan(jan2000, jan2000, jan2005, rates, none, 0.08, 1, 0, 0, 0); }),
              "Error LIB34: Need at least 1 value ina range to compute this calculation MFLoan: Variable ToDates. ");
    // Nothing repaid over a term of no years: the unrepaid share is the whole loan.
    RentDates atValuation = datesOf({jan2002});
    EXPECT_EQ(failureText([&] { MFLoan(jan2002, jan2000, jan2005, rates, atValuation, 0.08, 0, 0, 0, 0); }),
              "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the "
              "function can return. MFLoan: Message: The unrepaid share discounted over the term is the whole loan. ");
}

// The older routines give payments and present values the sign of the amount they stand for.
TEST_F(DiscountingAdaptersTest, AnnuitiesKeepTheSignOfTheirAmount)
{
    // 1000 repaid in two yearly payments in arrears at 10%.
    const double payment = 1000 * 0.1 / (1 - 1 / 1.21);
    EXPECT_NEAR(PmtMB(1000, 0.1, 2, yearlyInArrears), payment, 1e-9);
    const double monthly = -PmtM(1000, 0.07, 5.5, 12, 0.0);
    EXPECT_EQ(PmtMB(1000, 0.07, 5.5, 12), monthly);
    EXPECT_TRUE(tracedLast("PmtMB:  : Pmt=" + doubleToText(monthly))) << traceText();

    EXPECT_NEAR(PVMB(100, 0.1, 2, yearlyInArrears), 100 / 1.1 + 100 / 1.21, 1e-9);
    const double quarterly = -PVM(100, 0.07, 5.5, -4, 0.0);
    EXPECT_EQ(PVMB(100, 0.07, 5.5, -4), quarterly);
    EXPECT_TRUE(tracedLast("PVMB:  : PresentValue=" + doubleToText(quarterly))) << traceText();
}

TEST_F(DiscountingAdaptersTest, NPVOneIsTheDiscountFactorOfOneDate)
{
    AnnSeq yearly;
    setPreset(yearly, 1);
    EXPECT_NEAR(NPVOne(jan2002, jan2000, 0.1, 5, yearly), 1 / 1.21, 1e-12);
    EXPECT_NEAR(NPVOne(jan2000, jan2002, 0.1, 5, yearly), 1.21, 1e-12) << "compounded forward";
    const double actualDays = PVOne(Date(2001, 8, 17), jan2000, 0.06, 1, yearly);
    EXPECT_EQ(NPVOne(Date(2001, 8, 17), jan2000, 0.06, 1, yearly), actualDays);
    EXPECT_TRUE(tracedLast("NPVOne:  : NPV=" + doubleToText(actualDays))) << traceText();
}

// The checks read the variables the discounting worksheet functions fill: a value an earlier
// call left out of bounds fails the adapter in its own name.
TEST_F(DiscountingAdaptersTest, ChecksReadWhatWorksheetCallsLeft)
{
    AnnSeq yearly;
    setPreset(yearly, 1);
    const RentAmounts rates = amountsOf({100});
    const RentDates toDates = datesOf({jan2002});
    struct Case {
        const char* label;
        std::function<void()> leave;
        std::function<void()> call;
        std::string expected;
    };
    const std::string below = "Error LIB17: Value less than minimum allowed value ";
    const std::string above = "Error LIB16: Value greater than maximum allowed value ";
    const Case cases[] = {
        {"NPVMB rate", [] { args::DiscountRateAPR() = -1; },
         [&] {
             RentAmounts flows = amountsOf({100});
             NPVMB(0.1, 0, jan2000, jan2000, flows);
         },
         below + "NPVMB: Variable DiscountRateAPR. "},
        {"NPVMB payments", [] { args::PmtsPerYear() = 1000001; },
         [&] {
             RentAmounts flows = amountsOf({100});
             NPVMB(0.1, 0, jan2000, jan2000, flows);
         },
         above + "NPVMB: Variable PmtsPerYear. "},
        {"NPVR payments", [] { args::PmtsPerYear() = -1000001; },
         [&] { NPVR(jan2000, rates, toDates, 0.1, jan2000, 0); }, below + "NPVR: Variable PmtsPerYear. "},
        {"MFLoan simple rate", [] { args::InterestSimple() = -1; },
         [&] {
             RentDates dates = toDates;
             MFLoan(jan2000, jan2000, jan2005, rates, dates, 0.1, 1, 0, 0, 0);
         },
         below + "MFLoan: Variable InterestSimple. "},
        {"PmtMB rate", [] { args::InterestAPR() = -1; }, [] { PmtMB(1000, 0.1, 2, 0); },
         below + "PmtMB: Variable InterestAPR. "},
        {"PVMB payments", [] { args::PmtsPerYear() = 2e6; }, [] { PVMB(100, 0.1, 2, 0); },
         above + "PVMB: Variable PmtsPerYear. "},
        {"NPVOne day count", [] { args::DayCount() = 150; }, [&] { NPVOne(jan2002, jan2000, 0.1, 5, yearly); },
         above + "NPVOne: Variable DayCount. "},
        {"NPVOne rate", [] { args::DiscountRateAPR() = -2; }, [&] { NPVOne(jan2002, jan2000, 0.1, 5, yearly); },
         below + "NPVOne: Variable DiscountRateAPR. "},
    };
    for (const Case& c : cases) {
        resetArgumentVariablesToLoadState();
        EXPECT_EQ(failureText(c.call), "no error") << c.label;
        c.leave();
        EXPECT_EQ(failureText(c.call), c.expected) << c.label;
    }
}

}  // namespace
