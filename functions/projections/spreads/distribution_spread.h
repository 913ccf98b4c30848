// A total spread over a window from Start to Finish along the cumulative probability of a
// distribution over the window's months, with its mode at ModeDate: DistType 1 uniform, 2
// triangular, 3 double triangular, 4 split normal, 5 split lognormal (both clipped at 1% tails).
// DistSpreadC is the part paid in a period on the dates of a cash basis.
#pragma once

class AnnSeq;
class Date;
class TimePeriod;

// Any other DistType is refused (errlibbadnum), and so is a ModeDate that does not fall after
// Start and on or before Finish (errlibbaddistribution), for every period alike.
double DistSpread(const TimePeriod& time, const Date& start, const Date& modeDate, const Date& finish,
                  const double& total, const int& distType, const int& dayCount, AnnSeq& periods);
double DistSpreadC(const TimePeriod& time, const Date& start, const Date& modeDate, const Date& finish,
                   const double& total, const int& distType, const int& dayCount, AnnSeq& cashBasis);
