// Rates read from term structures: the average annual rate between Date1 and Date2 implied by
// forward rates that each hold up to their date (SpotRate), and the forward annual rate between
// them implied by spot (zero-coupon) rates at given dates, interpolated and extrapolated by date
// (FutureRate). Both grow 1 from NPVDate to each date and compare the growths over the span.
#pragma once

#include "foundation/range/range_types.h"

double SpotRate(const Date& date1, const Date& date2, const Date& npvDate, const DateRange& dates,
                const NumberRange& futureRatesAPR, const int& dayCount, AnnSeq& periods);
double FutureRate(const Date& date1, const Date& date2, const Date& npvDate, const DateRange& dates,
                  const NumberRange& spotRatesAPR, const int& dayCount, AnnSeq& periods);
