/*
 * Turns option codes entered on a worksheet into their words. Each exported entry point calls its
 * WorksheetFunction object with three steps. The first is a lambda that converts each Excel
 * argument into its argument variable, using the default named where one is given. The second is a
 * bound check over those variables. The third is a lambda that reads the variables back through
 * args:: and calls the describing routine. The describing routine sees only the converted
 * variables, so the conversion step must fill every one it reads.
 */
#include "functions/dates/description_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/option_descriptions.h"

namespace {

// All five functions share this category name.
const char* const category = "CV - Miscellaneous";

// Every argument converts as optional, whether or not its argument text shows it in brackets.
WorksheetFunction describeBD(CV_PROCEDURE(XLDescribeBD), "BusDaySwitch, [AnnHols], [HolDates]", category);
WorksheetFunction describeCashBasis(CV_PROCEDURE(XLDescribeCashBasis), "CashBasis", category);
WorksheetFunction describeDayCount(CV_PROCEDURE(XLDescribeDayCount), "DayCount", category);
WorksheetFunction describePeriods(CV_PROCEDURE(XLDescribePeriods), "Periods", category);
WorksheetFunction describePmtsPerYear(CV_PROCEDURE(XLDescribePmtsPerYear), "PmtsPerYearOpt", category);

// A sequence described by its routine, after its optional conversion into the variable named.
template <class Routine>
LPXLOPER describeSequence(WorksheetFunction& function, ArgumentName name, AnnSeq& sequence, LPXLOPER value,
                          Routine routine)
{
    // Sequences pass noBounds, so the conversion is their only test before the routine runs.
    return function([&](WorksheetArguments& arguments) { arguments.annualSequenceOpt(name, sequence, value); },
                    noBounds, [&] { return routine(sequence); });
}

}  // namespace

LPXLOPER XLDescribeBD(LPXLOPER busDaySwitch, LPXLOPER annHols, LPXLOPER holDates)
{
    return describeBD(
        [&](WorksheetArguments& arguments) {
            // An omitted switch becomes BusDaySwitchDefault before checkBusDaySwitch tests it.
            arguments.cellOpt(CV_ARG(BusDaySwitch), busDaySwitch, BusDaySwitchDefault);
            arguments.annualSequenceOpt(CV_ARG(AnnHols), annHols);
            arguments.rangeOpt(CV_ARG(HolDates), holDates);
        },
        checkBusDaySwitch, [] { return DescribeBD(args::BusDaySwitch(), args::AnnHols(), args::HolDates()); });
}

LPXLOPER XLDescribeCashBasis(LPXLOPER cashBasis)
{
    return describeSequence(describeCashBasis, CV_ARG(CashBasis), cashBasis, DescribeCashBasis);
}

LPXLOPER XLDescribeDayCount(LPXLOPER dayCount)
{
    return describeDayCount(
        [&](WorksheetArguments& arguments) { arguments.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault); },
        checkDayCount, [] { return DescribeDayCount(args::DayCount()); });
}

LPXLOPER XLDescribePeriods(LPXLOPER periods)
{
    return describeSequence(describePeriods, CV_ARG(Periods), periods, DescribePeriods);
}

LPXLOPER XLDescribePmtsPerYear(LPXLOPER pmtsPerYearOpt)
{
    return describePmtsPerYear(
        [&](WorksheetArguments& arguments) {
            // The default is taken when the cell is omitted, and checkPmtsPerYearOpt then tests
            // the converted value.
            arguments.cellOpt(CV_ARG(PmtsPerYearOpt), pmtsPerYearOpt, PmtsPerYearOptDefault);
        },
        checkPmtsPerYearOpt, [] { return DescribePmtsPerYear(args::PmtsPerYearOpt()); });
}
