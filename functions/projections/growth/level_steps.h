// A level that steps at the dates of a list, read at a date: either each step holds from its
// date (until the next, the last until the level's finish), or up to its date (from the one
// before, the first from the level's start). The grown and forecast step forms share these.
#pragma once

#include "foundation/range/range_types.h"

// The position of the from-step in force at TheDate: the last from-date on or before it, while
// TheDate is before the level's finish; 0 when there is none.
int fromStepAt(const Date& theDate, const Date& finishLevel, const DateRange& fromDates);
// The position of the to-step in force at TheDate: the first to-date after it, while TheDate is
// on or after the level's start; 0 when there is none.
int toStepAt(const Date& theDate, const Date& startLevels, const DateRange& toDates);
// The date a to-step starts: the level's start for the first, else the to-date before it.
Date toStepStart(const int& step, const Date& startLevels, const DateRange& toDates);

// The level of the step in force at TheDate, 0 when none is: the step's own level when `levels`
// gives one that is not 0, else marketAt(the date the step starts). A level of 0 stands for the
// market.
template <class MarketAt>
double levelAtFromStep(const Date& theDate, const Date& finishLevel, const DateRange& fromDates,
                       const NumberRange* levels, MarketAt&& marketAt)
{
    const int step = fromStepAt(theDate, finishLevel, fromDates);
    if (step == 0)
        return 0.0;
    if (levels != nullptr && levels->get(step) != 0)
        return levels->get(step);
    return marketAt(fromDates.get(step));
}

template <class MarketAt>
double levelAtToStep(const Date& theDate, const Date& startLevels, const DateRange& toDates, const NumberRange* levels,
                     MarketAt&& marketAt)
{
    const int step = toStepAt(theDate, startLevels, toDates);
    if (step == 0)
        return 0.0;
    if (levels != nullptr && levels->get(step) != 0)
        return levels->get(step);
    return marketAt(toStepStart(step, startLevels, toDates));
}
