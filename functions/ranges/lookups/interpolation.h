// Linear interpolation over a list of numbers or of dates, with extrapolation or holding at the
// ends, and a floor and a cap on the result; and the forms with fixed settings.
//
// InterpSwitch: 1 extrapolates from the first or last segment; 2 moves an input outside the list
// to its nearer end, writing the moved input back into the caller's variable; any other value
// interpolates only, so that an input outside the list fails with errliblookupfailed.
// The list is read at the positions of the outputs and is expected to ascend (an unordered list
// brackets at the first pair that encloses the input). A result above the cap becomes the cap,
// else one below the floor becomes the floor.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"

// The floor and cap of the fixed forms, far beyond any result.
inline constexpr double interpolationFloor = -1e12;
inline constexpr double interpolationCap = 1e12;

double Interpolate(const NumberRange& inputRange, const NumberRange& outputRange, double& inputValue,
                   const int& interpSwitch, const double& floor, const double& cap);
// Interpolation only, within the fixed floor and cap.
double Interp(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue);
// Interpolation only, within the caller's floor and cap.
double InterpCollar(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
                    const double& floor, const double& cap);
// Interpolation and extrapolation, within the fixed floor and cap.
double InterpExtrap(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue);

// The same over dates, after checking the argument variable DayCount: extrapolation slopes are
// per day, and the fraction of a bracketing pair is in months under the routine's own day count
// and sequence.
double InterpolateDate(const DateRange& inputDateRange, const NumberRange& outputRange, Date& inputDate,
                       const int& interpSwitch, const double& floor, const double& cap, const int& dayCount,
                       AnnSeq& periods);
double InterpDate(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                  const int& dayCount, AnnSeq& periods);
double InterpDateCollar(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                        const double& floor, const double& cap, const int& dayCount, AnnSeq& periods);
double InterpDateExtrap(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                        const int& dayCount, AnnSeq& periods);
