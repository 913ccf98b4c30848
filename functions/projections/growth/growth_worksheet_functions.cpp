/*
 * Registers the two growth worksheet functions under one category and wires each one up. A
 * conversion lambda fills the shared args:: variables from the worksheet cells, a bounds check
 * runs on them, and a computation lambda reads them back to call Grow or GrowQ. Both forms share
 * the conversion of the four common arguments, then trim the rates to the dates.
 */
#include "functions/projections/growth/growth_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/growth/grow.h"

namespace {

const char* const category = "CV - Instantaneous Level Projections";

WorksheetFunction grow(CV_PROCEDURE(XLGrow), "TheDate, StartingValue, GrowthDates, GrowthRates, [ReviewMonthsOpt]",
                       category);
WorksheetFunction growQ(CV_PROCEDURE(XLGrowQ), "TheDate, StartingValue, GrowthDates, GrowthRates", category);

// The value, its date and its schedule; the rates beyond the last dated one are dropped.
void convertGrowth(WorksheetArguments& arguments, LPXLOPER theDate, LPXLOPER startingValue, LPXLOPER growthDates,
                   LPXLOPER growthRates)
{
    arguments.cell(CV_ARG(TheDate), theDate);
    arguments.cell(CV_ARG(StartingValue), startingValue);
    arguments.range(CV_ARG(GrowthDates), growthDates);
    arguments.range(CV_ARG(GrowthRates), growthRates);
}

void cutRatesToDates() { trimToDates(args::GrowthRates(), args::GrowthDates()); }

}  // namespace

LPXLOPER XLGrow(LPXLOPER theDate, LPXLOPER startingValue, LPXLOPER growthDates, LPXLOPER growthRates,
                LPXLOPER reviewMonthsOpt)
{
    return grow(
        [&](WorksheetArguments& arguments) {
            convertGrowth(arguments, theDate, startingValue, growthDates, growthRates);
            // When omitted, ReviewMonthsOpt takes ReviewMonthsOptDefault; only XLGrow has this
            // argument, so only XLGrow bounds it.
            arguments.cellOpt(CV_ARG(ReviewMonthsOpt), reviewMonthsOpt, ReviewMonthsOptDefault);
            // Runs after the conversion, since the trim needs both converted ranges.
            cutRatesToDates();
        },
        checkReviewMonthsOpt,
        [] {
            return Grow(args::TheDate(), args::StartingValue(), args::GrowthDates(), args::GrowthRates(),
                        args::ReviewMonthsOpt());
        });
}

LPXLOPER XLGrowQ(LPXLOPER theDate, LPXLOPER startingValue, LPXLOPER growthDates, LPXLOPER growthRates)
{
    // With no optional argument there is nothing to bound, hence noBounds.
    return growQ(
        [&](WorksheetArguments& arguments) {
            convertGrowth(arguments, theDate, startingValue, growthDates, growthRates);
            cutRatesToDates();
        },
        noBounds,
        [] { return GrowQ(args::TheDate(), args::StartingValue(), args::GrowthDates(), args::GrowthRates()); });
}
