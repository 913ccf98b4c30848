// Rent adapters of the older interface: reviews every RevYears years, and a switch DownRev in
// place of the review discount. Each checks the argument variables BaseYrs (not below 0), DownRev
// (0 or 1) and RevYears (0 to 1000), not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class ErrorContext;
class TimePeriod;

// The review discount that DownRev stands for: 0 an upward-only review (a discount just below
// 0, so the rent never falls), 1 an open review to the market value. Any other value is traced
// in the caller's context and refused with errlibbadnum.
double checkDownRev(const int& downRev, const ErrorContext& context);

// A rent reviewed to MarketRent grown by the schedule (whose rates come before their dates):
// DownRev 1 reviews openly to the market (ConGrowMkt), 0 upward only (RentGrow).
double RentG(const TimePeriod& time, const Date& rentStart, const Date& finish, const int& revYears,
             const Date& firstReview, const double& marketRent, const double& initialRent,
             const NumberRange& growthRates, const DateRange& growthDates, const int& downRev);
// Rents stepping at ReviewDates (TStepRentGrow), each review with no rent of its own taken to the
// grown market; the reviews after the last date come every RevYears years. DownRev always sets
// the review discount: 1 open, 0 upward only.
double StepRentG(const TimePeriod& time, const Date& rentStart, const Date& finish, const int& revYears,
                 const double& marketRent, const NumberRange& annRents, const DateRange& reviewDates,
                 const NumberRange& growthRates, const DateRange& growthDates, const int& downRev);
