/*
 * Declares two worksheet functions and gives each three steps: copy the Excel values into the
 * argument variables, check BusDaySwitch, then call the routine on the variables as converted. The
 * X form also reads an optional annual holiday sequence and an optional range of holiday dates.
 */
#include "functions/dates/business_day_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/business_days.h"

namespace {

const char* const category = "CV - Date and Time Calculations";

WorksheetFunction dpMBD(CV_PROCEDURE(XLDpMBD), "TheDate, Months, [BusDaySwitch]", category);
WorksheetFunction dpMBDX(CV_PROCEDURE(XLDpMBDX), "TheDate, Months, [BusDaySwitch], [AnnHols], [HolDates]", category);

void convertShift(WorksheetArguments& arguments, LPXLOPER theDate, LPXLOPER months, LPXLOPER busDaySwitch)
{
    arguments.cell(CV_ARG(TheDate), theDate);
    arguments.cell(CV_ARG(Months), months);
    // A switch that is left out takes BusDaySwitchDefault.
    arguments.cellOpt(CV_ARG(BusDaySwitch), busDaySwitch, BusDaySwitchDefault);
}

}  // namespace

LPXLOPER XLDpMBD(LPXLOPER theDate, LPXLOPER months, LPXLOPER busDaySwitch)
{
    // The result lambda reads the variables that the conversion lambda fills; nothing passes
    // between the two lambdas except that shared state.
    return dpMBD([&](WorksheetArguments& arguments) { convertShift(arguments, theDate, months, busDaySwitch); },
                 checkBusDaySwitch, [] { return DpMBD(args::TheDate(), args::Months(), args::BusDaySwitch()); });
}

LPXLOPER XLDpMBDX(LPXLOPER theDate, LPXLOPER months, LPXLOPER busDaySwitch, LPXLOPER annHols, LPXLOPER holDates)
{
    return dpMBDX(
        [&](WorksheetArguments& arguments) {
            convertShift(arguments, theDate, months, busDaySwitch);
            arguments.annualSequenceOpt(CV_ARG(AnnHols), annHols);
            arguments.rangeOpt(CV_ARG(HolDates), holDates);
        },
        checkBusDaySwitch,
        [] { return DpMBDX(args::TheDate(), args::Months(), args::BusDaySwitch(), args::AnnHols(), args::HolDates()); });
}
