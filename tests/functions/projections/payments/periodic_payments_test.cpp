/*
 * Checks MkPmtPer, which pays an amount at FirstPmtDate and every PmtInterval months after it,
 * counting the occurrences inside the period and before Finish. It also covers the list form
 * MkPmtsPer and the reset of PeriodicPaymentsCalculation. Results are checked against cases set by
 * hand, against occurrences listed in the test, and against a plusMonths grid over random draws.
 * Another test checks the cap on occurrences walked in one call. Amounts of 100 or 1 turn each
 * expected result into a count of occurrences.
 */
#include "functions/projections/payments/periodic_payments.h"

#include <string>
#include <vector>

#include "foundation/errors.h"
#include "functions/projections/payments/periodic_payments_calculation.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

class PeriodicPaymentsTest : public ScheduleTest {
protected:
    const Date farFinish{2010, 1, 1};
    const Date midFebruary{2002, 2, 15};
};

// Every three months from 15 February 2002: the occurrences that the period holds and that come
// before Finish.
TEST_F(PeriodicPaymentsTest, AScheduleSumsItsOccurrencesInThePeriod)
{
    struct Case {
        const char* label;
        TimePeriod time;
        Date finish;
        Date firstPmtDate;
        int interval;
        double paid;
    };
    // The second half holds 15 August and 15 November (200). Finish on 1 October leaves February,
    // May and August (300), and Finish on 15 November drops that occurrence too. A first date on
    // Finish or after the period pays 0, and interval 0 pays the first date alone. Of a period's
    // two ends only the start takes an occurrence: 15 May to 15 August pays 15 May, and 16
    // February to 15 May pays nothing.
    const Case cases[] = {
        {"the year 2002", monthsFrom(Date(2002, 1, 1), 12), farFinish, midFebruary, 3, 400},
        {"its second half, walked from 15 May", monthsFrom(Date(2002, 7, 1), 6), farFinish, midFebruary, 3, 200},
        {"Finish 1 October 2002", monthsFrom(Date(2002, 1, 1), 12), Date(2002, 10, 1), midFebruary, 3, 300},
        {"the first date after the period", monthsFrom(Date(2002, 1, 1), 12), farFinish, Date(2003, 1, 1), 3, 0},
        {"the first date on Finish", monthsFrom(Date(2002, 1, 1), 12), midFebruary, midFebruary, 3, 0},
        {"an occurrence on Finish", monthsFrom(Date(2002, 1, 1), 12), Date(2002, 11, 15), midFebruary, 3, 300},
        {"interval 0: one payment", monthsFrom(Date(2002, 1, 1), 12), farFinish, midFebruary, 0, 100},
        {"interval 0, paid before the period", monthsFrom(Date(2002, 3, 1), 12), farFinish, midFebruary, 0, 0},
        {"the period starts on an occurrence", monthsFrom(Date(2002, 5, 15), 3), farFinish, midFebruary, 3, 100},
        {"an occurrence on the period's finish", between(Date(2002, 2, 16), Date(2002, 5, 15)), farFinish, midFebruary, 3,
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MkPmtPer(c.time, c.finish, c.firstPmtDate, 100, c.interval), c.paid) << c.label;
}

TEST_F(PeriodicPaymentsTest, AFirstDateBeyondThePeriodIsNotedAndGivesZero)
{
    // A first date beyond the period traces its reason before the result line.
    MkPmtPer(monthsFrom(Date(2002, 1, 1), 12), farFinish, Date(2003, 1, 1), 100, 3);
    EXPECT_EQ(traceText(), "MkPmtPer:  : FirstPmtDate outside timeperiod or exceeds Finish, returning zero\r\n"
                           "MkPmtPer:  : PmtCalcd=0\r\n");
}

// Against the occurrences listed by hand: each one a dated payment of its own.
TEST_F(PeriodicPaymentsTest, AScheduleEqualsTheSumOverItsListedOccurrences)
{
    TraceWindow::switchOff();
    struct Case {
        const char* label;
        Date firstPmtDate;
        int interval;
        Date finish;
        std::vector<Date> occurrences;
    };
    // Each occurrence is counted from the first date, not from the one before, so month ends from
    // 31 January go back to the 31st after 28 February.
    const Case cases[] = {
        {"quarterly from 15 Feb 2002", midFebruary, 3, farFinish,
         {Date(2002, 2, 15), Date(2002, 5, 15), Date(2002, 8, 15), Date(2002, 11, 15), Date(2003, 2, 15),
          Date(2003, 5, 15), Date(2003, 8, 15), Date(2003, 11, 15)}},
        {"month ends from 31 Jan 2002, to 1 Jun 2002", Date(2002, 1, 31), 1, Date(2002, 6, 1),
         {Date(2002, 1, 31), Date(2002, 2, 28), Date(2002, 3, 31), Date(2002, 4, 30), Date(2002, 5, 31)}},
        {"every 5 months from 1 Oct 2001", Date(2001, 10, 1), 5, farFinish,
         {Date(2001, 10, 1), Date(2002, 3, 1), Date(2002, 8, 1), Date(2003, 1, 1), Date(2003, 6, 1), Date(2003, 11, 1)}},
    };
    // Five starts and four lengths give twenty periods, some before the first occurrence and some
    // between occurrences.
    const Date periodStarts[] = {Date(2001, 7, 1), Date(2002, 1, 1), Date(2002, 3, 1), Date(2002, 8, 15),
                                 Date(2003, 1, 1)};
    for (const Case& c : cases) {
        for (const Date& start : periodStarts) {
            for (int months : {1, 3, 6, 12}) {
                const TimePeriod time = monthsFrom(start, months);
                double listed = 0.0;
                for (const Date& occurrence : c.occurrences)
                    if (time.contains(occurrence) && occurrence < c.finish) listed += 100;
                EXPECT_EQ(MkPmtPer(time, c.finish, c.firstPmtDate, 100, c.interval), listed)
                    << c.label << ", period " << time.toText();
            }
        }
    }
}

// Every PmtInterval months from a first date late in the month, some occurrences cut to the end
// of a shorter month: each is FirstPmtDate + k x PmtInterval months, so that the payments of two
// consecutive periods are those of their union, and each is counted once.
TEST_F(PeriodicPaymentsTest, ConsecutivePeriodsPayTheOccurrencesOfTheirUnion)
{
    TraceWindow::switchOff();
    // An amount of 1 makes each result a count of occurrences.
    const auto paid = [&](const Date& from, const Date& to, const Date& finish, const Date& first, int interval) {
        return MkPmtPer(between(from, to), finish, first, 1, interval);
    };
    // Monthly from 30 January 2001: 28 February, then 30 March, 30 April and 30 May.
    const Date january30th(2001, 1, 30), march31st(2001, 3, 31), june1st(2001, 6, 1);
    // 1 January to 31 March takes three of the five occurrences, 31 March to 1 June takes the
    // other two, and the whole span takes all five.
    EXPECT_EQ(paid(Date(2001, 1, 1), march31st, farFinish, january30th, 1), 3);
    EXPECT_EQ(paid(march31st, june1st, farFinish, january30th, 1), 2);
    EXPECT_EQ(paid(Date(2001, 1, 1), june1st, farFinish, january30th, 1), 5);
    // A one-day period on 30 March holds that occurrence.
    EXPECT_EQ(paid(Date(2001, 3, 30), Date(2001, 3, 31), farFinish, january30th, 1), 1);

    for (int trial = 0; trial < 500; ++trial) {
        const Date first = onDayOfSomeMonth(anyOf({28, 29, 30, 31}), 2000, 2004);
        const int interval = anyOf({1, 2, 3, 6, 12});
        const Date from = someDay(1999, 2005);
        const Date split = from.plusDays(std::uniform_int_distribution<int>(0, 700)(random));
        // Each step adds 0 to 700 days, so from, split and to are in order and may coincide.
        const Date to = split.plusDays(std::uniform_int_distribution<int>(0, 700)(random));
        const Date finish = someDay(2000, 2008);
        int onTheGrid = 0;
        // Walks k x interval months from the first date until an occurrence reaches to or Finish,
        // counting those on or after from.
        for (int k = 0; first.plusMonths(k * interval) < to && first.plusMonths(k * interval) < finish; ++k)
            onTheGrid += first.plusMonths(k * interval) >= from;
        const double before = paid(from, split, finish, first, interval);
        const double after = paid(split, to, finish, first, interval);
        const std::string label = first.toText() + " every " + std::to_string(interval) + " months, " +
                                  from.toText() + " | " + split.toText() + " | " + to.toText() + ", Finish " +
                                  finish.toText();
        // An occurrence on the split that both halves counted, or that neither counted, would make
        // this sum differ from the grid count.
        EXPECT_EQ(before + after, onTheGrid) << label;
        EXPECT_EQ(paid(from, to, finish, first, interval), onTheGrid) << label;
    }
}

// From the first occurrence walked, 98 occurrences before the end are valued and 99 refused.
TEST_F(PeriodicPaymentsTest, AScheduleNeedingAHundredPassesIsRefused)
{
    TraceWindow::switchOff();
    // Monthly from the period's start, so a period of n months holds n occurrences.
    const Date start(2002, 1, 1), laterFinish(2020, 1, 1);
    struct Case {
        const char* label;
        int months;
        bool valued;
    };
    const Case cases[] = {
        {"eight years: 96 occurrences", 96, true},
        {"98 occurrences", 98, true},
        {"99 occurrences", 99, false},
        {"nine years: 108 occurrences", 108, false},
    };
    for (const Case& c : cases) {
        const TimePeriod time = monthsFrom(start, c.months);
        if (c.valued) {
            // Each of the n occurrences pays 10.
            EXPECT_EQ(MkPmtPer(time, laterFinish, start, 10, 1), 10.0 * c.months) << c.label;
        } else {
            EXPECT_EQ(failureText<errlibmaxrevs>([&] { MkPmtPer(time, laterFinish, start, 10, 1); }),
                      "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period MkPmtPer: ")
                << c.label;
        }
    }
    // An interval of -1 is stopped by the same cap on passes.
    EXPECT_THROW(MkPmtPer(monthsFrom(start, 12), farFinish, Date(2002, 6, 1), 10, -1), errlibmaxrevs)
        << "a negative interval never reaches the end";
}

TEST_F(PeriodicPaymentsTest, AListAddsItsSchedules)
{
    fill(args::PmtDates(), {Date(2002, 1, 1), Date(2002, 7, 1)});
    fill(args::Pmts(), {10.0, 20.0});
    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
    // The schedule from 1 January meets January, April, July and October (4 x 10), and the one
    // from 1 July meets July and October (2 x 20): 80 in all.
    EXPECT_EQ(MkPmtsPer(year2002, farFinish, args::PmtDates(), args::Pmts(), 3), 4 * 10 + 2 * 20);
    EXPECT_TRUE(tracedLast("MkPmtsPer:  : PmtCalcd=80")) << traceText();
    fill(args::Pmts(), {10.0, 20.0, 30.0});
    // Three amounts for two dates throws.
    EXPECT_THROW(MkPmtsPer(year2002, farFinish, args::PmtDates(), args::Pmts(), 3), outofrange);
}

TEST_F(PeriodicPaymentsTest, TheCalculationObjectResetsItsVariablesOnce)
{
    fill(args::Timebase(), {Date(2002, 1, 1)});
    args::Start() = Date(2002, 1, 1);
    args::PmtDate() = Date(2002, 1, 1);
    args::Pmt() = 5;
    fill(args::FcstVals(), {1.0});
    args::FcstBase() = 3;
    args::PeriodicPaymentsOpt() = 2;
    args::PmtInterval() = 6;
    // Runs with every variable set to a value other than the one reset gives it.
    PeriodicPaymentsCalculation calculation;
    calculation.PeriodicPayments();
    EXPECT_EQ(args::FcstBase(), 3) << "the run leaves every variable as it was";
    EXPECT_EQ(args::Timebase().length(), 1);

    // Reset restores empty lists, null dates, zeros and an FcstBase of 12.
    calculation.reset();
    EXPECT_EQ(args::Timebase().length(), 0);
    EXPECT_TRUE(args::Start().isNull());
    EXPECT_TRUE(args::PmtDate().isNull());
    EXPECT_EQ(args::Pmt(), 0.0);
    EXPECT_EQ(args::FcstVals().length(), 0);
    EXPECT_EQ(args::FcstBase(), 12);
    EXPECT_EQ(args::PeriodicPaymentsOpt(), 0.0);
    EXPECT_EQ(args::PmtInterval(), 0);

    args::FcstBase() = 3;
    // A second reset straight after the first does nothing; after a run, the next reset restores
    // FcstBase to 12.
    calculation.reset();
    EXPECT_EQ(args::FcstBase(), 3) << "a second reset in a row does nothing";
    calculation.PeriodicPayments();
    calculation.reset();
    EXPECT_EQ(args::FcstBase(), 12);
}

}  // namespace
