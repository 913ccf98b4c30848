/*
 * Checks UniSpread and UniSpreadC, which spread a total evenly over the window from start to
 * finish and return the part that falls in a given time period; the C form first moves the period
 * onto a cash basis sequence. The cases trace amounts from the total's annual rate over the
 * window, the trace line each zero result leaves, sums over whole time bases, cash placement, the
 * argument checks that fail before any work, and UniformCalculation filling AmtsCalcd and
 * AmtsCalcdC from the argument variables.
 */
#include "functions/projections/spreads/uniform_spread.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "functions/projections/spreads/spread_calculations.h"
#include "tests/functions/projections/spread_fixture.h"

namespace {

class UniformSpreadTest : public SpreadTest {};

// A total of 1200 over the ten years 2000 to 2010 is 120 a year.
TEST_F(UniformSpreadTest, TheTotalAsAnAnnualRateOverTheWindow)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date start;
        Date finish;
        double total;
        int dayCount;
        double amount;
    };
    const Date y2000(2000, 1, 1), y2010(2010, 1, 1);
    // 1200 over ten years is 120 a year. A 3-month quarter gives 30, and a period covering the
    // whole window or more is capped at 1200. July 2009 to July 2010 has only its first half
    // inside the window, so 60. A window of no length or a reversed one gives 0, and a negative
    // total spreads the same way with its sign.
    const Case cases[] = {
        {"a year of ten", monthsFrom(Date(2002, 1, 1), 12), y2000, y2010, 1200, 5, 120},
        {"a quarter, 30/360", monthsFrom(Date(2002, 1, 1), 3), y2000, y2010, 1200, 0, 30},
        {"the whole window", between(y2000, y2010), y2000, y2010, 1200, 5, 1200},
        {"a period over the whole window and more", between(Date(1999, 1, 1), Date(2011, 7, 1)), y2000, y2010, 1200, 3,
         1200},
        {"straddling the finish", monthsFrom(Date(2009, 7, 1), 12), y2000, y2010, 1200, 5, 60},
        {"a negative total", monthsFrom(Date(2002, 1, 1), 12), y2000, y2010, -1200, 5, -120},
        {"a window of no length", monthsFrom(Date(2005, 1, 1), 12), Date(2005, 1, 1), Date(2005, 1, 1), 1200, 5, 0},
        {"a reversed window", monthsFrom(Date(2005, 1, 1), 12), y2010, y2000, 1200, 5, 0},
    };
    // A fresh sequence per case, so no case sees what an earlier call left in it.
    for (const Case& c : cases) {
        AnnSeq periods;
        EXPECT_NEAR(UniSpread(c.time, c.start, c.finish, c.total, c.dayCount, periods), c.amount, 1e-9) << c.label;
    }
}

TEST_F(UniformSpreadTest, TraceLinesOfEachWayToZero)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date start;
        Date finish;
        double total;
        std::string last;
    };
    const Date y2000(2000, 1, 1), y2010(2010, 1, 1);
    // Each case returns 0 by a different path, and the line checked is the last one traced: a
    // total of 0 ends after the period line with no result line, while a window of no length still
    // writes AmtCalcd=0.
    const Case cases[] = {
        {"a zero period", monthsFrom(Date(2002, 1, 1), 0), y2000, y2010, 1200,
         "UniSpread:  : Zero timeperiod leading to zero result."},
        {"before the window", monthsFrom(Date(1998, 1, 1), 12), y2000, y2010, 1200,
         "UniSpread:  : Timeperiod (1-January-1998 to 1-January-1999) falls outside Start (1-January-2000) and Finish "
         "(1-January-2010) dates, leading to zero result."},
        {"after the window", monthsFrom(Date(2011, 1, 1), 12), y2000, y2010, 1200,
         "UniSpread:  : Timeperiod (1-January-2011 to 1-January-2012) falls outside Start (1-January-2000) and Finish "
         "(1-January-2010) dates, leading to zero result."},
        {"a total of 0: no result line", monthsFrom(Date(2002, 1, 1), 12), y2000, y2010, 0,
         "UniSpread:  : Timeperiod 1-January-2002 to 1-January-2003"},
        {"a window of no length: the result line", monthsFrom(Date(2005, 1, 1), 12), Date(2005, 1, 1), Date(2005, 1, 1),
         1200, "UniSpread:  : AmtCalcd=0"},
    };
    for (const Case& c : cases) {
        // Clearing the trace keeps tracedLast from matching a line left by the case before.
        TraceWindow::clear();
        AnnSeq periods;
        EXPECT_EQ(UniSpread(c.time, c.start, c.finish, c.total, 5, periods), 0.0) << c.label;
        EXPECT_TRUE(tracedLast(c.last)) << c.label << "\n" << traceText();
    }
}

