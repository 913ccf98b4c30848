/*
 * Registers XLCon and XLConC as worksheet functions. Each one converts its worksheet arguments
 * into the process-wide argument variables, validates the day count with checkDayCount, and then
 * runs Con or ConC on those variables. The two functions share every conversion except the
 * sequence: Periods for the accrual basis and CashBasis for the cash basis.
 */
#include "functions/projections/constant_rate/constant_rate_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/dates/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace {

const char* const category = "CV - Constant Rate Projections";

// The registration record names the exported procedure, its worksheet name, the argument help
// text, in which bracketed names are optional, and the category.
WorksheetFunction con({20, "XLCon", "RRRRRRRR", "Con", "Time, Base, Start, Finish, AnnualRate, [DayCount], [Periods]",
                       "1", category});
WorksheetFunction conC({21, "XLConC", "RRRRRRRR", "ConC",
                        "Time, Base, Start, Finish, AnnualRate, [DayCount], [CashBasis]", "1", category});

// Everything but the sequence, which each basis converts into its own variable.
void convertRateArguments(WorksheetArguments& arguments, LPXLOPER time, LPXLOPER base, LPXLOPER start,
                          LPXLOPER finish, LPXLOPER annualRate, LPXLOPER dayCount)
{
    // Time and Base together form one time period variable.
    arguments.timePeriod(CV_ARG(Time), time, base);
    arguments.cell(CV_ARG(Start), start);
    arguments.cell(CV_ARG(Finish), finish);
    arguments.cell(CV_ARG(AnnualRate), annualRate);
    // When the DayCount cell is omitted, the variable takes DayCountDefault.
    arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
}

}  // namespace

LPXLOPER XLCon(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate, LPXLOPER dayCount,
               LPXLOPER periods)
{
    // The conversion lambda runs before the computation lambda, which captures nothing and reads
    // only the variables that conversion has just set.
    return con(
        [&](WorksheetArguments& arguments) {
            convertRateArguments(arguments, time, base, start, finish, annualRate, dayCount);
            // Periods is optional; annualSequenceOpt decides what an omitted sequence becomes.
            arguments.annualSequenceOpt(CV_ARG(Periods), periods);
        },
        checkDayCount, [] { return Con(Time(), Start(), Finish(), AnnualRate(), DayCount(), Periods()); });
}

LPXLOPER XLConC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER finish, LPXLOPER annualRate, LPXLOPER dayCount,
                LPXLOPER cashBasis)
{
    return conC(
        [&](WorksheetArguments& arguments) {
            convertRateArguments(arguments, time, base, start, finish, annualRate, dayCount);
            arguments.annualSequenceOpt(CV_ARG(CashBasis), cashBasis);
        },
        checkDayCount, [] { return ConC(Time(), Start(), Finish(), AnnualRate(), DayCount(), CashBasis()); });
}
