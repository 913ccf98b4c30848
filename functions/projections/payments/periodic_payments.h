// Payments that fall due on a first date and again every PmtInterval months after it, until
// Finish (an occurrence on or after Finish does not count), projected onto a time period. Each
// occurrence is valued as one dated payment. An interval of 0 is one payment on the first date.
#pragma once

#include "functions/projections/payments/payment_lines.h"

class Date;
class TimePeriod;

// Pmt at every occurrence the period holds. A schedule is walked one occurrence per pass, from
// the last occurrence on or before the period's start, in at most 100 passes: it is valued when
// at most 98 occurrences lie before its end and refused with errlibmaxrevs otherwise.
double MkPmtPer(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                const int& pmtInterval);
// The schedules of a list that share Finish and the interval: the first date of each and its
// amount, position by position over the amounts.
double MkPmtsPer(const TimePeriod& time, const Date& finish, const PaymentDates& pmtDates, const PaymentAmounts& pmts,
                 const int& pmtInterval);
