// Payments that fall due on dates, projected onto a time period: a payment counts for the
// period that holds its date, from the period's start up to but not including its finish, so a
// payment on the boundary of two periods counts once, for the later one. A list of payments is
// two parallel ranges: the date of each payment and its amount.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// Pmt when the period holds PmtDate, else 0.
double MkPmt(const TimePeriod& time, const Date& pmtDate, const double& pmt);
// The sum of the amounts whose dates the period holds. Pmts must have an amount at every
// position of PmtDates whose date counts.
double MkPmts(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts);
// The sum of the amounts due on the date itself.
double MatchPmts(const Date& theDate, const DateRange& pmtDates, const NumberRange& pmts);
// The change to a period's payments when a payment moves from the old date to the new one: Pmt
// when only the new date falls in the period, -Pmt when only the old one does, else 0.
double RePhasePmt(const TimePeriod& time, const Date& oldDate, const Date& newDate, const double& pmt);
// The dated payments have no settings of their own yet: always 0.
double MkPmtsSettings();
