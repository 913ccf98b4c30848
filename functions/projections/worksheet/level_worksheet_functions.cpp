#include "functions/projections/worksheet/level_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/levels/levels_at_date.h"

namespace {

const char* const category = "CV - Instantaneous Level Projections";

WorksheetFunction fLevels(CV_PROCEDURE(XLFLevels), "TheDate, Finish, FromDates, Levels", category);
WorksheetFunction level(CV_PROCEDURE(XLLevel), "TheDate, Start, Finish, Level", category);

}  // namespace

// Neither function bounds anything: every converted value reaches the routine, whose own checks
// read the variables other functions convert. The ranges keep the lengths they were given:
// FLevels itself says what unequal lengths mean.
LPXLOPER XLFLevels(LPXLOPER theDate, LPXLOPER finish, LPXLOPER fromDates, LPXLOPER levels)
{
    return fLevels(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Finish), finish);
            arguments.range(CV_ARG(FromDates), fromDates);
            arguments.range(CV_ARG(Levels), levels);
        },
        noBounds, [] { return FLevels(args::TheDate(), args::Finish(), args::FromDates(), args::Levels()); });
}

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
