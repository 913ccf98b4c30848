/*
 * Checks DepreciatedValue and Depreciate against worked values, the defining formulas of each
 * method, generated assets, refused inputs and their trace lines. Every case runs on the fixture's
 * asset, bought half a year before depreciation starts, with a fresh AnnSeq per call. Depreciate
 * over a period is checked as the value at its start less the value at its end. The final value is
 * passed by reference, and the tests also check what the routine writes back to the caller's
 * variable.
 */
#include "functions/discounting/depreciation/depreciation.h"

#include <algorithm>
#include <cmath>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// Years by decimal months, as day count 5 measures them.


class DepreciationTest : public RoutineTest {
protected:
    // Passes final by value, so any change DepreciatedValue makes to it stays in this copy and
    // never reaches the case table.
    double valueAt(const Date& theDate, double lifeOrRate, int method, double initial, double final)
    {
        // A fresh schedule on each call, so nothing built for one case carries into the next.
        AnnSeq periods;
        return DepreciatedValue(theDate, purchase, depreciationStart, lifeOrRate, method, initial, final, decimalMonths,
                                periods);
    }

    // Dates from purchase up to the depreciation start keep the initial value, and dates before
    // purchase give 0 floored at the final value.
    const Date purchase{1999, 7, 1};
    const Date depreciationStart{2000, 1, 1};
};

