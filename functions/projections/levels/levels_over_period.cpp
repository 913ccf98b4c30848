#include "functions/projections/levels/levels_over_period.h"

#include "foundation/calendar/date_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/levels/level_extremes.h"
#include "functions/projections/levels/level_switch.h"

double ALevel(const TimePeriod& time, const Date& start, const Date& finish, const double& level,
              const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ALevel", "");
    checkBaseAndDayCountVariables(context);
    const auto levelAt = [&](const Date& date) { return isDateWithin(date, start, finish) ? level : 0.0; };
    // One step from Start, ending at Finish: the level shows within the period where it starts
    // or ends inside it, not only at the period's ends.
    const auto extreme = [&](const bool& maximum) {
        const Date s = time.start();
        const Date f = time.finish();
        level_extremes_detail::Extreme found(maximum, levelAt(s));
        if (start < finish && level_extremes_detail::changesWithin(start, s, f))
            found.consider(level);
        if (level_extremes_detail::changesWithin(finish, s, f))
            found.consider(0.0);
        return found.result();
    };
    return reducedLevel(
        context, time, levelSwitch, dayCount, periods,
        [&] { return Con(time, start, finish, level, dayCount, periods); }, levelAt, extreme);
}
