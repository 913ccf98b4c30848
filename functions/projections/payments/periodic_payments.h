// Payments that fall due on a first date and again every PmtInterval months after it, until
// Finish (an occurrence on or after Finish does not count), projected onto a time period. Each
// occurrence is valued as one dated payment. An interval of 0 is one payment on the first date.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// Pmt at every occurrence the period holds. A schedule is walked one occurrence per pass, from
// the last occurrence on or before the period's start, in at most 100 passes: it is valued when
// at most 98 occurrences lie before its end and refused with errlibmaxrevs otherwise.
double MkPmtPer(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                const int& pmtInterval);
// The stepped forecast at every occurrence the period holds. Checks the variable FcstBase.
double MkPmtPerFcst(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const NumberRange& fcstVals,
                    const Date& startFcst, const int& fcstBase, const int& pmtInterval);
// Pmt grown by the growth schedule to every occurrence the period holds (and to each one walked).
double MkPmtPerGrow(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& pmtInterval);

// Lists of schedules that share Finish, the interval and, for the forecast form, the forecast:
// the first payment date of each schedule, with its amount at the same position. MkPmtsPer scans
// the amounts' positions, the other two the dates'.
double MkPmtsPer(const TimePeriod& time, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts,
                 const int& pmtInterval);
double MkPmtsPerFcst(const TimePeriod& time, const Date& finish, const DateRange& pmtDates,
                     const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& pmtInterval);
double MkPmtsPerGrow(const TimePeriod& time, const Date& finish, const DateRange& pmtDates, const NumberRange& pmts,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& pmtInterval);