// Worked numbers for 1000 down to 100 over 5 years. Straight line over 10 gives 1000 - 900 x 5/10
// = 550. Declining balance with (1 - R)^10 = 0.1 gives 1000 x 0.1^0.5 = 316.23. Double over 10, or
// triple over 15, declines 0.2 a year, giving 1000 x 0.8^5 = 327.68. The rate cases give the
// values of the lives they stand for.
TEST_F(DepreciationTest, ValuesOfTheStatedExamples)
{
    struct Case {
        const char* label;
        Date theDate;
        double lifeOrRate;
        int method;
        double initial;
        double final;
        double value;
    };
    const Date fiveYearsOn(2005, 1, 1);
    // Sum of digits over 4 has digits 10; after two years 4 + 3 are written off, so 1100 - 1000 x
    // 7/10 = 400.
    const Case cases[] = {
        {"straight line, life 10", fiveYearsOn, 10, 0, 1000, 100, 550},
        {"straight line, rate 0.1", fiveYearsOn, 0.1, 0, 1000, 100, 550},
        {"declining balance, life 10", fiveYearsOn, 10, 1, 1000, 100, 316.227766016838},
        {"double declining, life 10", fiveYearsOn, 10, 2, 1000, 100, 327.68},
        {"double declining, rate 0.2", fiveYearsOn, 0.2, 2, 1000, 100, 327.68},
        {"triple declining, life 15", fiveYearsOn, 15, -3, 1000, 100, 327.68},
        {"sum of digits, life 4, two years on", Date(2002, 1, 1), 4, 3, 1100, 100, 1100 - 1000 * 7.0 / 10},
        {"before purchase: 0 floored at the final value", Date(1999, 1, 1), 10, 0, 1000, 100, 100},
        {"on the purchase date", purchase, 10, 1, 1000, 100, 1000},
        {"between purchase and depreciation start", Date(1999, 10, 1), 10, 2, 1000, 100, 1000},
        {"on the depreciation start", depreciationStart, 10, 0, 1000, 100, 1000},
        {"at the end of the life", Date(2010, 1, 1), 10, 0, 1000, 100, 100},
        {"beyond the life, declining", Date(2030, 1, 1), 10, 1, 1000, 100, 100},
        {"beyond the life, sum of digits", Date(2030, 1, 1), 4, 3, 1000, 100, 100},
        {"method 4 writes nothing down", fiveYearsOn, 10, 4, 1000, 100, 100},
        {"straight line, rate 0: written off at once", fiveYearsOn, 0, 0, 1000, 100, 100},
        {"declining, rate 0: written off at once", fiveYearsOn, 0, 1, 1000, 100, 100},
        {"double declining, rate 0: nothing written down", fiveYearsOn, 0, 2, 1000, 100, 1000},
        {"triple declining, rate 0: nothing written down", Date(2090, 1, 1), 0, -3, 1000, 100, 1000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(valueAt(c.theDate, c.lifeOrRate, c.method, c.initial, c.final), c.value, 1e-9) << c.label;
}

// A final value of 0 is raised to 0.001 in the caller's variable under methods 1, 2 and 4; methods
// 0 and 3 leave it at 0.
TEST_F(DepreciationTest, AFinalValueOfNothingBecomesATenthOfAPennyUnderTheDecliningMethods)
{
    struct Case {
        const char* label;
        int method;
        Date theDate;
        double value;
        double finalAfter;
    };
    const Case cases[] = {
        {"declining balance, beyond the life", 1, Date(2030, 1, 1), 0.001, 0.001},
        {"double declining, beyond the life", 2, Date(2030, 1, 1), 0.001, 0.001},
        {"method 4, before purchase", 4, Date(1990, 1, 1), 0.001, 0.001},
        {"straight line, before purchase", 0, Date(1990, 1, 1), 0, 0},
        {"straight line, beyond the life", 0, Date(2030, 1, 1), 0, 0},
        {"sum of digits, before purchase", 3, Date(1990, 1, 1), 0, 0},
    };
    for (const Case& c : cases) {
        double final = 0;
        AnnSeq periods;
        EXPECT_NEAR(DepreciatedValue(c.theDate, purchase, depreciationStart, 10, c.method, 1000, final, decimalMonths,
                                     periods),
                    c.value, 1e-12)
            << c.label;
        EXPECT_EQ(final, c.finalAfter) << c.label << ": the caller's final value";
    }
}

// Generated assets checked against the definitions: straight line falls by (I - F) / L a year,
// declining balance by a constant fraction R a year with (1 - R)^L = F / I, and n-fold declining
// balance by n / L a year; none below the final value, and the final value from the life on.
TEST_F(DepreciationTest, StraightLineAndDecliningBalanceFollowTheirDefinitions)
{
    // 4 lives x 2 initials x 8 offsets = 64 assets; the offsets fall inside, just short of (119
    // months against a life of 10) and well past each life.
    const double lives[] = {3, 7.5, 10, 25};
    const double initials[] = {1000, 250000};
    const int monthsOn[] = {1, 7, 30, 61, 95, 119, 200, 400};
    int checked = 0;
    for (double life : lives)
        for (double initial : initials)
            for (int months : monthsOn) {
                // A twentieth of the initial keeps F / I = 0.05 for both sizes.
                const double final = initial / 20;
                const Date theDate = depreciationStart.plusMonths(months);
                // Elapsed years are measured the way the routine is told to measure them, so the
                // formulas and the routine agree on y.
                const double y = yearsByDecimalMonths(depreciationStart, theDate);
                const double straight = y >= life ? final : initial - (initial - final) * y / life;
                const double declineRate = 1 - std::pow(final / initial, 1 / life);
                const double declining = y >= life ? final : std::max(final, initial * std::pow(1 - declineRate, y));
                EXPECT_NEAR(valueAt(theDate, life, 0, initial, final), straight, 1e-9 * initial)
                    << "straight line, life " << life << ", " << months << " months";
                EXPECT_NEAR(valueAt(theDate, life, 1, initial, final), declining, 1e-9 * initial)
                    << "declining balance, life " << life << ", " << months << " months";
                // The same straight line given as the rate 1 / life instead of the life.
                EXPECT_NEAR(valueAt(theDate, 1 / life, 0, initial, final), straight, 1e-9 * initial)
                    << "straight line at the rate of life " << life << ", " << months << " months";
                for (int n : {2, 3}) {
                    // At n >= life the decline rate n / L is 1 or more; those inputs are checked
                    // in the refusal and rate-of-one tests instead. With life 3, only n = 2 runs.
                    if (n >= life) continue;
                    const double nFold =
                        y >= life ? final : std::max(final, initial * std::pow(1 - n / life, y));
                    // Method 2 means double declining; a negative method -n means n-fold.
                    EXPECT_NEAR(valueAt(theDate, life, n == 2 ? 2 : -n, initial, final), nFold, 1e-9 * initial)
                        << n << "-fold declining, life " << life << ", " << months << " months";
                }
                ++checked;
            }
    EXPECT_EQ(checked, 64);
}

// Years of the digits run from anniversaries of the start of depreciation: a start in July
// writes off the whole cost by the end of the life, and each anniversary's value is the cost
// less the digits of the years gone by, the part-years between by decimal months.
TEST_F(DepreciationTest, SumOfYearsDigitsWritesOffTheWholeCostFromAnyStart)
{
    const Date midYearStart(2001, 7, 1);
    // Digits 1 + 2 + 3 + 4 + 5 = 15, and the cost written off is 1600 - 100.
    const double life = 5, initial = 1600, final = 100, cost = 1500, digits = 15;
    struct Case {
        const char* label;
        Date theDate;
        double value;
    };
    // Half into the second year adds half of digit 4: 1600 - 1500 x 7/15 = 900. A day before the
    // end, the last year's digit 1 counts 11 months and 29/30 of June.
    const Case cases[] = {
        {"first anniversary", Date(2002, 7, 1), initial - cost * 5 / digits},
        {"half into the second year", Date(2003, 1, 1), initial - cost * (5 + 4 * 0.5) / digits},
        {"third anniversary", Date(2004, 7, 1), initial - cost * (5 + 4 + 3) / digits},
        {"half into the last year", Date(2006, 1, 1), initial - cost * (5 + 4 + 3 + 2 + 0.5) / digits},
        {"a day before the end of the life", Date(2006, 6, 30), initial - cost * (14 + (11 + 29.0 / 30) / 12) / digits},
        {"the end of the life", Date(2006, 7, 1), final},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, since the routine may write to it.
        double finalValue = final;
        AnnSeq periods;
        EXPECT_NEAR(DepreciatedValue(c.theDate, midYearStart, midYearStart, life, 3, initial, finalValue,
                                     decimalMonths, periods),
                    c.value, 1e-9)
            << c.label;
    }
}

TEST_F(DepreciationTest, InputsNoMethodCanWriteDownAreRefused)
{
    struct Case {
        const char* label;
        double lifeOrRate;
        int method;
        double initial;
        double final;
        const char* lastLine;
        const char* errorText;
    };
    // An empty lastLine means only the failure text is checked, with no trace line. 1.5 and 1.333
    // are the decline rates n / L: 3/2 and 4/3.
    const Case cases[] = {
        {"sum of digits, life 4.5", 4.5, 3, 1000, 100,
         "DepreciatedValue:  : SYD Depreciation only works for integer lifespans, it is mathematically undefined "
         "otherwise.  Life=4.5",
         "Error LIB42: Nonsensical inputs DepreciatedValue: "},
        {"sum of digits, a rate", 0.25, 3, 1000, 100,
         "DepreciatedValue:  : You can't set a rate for SYD Depreciation: it's not mathematically possible.  Set the "
         "life instead (from which the SYD is calculated anyway.  LifeorDeclineRate=0.25",
         "Error LIB42: Nonsensical inputs DepreciatedValue: "},
        {"triple declining over a life of 2", 2, -3, 1000, 100,
         "DepreciatedValue:  : Double and n-Declining Balance Depreciation, n=3",
         "Error LIB42: Nonsensical inputs DepreciatedValue: Message: A declining balance needs a decline rate of at most 1 "
         "a year, not 1.5. "},
        {"fourfold declining over a life of 3", 3, -4, 1000, 100,
         "DepreciatedValue:  : Double and n-Declining Balance Depreciation, n=4",
         "Error LIB42: Nonsensical inputs DepreciatedValue: Message: A declining balance needs a decline rate of at most 1 "
         "a year, not 1.333. "},
        {"declining balance from a negative value", 10, 1, -1000, 100, "",
         "Error LIB42: Nonsensical inputs DepreciatedValue: Message: A declining balance needs InitialValue (-1000) "
         "and FinalValue (100) of the same sign. "},
    };
    for (const Case& c : cases) {
        // Cleared so that tracedLast sees only this case's lines.
        TraceWindow::clear();
        EXPECT_EQ(failureText<errlibnonsenseinputs>(
                      [&] { valueAt(Date(2005, 1, 1), c.lifeOrRate, c.method, c.initial, c.final); }),
                  c.errorText)
            << c.label;
        if (*c.lastLine != 0) {
            EXPECT_TRUE(tracedLast(c.lastLine)) << c.label << "\n" << traceText();
        }
    }
}

// An n-fold decline over a life of n years declines at a rate of 1: I x (1 - 1)^y, that is
// I x e^(-inf x y), is 0 from the first day on, floored at the final value. A spreadsheet's
// double-declining charge for the first year of a 2-year life, DDB(1000, 100, 2, 1) =
// min(1000 x 2 / 2, 1000 - 100) = 900, leaves the same 100.
TEST_F(DepreciationTest, ADeclineRateOfOneWritesDownToTheFinalValueAtOnce)
{
    struct Case {
        const char* label;
        Date theDate;
        double life;
        int method;
        double final;
        double value;
    };
    // A decline rate of 1 reaches the final value from the first day. Only the depreciation start
    // itself still shows the initial value.
    const Case cases[] = {
        {"double declining over 2 years, a day on", Date(2000, 1, 2), 2, 2, 100, 100},
        {"double declining over 2 years, half a year on", Date(2000, 7, 1), 2, 2, 100, 100},
        {"double declining over 2 years, a year on", Date(2001, 1, 1), 2, 2, 100, 100},
        {"threefold declining over 3 years", Date(2001, 7, 1), 3, -3, 100, 100},
        {"single declining over 1 year", Date(2000, 4, 1), 1, -1, 250, 250},
        {"a final value of nothing: a tenth of a penny", Date(2000, 7, 1), 2, 2, 0, 0.001},
        {"on the depreciation start: still the initial value", depreciationStart, 2, 2, 100, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueAt(c.theDate, c.life, c.method, 1000, c.final), c.value) << c.label;

    // Over the first year of a 2-year double decline, the value falls from 1000 straight to 100, a
    // charge of 900.
    AnnSeq periods;
    double final = 100;
    TimePeriod firstYear;
    firstYear.setDates(depreciationStart, Date(2001, 1, 1));
    EXPECT_EQ(Depreciate(firstYear, purchase, depreciationStart, 2, 2, 1000, final, decimalMonths, periods), 900)
        << "the spreadsheet's first-year charge";
}

TEST_F(DepreciationTest, TracesTheMethodTheScheduleAndTheValue)
{
    // 60 months from the start in 2000 to 2005; 10 years at double decline gives a rate of 0.2 and
    // 1000 x 0.8^5.
    valueAt(Date(2005, 1, 1), 10, 2, 1000, 100);
    EXPECT_EQ(traceText(), "DepreciatedValue:  : Months=60\r\n"
                           "DepreciatedValue:  : Double and n-Declining Balance Depreciation, n=2\r\n"
                           "DepreciatedValue:  : Life=10 yrs.  Decline Rate=0.2 per annum.  Depreciation Time =5 yrs.\r\n"
                           "DepreciatedValue:  : Result=327.68\r\n");
    TraceWindow::clear();
    // 360 months, past the life, so straight line ends at the final value of 100.
    valueAt(Date(2030, 1, 1), 10, 0, 1000, 100);
    EXPECT_EQ(traceText(), "DepreciatedValue:  : Months=360\r\n"
                           "DepreciatedValue:  : Straight Line Depreciation\r\n"
                           "DepreciatedValue:  : Life=10 yrs.  Decline Rate=0.1 per annum.  Depreciation Time =30 yrs.\r\n"
                           "DepreciatedValue:  : Result=100\r\n");
    TraceWindow::clear();
    // Before purchase the value would be 0, and the trace records that it is held up at the final
    // value.
    valueAt(Date(1990, 1, 1), 10, 0, 1000, 100);
    EXPECT_TRUE(traced("DepreciatedValue:  : Depreciated Value need to be restrained above FinalValue, it would have "
                       "been 0"))
        << traceText();
}

// An n-fold decline at a rate of 0 a year never ends: its life is unbounded.
TEST_F(DepreciationTest, AnNFoldDeclineAtNoRateHasNoEnd)
{
    // A rate of 0 gives the infinite life that the trace reports, so the value never falls from
    // 1000.
    EXPECT_EQ(valueAt(Date(2005, 1, 1), 0, 2, 1000, 100), 1000);
    EXPECT_TRUE(traced("DepreciatedValue:  : Life=inf yrs.  Decline Rate=0 per annum.  Depreciation Time =5 yrs."))
        << traceText();
}

TEST_F(DepreciationTest, ADayCountOutOfBoundsIsRefused)
{
    // Setting args::DayCount() to 100 makes the call fail with errlibmax, and the message names
    // variable DayCount.
    args::DayCount() = 100;
    EXPECT_EQ(failureText<errlibmax>([&] { valueAt(Date(2005, 1, 1), 10, 0, 1000, 100); }),
              "Error LIB16: Value greater than maximum allowed value DepreciatedValue: Variable DayCount. ");
}

TEST_F(DepreciationTest, DepreciationOverAPeriodIsTheFallInValue)
{
    auto period = [](const Date& start, const Date& finish) {
        TimePeriod time;
        time.setDates(start, finish);
        return time;
    };
    struct Case {
        const char* label;
        TimePeriod time;
        int method;
        double depreciation;
    };
    // Worked falls in value: straight line from 640 to 550 is 90; double declining from 1000 to
    // 800 is 200. From before purchase (floored at 100) to the start (1000) gives -900. Across the
    // end of the life, the value goes from 190 to the final 100.
    const Case cases[] = {
        {"straight line, the fifth year", period(Date(2004, 1, 1), Date(2005, 1, 1)), 0, 90},
        {"double declining, the first year", period(Date(2000, 1, 1), Date(2001, 1, 1)), 2, 200},
        {"wholly before purchase", period(Date(1990, 1, 1), Date(1999, 7, 1)), 0, 0},
        {"wholly between purchase and depreciation start", period(Date(1999, 8, 1), Date(1999, 12, 1)), 0, 0},
        {"from before purchase to the depreciation start: final less initial",
         period(Date(1999, 1, 1), Date(2000, 1, 1)), 0, 100 - 1000},
        {"across the end of the life", period(Date(2009, 1, 1), Date(2011, 1, 1)), 0, 90},
    };
    for (const Case& c : cases) {
        double final = 100;
        AnnSeq periods;
        EXPECT_NEAR(Depreciate(c.time, purchase, depreciationStart, 10, c.method, 1000, final, decimalMonths, periods),
                    c.depreciation, 1e-9)
            << c.label;
        // The last trace line carries the result, written with doubleToText.
        EXPECT_TRUE(tracedLast("Depreciate:  : Result=" + doubleToText(c.depreciation))) << c.label;
    }
}

}  // namespace
