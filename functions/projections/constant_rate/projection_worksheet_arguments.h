// The arguments the worksheet functions of the constant-rate projections open with: the period
// (Time and Base), the window (Start and Finish) and the annual rate. For the
// *_worksheet_functions.cpp files of the projections only.
#pragma once

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"

inline void convertPeriodWindowAndRate(WorksheetArguments& arguments, LPXLOPER time, LPXLOPER base, LPXLOPER start,
                                       LPXLOPER finish, LPXLOPER annualRate)
{
    arguments.timePeriod(CV_ARG(Time), time, base);
    arguments.cell(CV_ARG(Start), start);
    arguments.cell(CV_ARG(Finish), finish);
    arguments.cell(CV_ARG(AnnualRate), annualRate);
}
