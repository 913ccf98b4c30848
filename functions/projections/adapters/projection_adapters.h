// Projection adapters of the older interface: dated payments, constant and growing annual rates,
// occurrence and a grown market value. Each checks the argument variable BaseYrs (not below 0)
// where the table of the older interface asks for it, and calls the current routine with the
// decimal-year day count and the adapters' own sequence, reset for the call.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// MakePmts and MakePayments are one computation under two names.
double MakePmts(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts);
double MakePayments(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts);
double MakePayment(const TimePeriod& time, const Date& pmtDate, const double& pmt);
double PerAnn(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate);
double MultiPerAnn(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                   const NumberRange& annualRates);
// The growth rate comes before its start date; the rate grows at yearly reviews.
double AnnGrowB(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const double& growthRate, const Date& growthStart);
double OneGrow(const TimePeriod& time, const Date& pmtDate, const double& pmt, const Date& growthStart,
               const double& growthRate);
bool Happens(const TimePeriod& time, const Date& theDate);
// The growth rates come before their dates; grown to the date itself, without reviews. No checks.
double MarketG(const Date& theDate, const double& startingValue, const NumberRange& growthRates,
               const DateRange& growthDates);
