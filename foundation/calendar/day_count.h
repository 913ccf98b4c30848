// Day counts: the months between two dates under a day-count code. Codes 0 to 9 are single
// conventions; a code of 10 or more counts the whole periods of an annual sequence by its tens
// digit and the broken periods at either end by its units digit. Years are months / 12.
//
// The span measures below build a period from the two dates and use the TimePeriod members
// (dayCountMonths, dayCountMonthsWithin, ...) defined in day_count.cpp.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"

class AnnSeq;

// Divisions by 30 and 365 are multiplications by these stored reciprocals (as by the stored
// one-twelfth of date.h); the results users compare against depend on them exactly.
constexpr double oneThirtieth = 0.03333333333333333;  // the double nearest 1/30
constexpr double twelveOver365 = 0.03287671232876713;  // one unit in the last place above 12/365

// Days from a to b (b's serial - a's serial).
double DiffD(const Date& a, const Date& b);

// Months from d1 to d2, negative when allowed and d2 precedes d1.
double signedMonthsBetween(const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                           const bool& allowNegative, ErrorContext& context);
// The same by a single code, with no sequence: codes 10 and above count as code 5.
double signedSimpleMonthsBetween(const Date& d1, const Date& d2, const int& code, const bool& allowNegative,
                                 ErrorContext& context);
// 1 / (1 + rate) ^ years from d1 to d2; above 1 for a positive rate when d2 comes first. The
// power comes from ln(1 + rate) (Compounding), a base near 0 by SafePow.
double discountFactorBetween(const double& rate, const Date& d1, const Date& d2, const int& code, AnnSeq& seq,
                             ErrorContext& context);
double sequenceMonthsBetween(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context);
double sequenceYearsBetween(const Date& d1, const Date& d2, AnnSeq& seq, ErrorContext& context);
