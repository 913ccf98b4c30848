/*
 * Checks the dated payment routines: a period's sum of the payments whose dates fall in [start,
 * finish), the sum of the payments on one exact date, the change from moving a payment, and the
 * settings value. Tests fill the argument ranges directly and compare both results and the lines
 * traced. These include the zero-period note, one line per counted payment, the framing lines and
 * the argument-check failures. A generated run checks the sums against a plain loop over day
 * serials.
 */
#include "functions/projections/payments/dated_payments.h"

#include <functional>
#include <random>

#include "foundation/errors.h"
#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/routine_fixture.h"

namespace {

class DatedPaymentsTest : public RoutineTest {
protected:
    // References to the ranges that args::PmtDates() and args::Pmts() return, so filling them
    // fills those argument ranges.
    DateRange& dates = args::PmtDates();
    NumberRange& amounts = args::Pmts();
    // 1 January to 1 April 2002, a base of three months.
    const TimePeriod firstQuarter2002 = monthsFrom(Date(2002, 1, 1), 3);
};

// The period holds its start and not its finish: a payment on a boundary belongs to the later
// period alone.
TEST_F(DatedPaymentsTest, APaymentCountsFromThePeriodsStartUpToItsFinish)
{
    struct Case {
        const char* label;
        Date pmtDate;
        double paid;
    };
    const Case cases[] = {
        {"on the start", Date(2002, 1, 1), 250},
        {"on the last day", Date(2002, 3, 31), 250},
        {"on the finish", Date(2002, 4, 1), 0},
        {"the day before the start", Date(2001, 12, 31), 0},
    };
    // Each date is tried both as a single payment and as a list of one.
    for (const Case& c : cases) {
        EXPECT_EQ(MkPmt(firstQuarter2002, c.pmtDate, 250), c.paid) << c.label;
        fill(dates, {c.pmtDate});
        fill(amounts, {250.0});
        EXPECT_EQ(MkPmts(firstQuarter2002, dates, amounts), c.paid) << c.label;
    }
}

TEST_F(DatedPaymentsTest, AZeroPeriodGivesZeroWithItsNoteAlone)
{
    // A base of 0 months makes the start equal to the finish.
    const TimePeriod zero = monthsFrom(Date(2002, 1, 1), 0);
    fill(dates, {Date(2002, 1, 1)});
    fill(amounts, {250.0});
    EXPECT_EQ(MkPmt(zero, Date(2002, 1, 1), 250), 0.0);
    EXPECT_EQ(MkPmts(zero, dates, amounts), 0.0);
    // Each routine writes only its zero note, without the Timeperiod or PmtCalcd lines.
    EXPECT_EQ(traceText(), "MkPmt:  : Zero timeperiod leading to zero result.\r\n"
                           "MkPmts:  : Zero timeperiod leading to zero result.\r\n");
}

// Against a plain sum written here: the amounts whose day serial lies in [start, finish), and
// the amounts whose serial equals the date.
TEST_F(DatedPaymentsTest, ListsAgreeWithAPlainSumOnGeneratedPayments)
{
    TraceWindow::switchOff();
    std::mt19937 generator(20020101);
    // Payment dates over about three years from 2001; lists of 0 to 60 payments, bases of 0 to 18
    // months (zero periods included) and amounts that can be negative.
    const int firstSerial = Date(2001, 1, 1).serial();
    std::uniform_int_distribution<int> serials(firstSerial, firstSerial + 3 * 365);
    std::uniform_int_distribution<int> lengths(0, 60);
    std::uniform_int_distribution<int> bases(0, 18);
    std::uniform_real_distribution<double> values(-500.0, 1000.0);
    for (int list = 0; list < 300; ++list) {
        const int n = lengths(generator);
        dates.dimension(n);
        amounts.dimension(n);
        for (int i = 1; i <= n; ++i) {
            Date date;
            // Shifting a default date by the difference of serials puts it on the drawn serial.
            date.addDays(serials(generator) - date.serial());
            dates.set(i, date);
            amounts.set(i, values(generator));
        }
        Date start;
        start.addDays(serials(generator) - start.serial());
        const TimePeriod time = monthsFrom(start, bases(generator));
        // One of the listed dates, cycling with the list number, so a match usually exists; an
        // empty list uses the start.
        const Date theDate = n > 0 ? dates.get(1 + list % n) : start;
        double inPeriod = 0.0, onDate = 0.0;
        for (int i = 1; i <= n; ++i) {
            const int serial = dates.get(i).serial();
            if (time.start().serial() <= serial && serial < time.finish().serial()) inPeriod += amounts.get(i);
            if (serial == theDate.serial()) onDate += amounts.get(i);
        }
        // ASSERT stops at the first list that disagrees, which its message names.
        ASSERT_NEAR(MkPmts(time, dates, amounts), inPeriod, 1e-9) << "list " << list << ": " << time.toText();
        ASSERT_NEAR(MatchPmts(theDate, dates, amounts), onDate, 1e-9) << "list " << list << ": " << theDate.toText();
    }
}

TEST_F(DatedPaymentsTest, EachCountedPaymentIsTracedWithTheWholePartOfItsAmount)
{
    // The 1 May payment lies after the quarter and is neither summed nor traced.
    fill(dates, {Date(2002, 1, 15), Date(2002, 5, 1), Date(2002, 2, 15), Date(2002, 3, 1)});
    fill(amounts, {99.99, 1000.0, -0.5, 3e12});
    EXPECT_DOUBLE_EQ(MkPmts(firstQuarter2002, dates, amounts), 99.99 - 0.5 + 3e12);
    // Traced amounts show the whole part: 99.99 gives 99, -0.5 gives 0, and 3e12 gives 2147483647,
    // the largest int. PmtCalcd shows the full sum.
    EXPECT_EQ(traceText(), "MkPmts:  : Timeperiod 1-January-2002 to 1-April-2002\r\n"
                           "MkPmts:  : Amount of 99 due on 15-January-2002 paid\r\n"
                           "MkPmts:  : Amount of 0 due on 15-February-2002 paid\r\n"
                           "MkPmts:  : Amount of 2147483647 due on 1-March-2002 paid\r\n"
                           "MkPmts:  : PmtCalcd=3000000000099.49\r\n");
}

TEST_F(DatedPaymentsTest, PaymentsOnTheSameDateAllCount)
{
    fill(dates, {Date(2002, 2, 1), Date(2002, 6, 1), Date(2002, 2, 1)});
    fill(amounts, {100.0, 7.0, 50.0});
    EXPECT_EQ(MkPmts(firstQuarter2002, dates, amounts), 150.0);
    // Cleared so that only the MatchPmts lines are compared.
    TraceWindow::clear();
    EXPECT_EQ(MatchPmts(Date(2002, 2, 1), dates, amounts), 150.0);
    EXPECT_EQ(traceText(), "MatchPmts:  : Amount of 100 due on 1-February-2002 paid\r\n"
                           "MatchPmts:  : Amount of 50 due on 1-February-2002 paid\r\n"
                           "MatchPmts:  : PmtCalcd=150\r\n");
}

TEST_F(DatedPaymentsTest, NothingToCountGivesZeroWithTheFramingLinesOnly)
{
    // With no payments filled in, only the Timeperiod and PmtCalcd lines appear.
    EXPECT_EQ(MkPmts(firstQuarter2002, dates, amounts), 0.0);
    EXPECT_EQ(traceText(), "MkPmts:  : Timeperiod 1-January-2002 to 1-April-2002\r\n"
                           "MkPmts:  : PmtCalcd=0\r\n");
    TraceWindow::clear();
    fill(dates, {Date(2002, 2, 1)});
    fill(amounts, {100.0});
    EXPECT_EQ(MatchPmts(Date(2002, 2, 2), dates, amounts), 0.0);
    // MatchPmts writes no Timeperiod line, only its result.
    EXPECT_EQ(traceText(), "MatchPmts:  : PmtCalcd=0\r\n");
}

// Amounts are read only where a date counts: a short amount list fails there and nowhere else.
TEST_F(DatedPaymentsTest, ACountedDateWithoutAnAmountIsOutOfRange)
{
    // Three dates but two amounts: the third date, 1 March 2002, has no amount.
    fill(dates, {Date(2002, 2, 1), Date(2003, 2, 1), Date(2002, 3, 1)});
    fill(amounts, {100.0, 200.0});
    // The first quarter of 2003 counts only the second date, so the missing amount is never read.
    EXPECT_EQ(MkPmts(monthsFrom(Date(2003, 1, 1), 3), dates, amounts), 200.0);
    // The first quarter of 2002 counts 1 March 2002, whose amount is missing.
    EXPECT_THROW(MkPmts(firstQuarter2002, dates, amounts), outofrange);
    EXPECT_THROW(MatchPmts(Date(2002, 3, 1), dates, amounts), outofrange);
}

TEST_F(DatedPaymentsTest, ARoutineCalledFromAnotherChecksTheBaseVariable)
{
    // Base below its minimum makes MkPmt and MkPmts fail with LIB17, each naming itself, before
    // anything is traced.
    args::Base() = -1;
    fill(dates, {Date(2002, 2, 1)});
    fill(amounts, {100.0});
    const struct {
        const char* fullText;
        std::function<double()> call;
    } cases[] = {
        {"Error LIB17: Value less than minimum allowed value MkPmt: Variable Base. ",
         [&] { return MkPmt(firstQuarter2002, Date(2002, 2, 1), 100); }},
        {"Error LIB17: Value less than minimum allowed value MkPmts: Variable Base. ",
         [&] { return MkPmts(firstQuarter2002, dates, amounts); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureText<errlibmin>([&] { c.call(); }), c.fullText);
    }
    EXPECT_EQ(traceText(), "");
    // MatchPmts takes no period, and it still pays 100 with Base at -1.
    EXPECT_EQ(MatchPmts(Date(2002, 2, 1), dates, amounts), 100.0) << "MatchPmts tests nothing";
}

TEST_F(DatedPaymentsTest, RePhasePmtIsTheNewDatesPaymentLessTheOldOnes)
{
    struct Case {
        const char* label;
        Date oldDate;
        Date newDate;
        double change;
    };
    // The payment counts +80 when only the new date is in the quarter and -80 when only the old
    // one is. It gives 0 when both dates are in the quarter or both are outside it.
    const Case cases[] = {
        {"moved into the period", Date(2002, 5, 1), Date(2002, 2, 1), 80},
        {"moved out of the period", Date(2002, 2, 1), Date(2002, 5, 1), -80},
        {"moved within the period", Date(2002, 2, 1), Date(2002, 3, 1), 0},
        {"moved outside the period", Date(2001, 2, 1), Date(2002, 5, 1), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RePhasePmt(firstQuarter2002, c.oldDate, c.newDate, 80), c.change) << c.label;
}

TEST_F(DatedPaymentsTest, TheSettingsAreZero)
{
    EXPECT_EQ(MkPmtsSettings(), 0.0);
    EXPECT_EQ(traceText(), "MkPmtsSettings:  : PmtCalcd=0\r\n");
}

}  // namespace
