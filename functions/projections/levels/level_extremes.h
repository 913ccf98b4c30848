// The least or the greatest level of a stepped schedule within a period [s, f): the level in
// force at s, and the level of every step that comes into force after s and before f. A step
// that ended on or before s, or that begins on or after f, was never in force within the period,
// and so takes no part; where the schedule ends inside the period its level 0 takes part.
//
// From-steps: step i holds from fromDates[i] until fromDates[i+1], the last until the schedule's
// finish, and a step whose next date is not after its own is superseded. To-steps: step i holds
// up to toDates[i], from toDates[i-1] or, for the first, from the schedule's start; none holds
// before the start. Dates are expected in ascending order; nothing enforces it.
//
// levelAt(s) gives the level at the period's start, stepLevel(i) the level of step i; the
// routines differ only in these. A to-step that began before the schedule's start holds from the
// start only, where its first date lies outside the schedule: its level there, and at any period
// start within it, is levelInForce, the level the schedule gives at a date.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"
#include "functions/projections/growth/level_steps.h"

namespace level_extremes_detail {

// Where a schedule changes at `date`, the new level shows within [s, f) when s < date < f; a
// change on s is already the level at s.
inline bool changesWithin(const Date& date, const Date& s, const Date& f) { return s < date && date < f; }

class Extreme {
public:
    Extreme(const bool& maximum, const double& first) : maximum_(maximum), result_(first) {}
    void consider(const double& level)
    {
        if (maximum_ ? level > result_ : level < result_)
            result_ = level;
    }
    double result() const { return result_; }

private:
    bool maximum_;
    double result_;
};

}  // namespace level_extremes_detail

template <class LevelAt, class StepLevel>
double fromStepsExtreme(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                        const bool& maximum, LevelAt&& levelAt, StepLevel&& stepLevel)
{
    using level_extremes_detail::changesWithin;
    const int n = fromDates.length();
    if (n == 0)
        return 0.0;
    const Date s = time.start();
    const Date f = time.finish();
    level_extremes_detail::Extreme extreme(maximum, levelAt(s));
    if (changesWithin(finishLevel, s, f))
        extreme.consider(0.0);
    for (int i = 1; i <= n; ++i) {
        const Date begins = fromDates.get(i);
        if (begins > f)
            break;
        if (i < n && !(fromDates.get(i + 1) > begins))
            continue;
        const double level = stepLevel(i);
        if (changesWithin(begins, s, f) && begins < finishLevel)
            extreme.consider(level);
    }
    return extreme.result();
}

template <class LevelAt, class StepLevel, class LevelInForce>
double toStepsExtreme(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                      const bool& maximum, LevelAt&& levelAt, StepLevel&& stepLevel, LevelInForce&& levelInForce)
{
    using level_extremes_detail::changesWithin;
    const int n = toDates.length();
    if (n == 0)
        return 0.0;
    const Date s = time.start();
    const Date f = time.finish();
    const int stepAtStart = toStepAt(s, startLevels, toDates);
    const bool startsInStepBegunBefore = stepAtStart > 1 && toDates.get(stepAtStart - 1) < startLevels;
    level_extremes_detail::Extreme extreme(maximum, startsInStepBegunBefore ? levelInForce(s) : levelAt(s));
    if (changesWithin(toDates.get(n), s, f))
        extreme.consider(0.0);
    for (int i = n; i >= 1; --i) {
        const Date ends = toDates.get(i);
        if (s >= ends)
            break;
        // A step holds from its previous date, but never before the schedule's start.
        const Date previous = i == 1 ? startLevels : toDates.get(i - 1);
        const Date begins = previous > startLevels ? previous : startLevels;
        if (!(ends > begins))
            continue;
        const double level = previous < startLevels ? levelInForce(begins) : stepLevel(i);
        if (changesWithin(begins, s, f))
            extreme.consider(level);
    }
    return extreme.result();
}
