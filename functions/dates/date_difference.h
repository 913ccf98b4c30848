// The time from a first date to a second: plainly in decimal months, under a day count and an
// annual sequence, in periods of a sequence, and in 30/360 days. A second date before the first
// gives a negative difference where the measure is signed.
#pragma once

#include "foundation/calendar/date.h"

class AnnSeq;

double DiffM(const Date& first, const Date& second);
double DiffY(const Date& first, const Date& second);
// The sequence becomes a user list when the day count is 6 or more.
double DiffMX(const Date& first, const Date& second, const int& dayCount, AnnSeq& sequence);
double DiffYX(const Date& first, const Date& second, const int& dayCount, AnnSeq& sequence);
double DiffPSeq(const Date& first, const Date& second, AnnSeq& sequence);
double DiffMSeq(const Date& first, const Date& second, AnnSeq& sequence);
// 30/360 (code 0) and 30/360 European (code 4) days; actual days for every other code.
double DiffDX(const Date& first, const Date& second, const int& dayCount);
