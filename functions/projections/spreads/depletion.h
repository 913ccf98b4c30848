// A reserve (of oil, of a stock, of a budget) drawn at annual rates that step at given dates, as
// the stepped projections step them: from FromDates[i] the rate AnnualRates[i], the last with
// no end. DepletionDate gives the date on which the reserve runs out; FStepSpread the stepped
// amount in a period with the projection stopped there, and FStepSpreadC its cash-timing form.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

// The date the given years after `date`, held at the open end, dateLimit: what lasts beyond the
// calendar never ends within it (DpY alone would fail for a fraction of a year past it).
Date yearsAfterWithinCalendar(const Date& date, const double& years);

// The date within the first step whose production exhausts the reserve: that step's date moved
// by the years the remainder lasts at its rate. A step at a rate of 0 never exhausts it; a
// reserve that outlasts a last step at a rate of 0, or the calendar, gives the open end,
// dateLimit; no steps give the null date. A negative reserve or rate is refused (errlibbadnum).
Date DepletionDate(const double& reserves, const DateRange& fromDates, const NumberRange& annualRates,
                   const int& dayCount, AnnSeq& periods);

// The stepped amount in the period with the projection ending on the date the reserve runs out.
double FStepSpread(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                   const NumberRange& annualRates, const int& dayCount, AnnSeq& periods);
// Its cash-timing form, placed between FromDates[1] and the open end; no dates fail (outofrange)
// once the period is found not to be empty.
double FStepSpreadC(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                    const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis);
