/*
 * Checks linear interpolation of a value list against a point list, Interpolate for numbers and
 * InterpolateDate for dates. Switch 0 answers only inside the points, switch 1 extrapolates along
 * the end segment, and switch 2 holds the end value and moves the caller's input to that end. A
 * cap and a floor bound the output, the cap being tested first. The fixed forms Interp,
 * InterpExtrap, InterpCollar and their date twins are checked against the general routines' traces
 * and failure texts.
 */
#include "functions/ranges/lookups/interpolation.h"

#include "tests/functions/ranges/range_test_support.h"

namespace {

class InterpolationTest : public RoutineTest {
protected:
    const NumberRange xs = numbers({1, 2, 4});
    const NumberRange ys = numbers({10, 20, 40});
};

TEST_F(InterpolationTest, BetweenAndBeyondTheListBySwitch)
{
    struct Case {
        const char* label;
        double input;
        int interpSwitch;
        double expected;
        double inputAfter;
    };
    const Case cases[] = {
        {"inside", 3, 0, 30, 3},
        {"on the last point", 4, 0, 40, 4},
        {"on the first point", 1, 0, 10, 1},
        {"extrapolated below", 0.5, 1, 5, 0.5},
        {"extrapolated above", 5, 1, 50, 5},
        {"inside under switch 1", 1.5, 1, 15, 1.5},
        {"held at the first point", 0.5, 2, 10, 1},
        {"held at the last point", 7, 2, 40, 4},
        {"inside under switch 2", 3, 2, 30, 3},
    };
    for (const Case& c : cases) {
        double input = c.input;
        EXPECT_DOUBLE_EQ(Interpolate(xs, ys, input, c.interpSwitch, -1e12, 1e12), c.expected) << c.label;
        EXPECT_EQ(input, c.inputAfter) << c.label;
    }
}

TEST_F(InterpolationTest, AnInputOutsideTheListFailsUnlessExtrapolatedOrHeld)
{
    for (double outside : {0.5, 4.5}) {
        // Only switches 1 and 2 handle an outside input. Switch 0 and the unlisted 3 and −1 all
        // fail the bracketing.
        for (int interpSwitch : {0, 3, -1}) {
            double input = outside;
            EXPECT_EQ(failureText([&] { Interpolate(xs, ys, input, interpSwitch, -1e12, 1e12); }),
                      "Error LIB21: Lookup failed Interpolate: Message: Interpolation failed, bracketing unsuccesful. ")
                << outside << " under " << interpSwitch;
        }
    }
    double input = 1;
    // A single point fails even with extrapolation on.
    EXPECT_EQ(failureText([&] { Interpolate(numbers({1}), numbers({10}), input, 1, -1e12, 1e12); }),
              "Error LIB21: Lookup failed Interpolate: Message: Need at least two input values to interpolate. ");
    // One point against two values fails with an out-of-range error rather than the lookup error.
    EXPECT_NE(failureText([&] { Interpolate(numbers({1}), numbers({10, 20}), input, 0, -1e12, 1e12); })
                  .find("Error INP02: Out Of Range "),
              std::string::npos);
}

// Equal points: the fraction of an empty segment is 0, and so is its slope.
TEST_F(InterpolationTest, EqualPointsGiveNoSlope)
{
    double input = 1;
    EXPECT_EQ(Interpolate(numbers({1, 1}), numbers({10, 20}), input, 0, -1e12, 1e12), 10);
    // The same input on an empty segment gives the first value under switch 0 and the second under
    // switch 1.
    EXPECT_EQ(Interpolate(numbers({1, 1}), numbers({10, 20}), input, 1, -1e12, 1e12), 20);
}

TEST_F(InterpolationTest, TheCapIsTestedBeforeTheFloor)
{
    double input = 5;
    // The fifth argument is the floor (60) and the sixth the cap (45). 50 is capped at 45, and the
    // floor is then not applied even though 45 is below 60.
    EXPECT_EQ(Interpolate(xs, ys, input, 1, 60, 45), 45);
    EXPECT_EQ(traceText(), "Interpolate:  : OutputValue (50) capped at 45\r\nInterpolate:  : OutputValue=45\r\n");
    TraceWindow::clear();
    input = 4;
    // 40 is not above the cap of 45, so the floor of 60 applies.
    EXPECT_EQ(Interpolate(xs, ys, input, 1, 60, 45), 60);
    EXPECT_EQ(traceText(), "Interpolate:  : OutputValue (40) floored at 60\r\nInterpolate:  : OutputValue=60\r\n");
    input = -10;
    // Extrapolating from the first point: 10 + (−10 − 1) × 10 = −100, which is floored at −50.
    EXPECT_EQ(Interpolate(xs, ys, input, 1, -50, 1e12), -50) << "10 - 11 x 10 floored";
}

TEST_F(InterpolationTest, FixedFormsTraceTheGeneralLineThenTheirOwn)
{
    EXPECT_EQ(Interp(xs, ys, 3), 30);
    // A fixed form calls the general routine, so its trace has the Interpolate line first and then
    // its own line.
    EXPECT_EQ(traceText(), "Interpolate:  : OutputValue=30\r\nInterp:  : OutputValue=30\r\n");
    EXPECT_EQ(InterpExtrap(xs, ys, 5), 50);
    // 30 is capped at 25 here, and in the next line it is floored at 35.
    EXPECT_EQ(InterpCollar(xs, ys, 3, 0, 25), 25);
    EXPECT_EQ(InterpCollar(xs, ys, 3, 35, 1e12), 35);
    // The failure carries the general routine's name, not Interp's.
    EXPECT_EQ(failureText([&] { Interp(xs, ys, 5); }),
              "Error LIB21: Lookup failed Interpolate: Message: Interpolation failed, bracketing unsuccesful. ");
}

class DateInterpolationTest : public RoutineTest {
protected:
    // 181 days, 6 months.
    const DateRange dates = rangeOf<Date>({Date(2002, 1, 1), Date(2002, 7, 1)});
    const NumberRange values = numbers({100, 160});
    AnnSeq periods;
};

// Inside the list the fraction is in months under the day count; beyond it the slope is per day.
TEST_F(DateInterpolationTest, MonthsInsideDaysOutside)
{
    struct Case {
        const char* label;
        Date input;
        int interpSwitch;
        int dayCount;
        double expected;
    };
    // 1 April is three of the six months to 1 July under both day counts: 100 + 60 × 3 / 6 = 130.
    const Case cases[] = {
        {"1 Apr, decimal months", Date(2002, 4, 1), 0, 5, 130},
        {"1 Apr, 30/360", Date(2002, 4, 1), 0, 0, 130},
        {"16 Jan, decimal months", Date(2002, 1, 16), 0, 5, 100 + 60 * (15.0 / 31) / 6},
        {"16 Jan, actual/365", Date(2002, 1, 16), 0, 3, 100 + 60 * 15.0 / 181},
        {"31 days before", Date(2001, 12, 1), 1, 5, 100 - 31 * 60.0 / 181},
        {"31 days after", Date(2002, 8, 1), 1, 5, 160 + 31 * 60.0 / 181},
        {"on the last date", Date(2002, 7, 1), 1, 5, 160},
    };
    for (const Case& c : cases) {
        Date input = c.input;
        EXPECT_NEAR(InterpolateDate(dates, values, input, c.interpSwitch, -1e12, 1e12, c.dayCount, periods),
                    c.expected, 1e-9)
            << c.label;
    }
}

TEST_F(DateInterpolationTest, HoldingMovesTheCallersDate)
{
    Date input(2001, 12, 1);
    // Holding at the first date gives 100 and sets the caller's date to 1 January 2002.
    EXPECT_EQ(InterpolateDate(dates, values, input, 2, -1e12, 1e12, 5, periods), 100);
    EXPECT_EQ(input, Date(2002, 1, 1));
    input = Date(2003, 1, 1);
    // Held at 1 July the value 160 is then capped at 120, so holding comes before the cap.
    EXPECT_EQ(InterpolateDate(dates, values, input, 2, -1e12, 120, 5, periods), 120);
    EXPECT_EQ(input, Date(2002, 7, 1));
    EXPECT_TRUE(traced("InterpolateDate:  : OutputValue (160) capped at 120"));
}

TEST_F(DateInterpolationTest, FixedFormsAndTheirBounds)
{
    EXPECT_NEAR(InterpDateExtrap(dates, values, Date(2002, 8, 1), 5, periods), 160 + 31 * 60.0 / 181, 1e-9);
    EXPECT_EQ(InterpDate(dates, values, Date(2002, 4, 1), 5, periods), 130);
    EXPECT_TRUE(tracedLast("InterpDate:  : OutputValue=130"));
    EXPECT_EQ(InterpDateCollar(dates, values, Date(2002, 4, 1), 140, 1e12, 5, periods), 140);
    EXPECT_EQ(failureText([&] { InterpDate(dates, values, Date(2002, 8, 1), 5, periods); }),
              "Error LIB21: Lookup failed InterpolateDate: Message: Interpolation failed, bracketing unsuccesful. ");
}

// The variable is checked, not the routine's own day count, and before the lists are read.
TEST_F(DateInterpolationTest, TheDayCountVariableIsCheckedFirst)
{
    args::DayCount() = 100;
    Date input(2002, 4, 1);
    // Even with empty lists the DayCount error is raised, so the variable is checked before the
    // lists are read. The error names the routine that was called.
    EXPECT_EQ(failureText([&] { InterpolateDate(DateRange(), NumberRange(), input, 0, -1e12, 1e12, 5, periods); }),
              "Error LIB16: Value greater than maximum allowed value InterpolateDate: Variable DayCount. ");
    args::DayCount() = -1;
    EXPECT_EQ(failureText([&] { InterpDateExtrap(dates, values, input, 5, periods); }),
              "Error LIB17: Value less than minimum allowed value InterpDateExtrap: Variable DayCount. ");
    // Neither failure writes a trace line.
    EXPECT_EQ(traceText(), "");
}

}  // namespace