// Windows starting and ending mid-month, cut into months, quarters or years of a time base that
// runs from before the window to after it: every base and cash basis pays the whole total.
TEST_F(UniformSpreadTest, SpreadOverATimeBaseSumsToTheTotal)
{
    // Mid-month edges leave the first and last periods of every time base only partly inside the
    // window, so the sums also test the partial pieces.
    const Date start(2001, 3, 17), finish(2004, 10, 9);
    const double total = 1000;
    for (const int dayCount : {0, 3, 5})
        for (const int monthsPerPeriod : {1, 3, 12}) {
            // The base runs from 2000 to 2007, past both ends of the window, so every part of the
            // total has a period to land in.
            const auto timebase = periodsFrom(Date(2000, 1, 1), Date(2007, 1, 1), monthsPerPeriod);
            EXPECT_NEAR(sumOver(timebase,
                                [&](const TimePeriod& p) {
                                    AnnSeq periods;
                                    return UniSpread(p, start, finish, total, dayCount, periods);
                                }),
                        total, 1e-9)
                << "day count " << dayCount << ", " << monthsPerPeriod << "-month periods";
            // Cash codes of both signs, each placed on the same time base, must still pay the
            // whole 1000 across it.
            for (const int cashCode : {1, 4, 13, -1, -4, 12})
                EXPECT_NEAR(sumOver(timebase,
                                    [&](const TimePeriod& p) {
                                        // A new cash basis for each period, since UniSpreadC turns
                                        // the sequence it is given into the user's own list, code
                                        // 1000, as the next test shows.
                                        AnnSeq cashBasis;
                                        usePreset(cashBasis, cashCode);
                                        return UniSpreadC(p, start, finish, total, dayCount, cashBasis);
                                    }),
                            total, 1e-9)
                    << "day count " << dayCount << ", " << monthsPerPeriod << "-month periods, cash basis "
                    << cashCode;
        }
}

TEST_F(UniformSpreadTest, CashBasisPaysEachSequencePeriodOnItsDate)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int cashCode;
        double amount;
    };
    // With 120 a year, code 1 pays the year's 120 in the quarter that holds its payment date and
    // nothing in the others, code -1 pays it in the last quarter, and code 4 pays each quarter's
    // own 30.
    const Case cases[] = {
        {"annually in advance: the first quarter pays the year", monthsFrom(Date(2002, 1, 1), 3), 1, 120},
        {"annually in advance: the second quarter pays nothing", monthsFrom(Date(2002, 4, 1), 3), 1, 0},
        {"annually in arrears: the last quarter pays the year", monthsFrom(Date(2002, 10, 1), 3), -1, 120},
        {"annually in arrears: the first quarter pays nothing", monthsFrom(Date(2002, 1, 1), 3), -1, 0},
        {"quarterly in advance: a quarter pays its own", monthsFrom(Date(2002, 4, 1), 3), 4, 30},
    };
    for (const Case& c : cases) {
        AnnSeq cashBasis;
        usePreset(cashBasis, c.cashCode);
        EXPECT_NEAR(UniSpreadC(c.time, Date(2000, 1, 1), Date(2010, 1, 1), 1200, 5, cashBasis), c.amount, 1e-9)
            << c.label;
        EXPECT_EQ(cashBasis.code(), 1000) << c.label << ": the cash basis becomes the user's own list";
    }
    EXPECT_TRUE(tracedLast("UniSpreadC:  : AmtCalcdC=30")) << traceText();
}

