/*
 * Exports the stepped-rate worksheet functions through two helpers. The given-rate forms (XLFStep,
 * XLFStepC, XLTStep, XLTStepC) go through projectGivenSteps, which is told which date variable,
 * dates variable and sequence to fill. The grown from-step forms go through projectGrownSteps.
 * Each helper gives its WorksheetFunction a conversion callback, the shared checkBaseAndDayCount
 * bounds, and a callback that calls the routine on the converted variables. Base and cash forms
 * differ only in their descriptor, their routine, and whether Periods or CashBasis is converted as
 * the sequence.
 */
#include "functions/projections/worksheet/stepped_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"

namespace {

const char* const category = "CV - Stepped Rate Projections";

// The argument list follows the exported parameters in order, and the bracketed names are
// optional.
WorksheetFunction fStep(CV_PROCEDURE(XLFStep), "Time, Base, Finish, FromDates, AnnualRates, [DayCount], [Periods]",
                        category);
WorksheetFunction fStepC(CV_PROCEDURE(XLFStepC), "Time, Base, Finish, FromDates, AnnualRates, [DayCount], [CashBasis]",
                         category);
// The adjacent literals join into one argument list. They are split only to keep the line short.
WorksheetFunction fStepGrow(CV_PROCEDURE(XLFStepGrow),
                            "Time, Base, Finish, InitialAnnRate, FromDates, GrowthDates, GrowthRates, [DayCount], "
                            "[Periods]",
                            category);
WorksheetFunction fStepGrowC(CV_PROCEDURE(XLFStepGrowC),
                             "Time, Base, Finish, InitialAnnRate, FromDates, GrowthDates, GrowthRates, [DayCount], "
                             "[CashBasis]",
                             category);

WorksheetFunction tStep(CV_PROCEDURE(XLTStep), "Time, Base, Start, ToDates, AnnualRates, [DayCount], [Periods]",
                        category);
WorksheetFunction tStepC(CV_PROCEDURE(XLTStepC), "Time, Base, Start, ToDates, AnnualRates, [DayCount], [CashBasis]",
                         category);

// Both helpers use this one check, so dates, rates and the initial rate reach the routines without
// bounds here.
void checkBaseAndDayCount(BoundChecks& bounds)
{
    checkBase(bounds);
    checkDayCount(bounds);
}

// The four functions of given rates take the same arguments but for the stream's date (Finish
// or Start), its dates (FromDates or ToDates) and the sequence, each converted into its own
// variable. The rates are cut to their dates before the checks, so the routine sees two ranges
// of one length.
template <class Routine>
LPXLOPER projectGivenSteps(WorksheetFunction& function, LPXLOPER time, LPXLOPER base, ArgumentName dateName, Date& date,
                           LPXLOPER dateValue, ArgumentName datesName, DateRange& dates, LPXLOPER datesValue,
                           LPXLOPER annualRates, LPXLOPER dayCount, ArgumentName sequenceName, AnnSeq& sequence,
                           LPXLOPER sequenceValue, Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.timePeriod(CV_ARG(Time), time, base);
            // The date is converted into the variable passed in, either Finish or Start, and the
            // routine callback reads that same reference.
            arguments.cell(dateName, date, dateValue);
            arguments.range(datesName, dates, datesValue);
            arguments.range(CV_ARG(AnnualRates), annualRates);
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(sequenceName, sequence, sequenceValue);
            // The trim must follow both conversions. For example, five rates given with three
            // dates reach both the bound checks and the routine as three rates.
            trimToDates(args::AnnualRates(), dates);
        },
        checkBaseAndDayCount,
        [&] { return routine(args::Time(), date, dates, args::AnnualRates(), args::DayCount(), sequence); });
}

