#include "tests/addin/argument_test_function.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"

namespace {
WorksheetFunction datePlus({argumentTestFunctionRow, "XLArgumentTestDatePlus", "RRR", "ArgumentTestDatePlus",
                            "TheDate, [BusDaySwitch]", "1", "CV - Date and Time Calculations"});
}

CORVALLE_EXPORT LPXLOPER XLArgumentTestDatePlus(LPXLOPER theDate, LPXLOPER busDaySwitch)
{
    return datePlus(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(TheDate), theDate);
            in.cellOpt(CV_ARG(BusDaySwitch), busDaySwitch, BusDaySwitchDefault);
        },
        [](BoundChecks& bounds) { bounds.within(CV_ARG(BusDaySwitch), 0, 30); },
        [] { return TheDate().plusDays(BusDaySwitch()); });
}
