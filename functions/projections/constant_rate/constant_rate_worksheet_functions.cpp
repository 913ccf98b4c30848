/*
 * Exposes Con and ConC as worksheet functions through one template, project. The two exports
 * differ only in the registered function, the name and variable of their sequence argument, and
 * the routine they run. project converts the period, window and rate, then the optional day count,
 * then the sequence. It checks the day count and calls the routine on the argument variables,
 * passing the same sequence that was converted.
 */
#include "functions/projections/constant_rate/constant_rate_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/projection_worksheet_arguments.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace {

const char* const category = "CV - Constant Rate Projections";

WorksheetFunction con(CV_PROCEDURE(XLCon), "Time, Base, Start, Finish, AnnualRate, [DayCount], [Periods]", category);
WorksheetFunction conC(CV_PROCEDURE(XLConC), "Time, Base, Start, Finish, AnnualRate, [DayCount], [CashBasis]", category);

// Both bases take the same arguments but for the sequence, which each converts into its own
// variable and hands to its routine.
template <class Routine>
LPXLOPER project(WorksheetFunction& function, LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish,
                 LPXLOPER annualRate, LPXLOPER dayCount, ArgumentName sequenceName, AnnSeq& sequence,
                 LPXLOPER sequenceValue, Routine routine)
{
    // The routine lambda captures the sequence by reference, so it sees whatever annualSequenceOpt
    // wrote into it during conversion.
    return function(
        [&](WorksheetArguments& arguments) {
            convertPeriodWindowAndRate(arguments, time, base, start, finish, annualRate);
            // An omitted DayCount falls back to DayCountDefault.
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(sequenceName, sequence, sequenceValue);
        },
        checkDayCount, [&] { return routine(args::Time(), args::Start(), args::Finish(), args::AnnualRate(), args::DayCount(), sequence); });
}

}  // namespace

LPXLOPER XLCon(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate, LPXLOPER dayCount,
               LPXLOPER periods)
{
    return project(con, time, base, start, finish, annualRate, dayCount, CV_ARG(Periods), periods, Con);
}

LPXLOPER XLConC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate, LPXLOPER dayCount,
                LPXLOPER cashBasis)
{
    return project(conC, time, base, start, finish, annualRate, dayCount, CV_ARG(CashBasis), cashBasis, ConC);
}
