/*
 * Each exported procedure hands three callables to a WorksheetFunction registered under the
 * category. The first stores each operand into its argument variable, named through CV_ARG. The
 * second adds bound checks on those variables. The last calls the discounting routine on the same
 * variables, read back through args. The routine is therefore fed from the shared argument
 * variables, not from the procedure's parameters, so each filler stores every variable its routine
 * then reads.
 */
#include "functions/discounting/discounting_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/cashflows/annual_cashflows.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/cashflows/even_cashflows.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"

namespace {

// One category string is shared by all eleven registrations, so they appear together in one
// function group.
const char* const category = "CV - Discounted Cash Flow";

// The argument text names the operands in order. A bracketed name matches an operand read with
// cellOpt or annualSequenceOpt, which the caller may leave out.
WorksheetFunction irrA(CV_PROCEDURE(XLIRRA), "AnnualCashFlows", category);
WorksheetFunction pvA(CV_PROCEDURE(XLPVA),
                      "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, [DayCount], [Periods]", category);
WorksheetFunction correctionM(CV_PROCEDURE(XLCorrectionM), "DiscountRateAPR, PmtsPerYear", category);
WorksheetFunction irrM(CV_PROCEDURE(XLIRRM), "AnnualCashFlows, PmtsPerYear", category);
WorksheetFunction npvM(CV_PROCEDURE(XLNPVM), "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, PmtsPerYear",
                       category);
WorksheetFunction pvOne(CV_PROCEDURE(XLPVOne), "TheDate, NPVDate, DiscountRateAPR, [DayCount], [Periods]", category);
WorksheetFunction pvOneQ(CV_PROCEDURE(XLPVOneQ), "TheDate, NPVDate, DiscountRateAPR", category);
WorksheetFunction irrE(CV_PROCEDURE(XLIRRE), "EvenCashFlows, EvenTimeInterval", category);
WorksheetFunction pvE(CV_PROCEDURE(XLPVE), "NPVDate, DiscountRateAPR, EvenCashFlows, EvenTimeStart, EvenTimeInterval",
                      category);
WorksheetFunction irrT(CV_PROCEDURE(XLIRRT), "Dates, Cashflows, [DayCount], [Periods]", category);
WorksheetFunction pvT(CV_PROCEDURE(XLPVT), "NPVDate, DiscountRateAPR, Dates, Cashflows, [DayCount], [Periods]",
                      category);

// The combined checks take a BoundChecks so that they fit the bounds slot of a WorksheetFunction
// call, and each runs its tests in the order written.
void checkDayCountAndRate(BoundChecks& bounds)
{
    checkDayCount(bounds);
    checkDiscountRate(bounds);
}

// For the functions that take both a rate and a payment frequency: CorrectionM and NPVM.
void checkRateAndPayments(BoundChecks& bounds)
{
    checkDiscountRate(bounds);
    checkPmtsPerYear(bounds);
}

// For PVE, the only function that takes both a rate and an even time interval.
void checkRateAndInterval(BoundChecks& bounds)
{
    checkDiscountRate(bounds);
    checkEvenTimeInterval(bounds);
}

// The dated functions see as many flows as dates: both ranges end at the last date given.
void trimCashflowsToDates() { trimToDates(args::Cashflows(), args::Dates()); }

}  // namespace

// An internal rate needs only the flows: no rate or count operand is taken, so noBounds fills the
// checks slot.
LPXLOPER XLIRRA(LPXLOPER annualCashFlows)
{
    return irrA([&](WorksheetArguments& in) { in.range(CV_ARG(AnnualCashFlows), annualCashFlows); }, noBounds,
                [] { return IRRA(args::AnnualCashFlows()); });
}

// Six operands, the last two optional; the checks cover DayCount, then DiscountRateAPR.
LPXLOPER XLPVA(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER annualCashFlows, LPXLOPER startAnnDate,
               LPXLOPER dayCount, LPXLOPER periods)
{
    return pvA(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.range(CV_ARG(AnnualCashFlows), annualCashFlows);
            in.cell(CV_ARG(StartAnnDate), startAnnDate);
            // A DayCount left out is stored as DayCountDefault, so the day-count check still tests
            // a value.
            in.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            in.annualSequenceOpt(CV_ARG(Periods), periods);
        },
        checkDayCountAndRate,
        [] {
            return PVA(args::NPVDate(), args::DiscountRateAPR(), args::AnnualCashFlows(), args::StartAnnDate(),
                       args::DayCount(), args::Periods());
        });
}

// CorrectionM takes a rate and a payment count, and both are bounded by checkRateAndPayments.
LPXLOPER XLCorrectionM(LPXLOPER discountRateAPR, LPXLOPER pmtsPerYear)
{
    return correctionM(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
        },
        checkRateAndPayments, [] { return CorrectionM(args::DiscountRateAPR(), args::PmtsPerYear()); });
}

