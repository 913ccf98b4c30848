// Cash flows on dates of their own: Cashflows[i] due on Dates[i], time measured from the first
// date by a day count within an annual sequence (an earlier date gives negative years, and its
// flow is compounded). The internal rate of return (IRRT, IRRTX), the present value at a date
// (PVT), the payback dates of the plain and the discounted flows, and the equivalent annual cash
// flow, not implemented. The ranges are not shortened; flows beyond the dates are ignored.
#pragma once

#include <optional>
#include <vector>

#include "foundation/calendar/date.h"
#include "functions/discounting/cashflows/discounted_sum.h"
#include "functions/discounting/solver/solve_base.h"

class AnnSeq;
class ErrorContext;

using CashFlowDates = DateRange;

class DatedNpvFunction : public SolveBase {
public:
    // The caller's context names the routine in the day-count measure's lines and errors.
    DatedNpvFunction(const CashFlowDates& dates, const CashFlows& flows, const int& dayCount, AnnSeq& periods,
                     ErrorContext& caller)
        : dates_(&dates), flows_(&flows), dayCount_(&dayCount), periods_(&periods), caller_(&caller)
    {
    }

    // The present value at the first date, in the form discounted_sum.h gives the root finder.
    double value(const double& rate) override;
    // Sums as many flows as there are dates.
    void prepare() override;
    // The present value at the first date, flow by flow.
    double presentValue(const double& rate, DiscountPower power = DiscountPower::byLogarithm);

private:
    // The non-zero flows and their years from the first date. Every date is measured, also
    // that of a zero flow; the measure is the same at every evaluation, so it is kept, except
    // while tracing, when each evaluation's measures leave their lines in the trace.
    const std::vector<DatedTerm>& terms();
    // The form the root finder is given, over the terms as last measured: made once a solve,
    // made again whenever the terms are.
    const SolvableDatedSum& solvableSum();

    int count_ = 0;
    const CashFlowDates* dates_;
    const CashFlows* flows_;
    const int* dayCount_;
    AnnSeq* periods_;
    ErrorContext* caller_;
    std::vector<DatedTerm> terms_;
    bool measured_ = false;
    std::optional<SolvableDatedSum> solvableSum_;
};

double IRRT(const CashFlowDates& dates, const CashFlows& cashflows, const int& dayCount, AnnSeq& periods);
double IRRTX(const CashFlowDates& dates, const CashFlows& cashflows, const double& low, const double& high,
             const double& accuracy, const int& dayCount, AnnSeq& periods);
double PVT(const Date& npvDate, const double& discountRateAPR, const CashFlowDates& dates, const CashFlows& cashflows,
           const int& dayCount, AnnSeq& periods);
// The further argument is read by neither payback routine. With interpolation the payback point
// lies between the date before and the date that pays back, by the share of its flow needed.
Date PayBackT(const CashFlowDates& dates, const CashFlows& cashflows, const double& further, const int& interpolate,
              const int& dayCount, AnnSeq& periods);
// Discounts the caller's flows to the first date in place, then pays them back.
Date PayBackDiscT(const double& discountRateAPR, const CashFlowDates& dates, CashFlows& cashflows,
                  const double& further, const int& interpolate, const int& dayCount, AnnSeq& periods);
double EACFT();
