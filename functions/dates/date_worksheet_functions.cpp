/*
 * Exposes the date routines to Excel. Each exported function hands its WorksheetFunction three
 * steps: a conversion that fills the named argument variables from the Excel values, a bounds
 * step, and a computation that reads those variables back and calls the plain routine. The objects
 * at namespace scope pair each exported procedure with its argument list text and category. Five
 * templates hold the shapes that eleven of the twelve exported functions share, so those functions
 * differ only in the routine and argument names they pass. XLNextDateSeq writes its steps out
 * directly.
 */
#include "functions/dates/date_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/dates/calendar_date.h"
#include "functions/dates/date_difference.h"
#include "functions/dates/date_shift.h"
#include "functions/common/variable_checks.h"

namespace {

const char* const category = "CV - Date and Time Calculations";

// Each object ties an exported procedure to the argument list shown in Excel and to the category.
// The bracketed names are the ones read below with cellOpt or annualSequenceOpt.
WorksheetFunction dayName(CV_PROCEDURE(XLDayName), "TheDate", category);
WorksheetFunction daysInMonth(CV_PROCEDURE(XLDaysInMonth), "TheDate", category);
WorksheetFunction monthName(CV_PROCEDURE(XLMonthName), "TheDate", category);
WorksheetFunction diffM(CV_PROCEDURE(XLDiffM), "Date1, Date2", category);
WorksheetFunction diffMX(CV_PROCEDURE(XLDiffMX), "Date1, Date2, [DayCount], [Periods]", category);
WorksheetFunction diffY(CV_PROCEDURE(XLDiffY), "Date1, Date2", category);
WorksheetFunction diffYX(CV_PROCEDURE(XLDiffYX), "Date1, Date2, [DayCount], [Periods]", category);
WorksheetFunction dpM(CV_PROCEDURE(XLDpM), "TheDate, Months", category);
WorksheetFunction dpMX(CV_PROCEDURE(XLDpMX), "TheDate, Months, [DayCount], [Periods]", category);
WorksheetFunction dpY(CV_PROCEDURE(XLDpY), "TheDate, Yrs", category);
WorksheetFunction dpYX(CV_PROCEDURE(XLDpYX), "TheDate, Yrs, [DayCount], [Periods]", category);
WorksheetFunction nextDateSeq(CV_PROCEDURE(XLNextDateSeq), "TheDate, AnnDateSequence", category);

// The shapes these functions share. Each converts in the order of its registration row; those
// under a day count take the optional DayCount and Periods last and check the day count.

template <class Routine>
LPXLOPER ofTheDate(WorksheetFunction& function, LPXLOPER theDate, Routine routine)
{
    // The conversion fills the TheDate variable from the Excel value. The computation then reads
    // it back through args::TheDate() instead of using the raw value.
    return function([&](WorksheetArguments& arguments) { arguments.cell(CV_ARG(TheDate), theDate); }, noBounds,
                    [&] { return routine(args::TheDate()); });
}

template <class Routine>
LPXLOPER betweenDates(WorksheetFunction& function, LPXLOPER date1, LPXLOPER date2, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
        },
        noBounds, [&] { return routine(args::Date1(), args::Date2()); });
}

template <class Routine>
LPXLOPER betweenDatesByDayCount(WorksheetFunction& function, LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount,
                                LPXLOPER periods, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
            // An omitted DayCount falls back to DayCountDefault, and Periods is read as optional.
            // checkDayCount takes the place of noBounds as the bounds step for this shape.
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(CV_ARG(Periods), periods);
        },
        checkDayCount, [&] { return routine(args::Date1(), args::Date2(), args::DayCount(), args::Periods()); });
}

// A date moved by an amount of time held in the number variable named.
template <class Routine>
LPXLOPER shift(WorksheetFunction& function, LPXLOPER theDate, ArgumentName amountName, double& amount,
               LPXLOPER amountValue, Routine routine)
{
    // amountName and amount arrive together from CV_ARG(Months) or CV_ARG(Yrs) at the call site,
    // which is why the callers pass one value fewer than this parameter list. The cell call fills
    // amount, and the computation reads that same variable.
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(amountName, amount, amountValue);
        },
        noBounds, [&] { return routine(args::TheDate(), amount); });
}

template <class Routine>
LPXLOPER shiftByDayCount(WorksheetFunction& function, LPXLOPER theDate, ArgumentName amountName, double& amount,
                         LPXLOPER amountValue, LPXLOPER dayCount, LPXLOPER periods, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(amountName, amount, amountValue);
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(CV_ARG(Periods), periods);
        },
        checkDayCount, [&] { return routine(args::TheDate(), amount, args::DayCount(), args::Periods()); });
}

}  // namespace

LPXLOPER XLDayName(LPXLOPER theDate) { return ofTheDate(dayName, theDate, DayName); }

LPXLOPER XLDaysInMonth(LPXLOPER theDate) { return ofTheDate(daysInMonth, theDate, DaysInMonth); }

LPXLOPER XLMonthName(LPXLOPER theDate) { return ofTheDate(monthName, theDate, MonthName); }

LPXLOPER XLDiffM(LPXLOPER date1, LPXLOPER date2) { return betweenDates(diffM, date1, date2, DiffM); }

LPXLOPER XLDiffMX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods)
{
    return betweenDatesByDayCount(diffMX, date1, date2, dayCount, periods, DiffMX);
}

LPXLOPER XLDiffY(LPXLOPER date1, LPXLOPER date2) { return betweenDates(diffY, date1, date2, DiffY); }

LPXLOPER XLDiffYX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods)
{
    return betweenDatesByDayCount(diffYX, date1, date2, dayCount, periods, DiffYX);
}

// CV_ARG(Months) supplies both amountName and amount, so months lands in amountValue.
LPXLOPER XLDpM(LPXLOPER theDate, LPXLOPER months) { return shift(dpM, theDate, CV_ARG(Months), months, DpM); }

LPXLOPER XLDpMX(LPXLOPER theDate, LPXLOPER months, LPXLOPER dayCount, LPXLOPER periods)
{
    return shiftByDayCount(dpMX, theDate, CV_ARG(Months), months, dayCount, periods, DpMX);
}

LPXLOPER XLDpY(LPXLOPER theDate, LPXLOPER yrs) { return shift(dpY, theDate, CV_ARG(Yrs), yrs, DpY); }

LPXLOPER XLDpYX(LPXLOPER theDate, LPXLOPER yrs, LPXLOPER dayCount, LPXLOPER periods)
{
    return shiftByDayCount(dpYX, theDate, CV_ARG(Yrs), yrs, dayCount, periods, DpYX);
}

// This is the one function with no shared shape, since its second input is a required annual
// sequence. Its computation captures nothing, because it reads only argument variables.
LPXLOPER XLNextDateSeq(LPXLOPER theDate, LPXLOPER annDateSequence)
{
    return nextDateSeq(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.annualSequence(CV_ARG(AnnDateSequence), annDateSequence);
        },
        noBounds, [] { return NextDateSeq(args::TheDate(), args::AnnDateSequence()); });
}
