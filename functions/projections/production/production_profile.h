// Production profiles of a reserve (an oil or gas field, a mine): a plateau at annual rates that
// step at given dates produces PlateauShare of the reserves; production then declines along the
// curve DeclineParam selects, from the plateau rate in force when the plateau ends down to
// AbandonRate, by which time the rest of the reserves has been produced.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

// The plateau's production in the period (stopped when the plateau reserves are used up) plus
// the decline's. More rates than dates: the rates beyond the last date are not read.
double ProdProf(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                const NumberRange& annualRates, const double& plateauShare, const double& abandonRate,
                const double& declineParam, const int& dayCount, AnnSeq& periods);
// The part of it paid in the period on the dates of the cash basis, between FromDates[1] and
// the abandonment date. CashBasis becomes the user's own list.
double ProdProfC(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                 const NumberRange& annualRates, const double& plateauShare, const double& abandonRate,
                 const double& declineParam, const int& dayCount, AnnSeq& cashBasis);
// The date the decline reaches the abandonment rate.
Date AbandonDate(const double& reserves, const DateRange& fromDates, const NumberRange& annualRates,
                 const double& plateauShare, const double& abandonRate, const double& declineParam,
                 const int& dayCount, AnnSeq& periods);
// Not computed: 0, with its result line.
double OilReserves();
