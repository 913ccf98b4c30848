/*
 * Checks the dated cash-flow routines, where each flow has its own date and its gap from the first
 * date is measured by a day-count code and turned into years. Cases cover the rate of return with
 * and without the caller's interval, lists whose dates and flows differ in length, the present
 * value moved from the first date, how often dates are measured while tracing, payback and
 * discounted payback. IRRT ignores flows beyond the last date but throws outofrange when a date
 * has no flow, and PayBackDiscT throws when a flow has no date.
 */
#include "functions/discounting/cashflows/dated_cashflows.h"

#include <cmath>
#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "tests/functions/discounting/cash_flow_fixture.h"
#include "tests/functions/day_count_codes.h"
#include "tests/support/occurrences.h"

namespace {

// Holds the period sequence that every dated routine takes.
class DatedCashFlowsTest : public RoutineTest {
protected:
    AnnSeq periods;
};


TEST_F(DatedCashFlowsTest, InternalRateOfReturn)
{
    struct Case {
        const char* label;
        std::vector<Date> dates;
        std::vector<double> flows;
        double rate;
    };
    // Half a year apart: 110 / 100 = (1 + r)^0.5, so r = 1.21 - 1 = 0.21. With dates reversed,
    // -100 falls a year before the first date and is compounded: 110 - 100 (1 + r) = 0 gives 10%.
    const Case cases[] = {
        {"a year apart, as annual flows", {Date(2001, 1, 1), Date(2002, 1, 1)}, {-100, 110}, 0.1},
        {"where the list starts does not matter", {Date(2011, 3, 1), Date(2012, 3, 1)}, {-100, 110}, 0.1},
        {"an earlier date is compounded", {Date(2002, 1, 1), Date(2001, 1, 1)}, {110, -100}, 0.1},
        {"half a year apart", {Date(2001, 1, 1), Date(2001, 7, 1)}, {-100, 110}, 0.21},
        {"a zero flow keeps its date", {Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 1, 1)}, {-100, 0, 121}, 0.1},
        {"flows beyond the dates are ignored", {Date(2001, 1, 1), Date(2002, 1, 1)}, {-100, 110, 5000}, 0.1},
    };
    for (const Case& c : cases) {
        const FlowDates dates = datesOf(c.dates);
        const Flows flows = flowsOf(c.flows);
        // Only the gaps from the first date enter, so a later start gives the same rate.
        EXPECT_NEAR(IRRT(dates, flows, thirty360, periods), c.rate, 1e-12) << c.label;
    }
}

// -100, 230, -132 a year apart vanish where 1 / (1 + r) is 1/1.1 or 1/1.2: the rates 10% and 20%,
// one in each of the caller's intervals, to the caller's accuracy.
TEST_F(DatedCashFlowsTest, TheCallersIntervalAndAccuracy)
{
    const FlowDates dates = datesOf({Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 1, 1)});
    const Flows flows = flowsOf({-100, 230, -132});
    EXPECT_NEAR(IRRTX(dates, flows, 0.0, 0.15, 1e-12, thirty360, periods), 0.1, 1e-12);
    EXPECT_NEAR(IRRTX(dates, flows, 0.15, 0.5, 1e-12, thirty360, periods), 0.2, 1e-12);
    EXPECT_TRUE(tracedLast("IRRTX:  : IRRAPR=0.2")) << traceText();
    // The tolerance matches the accuracy requested.
    EXPECT_NEAR(IRRTX(dates, flows, 0.15, 0.5, 1e-3, thirty360, periods), 0.2, 1e-3) << "a coarser accuracy";

    TraceWindow::clear();
    const Flows noRate = flowsOf({100, 100, 100});
    // Three positive flows have no root, and the trace names the caller's interval.
    EXPECT_THROW(IRRTX(dates, noRate, -0.5, 2, 1e-10, thirty360, periods), errlibnotbracketed);
    EXPECT_TRUE(tracedLast("IRRTX:  : No IRR within the program's range, which is -0.5 to 2")) << traceText();

    TraceWindow::clear();
    // No flows return 0 before any search, leaving no trace.
    EXPECT_EQ(IRRTX(dates, Flows(), 0.0, 0.15, 1e-12, thirty360, periods), 0.0);
    EXPECT_EQ(traceText(), "") << "no flows: no result line";
}

TEST_F(DatedCashFlowsTest, ShortAndEmptyLists)
{
    const FlowDates twoDates = datesOf({Date(2001, 1, 1), Date(2002, 1, 1)});
    const Flows oneFlow = flowsOf({-100});
    // Two dates but one flow: the second date finds no flow, and outofrange is thrown.
    EXPECT_THROW(IRRT(twoDates, oneFlow, thirty360, periods), outofrange) << "a flow is missing";
    EXPECT_EQ(IRRT(twoDates, Flows(), thirty360, periods), 0.0);
    // No dates means nothing is summed, so the value is 0 at the low end, which is returned as the
    // root.
    EXPECT_EQ(IRRT(FlowDates(), oneFlow, thirty360, periods), -0.99999) << "no dates: nothing summed";
    // PVT needs a first date to move the sum from, so empty dates throw.
    EXPECT_THROW(PVT(Date(2001, 1, 1), 0.1, FlowDates(), oneFlow, thirty360, periods), outofrange)
        << "no first date to move the sum from";
}

