// The steps every cash-timing variant shares, driven with a base routine of the test's own that
// records the period it is given.
#include "functions/projections/stepped/cash_timing.h"

#include <string>

#include "foundation/errors.h"
#include "functions/common/variable_checks.h"
#include "tests/functions/projections/stepped/step_schedule_cases.h"
#include "tests/functions/routine_fixture.h"

namespace {

using namespace stepped_testing;

// Every test shares one cash basis preset to code 4, which cashTimingAmount rewrites in place. The
// base routine below counts its calls and keeps the last period it was handed.
class CashTimingTest : public RoutineTest {
protected:
    CashTimingTest() { usePreset(cashBasis, 4); }

    // Runs the shared steps under the name VariantC. The outside flag says the period lies
    // outside, and endsWithZero says whether that ends the steps with 0. A missing stream gives 0
    // before the base routine is called.
    double variant(const TimePeriod& time, bool outside, bool endsWithZero, const std::optional<CashStream>& stream,
                   const CashTimingResult& result = {})
    {
        return cashTimingAmount(
            "VariantC", checkBaseAndDayCountVariables, time, cashBasis,
            OutsidePeriod<const char*>{outside, "  note", endsWithZero}, stream,
            [&](const TimePeriod& placed) {
                given = placed;
                ++calls;
                return 100.0;
            },
            result);
    }

    AnnSeq cashBasis;
    TimePeriod given;
    int calls = 0;
    const CashStream stream{Date(2002, 2, 15), Date(2010, 1, 1)};
};

TEST_F(CashTimingTest, TheBaseRoutineGetsThePeriodPlacedInTheCashBasis)
{
    // On the quarterly basis a February month is placed as the zero-length period at 1 April, yet
    // the base routine still runs and its 100 is returned; January is placed as the whole quarter
    // up to 1 April. The trace shows the period given, not the placed one.
    EXPECT_EQ(variant(monthsFrom(Date(2003, 2, 1), 1), false, false, stream), 100.0);
    EXPECT_EQ(given.toText(), "1-April-2003 to 1-April-2003");
    EXPECT_EQ(variant(monthsFrom(Date(2003, 1, 1), 1), false, false, stream), 100.0);
    EXPECT_EQ(given.toText(), "1-January-2003 to 1-April-2003");
    EXPECT_EQ(cashBasis.code(), AnnSeq::customCode);
    EXPECT_EQ(traceText(),
              "VariantC:  : Timeperiod 1-February-2003 to 1-March-2003\r\n"
              "VariantC:  : AmtCalcdC=100\r\n"
              "VariantC:  : Timeperiod 1-January-2003 to 1-February-2003\r\n"
              "VariantC:  : AmtCalcdC=100\r\n");
}

TEST_F(CashTimingTest, WhereTheStepsEndAndWhatTheyWrite)
{
    struct Case {
        const char* label;
        TimePeriod time;
        bool outside;
        bool endsWithZero;
        std::optional<CashStream> stream;
        CashTimingResult result;
        double amount;
        int calls;
        const char* trace;
    };
    const TimePeriod march2003 = monthsFrom(Date(2003, 3, 1), 1);
    // The steps end in this order. A zero period stops before the outside note. An outside period
    // writes the note and then either goes on or stops with 0 and no result line. No stream stops
    // after the period line. A result with its own label and the flag set writes a plain Result
    // line before the labelled one.
    const Case cases[] = {
        {"zero period",
         monthsFrom(Date(2003, 3, 1), 0),
         true,
         false,
         stream,
         {},
         0,
         0,
         "VariantC:  : Timeperiod 1-March-2003 to 1-March-2003\r\n"
         "VariantC:  : Zero timeperiod leading to zero result.\r\n"},
        {"outside, going on",
         march2003,
         true,
         false,
         stream,
         {},
         100,
         1,
         "VariantC:  : Timeperiod 1-March-2003 to 1-April-2003\r\n"
         "VariantC:   note\r\n"
         "VariantC:  : AmtCalcdC=100\r\n"},
        {"outside, stopping",
         march2003,
         true,
         true,
         stream,
         {},
         0,
         0,
         "VariantC:  : Timeperiod 1-March-2003 to 1-April-2003\r\n"
         "VariantC:   note\r\n"},
        {"no stream",
         march2003,
         false,
         false,
         std::nullopt,
         {},
         0,
         0,
         "VariantC:  : Timeperiod 1-March-2003 to 1-April-2003\r\n"},
        {"a label of its own, after a plain result line",
         march2003,
         false,
         false,
         stream,
         {" : RentDueC=", true},
         100,
         1,
         "VariantC:  : Timeperiod 1-March-2003 to 1-April-2003\r\n"
         "VariantC:  : Result = 100\r\n"
         "VariantC:  : RentDueC=100\r\n"},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        // calls is reset for each case because the fixture keeps it across calls.
        calls = 0;
        EXPECT_EQ(variant(c.time, c.outside, c.endsWithZero, c.stream, c.result), c.amount) << c.label;
        EXPECT_EQ(calls, c.calls) << c.label;
        EXPECT_EQ(traceText(), c.trace) << c.label;
    }
}

TEST_F(CashTimingTest, ANoteMadeOnlyWhileTracingIsOn)
{
    int made = 0;
    // The note is a callable, so its text is built only when it would be written: once while
    // tracing is on, and not at all after the trace window is switched off.
    const auto note = [&] {
        ++made;
        return std::string(" : made");
    };
    const auto run = [&] {
        return cashTimingAmount("VariantC", checkBaseAndDayCountVariables, monthsFrom(Date(2003, 3, 1), 1), cashBasis,
                                OutsidePeriod<decltype(note)>{true, note, true}, stream,
                                [](const TimePeriod&) { return 1.0; });
    };
    run();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(tracedLast("VariantC:  : made")) << traceText();
    TraceWindow::switchOff();
    run();
    EXPECT_EQ(made, 1);
}

TEST_F(CashTimingTest, TheChecksComeFirstUnderTheVariantsName)
{
    args::Base() = -1;
    // The checks run before anything is traced, even for a zero period, and their error carries
    // the variant's name.
    EXPECT_EQ(failureText([&] { variant(monthsFrom(Date(2003, 3, 1), 0), false, false, stream); }),
              "Error LIB17: Value less than minimum allowed value VariantC: Variable Base. ");
    EXPECT_EQ(traceText(), "");
}

}  // namespace
