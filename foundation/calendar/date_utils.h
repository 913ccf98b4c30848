// Small operations over dates shared by the projection and discounting routines. Among equal
// dates the one given last is returned, which matters because a date carries its context.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"

class AnnSeq;

Date laterDate(const Date& a, const Date& b);
Date earlierDate(const Date& a, const Date& b);
Date latestOfThree(const Date& a, const Date& b, const Date& c);
Date latestOfFour(const Date& a, const Date& b, const Date& c, const Date& d);
Date earliestOfThree(const Date& a, const Date& b, const Date& c);
// The earlier of a and b, or the later of c and d if that is earlier still.
Date earlierOfPairBounds(const Date& a, const Date& b, const Date& c, const Date& d);

// from <= date < to.
bool isDateWithin(const Date& date, const Date& from, const Date& to);
// b's decimal years minus a's: negative when b comes first.
double yearsBetween(const Date& a, const Date& b);

// The review period in force at date on two grids of reviews (each a start and a step in
// months): it opens at the last grid-1 review and closes at the next grid-1 review, passed over
// until the next grid-2 review when that one lies beyond it. Review k of grid 1 is its start
// + k x step months.
TimePeriod reviewPeriodAt(const Date& date, const Date& gridStart1, const int& step1, const Date& gridStart2,
                          const int& step2);

// amount x the integral of a level stepping up by 1 + rate every whole year, between the years
// from base to date1 and from base to date2 under the day count.
double annualStepIntegralBetween(const double& amount, const double& rate, const Date& base, const Date& date1,
                                 const Date& date2, const int& dayCount, AnnSeq& seq, ErrorContext& context);
