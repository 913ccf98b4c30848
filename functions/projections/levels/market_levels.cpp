/*
 * Builds levels reviewed to market, in which a step whose given level is 0 takes a market level
 * from growth or from a forecast instead. The window routines (…SFMkt) join a plain stepped level
 * on the date with a grown or forecast level on the date through reviewedInWindow. The period
 * routines feed reducedLevel with stepped amounts from the Mkt step functions, a point lookup and
 * the matching MM extreme, each under reducedUnlessNoSteps. The MM routines search the step dates
 * with per-step values from the window routines. The on-date routines wrap the period routines in
 * levelOnDate with this file's own static sequence.
 */
#include "functions/projections/levels/market_levels.h"

#include "foundation/constants.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/forecasts/forecast_steps.h"
#include "functions/projections/growth/grow_steps.h"
#include "functions/projections/growth/level_steps.h"
#include "functions/projections/levels/level_checks.h"
#include "functions/projections/levels/level_extremes.h"
#include "functions/projections/levels/level_on_date.h"
#include "functions/projections/levels/level_switch.h"
#include "functions/projections/levels/levels_at_date.h"
#include "functions/projections/stepped/market_steps.h"

namespace {

// The sequence handed on by the levels on a date of this file, apart from that of the plain
// levels on a date; reset on every call.
AnnSeq& sequenceHandedOn()
{
    // While a call here runs on this sequence, the window routines reached through reducedLevel
    // call FLevels and the like. Those run levelOnDate on the sequence of levels_at_date.cpp, so
    // the inner reset falls on that object and not on this one.
    static AnnSeq sequence;
    return sequence;
}

// The window routines: 0, with no line, outside Start <= TheDate < Finish; else the given level
// of the step in force, or, where that is 0, the market level at the date the step starts.
template <class Given, class Market>
double reviewedInWindow(const ErrorContext& context, const Date& theDate, const Date& start, const Date& finish,
                        Given&& given, Market&& market)
{
    // The window is half-open. For example, with start 1 Jan and finish 1 Jul, 30 Jun lies inside
    // and gets a level, while 1 Jul gives 0.
    if (theDate >= finish || theDate < start)
        return 0.0;
    // The given level is worked out first. market() runs only when the given level is exactly 0,
    // so a step with its own level never pays for the growth or forecast lookup.
    double level = given();
    // The comparison is exact: a tiny nonzero level such as 1e-12 stands and is not reviewed.
    if (level == 0.0)
        level = market();
    // Only values inside the window pass through tracedLevel, so the 0 returned outside it leaves
    // no trace line.
    return tracedLevel(context, level);
}

// The to-forms end their window here, so a date on or after the last to-date gives 0 from the
// window routines.
Date lastDate(const DateRange& dates) { return dates.get(dates.length()); }

}  // namespace

double FGrowSFMkt(const Date& theDate, const Date& start, const Date& finish, const double& initialLevel,
                  const DateRange& fromDates, const NumberRange& levels,
                  const DateRange& growthDates, const NumberRange& growthRates)
{
    ErrorContext context("FGrowSFMkt", "");
    checkReviewMonthsOptVariable(context);
    // Finish serves both as the window's upper bound and as FinishLevel of the plain and grown
    // lookups, so all three end at the same date.
    return reviewedInWindow(
        context, theDate, start, finish, [&] { return FLevels(theDate, finish, fromDates, levels); },
        [&] { return FLevelsGrow(theDate, finish, initialLevel, fromDates, growthDates, growthRates); });
}

double TGrowSFMkt(const Date& theDate, const Date& start, const Date& finish, const double& initialLevel,
                  const DateRange& toDates, const NumberRange& levels,
                  const DateRange& growthDates, const NumberRange& growthRates)
{
    ErrorContext context("TGrowSFMkt", "");
    checkReviewMonthsOptVariable(context);
    // Start serves both as the window's lower bound and as StartLevels of both lookups, so a date
    // before it gives 0 before either lookup runs.
    return reviewedInWindow(
        context, theDate, start, finish, [&] { return TLevels(theDate, start, toDates, levels); },
        [&] { return TLevelsGrow(theDate, start, initialLevel, toDates, growthDates, growthRates); });
}

