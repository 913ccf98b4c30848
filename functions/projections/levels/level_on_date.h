// The level in force on one date, asked of a level routine over a period as the level at the
// start of a period that starts and finishes on the date.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/projections/levels/level_switch.h"

// The day count handed to the routine over the period: the level at a start measures no time,
// so neither it nor the sequence changes the level.
inline constexpr int levelOnDateDayCount = 5;

// levelOverPeriod(period, sequence) asks the routine over the period for the level at its
// start; the sequence is reset before it is handed on. Writes the result line after the
// routine's own lines.
template <class LevelOverPeriod>
double levelOnDate(const ErrorContext& context, const Date& theDate, AnnSeq& sequence,
                   LevelOverPeriod&& levelOverPeriod)
{
    constexpr int noMonths = 0;
    TimePeriod onTheDate;
    onTheDate.setStartAndBase(theDate, noMonths);
    sequence.reset();
    return tracedLevel(context, levelOverPeriod(onTheDate, sequence));
}
