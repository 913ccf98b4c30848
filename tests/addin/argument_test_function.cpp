/*
 * Defines two worksheet functions on WorksheetFunction objects built at namespace scope, on the
 * rows the header names. Each exported procedure calls its object with three lambdas. The first
 * converts the raw values into the args variables in the order of the argument text, the second
 * checks their bounds, and the third computes the result from the converted variables.
 */
#include "tests/addin/argument_test_function.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/util.h"

namespace {

WorksheetFunction datePlus(argumentTestFunctionRow, CV_PROCEDURE(XLArgumentTestDatePlus), "TheDate, [BusDaySwitch]",
                           "CV - Date and Time Calculations");

// Time and Base are converted together by timePeriod, every other argument by one call per name.
WorksheetFunction summary(argumentTestSummaryRow, CV_PROCEDURE(XLArgumentTestSummary),
                          "Time, Base, Values, Dates, Categories, AnnDateSequence, ChosenCategory, [DayCount], "
                          "[PmtsPerYearOpt], [Periods], [HolDates]",
                          "CV - Range Operations");

// Long enough, with many elements, to need cutting to one counted text.
std::string describeArguments()
{
    std::string text = args::Time().toText() + " " + args::Periods().describe(true) + " " + args::AnnDateSequence().describe(true);
    // Ranges are read from index 1 up to their length inclusive.
    for (int i = 1; i <= args::Values().length(); ++i) text += " " + doubleToText(args::Values().get(i));
    for (int i = 1; i <= args::Categories().length(); ++i) text += " " + intToText(args::Categories().get(i));
    // Dates and HolDates add only their summed length, not their elements.
    return text + " " + intToText(args::Dates().length() + args::HolDates().length());
}

}  // namespace

CORVALLE_EXPORT LPXLOPER XLArgumentTestDatePlus(LPXLOPER theDate, LPXLOPER busDaySwitch)
{
    return datePlus(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(TheDate), theDate);
            // A missing BusDaySwitch takes BusDaySwitchDefault.
            in.cellOpt(CV_ARG(BusDaySwitch), busDaySwitch, BusDaySwitchDefault);
        },
        [](BoundChecks& bounds) { bounds.within(CV_ARG(BusDaySwitch), 0, 30); },
        [] { return args::TheDate().plusDays(args::BusDaySwitch()); });
}

CORVALLE_EXPORT LPXLOPER XLArgumentTestSummary(LPXLOPER time, LPXLOPER base, LPXLOPER values, LPXLOPER dates,
                                              LPXLOPER categories, LPXLOPER annDateSequence, LPXLOPER chosenCategory,
                                              LPXLOPER dayCount, LPXLOPER pmtsPerYearOpt, LPXLOPER periods,
                                              LPXLOPER holDates)
{
    return summary(
        [&](WorksheetArguments& in) {
            in.timePeriod(CV_ARG(Time), time, base);
            in.range(CV_ARG(Values), values);
            in.range(CV_ARG(Dates), dates);
            in.range(CV_ARG(Categories), categories);
            in.annualSequence(CV_ARG(AnnDateSequence), annDateSequence);
            in.cell(CV_ARG(ChosenCategory), chosenCategory);
            in.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            in.cellOpt(CV_ARG(PmtsPerYearOpt), pmtsPerYearOpt, PmtsPerYearOptDefault);
            in.annualSequenceOpt(CV_ARG(Periods), periods);
            in.rangeOpt(CV_ARG(HolDates), holDates);
        },
        [](BoundChecks& bounds) {
            // Each check returns the BoundChecks, so the next one chains onto it.
            bounds.atLeast(CV_ARG(Base), 0.0).within(CV_ARG(DayCount), 0, 99).atLeast(CV_ARG(PmtsPerYearOpt), -1.0);
        },
        [] { return describeArguments(); });
}
