// The schedules and markets the grown, forecast and market-review step tests share. Growth of
// 10% a year from 2002; a forecast of 100, 200 and 300 for a year each from 2002. From-steps at
// the starts of 2002, 2003 and 2004 until 2005; to-steps from 2002 up to the starts of 2003,
// 2004 and 2005. Both schedules have the step dates 2002, 2003 and 2004, at which the initial
// rate of 1000 grows to 1000, 1100 and 1210 and the forecast reads 100, 200 and 300.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

class MarketFixture : public RoutineTest {
protected:
    // The forecasts check the variable FcstBase, which no call of these tests fills.
    void SetUp() override
    {
        RoutineTest::SetUp();
        args::FcstBase() = 12;
    }

    const Date finish{2005, 1, 1};
    const Date start{2002, 1, 1};
    const DateRange fromDates =
        stepped_testing::datesOf({Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
    const DateRange toDates = stepped_testing::datesOf({Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
    const DateRange growthDates = stepped_testing::datesOf({Date(2002, 1, 1)});
    const NumberRange growthRates = stepped_testing::ratesOf({0.1});
    const NumberRange fcstVals = stepped_testing::ratesOf({100, 200, 300});
    const Date startFcst{2002, 1, 1};
    const double initial = 1000;
    const TimePeriod threeYears = stepped_testing::monthsFrom(Date(2002, 1, 1), 36);
    AnnSeq periods;
};