TEST_F(DatedCashFlowsTest, PresentValueMovedFromTheFirstDateInCalendarYears)
{
    const FlowDates dates = datesOf({Date(2001, 1, 1), Date(2001, 7, 1)});
    const Flows flows = flowsOf({100, 100});
    const double atFirst = 100 + 100 / std::sqrt(1.21);
    // In 30/360 the second date is half a year on: 100 + 100 / 1.21^0.5 = 100 + 100 / 1.1 ≈
    // 190.909 at the first date.
    EXPECT_NEAR(PVT(Date(2001, 1, 1), 0.21, dates, flows, thirty360, periods), atFirst, 1e-12);
    EXPECT_NEAR(PVT(Date(2000, 1, 1), 0.21, dates, flows, thirty360, periods), atFirst / 1.21, 1e-12);
    // A year earlier divides once more by 1.21: 190.909 / 1.21 ≈ 157.776.
    EXPECT_TRUE(tracedLast("PVT:  : NPV=157.776"));
}

// Each evaluation measures every date, and while tracing each measure leaves its line.
TEST_F(DatedCashFlowsTest, WhileTracingEveryEvaluationMeasuresItsDates)
{
    const FlowDates dates = datesOf({Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 6, 1)});
    const Flows flows = flowsOf({-100, 0, 130});
    ErrorContext context("IRRT", "");
    const int actual365 = 3;
    DatedNpvFunction npv(dates, flows, actual365, periods, context);
    npv.prepare();
    SolveCount used;
    // solve fills used with its count of evaluations; the first date measures 0 and leaves no
    // line, so three dates give two Months lines per evaluation.
    const double traced = npv.solve(-0.99999, 10000, 1e-12, 1000, context, used);
    EXPECT_EQ(occurrences(traceText(), "IRRT:  : Months="), 2 * used.evaluations) << "the first date measures 0";

    TraceWindow::switchOff();
    DatedNpvFunction quiet(dates, flows, actual365, periods, context);
    quiet.prepare();
    // With tracing off, the dates are expected to be measured once, and the rate must equal the
    // traced run's exactly.
    EXPECT_EQ(quiet.solve(-0.99999, 10000, 1e-12, 1000, context), traced) << "measured once, the same rate";
}

TEST_F(DatedCashFlowsTest, PayBack)
{
    struct Case {
        const char* label;
        std::vector<double> flows;
        int interpolate;
        Date payback;
    };
    const std::vector<Date> on = {Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 1, 1)};
    const Case cases[] = {
        {"on the date of the flow that pays back", {-100, 150, -10}, 0, Date(2002, 1, 1)},
        {"two thirds of the way: 8 months of 30/360", {-100, 150, -10}, 1, Date(2001, 9, 1)},
        {"a first flow that pays back, interpolated: the first date", {10, -20, 30}, 1, Date(2001, 1, 1)},
        {"the same, not interpolated", {10, -20, 30}, 0, Date(2001, 1, 1)},
    };
    for (const Case& c : cases) {
        const Flows flows = flowsOf(c.flows);
        // {-100, 150, -10} reaches 50 at the second flow and pays back on its date; interpolated,
        // 100 / 150 of the 12 months between the first two dates is 8 months. A first flow of 10
        // pays back on the first date either way.
        EXPECT_EQ(PayBackT(datesOf(on), flows, 0.0, c.interpolate, thirty360, periods).serial(), c.payback.serial())
            << c.label;
    }
    // The running sum never turns positive, so errlibnopayback is thrown.
    EXPECT_THROW(PayBackT(datesOf(on), flowsOf({-1, -1}), 0.0, 0, thirty360, periods), errlibnopayback);
    TraceWindow::clear();
    EXPECT_TRUE(PayBackT(datesOf(on), Flows(), 0.0, 0, thirty360, periods).isNull());
    // No flows give a null date and a single trace line.
    EXPECT_EQ(traceText(), "PayBackT:  : PayBackDate=1-January-1900\r\n");
}

TEST_F(DatedCashFlowsTest, DiscountedPayBackDiscountsTheFlowsInPlace)
{
    const FlowDates dates = datesOf({Date(2001, 1, 1), Date(2002, 1, 1), Date(2003, 1, 1)});
    Flows flows = flowsOf({-100, 55, 66});
    // The flows are overwritten discounted from the first date: 55 / 1.1 = 50 and 66 / 1.21; the
    // sum -100, -50, +4.55 turns positive at the third date.
    EXPECT_EQ(PayBackDiscT(0.1, dates, flows, 0.0, 0, decimalMonths, periods).serial(), Date(2003, 1, 1).serial());
    EXPECT_NEAR(flows.get(2), 50, 1e-12);
    EXPECT_NEAR(flows.get(3), 66 / 1.21, 1e-12);

    Flows longer = flowsOf({-100, 55, 66, 1});
    // Four flows but three dates: the fourth flow has no date to be discounted from.
    EXPECT_THROW(PayBackDiscT(0.1, dates, longer, 0.0, 0, decimalMonths, periods), outofrange)
        << "every flow needs its date";
}

TEST_F(DatedCashFlowsTest, EquivalentAnnualCashFlowIsNotImplemented)
{
    EXPECT_EQ(EACFT(), 0.0);
    EXPECT_EQ(traceText(), "EACFT:  : Function Not yet implemented - EACFT\r\n");
}

}  // namespace
