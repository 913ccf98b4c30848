#include "functions/projections/levels/levels_at_date.h"

#include "functions/projections/levels/level_on_date.h"
#include "functions/projections/levels/levels_over_period.h"

namespace {

// The sequence handed to the routines over a period; these routines alone use it, and reset it
// on every call.
AnnSeq& sequenceHandedOn()
{
    static AnnSeq sequence;
    return sequence;
}

}  // namespace

double Level(const Date& theDate, const Date& start, const Date& finish, const double& level)
{
    const ErrorContext context("Level", "");
    return levelOnDate(context, theDate, sequenceHandedOn(), [&](const TimePeriod& onTheDate, AnnSeq& sequence) {
        return ALevel(onTheDate, start, finish, level, level_switch::atStart, levelOnDateDayCount, sequence);
    });
}
