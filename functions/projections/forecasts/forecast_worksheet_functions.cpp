/*
 * Registers the worksheet function XLFcst and defines its body. The object fcst holds the
 * procedure, its argument names and its category. Each call gives it three parts: a binder that
 * ties the Excel arguments to named variables, the bound checks, and a body that evaluates Fcst
 * from those variables.
 */
#include "functions/projections/forecasts/forecast_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"

namespace {

// The argument list is in the order XLFcst takes its parameters; the bracketed FcstSwitchOpt is
// the optional one, bound with cellOpt below.
WorksheetFunction fcst(CV_PROCEDURE(XLFcst), "TheDate, FcstVals, StartFcst, FcstBase, [FcstSwitchOpt]",
                       "CV - Instantaneous Level Projections");

void checkForecast(BoundChecks& bounds)
{
    checkFcstBase(bounds);
    checkFcstSwitchOpt(bounds);
}

}  // namespace

LPXLOPER XLFcst(LPXLOPER theDate, LPXLOPER fcstVals, LPXLOPER startFcst, LPXLOPER fcstBase, LPXLOPER fcstSwitchOpt)
{
    return fcst(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.range(CV_ARG(FcstVals), fcstVals);
            arguments.cell(CV_ARG(StartFcst), startFcst);
            arguments.cell(CV_ARG(FcstBase), fcstBase);
            // An omitted FcstSwitchOpt takes FcstSwitchOptDefault.
            arguments.cellOpt(CV_ARG(FcstSwitchOpt), fcstSwitchOpt, FcstSwitchOptDefault);
        },
        checkForecast,
        [] {
            // Reads only the variables bound above, through the args accessors.
            return Fcst(args::TheDate(), args::FcstVals(), args::StartFcst(), args::FcstBase(), args::FcstSwitchOpt());
        });
}
