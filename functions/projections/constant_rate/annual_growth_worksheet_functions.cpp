/*
 * Registers the two worksheet functions and sends both through project, which hands
 * WorksheetFunction a conversion step, the checkDayCount check and a computing step. The
 * conversion fills the argument variables and the caller's sequence, and the computing step reads
 * them back through args, so it depends on the conversion having run. The two functions differ
 * only in their registration, the name of their sequence argument, the variable the sequence fills
 * and the routine they call.
 */
#include "functions/projections/constant_rate/annual_growth_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/projection_worksheet_arguments.h"
#include "functions/projections/constant_rate/annual_growth.h"

namespace {

const char* const category = "CV - Constant Rate Projections";

// The argument text follows the order of XLAnnGrow's parameters; bracketed names are optional.
WorksheetFunction annGrow(CV_PROCEDURE(XLAnnGrow),
                          "Time, Base, Start, Finish, AnnualRate, GrowthDates, GrowthRates, [DayCount], [Periods]",
                          category);
WorksheetFunction annGrowC(CV_PROCEDURE(XLAnnGrowC),
                           "Time, Base, Start, Finish, AnnualRate, GrowthDates, GrowthRates, [DayCount], [CashBasis]",
                           category);

// Both bases take the same arguments but for the sequence, which each converts into its own
// variable and hands to its routine. The rates beyond the last dated one are dropped.
template <class Routine>
LPXLOPER project(WorksheetFunction& function, LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish,
                 LPXLOPER annualRate, LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount,
                 ArgumentName sequenceName, AnnSeq& sequence, LPXLOPER sequenceValue, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            // Base is converted into its variable here but never passed to the routine; the
            // routine's own variable checks read it.
            convertPeriodWindowAndRate(arguments, time, base, start, finish, annualRate);
            arguments.range(CV_ARG(GrowthDates), growthDates);
            arguments.range(CV_ARG(GrowthRates), growthRates);
            // An omitted DayCount takes DayCountDefault.
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(sequenceName, sequence, sequenceValue);
            // Runs after both ranges are converted and trims the argument variable, not the
            // worksheet value.
            trimToDates(args::GrowthRates(), args::GrowthDates());
        },
        checkDayCount,
        [&] {
            // The sequence is the caller's own variable, filled by annualSequenceOpt, rather than
            // one read through args.
            return routine(args::Time(), args::Start(), args::Finish(), args::AnnualRate(), args::GrowthDates(),
                           args::GrowthRates(), args::DayCount(), sequence);
        });
}

}  // namespace

LPXLOPER XLAnnGrow(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate,
                   LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount, LPXLOPER periods)
{
    // The accrual form names its sequence Periods and fills the Periods variable.
    return project(annGrow, time, base, start, finish, annualRate, growthDates, growthRates, dayCount,
                   CV_ARG(Periods), periods, AnnGrow);
}

LPXLOPER XLAnnGrowC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate,
                    LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount, LPXLOPER cashBasis)
{
    // The cash form names its sequence CashBasis, which AnnGrowC later turns into a user list.
    return project(annGrowC, time, base, start, finish, annualRate, growthDates, growthRates, dayCount,
                   CV_ARG(CashBasis), cashBasis, AnnGrowC);
}
