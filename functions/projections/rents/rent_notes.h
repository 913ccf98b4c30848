// The lines the rent routines share: the note of a period outside the rent window, the note of a
// cash-timing form on such a period, and the cash-timing form itself with the rents' labels.
#pragma once

#include <optional>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/stepped/cash_timing.h"

class Date;
class ErrorContext;

// A period that ends before RentStart or starts after Finish.
void traceOutsideRentWindow(const ErrorContext& context, const TimePeriod& time, const Date& rentStart,
                            const Date& finish);

// The cash-timing forms of the rents stop at 0 on a period outside their window: the rent is
// paid within the window.
inline constexpr const char* rentCashOutsideNote =
    "  Timeperiod falls before Start date, but may produce payment due to timing of cash payment.";

// checks, the period line, the zero period, the note and 0 when outside, then base(placed period)
// for the period placed on the cash basis within the stream, and the " : RentDueC=" line.
template <class Checks, class Base>
double rentPaidInPeriod(const char* name, Checks&& checks, const TimePeriod& time, AnnSeq& cashBasis,
                        const bool& outside, const std::optional<CashStream>& stream, Base&& base)
{
    const bool endsWithZero = true;
    return cashTimingAmount(name, checks, time, cashBasis, OutsidePeriod<const char*>{outside, rentCashOutsideNote, endsWithZero},
                            stream, base, CashTimingResult{" : RentDueC="});
}
