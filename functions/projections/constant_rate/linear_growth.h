// The amount of an annual rate that grows linearly: the rate starts at its annual value and
// rises each year by the annual value times the growth.
#pragma once

class AnnSeq;
class Date;
class ErrorContext;

// rate x t + rate x growth x t^2 / 2 over the t years from the earlier to the later date, the
// months counted by the day count within Periods; 0 when the dates are reversed or the rate is
// 0. Writes no line of its own: the day count notes go to the caller's context.
double LinGrowAmount(const Date& laterDate, const double& annualRate, const Date& earlierDate, double growth,
                     const int& dayCount, AnnSeq& periods, ErrorContext& context);
