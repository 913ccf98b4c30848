/*
 * Finds the 1-based position of the step in force at a date by scanning the step dates, 0 meaning
 * none.
 */
#include "functions/projections/growth/level_steps.h"

int fromStepAt(const Date& theDate, const Date& finishLevel, const DateRange& fromDates)
{
    // The test against the finish holds for every step alike.
    if (!(theDate < finishLevel))
        return 0;
    // Scanning backwards, the first hit is the last from-date on or before TheDate: from-dates in
    // January and July with TheDate in March give 1.
    for (int step = fromDates.length(); step >= 1; --step)
        if (theDate >= fromDates.get(step))
            return step;
    return 0;
}

int toStepAt(const Date& theDate, const Date& startLevels, const DateRange& toDates)
{
    if (theDate < startLevels)
        return 0;
    for (int step = 1; step <= toDates.length(); ++step)
        if (theDate < toDates.get(step))
            return step;
    return 0;
}

Date toStepStart(const int& step, const Date& startLevels, const DateRange& toDates)
{
    return step == 1 ? startLevels : toDates.get(step - 1);
}
