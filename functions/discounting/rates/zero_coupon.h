// A zero-coupon curve bootstrapped from coupon bonds priced at a valuation date, and the
// discount factor, annual percentage rate or continuous rate it gives from NPVDate to TheDate.
//
// Each bond i is given by its maturity ParDates[i], its annual coupon ParYields[i], its coupons a
// year ParCoupFreqs[i] and its price per unit of face value CurrentPrices[i]; bonds are taken in
// the order of ParDates, expected ascending. From NPVDate to the first maturity the curve runs
// linearly in months from 1; between maturities it is interpolated, and beyond the last
// extrapolated, by InterpolateDate. The coupons of every bond but the first are valued by
// InterpolateDate too, on the curve that the bond's own factor completes, also where they fall
// before the first maturity (on the line through the first two maturities, extended back); so
// the curve is solved afresh on every call.
#pragma once

#include "foundation/range/range_types.h"

// No bonds give 0; a date before NPVDate gives 1.
double ZeroCouponDF(const Date& theDate, const Date& npvDate, const DateRange& parDates, const NumberRange& parYields,
                    const NumberRange& parCoupFreqs, const NumberRange& currentPrices, const int& dayCount,
                    const int& busDaySwitch);
double ZeroCouponAPR(const Date& theDate, const Date& npvDate, const DateRange& parDates, const NumberRange& parYields,
                     const NumberRange& parCoupFreqs, const NumberRange& currentPrices, const int& dayCount,
                     const int& busDaySwitch);
double ZeroCouponCont(const Date& theDate, const Date& npvDate, const DateRange& parDates,
                      const NumberRange& parYields, const NumberRange& parCoupFreqs, const NumberRange& currentPrices,
                      const int& dayCount, const int& busDaySwitch);
