// The words that say what an option code selects, for a modeller to show beside the input cell
// that holds it: day counts, annual sequences, business days with the user's holidays, payments
// per year, the level switch and the lookup switch. A code without words of its own gets the
// routine's fallback text, never an error.
//
// DescribeDayCount, DescribeBD and DescribePmtsPerYear check the argument variable of their
// code (DayCount, BusDaySwitch, PmtsPerYearOpt), not their own argument, and describe the
// argument.
#pragma once

#include <string>

#include "foundation/calendar/annual_sequence.h"

std::string DescribeDayCount(const int& dayCount);
// A user's own list of dates ends after its last date.
std::string DescribePeriods(const AnnSeq& periods);
// A user's own list of dates ends with its timing, " in advance" or " in arrears".
std::string DescribeCashBasis(const AnnSeq& cashBasis);
// The switch's words, then each of the user's holidays after a comma: the recurring days unless
// left out, then every single date.
std::string DescribeBD(const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates);
std::string DescribeLevelSwitch(const int& levelSwitch);
// "4 payments per year  in advance": the count's whole part, the sign giving the timing.
std::string DescribePmtsPerYear(const double& pmtsPerYear);
std::string DescribeLookup(const int& lookupSwitch);
// No option to describe: the empty text.
std::string DescribeAS();
