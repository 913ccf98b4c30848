// Dated payments whose amounts are spread over up to ten columns, and payments lagged behind
// the period that earns them.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// The sum over the payments the period holds of the amounts of all ten columns. Pmts must have
// an amount at every counted position; a shorter further column adds nothing where it ends.
double MkPmtsX(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
               const NumberRange& pmts2, const NumberRange& pmts3, const NumberRange& pmts4,
               const NumberRange& pmts5, const NumberRange& pmts6, const NumberRange& pmts7,
               const NumberRange& pmts8, const NumberRange& pmts9, const NumberRange& pmts10);
// The sum of the ten amounts when the period holds PmtDate, else 0.
double MkPmtX(const TimePeriod& time, const Date& pmtDate, const double& pmt, const double& pmt2,
              const double& pmt3, const double& pmt4, const double& pmt5, const double& pmt6, const double& pmt7,
              const double& pmt8, const double& pmt9, const double& pmt10);

// The payments due LagMonths months before the period, paid in it (a negative lag looks ahead).
double MkPmtsLag(const TimePeriod& time, const int& lagMonths, const DateRange& pmtDates,
                 const NumberRange& pmts);
double MkPmtsLagX(const TimePeriod& time, const int& lagMonths, const DateRange& pmtDates,
                  const NumberRange& pmts, const NumberRange& pmts2, const NumberRange& pmts3,
                  const NumberRange& pmts4, const NumberRange& pmts5, const NumberRange& pmts6,
                  const NumberRange& pmts7, const NumberRange& pmts8, const NumberRange& pmts9,
                  const NumberRange& pmts10);