// The total is spread over the window alone: a period outside it pays nothing, also when the
// cash basis would place a payment in it.
TEST_F(UniformSpreadTest, CashBasisOutsideTheWindowPaysNothing)
{
    AnnSeq cashBasis;
    usePreset(cashBasis, -1);
    // The quarter from 2 January 2010 starts after the 1 January 2010 finish, so in-arrears timing
    // cannot pull a payment into it, and the result is the outside-the-window zero.
    EXPECT_EQ(UniSpreadC(monthsFrom(Date(2010, 1, 2), 3), Date(2000, 1, 1), Date(2010, 1, 1), 1200, 5, cashBasis), 0.0);
    EXPECT_TRUE(tracedLast("UniSpreadC:  : Timeperiod (2-January-2010 to 2-April-2010) falls outside Start "
                           "(1-January-2000) and Finish (1-January-2010) dates, leading to zero result."))
        << traceText();
}

TEST_F(UniformSpreadTest, ChecksBaseThenDayCount)
{
    struct Case {
        const char* label;
        double base;
        int dayCount;
        std::string error;
    };
    const Case cases[] = {
        {"Base below 0", -1, 5, "Error LIB17: Value less than minimum allowed value %s: Variable Base. "},
        {"DayCount below 0", 0, -1, "Error LIB17: Value less than minimum allowed value %s: Variable DayCount. "},
        {"DayCount above 99", 0, 100, "Error LIB16: Value greater than maximum allowed value %s: Variable DayCount. "},
    };
    for (const Case& c : cases) {
        args::Base() = c.base;
        // The checks read args::Base and args::DayCount, not the dayCount parameter, which stays 5
        // in both calls; each invalid value fails both routines, with the %s in the text replaced
        // by the routine's name.
        args::DayCount() = c.dayCount;
        AnnSeq sequence;
        const TimePeriod year = monthsFrom(Date(2002, 1, 1), 12);
        EXPECT_EQ(failureText([&] { UniSpread(year, Date(2000, 1, 1), Date(2010, 1, 1), 1200, 5, sequence); }),
                  named(c.error, "UniSpread"))
            << c.label;
        EXPECT_EQ(failureText([&] { UniSpreadC(year, Date(2000, 1, 1), Date(2010, 1, 1), 1200, 5, sequence); }),
                  named(c.error, "UniSpreadC"))
            << c.label;
    }
}

TEST_F(UniformSpreadTest, TheCalculationObjectSpreadsOverItsTimeBase)
{
    // Total 800 over 2000 to 2002 is 400 a year, so each half-year period of the time base gets
    // 200. The third date has no date after it, so its period runs six months like the one before.
    // Annual in advance pays 400 in the periods starting on 1 January and nothing in the July one.
    UniformCalculation calculation;
    calculation.reset();
    EXPECT_EQ(args::DayCount(), 5);
    args::Start() = Date(2000, 1, 1);
    args::Finish() = Date(2002, 1, 1);
    args::Total() = 800;
    args::CashBasis().reset();
    usePreset(args::CashBasis(), 1);
    // The time base is sized first and then filled through indices 1 to 3.
    args::Timebase().dimension(3);
    args::Timebase().set(1, Date(2000, 1, 1));
    args::Timebase().set(2, Date(2000, 7, 1));
    args::Timebase().set(3, Date(2001, 1, 1));
    calculation.Uniform();
    ASSERT_EQ(args::AmtsCalcd().length(), 3);
    EXPECT_NEAR(args::AmtsCalcd().get(1), 200, 1e-9);
    EXPECT_NEAR(args::AmtsCalcd().get(2), 200, 1e-9);
    EXPECT_NEAR(args::AmtsCalcd().get(3), 200, 1e-9) << "the last period runs as long as the one before";
    EXPECT_NEAR(args::AmtsCalcdC().get(1), 400, 1e-9) << "paid annually in advance";
    EXPECT_NEAR(args::AmtsCalcdC().get(2), 0, 1e-9);
    EXPECT_NEAR(args::AmtsCalcdC().get(3), 400, 1e-9);
}

}  // namespace
