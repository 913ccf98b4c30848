// Dates moved by years, months or days, also so that a day count measures the months exactly,
// and the next and previous dates of an annual sequence.
#pragma once

#include "foundation/calendar/date.h"

class AnnSeq;
class ErrorContext;

Date DpY(const Date& date, const double& years);
// The sequence becomes a user list when the day count is 6 or more.
Date DpYX(const Date& date, const double& years, const int& dayCount, AnnSeq& sequence);
Date DpM(const Date& date, const double& months);
Date DpMX(const Date& date, const double& months, const int& dayCount, AnnSeq& sequence);
// The days are truncated toward zero.
Date DpD(const Date& date, const double& days);
// The days truncated toward zero. A count beyond the whole-number range, which no date can be
// moved by, names "Days" in the context and throws errlibdateoutofrange.
int wholeDaysOf(const double& days, ErrorContext& context);
// The first sequence date strictly after the date; the last on or before it.
Date NextDateSeq(const Date& date, const AnnSeq& sequence);
Date PrevDateSeq(const Date& date, const AnnSeq& sequence);
