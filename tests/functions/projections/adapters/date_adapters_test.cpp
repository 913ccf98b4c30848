/*
 * Tests the adapters that turn a date from an underlying date routine into a worksheet number:
 * switch 1 gives its serial day and any other switch gives its decimal year. Each expected date is
 * computed independently, through DpY, DateRound or a literal date. The file also checks DecYear
 * and the signed DiffYears, and that each adapter traces the underlying routine's line before its
 * own result. It then checks that range checks read the argument variables DateSwitch and
 * StepsPerYear as last set, whatever switch the adapter itself receives.
 */
#include "functions/projections/adapters/date_adapters.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "functions/dates/date_rounding.h"
#include "functions/dates/date_shift.h"
#include "tests/functions/projections/rent_fixture.h"

namespace {

class DateAdaptersTest : public RoutineTest {};

constexpr int asSerial = 1;
constexpr int asDecimalYear = 0;

TEST_F(DateAdaptersTest, DateResultsAreTheDayOrTheDecimalYearOfTheDateTheRoutineGives)
{
    AnnSeq quarters;
    // Preset 4 gives calendar quarters; setPreset also clears the trace.
    setPreset(quarters, 4);
    const Date midMarch(2002, 3, 15), midFebruary(2002, 2, 15), lateFebruary(2002, 2, 16);
    const Date inAYear = DpY(midMarch, 1);
    const Date inAQuarter = DpY(midMarch, 0.25);
    struct Case {
        const char* label;
        double result;
        Date date;
    };
    const Case serials[] = {
        {"DatePlusYears by a year", DatePlusYears(midMarch, 1, asSerial), inAYear},
        {"DatePlusYears by a quarter of a year", DatePlusYears(midMarch, 0.25, asSerial), inAQuarter},
        {"IncDate by 3 steps of 12 a year", IncDate(midMarch, 3, 12, asSerial), Date(2002, 6, 15)},
        {"IncDate with no steps a year", IncDate(midMarch, 3, 0, asSerial), midMarch},
        {"IncDate with no steps", IncDate(midMarch, 0, 12, asSerial), midMarch},
        {"LotusDate on a tie goes back", LotusDate(midFebruary, quarters, asSerial), DateRound(midFebruary, quarters)},
        {"LotusDate past the middle goes on", LotusDate(lateFebruary, quarters, asSerial), Date(2002, 4, 1)},
    };
    for (const Case& c : serials)
        EXPECT_EQ(c.result, c.date.serial()) << c.label;
    // The serial 37695 is 15 March 2003, the date traced for the same call in the trace test
    // below.
    EXPECT_EQ(DatePlusYears(Date(2002, 3, 15), 1, 1), 37695);
    EXPECT_EQ(DatePlusYears(midMarch, 1, asDecimalYear), inAYear.decimalYears());
    EXPECT_EQ(IncDate(midMarch, 3, 12, 7), Date(2002, 6, 15).decimalYears()) << "any switch but 1 gives the year";
    // 1 April 2002 is a quarter into its year, so its decimal year is 2002.25, as 1 July gives
    // 2002.5 below.
    EXPECT_EQ(LotusDate(lateFebruary, quarters, asDecimalYear), 2002.25);
}

TEST_F(DateAdaptersTest, DecimalYearsAndTheirDifference)
{
    EXPECT_EQ(DecYear(Date(2002, 7, 1)), 2002.5);
    EXPECT_EQ(DiffYears(Date(2003, 1, 1), Date(2002, 1, 1)), 1.0);
    EXPECT_EQ(DiffYears(Date(2002, 1, 1), Date(2003, 1, 1)), -1.0);
    // DiffYears subtracts its second date from its first and keeps the sign, so reversing the
    // dates gives -1.
    EXPECT_TRUE(tracedLast("DiffYears:  : Yrs=-1")) << traceText();
}

TEST_F(DateAdaptersTest, TheDateResultIsTracedUnderTheAdaptersLabel)
{
    // The underlying DpY traces its date first, then DatePlusYears traces the serial it returns.
    DatePlusYears(Date(2002, 3, 15), 1, asSerial);
    EXPECT_EQ(traceText(), "DpY:  : DateResult=15-March-2003\r\n"
                           "DatePlusYears:  : Result=37695\r\n");
}

// The checks read the argument variables, whatever the adapter's own switch says.
TEST_F(DateAdaptersTest, ChecksReadTheArgumentVariables)
{
    const Date day(2002, 3, 15);
    AnnSeq quarters;
    setPreset(quarters, 4);
    struct Case {
        const char* label;
        int dateSwitch;
        double stepsPerYear;
        std::string expected;
    };
    // From these cases, DateSwitch passes at 0 and 1 and StepsPerYear passes from 0 to 100. When
    // both are out of bounds, DateSwitch is reported.
    const Case cases[] = {
        {"DateSwitch 2", 2, 0, "Error LIB16: Value greater than maximum allowed value IncDate: Variable DateSwitch. "},
        {"DateSwitch -1", -1, 0, "Error LIB17: Value less than minimum allowed value IncDate: Variable DateSwitch. "},
        {"StepsPerYear 101", 0, 101,
         "Error LIB16: Value greater than maximum allowed value IncDate: Variable StepsPerYear. "},
        {"StepsPerYear -1", 1, -1, "Error LIB17: Value less than minimum allowed value IncDate: Variable StepsPerYear. "},
        {"both in bounds", 1, 100, "no error"},
        {"both out: DateSwitch first", 2, 101,
         "Error LIB16: Value greater than maximum allowed value IncDate: Variable DateSwitch. "},
    };
    for (const Case& c : cases) {
        args::DateSwitch() = c.dateSwitch;
        args::StepsPerYear() = c.stepsPerYear;
        EXPECT_EQ(failureText([&] { IncDate(day, 1, 12, asSerial); }), c.expected) << c.label;
    }
    // DateSwitch is left at 2 from this setting. DatePlusYears and LotusDate then each fail in
    // their own name, although each is handed asSerial.
    args::DateSwitch() = 2;
    EXPECT_EQ(failureText([&] { DatePlusYears(day, 1, asSerial); }),
              "Error LIB16: Value greater than maximum allowed value DatePlusYears: Variable DateSwitch. ");
    EXPECT_EQ(failureText([&] { LotusDate(day, quarters, asSerial); }),
              "Error LIB16: Value greater than maximum allowed value LotusDate: Variable DateSwitch. ");
}

}  // namespace
