// An amount accruing at a constant annual rate between two dates (the window), apportioned to
// one time period: on the accrual basis (Con) or as paid on the dates of an annual sequence
// (ConC). Years are day-count months times one twelfth.
#pragma once

class AnnSeq;
class Date;
class TimePeriod;

// Periods becomes a user list when the day count is 6 or more.
double Con(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
           const int& dayCount, AnnSeq& periods);
// CashBasis becomes a user list: the cash period is measured across its own dates.
double ConC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
            const int& dayCount, AnnSeq& cashBasis);
