#include "functions/dates/date_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/dates/calendar_date.h"
#include "functions/dates/date_difference.h"
#include "functions/dates/date_shift.h"
#include "functions/dates/variable_checks.h"

namespace {

const char* const category = "CV - Date and Time Calculations";

RegistrationRow row(int number, const char* name, const char* typeText, const char* argumentText)
{
    return {number, std::string("XL") + name, typeText, name, argumentText, "1", category};
}

WorksheetFunction dayName(row(22, "DayName", "RR", "TheDate"));
WorksheetFunction daysInMonth(row(23, "DaysInMonth", "RR", "TheDate"));
WorksheetFunction monthName(row(24, "MonthName", "RR", "TheDate"));
WorksheetFunction diffM(row(25, "DiffM", "RRR", "Date1, Date2"));
WorksheetFunction diffMX(row(26, "DiffMX", "RRRRR", "Date1, Date2, [DayCount], [Periods]"));
WorksheetFunction diffY(row(27, "DiffY", "RRR", "Date1, Date2"));
WorksheetFunction diffYX(row(28, "DiffYX", "RRRRR", "Date1, Date2, [DayCount], [Periods]"));
WorksheetFunction dpM(row(29, "DpM", "RRR", "TheDate, Months"));
WorksheetFunction dpMX(row(30, "DpMX", "RRRRR", "TheDate, Months, [DayCount], [Periods]"));
WorksheetFunction dpY(row(31, "DpY", "RRR", "TheDate, Yrs"));
WorksheetFunction dpYX(row(32, "DpYX", "RRRRR", "TheDate, Yrs, [DayCount], [Periods]"));
WorksheetFunction nextDateSeq(row(33, "NextDateSeq", "RRR", "TheDate, AnnDateSequence"));

void noBounds(BoundChecks&) {}

// The optional day count and sequence that every measure under a day count takes.
void convertDayCountAndPeriods(WorksheetArguments& arguments, LPXLOPER dayCount, LPXLOPER periods)
{
    arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
    arguments.annualSequenceOpt(CV_ARG(Periods), periods);
}

}  // namespace

LPXLOPER XLDayName(LPXLOPER theDate)
{
    return dayName([&](WorksheetArguments& arguments) { arguments.cell(CV_ARG(TheDate), theDate); }, noBounds,
                   [] { return DayName(TheDate()); });
}

LPXLOPER XLDaysInMonth(LPXLOPER theDate)
{
    return daysInMonth([&](WorksheetArguments& arguments) { arguments.cell(CV_ARG(TheDate), theDate); }, noBounds,
                       [] { return DaysInMonth(TheDate()); });
}

LPXLOPER XLMonthName(LPXLOPER theDate)
{
    return monthName([&](WorksheetArguments& arguments) { arguments.cell(CV_ARG(TheDate), theDate); }, noBounds,
                     [] { return MonthName(TheDate()); });
}

LPXLOPER XLDiffM(LPXLOPER date1, LPXLOPER date2)
{
    return diffM(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
        },
        noBounds, [] { return DiffM(Date1(), Date2()); });
}

LPXLOPER XLDiffMX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods)
{
    return diffMX(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
            convertDayCountAndPeriods(arguments, dayCount, periods);
        },
        checkDayCount, [] { return DiffMX(Date1(), Date2(), DayCount(), Periods()); });
}

LPXLOPER XLDiffY(LPXLOPER date1, LPXLOPER date2)
{
    return diffY(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
        },
        noBounds, [] { return DiffY(Date1(), Date2()); });
}

LPXLOPER XLDiffYX(LPXLOPER date1, LPXLOPER date2, LPXLOPER dayCount, LPXLOPER periods)
{
    return diffYX(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(Date1), date1);
            arguments.cell(CV_ARG(Date2), date2);
            convertDayCountAndPeriods(arguments, dayCount, periods);
        },
        checkDayCount, [] { return DiffYX(Date1(), Date2(), DayCount(), Periods()); });
}

LPXLOPER XLDpM(LPXLOPER theDate, LPXLOPER months)
{
    return dpM(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Months), months);
        },
        noBounds, [] { return DpM(TheDate(), Months()); });
}

LPXLOPER XLDpMX(LPXLOPER theDate, LPXLOPER months, LPXLOPER dayCount, LPXLOPER periods)
{
    return dpMX(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Months), months);
            convertDayCountAndPeriods(arguments, dayCount, periods);
        },
        checkDayCount, [] { return DpMX(TheDate(), Months(), DayCount(), Periods()); });
}

LPXLOPER XLDpY(LPXLOPER theDate, LPXLOPER yrs)
{
    return dpY(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Yrs), yrs);
        },
        noBounds, [] { return DpY(TheDate(), Yrs()); });
}

LPXLOPER XLDpYX(LPXLOPER theDate, LPXLOPER yrs, LPXLOPER dayCount, LPXLOPER periods)
{
    return dpYX(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.cell(CV_ARG(Yrs), yrs);
            convertDayCountAndPeriods(arguments, dayCount, periods);
        },
        checkDayCount, [] { return DpYX(TheDate(), Yrs(), DayCount(), Periods()); });
}

LPXLOPER XLNextDateSeq(LPXLOPER theDate, LPXLOPER annDateSequence)
{
    return nextDateSeq(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            arguments.annualSequence(CV_ARG(AnnDateSequence), annDateSequence);
        },
        noBounds, [] { return NextDateSeq(TheDate(), AnnDateSequence()); });
}
