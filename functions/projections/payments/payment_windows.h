// Dated payments confined to a window of dates: a payment counts only when it falls due on or
// after Start and before Finish, besides any test of the period.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// Pmt when the period, cut to the window, holds PmtDate. The caller's period stays cut: callers
// read the cut period after the call.
double MkPmtSF(TimePeriod& time, const Date& start, const Date& finish, const Date& pmtDate, const double& pmt);
// The payments the period holds inside the window.
double MkPmtsSF(const TimePeriod& time, const Date& start, const Date& finish, const DateRange& pmtDates,
                const NumberRange& pmts);
// Every payment of the list inside the window, whatever the period.
double TotPmtsSF(const Date& start, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts);
