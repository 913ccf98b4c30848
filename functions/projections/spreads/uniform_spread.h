// A total spread evenly in time over a window from Start to Finish: turned into an annual rate
// over the window's years and apportioned to a period as a constant rate (UniSpread), and the
// part of it paid in the period on the dates of a cash basis (UniSpreadC).
#pragma once

class AnnSeq;
class Date;
class TimePeriod;

// The window's years are measured by the day count within Periods; a window of no length spreads
// nothing.
double UniSpread(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                 const int& dayCount, AnnSeq& periods);
// CashBasis becomes the user's own list.
double UniSpreadC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                  const int& dayCount, AnnSeq& cashBasis);
