/*
 * Binds three calculation objects to the add-in's argument variables. Each constructor takes
 * references to the variables it uses. reset returns them to defaults and empties their ranges,
 * and the run method writes results straight into the bound result variables. done_ links reset
 * and run: a run clears it, and the next reset then does its work once and sets it again.
 */
#include "functions/discounting/cashflows/dcf_calculations.h"

#include "addin/argument_variables.h"
#include "functions/discounting/cashflows/dated_cashflows.h"
#include "functions/discounting/cashflows/even_cashflows.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"

namespace {

// The value EvenTimeInterval takes on reset.
const int defaultEvenTimeInterval = 12;
// The value DayCount takes on reset.
const int defaultDayCount = 5;

}  // namespace

DCFDispersedAnnualCalculation::DCFDispersedAnnualCalculation()
    : npvDate_(args::NPVDate()), discountRateAPR_(args::DiscountRateAPR()), annualCashFlows_(args::AnnualCashFlows()),
      startAnnDate_(args::StartAnnDate()), irrCalcd_(args::IRRCalcd()), pmtsPerYear_(args::PmtsPerYear()),
      npvCalcd_(args::NPVCalcd()), adjustmentFactorCalcd_(args::AdjustmentFactorCalcd())
{
}

void DCFDispersedAnnualCalculation::reset()
{
    // done_ starts false, so the first reset runs; repeated resets with no run between them leave
    // the variables alone.
    if (done_) return;
    resetValue(npvDate_);
    resetValue(startAnnDate_);
    resetValue(discountRateAPR_, 0.0);
    resetValue(irrCalcd_, 0.0);
    resetValue(pmtsPerYear_, 0.0);
    resetValue(npvCalcd_, 0.0);
    resetValue(adjustmentFactorCalcd_, 0.0);
    annualCashFlows_.clear();
    done_ = true;
}

void DCFDispersedAnnualCalculation::DCFDispersedAnnual()
{
    // done_ is cleared before the routines run, so even a run that throws leaves the next reset
    // free to restore the defaults. Results are written in order, so a throw from IRRM keeps
    // NPVCalcd but leaves AdjustmentFactorCalcd unwritten.
    done_ = false;
    npvCalcd_ = NPVM(npvDate_, discountRateAPR_, annualCashFlows_, startAnnDate_, pmtsPerYear_);
    irrCalcd_ = IRRM(annualCashFlows_, pmtsPerYear_);
    adjustmentFactorCalcd_ = CorrectionM(discountRateAPR_, pmtsPerYear_);
}

DCFEvenCalculation::DCFEvenCalculation()
    : npvDate_(args::NPVDate()), discountRateAPR_(args::DiscountRateAPR()), evenCashFlows_(args::EvenCashFlows()),
      irrCalcd_(args::IRRCalcd()), evenTimeStart_(args::EvenTimeStart()), evenTimeInterval_(args::EvenTimeInterval()),
      npvCalcd_(args::NPVCalcd())
{
}

void DCFEvenCalculation::reset()
{
    if (done_) return;
    resetValue(npvDate_);
    resetValue(evenTimeStart_);
    resetValue(discountRateAPR_, 0.0);
    resetValue(irrCalcd_, 0.0);
    resetValue(npvCalcd_, 0.0);
    resetValue(evenTimeInterval_, defaultEvenTimeInterval);
    evenCashFlows_.clear();
    done_ = true;
}

void DCFEvenCalculation::DCFEven()
{
    done_ = false;
    // Both routines read the same flows and interval, and neither result feeds the other.
    irrCalcd_ = IRRE(evenCashFlows_, evenTimeInterval_);
    npvCalcd_ = PVE(npvDate_, discountRateAPR_, evenCashFlows_, evenTimeStart_, evenTimeInterval_);
}

DCFSpecificCalculation::DCFSpecificCalculation()
    : npvDate_(args::NPVDate()), discountRateAPR_(args::DiscountRateAPR()), irrCalcd_(args::IRRCalcd()),
      dates_(args::Dates()), cashflows_(args::Cashflows()), npvCalcd_(args::NPVCalcd()), dayCount_(args::DayCount()),
      periods_(args::Periods())
{
}

void DCFSpecificCalculation::reset()
{
    if (done_) return;
    resetValue(npvDate_);
    resetValue(discountRateAPR_, 0.0);
    resetValue(irrCalcd_, 0.0);
    resetValue(npvCalcd_, 0.0);
    dates_.clear();
    cashflows_.clear();
    // DayCount returns to its default value on reset rather than to zero.
    resetValue(dayCount_, defaultDayCount);
    resetValue(periods_);
    done_ = true;
}

void DCFSpecificCalculation::DCFSpecific()
{
    done_ = false;
    irrCalcd_ = IRRT(dates_, cashflows_, dayCount_, periods_);
    npvCalcd_ = PVT(npvDate_, discountRateAPR_, dates_, cashflows_, dayCount_, periods_);
}
