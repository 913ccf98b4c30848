/*
 * Checks the rent adapters against the routines they stand for. checkDownRev turns DownRev 0
 * (upward only) or 1 (open) into the review discount. With any other value it fails with LIB19 and
 * writes a trace line in the caller's name. RentG must equal ConGrowMkt for open reviews and
 * RentGrow with that discount for upward-only ones. StepRentG must equal TStepRentGrow. Both pass
 * RevYears x 12 as months and use decimal months. Before the switch, the adapters check BaseYrs,
 * DownRev and RevYears in that order.
 */
#include "functions/projections/adapters/rent_adapters.h"

#include <climits>
#include <functional>

#include "addin/argument_variables.h"
#include "foundation/error_context.h"
#include "foundation/growth_factors.h"
#include "functions/projections/constant_rate/market_review.h"
#include "functions/projections/rents/reviewed_rents.h"
#include "functions/projections/rents/stepped_rents.h"
#include "tests/functions/projections/rent_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Names for the two DownRev values the adapters accept.
constexpr int upwardOnly = 0;
constexpr int open = 1;

// A rent of 100 from 2000, reviewed yearly from 2001 to a market of 120 in 2000 that moves by
// the growth rate from 2000 on.
class RentAdaptersTest : public RoutineTest {
protected:
    // A reset AnnSeq to hand the current routines, which take a sequence argument.
    static AnnSeq emptySequence()
    {
        AnnSeq sequence;
        sequence.reset();
        return sequence;
    }
    // Fixes the class's rent, market and dates, with one growth rate running from rentStart. Only
    // the period, rate, DownRev and review interval vary.
    double rentG(const TimePeriod& time, const double& growthRate, const int& downRev, const int& revYears = 1) const
    {
        return RentG(time, rentStart, finish, revYears, firstReview, 120, 100, amountsOf({growthRate}),
                     datesOf({rentStart}), downRev);
    }
    const Date rentStart{2000, 1, 1};
    const Date firstReview{2001, 1, 1};
    const Date finish{2010, 1, 1};
    const TimePeriod year2000 = periodOf(rentStart, firstReview);
    const TimePeriod year2001 = periodOf(firstReview, Date(2002, 1, 1));
    const TimePeriod year2002 = periodOf(Date(2002, 1, 1), Date(2003, 1, 1));
};

TEST_F(RentAdaptersTest, DownRevStandsForAReviewDiscount)
{
    const ErrorContext caller("RentG", "");
    const double upwardOnly = checkDownRev(0, caller);
    const double open = checkDownRev(1, caller);
    EXPECT_EQ(open, 0.0);
    // Upward only becomes a discount of -1e-12, and open becomes no discount at all.
    EXPECT_EQ(upwardOnly, -1e-12);
    // A review of a rent of 100 to a market of 80 or 120: upward only keeps 100 and takes 120 in
    // full; an open review takes the market either way.
    EXPECT_EQ(reviewedRent(100, 80, upwardOnly), 100);
    // NEAR, not EQ: with the tiny discount the reviewed rent may land a rounding step off 120.
    EXPECT_NEAR(reviewedRent(100, 120, upwardOnly), 120, 1e-9);
    EXPECT_EQ(reviewedRent(100, 80, open), 80);
    EXPECT_EQ(reviewedRent(100, 120, open), 120);
    // A valid switch writes no trace.
    EXPECT_EQ(traceText(), "");
}

TEST_F(RentAdaptersTest, AnyOtherDownRevIsRefusedInTheCallersName)
{
    for (const int downRev : {2, -1}) {
        // Cleared on each pass so the expected trace holds exactly one line from this value.
        TraceWindow::clear();
        const ErrorContext caller("StepRentG", "");
        EXPECT_EQ(failureText([&] { checkDownRev(downRev, caller); }),
                  "Error LIB19: Bad number - Number out of range StepRentG: ");
        EXPECT_EQ(traceText(), "StepRentG:  : Erroneous value for 'DownRev'\r\n");
    }
}

