// Small numeric helpers of the date code, shared with the routines that build on dates.
#pragma once

class Date;

// The day serial of a date given by its fields; a month outside 1 to 12 or a day outside 1 to 31
// throws errlibnonsensicaldate. The day is not tested against the length of the month.
int dtn(int year, const int& month, const int& day);

// The largest month whose days-before value is below the day of the year; 1 when there is none.
int monthOfDayOfYear(const int& dayOfYear, bool leap);

// a / b, or 0 when b is 0. Inline: every copy of a date divides by its month's length.
inline double safeDivide(const int& a, const int& b) { return b == 0 ? 0.0 : static_cast<double>(a) / b; }

bool isWholeNumber(const double& x);
// True when x lies at most the tolerance above a whole number.
bool isNearWholeAbove(const double& x, const double& tolerance);

// Hand an argument on by address, unchanged.
const Date* dateRef(const Date& date);
const int* intRef(const int& value);

// low + (value - low + count) mod count, the remainder truncated: within low to low + count - 1
// whenever value - low + count is not negative.
int wrapToRange(long long value, int low, int count);

// True when the fraction of x is exactly 0, a quarter, a half or three quarters.
bool isQuarterFraction(const double& x);

// x truncated toward zero; values beyond the int range saturate and NaN gives 0, so that
// nonsense reaches the date checks as a far year rather than as undefined behaviour.
int truncateToInt(double x);
