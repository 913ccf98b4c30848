// Whether a date falls in a time period, and the period's length in days, months and years.
// A period contains its start but not its finish; lengths are signed.
#pragma once

class Date;
class TimePeriod;

bool Occurs(const TimePeriod& time, const Date& date);
double TpD(const TimePeriod& time);
double TpM(const TimePeriod& time);
double TpY(const TimePeriod& time);
