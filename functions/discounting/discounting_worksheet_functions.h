// The worksheet functions of the category "CV - Discounted Cash Flow": internal rates of return
// and present values of annual, periodic, evenly spaced and dated cash flows, the adjustment
// factor for cash paid several times a year, and the discount factor of a single amount.
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLIRRA(LPXLOPER annualCashFlows);
CORVALLE_EXPORT LPXLOPER XLPVA(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER annualCashFlows,
                               LPXLOPER startAnnDate, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLCorrectionM(LPXLOPER discountRateAPR, LPXLOPER pmtsPerYear);
CORVALLE_EXPORT LPXLOPER XLIRRM(LPXLOPER annualCashFlows, LPXLOPER pmtsPerYear);
CORVALLE_EXPORT LPXLOPER XLNPVM(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER annualCashFlows,
                                LPXLOPER startAnnDate, LPXLOPER pmtsPerYear);
CORVALLE_EXPORT LPXLOPER XLPVOne(LPXLOPER theDate, LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER dayCount,
                                 LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLPVOneQ(LPXLOPER theDate, LPXLOPER npvDate, LPXLOPER discountRateAPR);
CORVALLE_EXPORT LPXLOPER XLIRRE(LPXLOPER evenCashFlows, LPXLOPER evenTimeInterval);
CORVALLE_EXPORT LPXLOPER XLPVE(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER evenCashFlows,
                               LPXLOPER evenTimeStart, LPXLOPER evenTimeInterval);
CORVALLE_EXPORT LPXLOPER XLIRRT(LPXLOPER dates, LPXLOPER cashflows, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLPVT(LPXLOPER npvDate, LPXLOPER discountRateAPR, LPXLOPER dates, LPXLOPER cashflows,
                               LPXLOPER dayCount, LPXLOPER periods);
