/*
 * Exposes three payment routines to the worksheet. Each entry point gives its WorksheetFunction
 * object two lambdas. The first converts the raw worksheet operands into the process-wide argument
 * variables. The second computes from those variables through args:: accessors, so the conversion
 * must fill every variable the computation reads. The two list forms share convertPaymentList.
 */
#include "functions/projections/payments/payment_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/payments/dated_payments.h"

namespace {

const char* const category = "CV - Discrete Amount Projections";

// Each object pairs a procedure with its argument names, listed in the entry point's parameter
// order, and with the shared category.
WorksheetFunction matchPmts(CV_PROCEDURE(XLMatchPmts), "TheDate, PmtDates, Pmts", category);
WorksheetFunction mkPmt(CV_PROCEDURE(XLMkPmt), "Time, Base, PmtDate, Pmt", category);
WorksheetFunction mkPmts(CV_PROCEDURE(XLMkPmts), "Time, Base, PmtDates, Pmts", category);

// The two lists, cut to one length that ends at the last date given, so that the routine sees
// an amount for every date.
void convertPaymentList(WorksheetArguments& arguments, LPXLOPER pmtDates, LPXLOPER pmts)
{
    arguments.range(CV_ARG(PmtDates), pmtDates);
    arguments.range(CV_ARG(Pmts), pmts);
    // Trimming runs only after both ranges are converted, because it reads and cuts both
    // variables.
    trimToDates(args::Pmts(), args::PmtDates());
}

}  // namespace

LPXLOPER XLMatchPmts(LPXLOPER theDate, LPXLOPER pmtDates, LPXLOPER pmts)
{
    return matchPmts(
        [&](WorksheetArguments& arguments) {
            arguments.cell(CV_ARG(TheDate), theDate);
            convertPaymentList(arguments, pmtDates, pmts);
        },
        noBounds, [] { return MatchPmts(args::TheDate(), args::PmtDates(), args::Pmts()); });
}

LPXLOPER XLMkPmt(LPXLOPER time, LPXLOPER base, LPXLOPER pmtDate, LPXLOPER pmt)
{
    return mkPmt(
        [&](WorksheetArguments& arguments) {
            // Time and Base are converted together into the one Time variable; Base has no
            // variable of its own for the computation.
            arguments.timePeriod(CV_ARG(Time), time, base);
            arguments.cell(CV_ARG(PmtDate), pmtDate);
            arguments.cell(CV_ARG(Pmt), pmt);
        },
        noBounds, [] { return MkPmt(args::Time(), args::PmtDate(), args::Pmt()); });
}

LPXLOPER XLMkPmts(LPXLOPER time, LPXLOPER base, LPXLOPER pmtDates, LPXLOPER pmts)
{
    return mkPmts(
        [&](WorksheetArguments& arguments) {
            arguments.timePeriod(CV_ARG(Time), time, base);
            convertPaymentList(arguments, pmtDates, pmts);
        },
        noBounds, [] { return MkPmts(args::Time(), args::PmtDates(), args::Pmts()); });
}
