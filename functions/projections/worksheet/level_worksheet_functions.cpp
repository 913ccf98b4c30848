#include "functions/projections/worksheet/level_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/levels/levels_at_date.h"

namespace {

const char* const category = "CV - Instantaneous Level Projections";

WorksheetFunction level(CV_PROCEDURE(XLLevel), "TheDate, Start, Finish, Level", category);

}  // namespace

// Neither function bounds anything: every converted value reaches the routine, whose own checks
// read the variables other functions convert.
LPXLOPER XLLevel(LPXLOPER theDate, LPXLOPER start, LPXLOPER finish, LPXLOPER levelValue)
{
    return level(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Start), start);
            arguments.cell(CV_ARG(Finish), finish);
            arguments.cell(CV_ARG(Level), levelValue);
        },
        noBounds, [] { return Level(args::TheDate(), args::Start(), args::Finish(), args::Level()); });
}