// IRRM checks only PmtsPerYear: the rate is what it solves for, so there is no DiscountRateAPR to
// bound.
LPXLOPER XLIRRM(LPXLOPER annualCashFlows, LPXLOPER pmtsPerYear)
{
    return irrM(
        [&](WorksheetArguments& in) {
            in.range(CV_ARG(AnnualCashFlows), annualCashFlows);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
        },
        checkPmtsPerYear, [] { return IRRM(args::AnnualCashFlows(), args::PmtsPerYear()); });
}

// NPVM takes no DayCount or Periods, so its checks are the rate and the payment count only.
LPXLOPER XLNPVM(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER annualCashFlows, LPXLOPER startAnnDate,
                LPXLOPER pmtsPerYear)
{
    return npvM(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.range(CV_ARG(AnnualCashFlows), annualCashFlows);
            in.cell(CV_ARG(StartAnnDate), startAnnDate);
            in.cell(CV_ARG(PmtsPerYear), pmtsPerYear);
        },
        checkRateAndPayments,
        [] {
            return NPVM(args::NPVDate(), args::DiscountRateAPR(), args::AnnualCashFlows(), args::StartAnnDate(),
                        args::PmtsPerYear());
        });
}

LPXLOPER XLPVOne(LPXLOPER theDate, LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER dayCount, LPXLOPER periods)
{
    return pvOne(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(TheDate), theDate);
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            in.annualSequenceOpt(CV_ARG(Periods), periods);
        },
        checkDayCountAndRate,
        [] { return PVOne(args::TheDate(), args::NPVDate(), args::DiscountRateAPR(), args::DayCount(), args::Periods()); });
}

// PVOneQ takes no DayCount operand, so only the rate is checked. Unlike PVOne, it measures the
// span from the dates' decimal months, not by a day count.
LPXLOPER XLPVOneQ(LPXLOPER theDate, LPXLOPER npvDate, LPXLOPER discountRateAPR)
{
    return pvOneQ(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(TheDate), theDate);
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
        },
        checkDiscountRate, [] { return PVOneQ(args::TheDate(), args::NPVDate(), args::DiscountRateAPR()); });
}

// IRRE bounds only the interval, and an interval of 0 passes the check.
LPXLOPER XLIRRE(LPXLOPER evenCashFlows, LPXLOPER evenTimeInterval)
{
    return irrE(
        [&](WorksheetArguments& in) {
            in.range(CV_ARG(EvenCashFlows), evenCashFlows);
            in.cell(CV_ARG(EvenTimeInterval), evenTimeInterval);
        },
        checkEvenTimeInterval, [] { return IRRE(args::EvenCashFlows(), args::EvenTimeInterval()); });
}

LPXLOPER XLPVE(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER evenCashFlows, LPXLOPER evenTimeStart,
               LPXLOPER evenTimeInterval)
{
    return pvE(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.range(CV_ARG(EvenCashFlows), evenCashFlows);
            in.cell(CV_ARG(EvenTimeStart), evenTimeStart);
            in.cell(CV_ARG(EvenTimeInterval), evenTimeInterval);
        },
        checkRateAndInterval,
        [] {
            return PVE(args::NPVDate(), args::DiscountRateAPR(), args::EvenCashFlows(), args::EvenTimeStart(),
                       args::EvenTimeInterval());
        });
}

// The dated IRR has no rate operand, so DayCount is the only variable it bounds.
LPXLOPER XLIRRT(LPXLOPER dates, LPXLOPER cashflows, LPXLOPER dayCount, LPXLOPER periods)
{
    return irrT(
        [&](WorksheetArguments& in) {
            in.range(CV_ARG(Dates), dates);
            in.range(CV_ARG(Cashflows), cashflows);
            in.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            in.annualSequenceOpt(CV_ARG(Periods), periods);
            // The trim runs after both ranges are stored, since it reads them both; the routine
            // then reads the trimmed flows.
            trimCashflowsToDates();
        },
        checkDayCount, [] { return IRRT(args::Dates(), args::Cashflows(), args::DayCount(), args::Periods()); });
}

// PVT adds a rate to IRRT's operands, and so adds the rate check to IRRT's day-count check.
LPXLOPER XLPVT(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER dates, LPXLOPER cashflows, LPXLOPER dayCount,
               LPXLOPER periods)
{
    return pvT(
        [&](WorksheetArguments& in) {
            in.cell(CV_ARG(NPVDate), npvDate);
            in.cell(CV_ARG(DiscountRateAPR), discountRateAPR);
            in.range(CV_ARG(Dates), dates);
            in.range(CV_ARG(Cashflows), cashflows);
            in.cellOpt(CV_ARG(DayCount), dayCount, DayCountDefault);
            in.annualSequenceOpt(CV_ARG(Periods), periods);
            // Same order as in XLIRRT: both ranges first, then the trim.
            trimCashflowsToDates();
        },
        checkDayCountAndRate,
        [] {
            return PVT(args::NPVDate(), args::DiscountRateAPR(), args::Dates(), args::Cashflows(), args::DayCount(),
                       args::Periods());
        });
}
