// The Distributed Amount Projections worksheet functions' rows; their calls are tested end to end.
#include "functions/projections/worksheet/spread_worksheet_functions.h"

#include "tests/functions/registration_rows.h"

namespace {

TEST(SpreadWorksheetRows, EachFunctionHasItsRowTypeAndArgumentText)
{
    expectRegisteredRows(
        {
            {55, "XLUniSpread", "RRRRRRRR", "Time, Base, Start, Finish, Total, [DayCount], [Periods]"},
            {56, "XLUniSpreadC", "RRRRRRRR", "Time, Base, Start, Finish, Total, [DayCount], [CashBasis]"},
        },
        "CV - Distributed Amount Projections");
}

}  // namespace
