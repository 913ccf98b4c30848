// Present values at a date of payments each due on a date of its own (the lists the payment
// routines sum by period): all of them, or those dated from Start up to, not including, Finish.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"

class AnnSeq;

double PVMkPmts(const Date& npvDate, const double& discountRateAPR, const DateRange& pmtDates,
                const NumberRange& pmts, const int& dayCount, AnnSeq& periods);
// The walk takes the dates as ascending: it ends at the first payment dated on or after Finish.
double PVMkPmtsSF(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                  const DateRange& pmtDates, const NumberRange& pmts, const int& dayCount,
                  AnnSeq& periods);
