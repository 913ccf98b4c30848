#include "functions/projections/adapters/rent_adapters.h"

#include "foundation/error_context.h"
#include "foundation/growth_factors.h"
#include "tests/functions/multistep/rent_fixture.h"

namespace {

class RentAdaptersTest : public RoutineTest {};

TEST_F(RentAdaptersTest, DownRevStandsForAReviewDiscount)
{
    const ErrorContext caller("RentG", "");
    const double upwardOnly = checkDownRev(0, caller);
    const double open = checkDownRev(1, caller);
    EXPECT_EQ(open, 0.0);
    EXPECT_LT(upwardOnly, 0.0);
    // A review of a rent of 100 to a market of 80 or 120: upward only keeps 100 and takes 120 in
    // full; an open review takes the market either way.
    EXPECT_EQ(reviewedRent(100, 80, upwardOnly), 100);
    EXPECT_NEAR(reviewedRent(100, 120, upwardOnly), 120, 1e-9);
    EXPECT_EQ(reviewedRent(100, 80, open), 80);
    EXPECT_EQ(reviewedRent(100, 120, open), 120);
    EXPECT_EQ(traceText(), "");
}

TEST_F(RentAdaptersTest, AnyOtherDownRevIsRefusedInTheCallersName)
{
    for (const int downRev : {2, -1}) {
        TraceWindow::clear();
        const ErrorContext caller("StepRentG", "");
        EXPECT_EQ(failureText([&] { checkDownRev(downRev, caller); }),
                  "Error LIB19: Bad number - Number out of range StepRentG: ");
        EXPECT_EQ(traceText(), "StepRentG:  : Erroneous value for 'DownRev'\r\n");
    }
}

}  // namespace