double FFcstSFMkt(const Date& theDate, const Date& start, const Date& finish, const DateRange& fromDates,
                  const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                  const int& fcstBase)
{
    ErrorContext context("FFcstSFMkt", "");
    checkForecastVariables(context);
    // The market level comes from FLevelsFcst at the same date, which runs its own
    // checkFcstBaseVariable on top of the checks here.
    return reviewedInWindow(
        context, theDate, start, finish, [&] { return FLevels(theDate, finish, fromDates, levels); },
        [&] { return FLevelsFcst(theDate, finish, fromDates, fcstVals, startFcst, fcstBase); });
}

double TFcstSFMkt(const Date& theDate, const Date& start, const Date& finish, const DateRange& toDates,
                  const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                  const int& fcstBase)
{
    ErrorContext context("TFcstSFMkt", "");
    checkForecastVariables(context);
    // To-form of FFcstSFMkt: Start bounds the window and is TLevels' and TLevelsFcst's
    // StartLevels.
    return reviewedInWindow(
        context, theDate, start, finish, [&] { return TLevels(theDate, start, toDates, levels); },
        [&] { return TLevelsFcst(theDate, start, toDates, fcstVals, startFcst, fcstBase); });
}

double FALevelsGrowMktMM(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                         const DateRange& fromDates, const NumberRange& levels,
                         const DateRange& growthDates, const NumberRange& growthRates,
                         const bool& maximum)
{
    ErrorContext context("FALevelsGrowMktMM", "");
    checkBaseVariable(context);
    return tracedLevel(
        context, fromStepsExtreme(
                     time, finishLevel, fromDates, maximum,
                     [&](const Date& date) {
                         // The point level comes from FGrowStepMkt, not from the window routine.
                         return FGrowStepMkt(date, finishLevel, initialLevel, fromDates, levels, growthDates,
                                             growthRates);
                     },
                     [&](const int& step) {
                         // Each step's value is FGrowSFMkt at that step's own from-date, with the
                         // window running from the first from-date to FinishLevel. For example,
                         // with FromDates 1 Jan and 1 Jul and FinishLevel 1 Jul, step 2 starts on
                         // the window's finish and gives 0.
                         return FGrowSFMkt(fromDates.get(step), fromDates.get(1), finishLevel, initialLevel, fromDates,
                                           levels, growthDates, growthRates);
                     }));
}

double TALevelsGrowMktMM(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                         const DateRange& toDates, const NumberRange& levels,
                         const DateRange& growthDates, const NumberRange& growthRates,
                         const bool& maximum)
{
    ErrorContext context("TALevelsGrowMktMM", "");
    checkBaseVariable(context);
    return tracedLevel(
        context, toStepsExtreme(
                     time, startLevels, toDates, maximum,
                     [&](const Date& date) {
                         return TGrowStepMkt(date, startLevels, initialLevel, toDates, levels, growthDates,
                                             growthRates);
                     },
                     [&](const int& step) {
                         // A step's value is taken at the date toStepStart gives for it.
                         // StartLevels is the window's start and dateLimit its finish, so this
                         // lookup does not end at the last to-date.
                         return TGrowSFMkt(toStepStart(step, startLevels, toDates), startLevels, dateLimit,
                                           initialLevel, toDates, levels, growthDates, growthRates);
                     },
                     [&](const Date& date) {
                         // This third lookup ends the window at the last to-date instead, so a
                         // date on or after that date gives 0.
                         return TGrowSFMkt(date, startLevels, lastDate(toDates), initialLevel, toDates, levels,
                                           growthDates, growthRates);
                     }));
}

double FALevelsFcstMktMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                         const NumberRange& levels, const NumberRange& fcstVals,
                         const Date& startFcst, const int& fcstBase, const bool& maximum)
{
    ErrorContext context("FALevelsFcstMktMM", "");
    checkBaseAndFcstBaseVariables(context);
    return tracedLevel(
        context, fromStepsExtreme(
                     time, finishLevel, fromDates, maximum,
                     [&](const Date& date) {
                         // The point level uses FFcstStepMkt with steppedForecast, the same
                         // stepped reading as the levels over a period.
                         return FFcstStepMkt(date, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase,
                                             steppedForecast);
                     },
                     [&](const int& step) {
                         // As in the grow form, each step is valued at its own from-date inside
                         // the window from the first from-date to FinishLevel.
                         return FFcstSFMkt(fromDates.get(step), fromDates.get(1), finishLevel, fromDates, levels,
                                           fcstVals, startFcst, fcstBase);
                     }));
}

double TALevelsFcstMktMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                         const NumberRange& levels, const NumberRange& fcstVals,
                         const Date& startFcst, const int& fcstBase, const bool& maximum)
{
    ErrorContext context("TALevelsFcstMktMM", "");
    checkBaseAndFcstBaseVariables(context);
    return tracedLevel(
        context, toStepsExtreme(
                     time, startLevels, toDates, maximum,
                     [&](const Date& date) {
                         // Stepped-forecast counterpart of TGrowStepMkt for the point level.
                         return TFcstStepMkt(date, startLevels, toDates, levels, fcstVals, startFcst, fcstBase,
                                             steppedForecast);
                     },
                     [&](const int& step) {
                         // Step values start at toStepStart with dateLimit as the window's finish,
                         // as in TALevelsGrowMktMM.
                         return TFcstSFMkt(toStepStart(step, startLevels, toDates), startLevels, dateLimit, toDates,
                                           levels, fcstVals, startFcst, fcstBase);
                     },
                     [&](const Date& date) {
                         // Dates looked up by the search here are cut off at the last to-date.
                         return TFcstSFMkt(date, startLevels, lastDate(toDates), toDates, levels, fcstVals, startFcst,
                                           fcstBase);
                     }));
}

double FALevelsGrowMkt(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                       const DateRange& fromDates, const NumberRange& levels,
                       const DateRange& growthDates, const NumberRange& growthRates,
                       const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FALevelsGrowMkt", "");
    checkBaseAndDayCountVariables(context);
    // The whole reduction sits inside this lambda, so reducedUnlessNoSteps decides from fromDates
    // alone whether reducedLevel runs at all.
    return reducedUnlessNoSteps(context, fromDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return FStepGrowMkt(time, finishLevel, initialLevel, fromDates, levels, growthDates, growthRates,
                                    dayCount, periods);
            },
            [&](const Date& date) {
                // The point level reviews zero steps through the window from the first from-date
                // to FinishLevel. A date before the first from-date, or on or after FinishLevel,
                // gives 0.
                return FGrowSFMkt(date, fromDates.get(1), finishLevel, initialLevel, fromDates, levels, growthDates,
                                  growthRates);
            },
            [&](const bool& maximum) {
                return FALevelsGrowMktMM(time, finishLevel, initialLevel, fromDates, levels, growthDates, growthRates,
                                         maximum);
            });
    });
}

double TALevelsGrowMkt(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                       const DateRange& toDates, const NumberRange& levels,
                       const DateRange& growthDates, const NumberRange& growthRates,
                       const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TALevelsGrowMkt", "");
    checkBaseAndDayCountVariables(context);
    // Guarded on toDates in the same way as the from-form is guarded on fromDates.
    return reducedUnlessNoSteps(context, toDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return TStepGrowMkt(time, startLevels, initialLevel, toDates, levels, growthDates, growthRates,
                                    dayCount, periods);
            },
            [&](const Date& date) {
                // The point window runs from StartLevels to the last to-date, so the last date
                // itself gives 0.
                return TGrowSFMkt(date, startLevels, lastDate(toDates), initialLevel, toDates, levels, growthDates,
                                  growthRates);
            },
            [&](const bool& maximum) {
                return TALevelsGrowMktMM(time, startLevels, initialLevel, toDates, levels, growthDates, growthRates,
                                         maximum);
            });
    });
}

