/*
 * Checks PVConQ, the present value of a constant amount paid from Start to Finish, against the
 * annuity formula moved to NPVDate by whole calendar years. A payments-per-year of 0 counts as
 * once a year in arrears. The second test sets the shared PmtsPerYearOpt variable out of bounds
 * while the argument stays valid, and the refusal names that variable.
 */
#include "functions/discounting/annuities/projection_present_values.h"

#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

class ProjectionPresentValuesTest : public RoutineTest {};

// The annuity's textbook value at Start, a(n) = (1 - 1.1^-n) / 0.1 for payments in arrears,
// times 1.1 in advance, with PVM's sign, moved to NPVDate by calendar years.
TEST_F(ProjectionPresentValuesTest, QuickPresentValueOfAConstantAmount)
{
    const Date start(2001, 1, 1), tenYears(2011, 1, 1), halfYear(2001, 7, 1);
    // About 6.1446 for ten years at 10%.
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
    for (const Case& c : cases)
        EXPECT_NEAR(PVConQ(c.npvDate, 0.1, start, c.finish, 100, c.pmtsPerYear), c.value, 1e-10) << c.label;
    // The last case's trace: PVM gives -46.537, and PVOneQ gives a factor of 1 because NPVDate
    // equals Start.
    EXPECT_TRUE(tracedLast("PVM:  : PresentValue=-46.537\r\nPVOneQ:  : NPV=1\r\nPVConQ:  : NPV=-46.537")) << traceText();
}

TEST_F(ProjectionPresentValuesTest, QuickPresentValueChecksItsVariables)
{
    // One below the least allowed value of -1000000.
    args::PmtsPerYearOpt() = -1000001;
    try {
        PVConQ(Date(2001, 1, 1), 0.1, Date(2001, 1, 1), Date(2011, 1, 1), 100, -1);
        ADD_FAILURE() << "PmtsPerYearOpt below bounds";
    } catch (const errlibmin& error) {
        EXPECT_EQ(error.fullText(),
                  "Error LIB17: Value less than minimum allowed value PVConQ: Variable PmtsPerYearOpt. ");
    }
}

}  // namespace
