/*
 * Gives the level on one date for each shape of level schedule by running the matching routine
 * over a period through levelOnDate. Each function names an ErrorContext after itself and hands
 * levelOnDate the date, the one static sequence of this file, and a lambda. That lambda calls the
 * period routine with the period levelOnDate builds, the at-start level switch and
 * levelOnDateDayCount. The forecast forms run checkFcstBaseVariable before levelOnDate, so that
 * check runs on every call whatever the date.
 */
#include "functions/projections/levels/levels_at_date.h"

#include "functions/common/variable_checks.h"
#include "functions/projections/levels/derived_levels.h"
#include "functions/projections/levels/level_on_date.h"
#include "functions/projections/levels/levels_over_period.h"

namespace {

// The sequence handed to the routines over a period; these routines alone use it, and reset it
// on every call.
AnnSeq& sequenceHandedOn()
{
    // A function-local static is built on first use and lives for the whole program, so every call
    // in this file hands on this same object rather than a fresh one.
    static AnnSeq sequence;
    return sequence;
}

}  // namespace

double Level(const Date& theDate, const Date& start, const Date& finish, const double& level)
{
    // levelOnDate receives this context, so it reports under this function's name.
    const ErrorContext context("Level", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // The single level stands in for both the schedule and its value. Capturing by reference
        // holds because the lambda is a temporary that lives only through the levelOnDate call.
        return ALevel(onTheDate, start, finish, level, level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double FLevels(const Date& theDate, const Date& finish, const DateRange& fromDates,
               const NumberRange& levels)
{
    const ErrorContext context("FLevels", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // finish takes the part of FALevels' FinishLevel; fromDates and levels pass through
        // unchanged.
        return FALevels(onTheDate, finish, fromDates, levels, level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double TLevels(const Date& theDate, const Date& start, const DateRange& toDates,
               const NumberRange& levels)
{
    const ErrorContext context("TLevels", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // start takes the part of TALevels' StartLevels, the date from which the first to-step
        // runs.
        return TALevels(onTheDate, start, toDates, levels, level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double FLevelsFcst(const Date& theDate, const Date& finish, const DateRange& fromDates,
                   const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("FLevelsFcst", "");
    // Runs before levelOnDate, so a bad forecast base is met even on a date where the schedule has
    // no level.
    checkFcstBaseVariable(context);
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return FALevelsFcst(onTheDate, finish, fromDates, fcstVals, startFcst, fcstBase, level_switch::atStart,
                            levelOnDateDayCount, sequence);
    });
}

double FLevelsGrow(const Date& theDate, const Date& finish, const double& initialLevel,
                   const DateRange& fromDates, const DateRange& growthDates,
                   const NumberRange& growthRates)
{
    const ErrorContext context("FLevelsGrow", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // InitialLevel and the growth ranges pass straight to FALevelsGrow, with finish as its
        // FinishLevel.
        return FALevelsGrow(onTheDate, finish, initialLevel, fromDates, growthDates, growthRates,
                            level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double TLevelsFcst(const Date& theDate, const Date& start, const DateRange& toDates,
                   const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase)
{
    ErrorContext context("TLevelsFcst", "");
    checkFcstBaseVariable(context);
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // Same wrapping as FLevelsFcst, with start as StartLevels of the to-schedule.
        return TALevelsFcst(onTheDate, start, toDates, fcstVals, startFcst, fcstBase, level_switch::atStart,
                            levelOnDateDayCount, sequence);
    });
}

double TLevelsGrow(const Date& theDate, const Date& start, const double& initialLevel,
                   const DateRange& toDates, const DateRange& growthDates,
                   const NumberRange& growthRates)
{
    const ErrorContext context("TLevelsGrow", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        // Same wrapping as FLevelsGrow for a to-schedule, with start as StartLevels.
        return TALevelsGrow(onTheDate, start, initialLevel, toDates, growthDates, growthRates, level_switch::atStart,
                            levelOnDateDayCount, sequence);
    });
}