TEST_F(RentAdaptersTest, RentGReviewsYearlyOpenlyOrUpwardOnly)
{
    // A rising market: both reviews take it, 120 x 1.1 in 2001 and 120 x 1.21 in 2002.
    EXPECT_EQ(rentG(year2000, 0.1, open), 100);
    // 132 is 120 x 1.1, the market at the first review on 1 January 2001.
    EXPECT_NEAR(rentG(year2001, 0.1, open), 132, 1e-9);
    // 145.2 is 120 x 1.21. Upward only takes it because it exceeds 100.
    EXPECT_NEAR(rentG(year2002, 0.1, upwardOnly), 145.2, 1e-6);
    EXPECT_TRUE(traced("RentG:  : RentDue=145.2")) << traceText();
    // A falling market, 96 in 2001 and 76.8 in 2002: the open review follows it, the other keeps 100.
    EXPECT_NEAR(rentG(year2001, -0.2, open), 96, 1e-9);
    EXPECT_NEAR(rentG(year2002, -0.2, open), 76.8, 1e-9);
    // 76.8 is below 100, so the upward-only review keeps the rent at 100.
    EXPECT_EQ(rentG(year2002, -0.2, upwardOnly), 100);
    // Reviews every two years: 2002 still runs at the 2001 review.
    EXPECT_NEAR(rentG(year2002, 0.1, open, 2), 132, 1e-9);
}

// RevYears years are RevYears x 12 months of the current routines, on the decimal-year day count.
TEST_F(RentAdaptersTest, RentGCallsTheCurrentRoutinesWithMonthsAndADiscount)
{
    // The period starts and ends inside years, and the rate changes mid-2002, so the comparison
    // covers part years and a rate change.
    const TimePeriod broken = periodOf(Date(2001, 8, 10), Date(2004, 3, 20));
    const RentDates growthDates = datesOf({rentStart, Date(2002, 6, 1)});
    const RentAmounts growthRates = amountsOf({0.05, -0.1});
    AnnSeq sequence = emptySequence();
    for (const int revYears : {1, 3}) {
        const int months = 12 * revYears;
        // EQ, not NEAR: the adapter must pass exactly these arguments. Open reviews go to
        // ConGrowMkt, which takes no discount.
        EXPECT_EQ(RentG(broken, rentStart, finish, revYears, firstReview, 120, 100, growthRates, growthDates, open),
                  ConGrowMkt(broken, rentStart, finish, firstReview, 120, 100, growthDates, growthRates, months,
                             decimalMonths, sequence))
            << revYears;
        // Upward-only reviews go to RentGrow, with the discount checkDownRev returns for 0.
        EXPECT_EQ(
            RentG(broken, rentStart, finish, revYears, firstReview, 120, 100, growthRates, growthDates, upwardOnly),
            RentGrow(broken, rentStart, finish, firstReview, 120, 100, growthDates, growthRates, months,
                     checkDownRev(upwardOnly, ErrorContext("RentG", "")), decimalMonths, sequence))
            << revYears;
    }
}

