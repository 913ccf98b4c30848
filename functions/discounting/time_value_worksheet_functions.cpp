/*
 * Registers four worksheet functions and routes each through one WorksheetFunction call. A reader
 * lambda fills the argument variables from the cells, a check function bounds them, and a compute
 * lambda calls the library routine on the args:: values. The two annuities share one template that
 * differs only in the name of the leading amount and in the routine called. The two rate
 * conversions are written out in full.
 */
#include "functions/discounting/time_value_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/interest_checks.h"
#include "functions/discounting/rates/rate_conversions.h"

namespace {

const char* const category = "CV - Time Value Of Money Analysis";

// Each descriptor pairs an exported procedure with its argument text and the shared category; the
// bracketed FVOpt is the one argument a caller may leave out.
WorksheetFunction pmtM(CV_PROCEDURE(XLPmtM), "PresentValue, InterestAPR, Term, PmtsPerYear, [FVOpt]", category);
WorksheetFunction pvM(CV_PROCEDURE(XLPVM), "AnnPmt, InterestAPR, Term, PmtsPerYear, [FVOpt]", category);
WorksheetFunction aprToSimple(CV_PROCEDURE(XLAPRToSimple), "InterestAPR, PmtsPerYear", category);
WorksheetFunction simpleToAPR(CV_PROCEDURE(XLSimpleToAPR), "InterestSimple, PmtsPerYear", category);

// The annuities bound only the rate and the payments a year; the amount, term and FVOpt reach the
// routine without a check here.
void checkRateAndPayments(BoundChecks& bounds)
{
    checkInterestAPR(bounds);
    checkPmtsPerYear(bounds);
}

// Each conversion checks the variables of both rates, the one it is given and the one it
// computes; the latter holds what the last call that filled it stored.
void checkBothRatesAndPayments(BoundChecks& bounds)
{
    checkInterestAPR(bounds);
    checkInterestSimple(bounds);
    checkPmtsPerYear(bounds);
}

// The annuities take an amount first, then the rate, the term, the payments a year and the
// optional future value.
template <class Routine>
LPXLOPER annuity(WorksheetFunction& function, ArgumentName amountName, double& amount, LPXLOPER amountValue,
                 LPXLOPER interestAPR, LPXLOPER term, LPXLOPER pmtsPerYear, LPXLOPER fvOpt, Routine routine)
{
    return function(
        [&](WorksheetArguments& in) {
            in.cell(amountName, amount, amountValue);
            in.cell(CV_ARG(InterestAPR), interestAPR);
            in.cell(CV_ARG(Term), term);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
            // A missing FVOpt cell takes FVOptDefault.
            in.cellOpt(CV_ARG(FVOpt), fvOpt, FVOptDefault);
        },
        checkRateAndPayments,
        [&] { return routine(amount, args::InterestAPR(), args::Term(), args::PmtsPerYear(), args::FVOpt()); });
}

}  // namespace

LPXLOPER XLPmtM(LPXLOPER presentValue, LPXLOPER interestAPR, LPXLOPER term, LPXLOPER pmtsPerYear, LPXLOPER fvOpt)
{
    // PmtM's result is handed back with its own sign, unlike the older PmtMB adapter, which
    // negates it.
    return annuity(pmtM, CV_ARG(PresentValue), presentValue, interestAPR, term, pmtsPerYear, fvOpt, PmtM);
}

LPXLOPER XLPVM(LPXLOPER annPmt, LPXLOPER interestAPR, LPXLOPER term, LPXLOPER pmtsPerYear, LPXLOPER fvOpt)
{
    return annuity(pvM, CV_ARG(AnnPmt), annPmt, interestAPR, term, pmtsPerYear, fvOpt, PVM);
}

LPXLOPER XLAPRToSimple(LPXLOPER interestAPR, LPXLOPER pmtsPerYear)
{
    // The compute lambda captures nothing: it reads the rate and the payments a year back through
    // args:: after the reader has filled them and the checks have passed.
    return aprToSimple(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(InterestAPR), interestAPR);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
        },
        checkBothRatesAndPayments, [] { return APRToSimple(args::InterestAPR(), args::PmtsPerYear()); });
}

LPXLOPER XLSimpleToAPR(LPXLOPER interestSimple, LPXLOPER pmtsPerYear)
{
    // Mirrors XLAPRToSimple with the simple rate as input; the same three checks run, so the APR
    // variable is bounded too.
    return simpleToAPR(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(InterestSimple), interestSimple);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
        },
        checkBothRatesAndPayments, [] { return SimpleToAPR(args::InterestSimple(), args::PmtsPerYear()); });
}
