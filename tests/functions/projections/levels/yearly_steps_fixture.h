// Steps starting on 1 January 2002, 2003 and 2004, the levels ending on 1 January 2005, and the
// market their levels are derived from: 100 grown at 10% a year from 1 January 2002, or a yearly
// forecast of 100, 110 and 121 from that date. Either way the steps' derived levels are 100, 110
// and 121.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

class YearlyStepsTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        args::FcstBase() = fcstBase;
        fill(fromDates, {Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
        fill(toDates, {Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
        fill(growthDates, {Date(2002, 1, 1)});
        fill(growthRates, {0.1});
        fill(fcstVals, {100.0, 110.0, 121.0});
    }

    const Date startLevels{2002, 1, 1};
    const Date finishLevel{2005, 1, 1};
    const Date startFcst{2002, 1, 1};
    const int fcstBase = 12;
    const double initialLevel = 100;
    AnnSeq periods;
    DateRange fromDates;
    DateRange toDates;
    DateRange growthDates;
    NumberRange growthRates;
    NumberRange fcstVals;
};
