// The worksheet functions of the category "CV - Stepped Rate Projections": the amount accruing
// in a period at annual rates that step from given dates (XLFStep, with grown rates
// XLFStepGrow) or up to given dates (XLTStep), and the part of each paid in the period on a
// cash basis (the C forms).
#pragma once

#include "platform/xlcall.h"

CORVALLE_EXPORT LPXLOPER XLFStep(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER fromDates,
                                 LPXLOPER annualRates, LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLFStepC(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER fromDates,
                                  LPXLOPER annualRates, LPXLOPER dayCount, LPXLOPER cashBasis);
CORVALLE_EXPORT LPXLOPER XLFStepGrow(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER initialAnnRate,
                                     LPXLOPER fromDates, LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount,
                                     LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLFStepGrowC(LPXLOPER time, LPXLOPER base, LPXLOPER finish, LPXLOPER initialAnnRate,
                                      LPXLOPER fromDates, LPXLOPER growthDates, LPXLOPER growthRates, LPXLOPER dayCount,
                                      LPXLOPER cashBasis);
CORVALLE_EXPORT LPXLOPER XLTStep(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER toDates, LPXLOPER annualRates,
                                 LPXLOPER dayCount, LPXLOPER periods);
CORVALLE_EXPORT LPXLOPER XLTStepC(LPXLOPER time, LPXLOPER base, LPXLOPER start, LPXLOPER toDates, LPXLOPER annualRates,
                                  LPXLOPER dayCount, LPXLOPER cashBasis);