TEST_F(RentAdaptersTest, RentGChecksItsVariablesThenItsSwitch)
{
    struct Case {
        const char* label;
        std::function<void()> leave;
        std::string expected;
    };
    const std::string below = "Error LIB17: Value less than minimum allowed value RentG: Variable ";
    const std::string above = "Error LIB16: Value greater than maximum allowed value RentG: Variable ";
    const Case cases[] = {
        {"BaseYrs", [] { args::BaseYrs() = -1; }, below + "BaseYrs. "},
        {"DownRev below", [] { args::DownRev() = -1; }, below + "DownRev. "},
        {"DownRev above", [] { args::DownRev() = 2; }, above + "DownRev. "},
        {"RevYears below", [] { args::RevYears() = -1; }, below + "RevYears. "},
        {"RevYears above", [] { args::RevYears() = 1001; }, above + "RevYears. "},
        {"at their bounds", [] { args::DownRev() = 1; args::RevYears() = 1000; }, "no error"},
        {"all out: BaseYrs first", [] { args::BaseYrs() = -1; args::DownRev() = 2; args::RevYears() = -1; },
         below + "BaseYrs. "},
        {"both switches out: DownRev first", [] { args::DownRev() = -1; args::RevYears() = 1001; },
         below + "DownRev. "},
    };
    for (const Case& c : cases) {
        // Reset before each case, so only the variables that case sets are out of range.
        resetArgumentVariablesToLoadState();
        c.leave();
        EXPECT_EQ(failureText([&] { rentG(year2001, 0.1, open); }), c.expected) << c.label;
    }
    resetArgumentVariablesToLoadState();
    TraceWindow::clear();
    // With every variable in range, the DownRev parameter 2 reaches the switch check. It fails
    // with LIB19 and a trace line, not with a range error.
    EXPECT_EQ(failureText([&] { rentG(year2001, 0.1, 2); }), "Error LIB19: Bad number - Number out of range RentG: ");
    EXPECT_EQ(traceText(), "RentG:  : Erroneous value for 'DownRev'\r\n");
    // Years whose months no int holds.
    EXPECT_EQ(failureText([&] { rentG(year2001, 0.1, open, INT_MAX / 6); }), above + "RevYears. ");
}

// A rent of 100 for 2000, then reviewed on 1 January 2001 to the market, 120 in 2000 falling 20%
// a year, until 2003; yearly reviews after that.
TEST_F(RentAdaptersTest, StepRentGReviewsAZeroRentToTheGrownMarket)
{
    // The zero rent at the 2003 review means that review takes the grown market.
    const RentDates reviewDates = datesOf({firstReview, Date(2003, 1, 1)});
    const RentAmounts annRents = amountsOf({100, 0});
    const RentAmounts falling = amountsOf({-0.2});
    const RentDates growthDates = datesOf({rentStart});
    const auto stepRentG = [&](const TimePeriod& time, const int& downRev) {
        return StepRentG(time, rentStart, finish, 1, 120, annRents, reviewDates, falling, growthDates, downRev);
    };
    EXPECT_EQ(stepRentG(year2000, open), 100);
    // 96 is 120 x 0.8, the market at the 1 January 2001 review. It holds through 2002 because the
    // next listed review date is in 2003.
    EXPECT_NEAR(stepRentG(year2002, open), 96, 1e-9);
    // Upward only refuses to fall from 100.
    EXPECT_EQ(stepRentG(year2002, upwardOnly), 100);
    EXPECT_TRUE(tracedLast("StepRentG:  : RentDue=100")) << traceText();

    const TimePeriod broken = periodOf(Date(2001, 8, 10), Date(2006, 3, 20));
    AnnSeq sequence = emptySequence();
    for (const int revYears : {1, 2}) {
        for (const int downRev : {upwardOnly, open}) {
            // The discount StepRentG should pass, computed the same way it is by the adapter.
            const double discount = checkDownRev(downRev, ErrorContext("StepRentG", ""));
            // TStepRentGrow takes review dates before rents and rates after growth dates, so a
            // swapped pair in the adapter would break this EQ.
            EXPECT_EQ(StepRentG(broken, rentStart, finish, revYears, 120, annRents, reviewDates, falling, growthDates,
                                downRev),
                      TStepRentGrow(broken, rentStart, finish, 120, reviewDates, annRents, growthDates, falling,
                                    12 * revYears, discount, decimalMonths, sequence))
                << revYears << " " << downRev;
        }
    }

    // The variable check comes before the switch, as in RentG.
    args::RevYears() = 1001;
    EXPECT_EQ(failureText([&] { stepRentG(year2000, open); }),
              "Error LIB16: Value greater than maximum allowed value StepRentG: Variable RevYears. ");
    // Restores RevYears so the next call reaches the DownRev check.
    resetArgumentVariablesToLoadState();
    TraceWindow::clear();
    EXPECT_EQ(failureText([&] { stepRentG(year2000, 2); }), "Error LIB19: Bad number - Number out of range StepRentG: ");
    EXPECT_EQ(traceText(), "StepRentG:  : Erroneous value for 'DownRev'\r\n");
}

}  // namespace
