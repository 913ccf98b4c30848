/*
 * Exports the two uniform-spread worksheet functions and routes both through the spread helper.
 * The helper converts every argument into its argument variable, bounds Base and DayCount, and
 * then calls UniSpread or UniSpreadC with the converted values. The two differ only in their
 * descriptor, their routine, and the sequence argument (Periods or CashBasis) that they convert.
 */
#include "functions/projections/worksheet/spread_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/spreads/uniform_spread.h"

namespace {

const char* const category = "CV - Distributed Amount Projections";

// The argument list names the arguments in the order of the exported parameters, and the bracketed
// names are the optional ones.
WorksheetFunction uniSpread(CV_PROCEDURE(XLUniSpread), "Time, Base, Start, Finish, Total, [DayCount], [Periods]",
                            category);
WorksheetFunction uniSpreadC(CV_PROCEDURE(XLUniSpreadC), "Time, Base, Start, Finish, Total, [DayCount], [CashBasis]",
                             category);

// Both take the same arguments but for the sequence, which each converts into its own variable
// and hands to its routine.
template <class Routine>
LPXLOPER spread(WorksheetFunction& function, LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish,
                LPXLOPER total, LPXLOPER dayCount, ArgumentName sequenceName, AnnSeq& sequence,
                LPXLOPER sequenceValue, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            // Time and Base are converted together into the single time period that the routine
            // receives.
            arguments.timePeriod(CV_ARG(Time), time, base);
            arguments.cell(CV_ARG(Start), start);
            arguments.cell(CV_ARG(Finish), finish);
            arguments.cell(CV_ARG(Total), total);
            // When DayCount is omitted, the variable takes DayCountDefault.
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            // The sequence is converted into the variable passed by reference, and the routine
            // below receives that same object rather than an args:: accessor.
            arguments.annualSequenceOpt(sequenceName, sequence, sequenceValue);
        },
        [](BoundChecks& bounds) {
            // Only Base and DayCount are bounded, so Start, Finish and Total reach the routine
            // unchecked here.
            checkBase(bounds);
            checkDayCount(bounds);
        },
        [&] { return routine(args::Time(), args::Start(), args::Finish(), args::Total(), args::DayCount(), sequence); });
}

}  // namespace

LPXLOPER XLUniSpread(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER total, LPXLOPER dayCount,
                     LPXLOPER periods)
{
    return spread(uniSpread, time, base, start, finish, total, dayCount, CV_ARG(Periods), periods,
                  UniSpread);
}

LPXLOPER XLUniSpreadC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER total,
                      LPXLOPER dayCount, LPXLOPER cashBasis)
{
    return spread(uniSpreadC, time, base, start, finish, total, dayCount, CV_ARG(CashBasis), cashBasis, UniSpreadC);
}