// The grown forms cut the growth rates to their growth dates; the step dates go to the routine
// whole, whatever their length.
template <class Routine>
LPXLOPER projectGrownSteps(WorksheetFunction& function, LPXLOPER time, LPXLOPER base, LPXLOPER finish,
                           LPXLOPER initialAnnRate, LPXLOPER fromDates, LPXLOPER growthDates, LPXLOPER growthRates,
                           LPXLOPER dayCount, ArgumentName sequenceName, AnnSeq& sequence, LPXLOPER sequenceValue,
                           Routine routine)
{
    return function(
        [&](WorksheetArguments& arguments) {
            arguments.timePeriod(CV_ARG(Time), time, base);
            // Finish and FromDates are fixed here, so this helper serves only the from-step grown
            // forms.
            arguments.cell(CV_ARG(Finish), finish);
            arguments.cell(CV_ARG(InitialAnnRate), initialAnnRate);
            arguments.range(CV_ARG(FromDates), fromDates);
            arguments.range(CV_ARG(GrowthDates), growthDates);
            arguments.range(CV_ARG(GrowthRates), growthRates);
            arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            arguments.annualSequenceOpt(sequenceName, sequence, sequenceValue);
            // Only the growth rates are cut. FromDates keeps its full length, and InitialAnnRate
            // is a single cell.
            trimToDates(args::GrowthRates(), args::GrowthDates());
        },
        checkBaseAndDayCount,
        [&] {
            return routine(args::Time(), args::Finish(), args::InitialAnnRate(), args::FromDates(), args::GrowthDates(),
                           args::GrowthRates(), args::DayCount(), sequence);
        });
}

}  // namespace

LPXLOPER XLFStep(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER fromDates, LPXLOPER annualRates,
                 LPXLOPER dayCount, LPXLOPER periods)
{
    // Finish supplies the date and FromDates the dates, and Periods is the sequence handed to
    // FStep.
    return projectGivenSteps(fStep, time, base, CV_ARG(Finish), finish, CV_ARG(FromDates), fromDates, annualRates,
                             dayCount, CV_ARG(Periods), periods, FStep);
}

LPXLOPER XLFStepC(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER fromDates, LPXLOPER annualRates,
                  LPXLOPER dayCount, LPXLOPER cashBasis)
{
    // This takes the same arguments as XLFStep except for the sequence, which is converted as
    // CashBasis and given to FStepC.
    return projectGivenSteps(fStepC, time, base, CV_ARG(Finish), finish, CV_ARG(FromDates), fromDates, annualRates,
                             dayCount, CV_ARG(CashBasis), cashBasis, FStepC);
}

LPXLOPER XLFStepGrow(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER initialAnnRate, LPXLOPER fromDates,
                     LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount, LPXLOPER periods)
{
    // The base grown form converts Periods as its sequence.
    return projectGrownSteps(fStepGrow, time, base, finish, initialAnnRate, fromDates, growthDates, growthRates,
                             dayCount, CV_ARG(Periods), periods, FStepGrow);
}

LPXLOPER XLFStepGrowC(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER initialAnnRate, LPXLOPER fromDates,
                      LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount, LPXLOPER cashBasis)
{
    // The cash grown form converts CashBasis instead, for FStepGrowC.
    return projectGrownSteps(fStepGrowC, time, base, finish, initialAnnRate, fromDates, growthDates, growthRates,
                             dayCount, CV_ARG(CashBasis), cashBasis, FStepGrowC);
}

LPXLOPER XLTStep(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER toDates, LPXLOPER annualRates,
                 LPXLOPER dayCount, LPXLOPER periods)
{
    // Start and ToDates take the places that Finish and FromDates hold in the from-step forms.
    return projectGivenSteps(tStep, time, base, CV_ARG(Start), start, CV_ARG(ToDates), toDates, annualRates, dayCount,
                             CV_ARG(Periods), periods, TStep);
}

LPXLOPER XLTStepC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER toDates, LPXLOPER annualRates,
                  LPXLOPER dayCount, LPXLOPER cashBasis)
{
    // The cash to-step form pairs the ToDates arguments with CashBasis and TStepC.
    return projectGivenSteps(tStepC, time, base, CV_ARG(Start), start, CV_ARG(ToDates), toDates, annualRates, dayCount,
                             CV_ARG(CashBasis), cashBasis, TStepC);
}