double FALevelsFcstMkt(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                       const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FALevelsFcstMkt", "");
    checkBaseDayCountAndFcstBaseVariables(context);
    return reducedUnlessNoSteps(context, fromDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return FStepFcstMkt(time, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase, dayCount,
                                    periods);
            },
            [&](const Date& date) {
                // The point level comes straight from FFcstStepMkt rather than through FFcstSFMkt,
                // so no window test is applied in this file.
                return FFcstStepMkt(date, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase,
                                    steppedForecast);
            },
            [&](const bool& maximum) {
                return FALevelsFcstMktMM(time, finishLevel, fromDates, levels, fcstVals, startFcst, fcstBase,
                                         maximum);
            });
    });
}

double TALevelsFcstMkt(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                       const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TALevelsFcstMkt", "");
    checkBaseDayCountAndFcstBaseVariables(context);
    return reducedUnlessNoSteps(context, toDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return TStepFcstMkt(time, startLevels, toDates, levels, fcstVals, startFcst, fcstBase, dayCount,
                                    periods);
            },
            [&](const Date& date) {
                // Unlike the from-form, the point level goes through the window routine, bounded
                // by StartLevels and the last to-date.
                return TFcstSFMkt(date, startLevels, lastDate(toDates), toDates, levels, fcstVals, startFcst,
                                  fcstBase);
            },
            [&](const bool& maximum) {
                return TALevelsFcstMktMM(time, startLevels, toDates, levels, fcstVals, startFcst, fcstBase,
                                         maximum);
            });
    });
}

double FLevelsGrowMkt(const Date& theDate, const Date& finish, const double& initialLevel,
                      const DateRange& fromDates, const NumberRange& levels,
                      const DateRange& growthDates, const NumberRange& growthRates)
{
    const ErrorContext context("FLevelsGrowMkt", "");
    // finish is FinishLevel of FALevelsGrowMkt; the at-start switch makes the result the level at
    // the start of the period on theDate.
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return FALevelsGrowMkt(onTheDate, finish, initialLevel, fromDates, levels, growthDates, growthRates,
                               level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double TLevelsGrowMKt(const Date& theDate, const Date& start, const double& initialLevel,
                      const DateRange& toDates, const NumberRange& levels,
                      const DateRange& growthDates, const NumberRange& growthRates)
{
    const ErrorContext context("TLevelsGrowMKt", "");
    // start is StartLevels of TALevelsGrowMkt, reduced with the at-start switch over the period on
    // theDate.
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return TALevelsGrowMkt(onTheDate, start, initialLevel, toDates, levels, growthDates, growthRates,
                               level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double FLevelsFcstMkt(const Date& theDate, const Date& finish, const DateRange& fromDates,
                      const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase)
{
    ErrorContext context("FLevelsFcstMkt", "");
    // Checked before levelOnDate, so it runs on every call, ahead of the checks inside
    // FALevelsFcstMkt.
    checkFcstBaseVariable(context);
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return FALevelsFcstMkt(onTheDate, finish, fromDates, levels, fcstVals, startFcst, fcstBase,
                               level_switch::atStart, levelOnDateDayCount, sequence);
    });
}

double TLevelsFcstMkt(const Date& theDate, const Date& start, const DateRange& toDates,
                      const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase)
{
    ErrorContext context("TLevelsFcstMkt", "");
    checkFcstBaseVariable(context);
    // Same wrapping as FLevelsFcstMkt, with start as StartLevels of the to-schedule.
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return TALevelsFcstMkt(onTheDate, start, toDates, levels, fcstVals, startFcst, fcstBase,
                               level_switch::atStart, levelOnDateDayCount, sequence);
    });
}
