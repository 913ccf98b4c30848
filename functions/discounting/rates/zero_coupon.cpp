#include "functions/discounting/rates/zero_coupon.h"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/day_count.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"
#include "functions/discounting/interest_checks.h"
#include "functions/discounting/rates/rate_conversions.h"
#include "functions/ranges/lookups/interpolation.h"

namespace {

const bool negativeAllowed = true;
// InterpolateDate's switch that extrapolates linearly, per day, beyond either end.
constexpr int extrapolateLinearly = 1;
// Coupon dates step by whole months: a sequence holds no more than monthly coupons.
constexpr int mostCouponsPerYear = 12;

// A discount factor at a coupon date as known + perUnknown x, where x is the factor of the bond
// being priced.
struct LinearInUnknown {
    double known;
    double perUnknown;
};

// The probes of the curve for the coefficients of its unknown factor are not values of the
// curve: their interpolation lines stay out of the trace.
class TracePause {
public:
    TracePause() : wasOn_(TraceWindow::isOn()) { TraceWindow::switchOff(); }
    ~TracePause()
    {
        if (wasOn_) TraceWindow::switchOn();
    }
    TracePause(const TracePause&) = delete;
    TracePause& operator=(const TracePause&) = delete;

private:
    bool wasOn_;
};

// The curve of one call, one factor per bond. A bond's price is its coupons before maturity,
// each discounted at the factor of its date, plus the last coupon and the face value
// discounted at the bond's own factor. Every factor the curve gives is linear in the factors it
// is built from, so the one unknown of each price is solved in closed form.
class ZeroCouponCurve {
public:
    ZeroCouponCurve(ErrorContext& context, const Date& npvDate, const int& dayCount, const int& busDaySwitch,
                    const int& bonds)
        : context_(context), npvDate_(npvDate), dayCount_(dayCount), busDaySwitch_(busDaySwitch), bonds_(bonds),
          maturities_(std::make_unique<DateRange>()), factors_(std::make_unique<NumberRange>())
    {
        coupons_.reset();
    }

    void addBond(const Date& maturity, const double& yield, const double& couponsPerYear, const double& price)
    {
        const int frequency = truncateToInt(std::fabs(couponsPerYear));
        // More would leave the sequence with the dates of the bond before, or none, and a count
        // of coupons without end.
        if (frequency > mostCouponsPerYear) {
            context_.setMessage("A bond maturing on " + maturity.toText() + " pays " + intToText(frequency) +
                                " coupons a year; at most 12 have dates");
            throw errlibnonsenseinputs(context_);
        }
        coupons_.setRegular(maturity, busDaySwitch_, frequency);
        const int bond = maturities_->length() + 1;
        if (bond == 1)
            startFirstSegment(maturity);
        const double years = monthsBetween(npvDate_, maturity, coupons_) * oneTwelfth;
        const int periods = truncateToInt(years * frequency + 0.5);
        const double coupon = divideOrZero(yield, frequency);
        maturities_->dimension(bond);
        maturities_->set(bond, maturity);
        factors_->dimension(bond);

        LinearInUnknown coupons{0.0, 0.0};
        // The j-th coupon before maturity is the first coupon date after j and a half periods back.
        for (int j = periods - 1; j >= 1; --j) {
            const Date couponDate = coupons_.nextDate(DpY(maturity, -divideOrZero(j + 0.5, frequency)), false);
            const LinearInUnknown factor = factorAtCoupon(couponDate, bond);
            coupons.known += coupon * factor.known;
            coupons.perUnknown += coupon * factor.perUnknown;
        }
        const double factor = divideOrZero(price - coupons.known, 1 + coupon + coupons.perUnknown);
        traceNote(context_, stepTraceLevel, [&] {
            return "Discount Factor at time " + maturity.toText() + " = " +
                   doubleToText(factor);
        });
        factors_->set(bond, factor);
    }

    // From the first maturity on, the factor is read off the curve; a single bond's one factor
    // gives no line, so the interpolation refuses it there.
    double factorAt(const Date& theDate)
    {
        const Date first = maturities_->get(1);
        if (theDate >= first)
            return interpolated(theDate);
        if (theDate < npvDate_)
            return 1.0;
        return onFirstSegment(theDate);
    }

private:
    double monthsBetween(const Date& from, const Date& to, AnnSeq& sequence)
    {
        return signedMonthsBetween(from, to, dayCount_, sequence, negativeAllowed, context_);
    }

    // From NPVDate, where the factor is 1, to the first maturity the curve is a straight line in
    // months, measured within the first bond's coupon dates; a maturity no months away has none.
    void startFirstSegment(const Date& maturity)
    {
        firstMonths_ = monthsBetween(npvDate_, maturity, coupons_);
        if (!(firstMonths_ > 0)) {
            context_.setMessage("The first bond matures " + doubleToText(firstMonths_) + " months after NPVDate (" +
                                maturity.toText() + "): no curve runs to it from 1 at NPVDate");
            throw errlibnonsenseinputs(context_);
        }
        firstCoupons_ = coupons_;
    }

    // The weight of the first factor along the first segment (1 at the first maturity).
    double firstWeight(const Date& date) { return monthsBetween(npvDate_, date, firstCoupons_) / firstMonths_; }

    double onFirstSegment(const Date& date)
    {
        const double weight = firstWeight(date);
        return (1 - weight) + weight * factors_->get(1);
    }

    double interpolated(const Date& date)
    {
        Date at = date;
        return InterpolateDate(*maturities_, *factors_, at, extrapolateLinearly, interpolationFloor, interpolationCap,
                               dayCount_, coupons_);
    }

    // The first bond's coupons lie on the line its own factor completes, where later bonds give
    // the curve more than that one factor; alone, the bond has no curve to discount them on, and
    // the interpolation refuses its single factor. A later bond's are interpolated over the
    // maturities, extrapolated beyond them (before the first maturity, back along the line through
    // the first two), with the bond's own factor among them.
    LinearInUnknown factorAtCoupon(const Date& date, const int& bond)
    {
        if (bonds_ == 1)
            return {interpolated(date), 0.0};
        if (bond == 1) {
            if (date < npvDate_)
                return {1.0, 0.0};
            const double weight = firstWeight(date);
            return {1 - weight, weight};
        }
        // The interpolated factor is linear in the bond's own: the curve with it at 0 and at 1.
        TracePause pause;
        factors_->set(bond, 0.0);
        const double known = interpolated(date);
        factors_->set(bond, 1.0);
        return {known, interpolated(date) - known};
    }

    ErrorContext& context_;
    const Date& npvDate_;
    const int& dayCount_;
    const int& busDaySwitch_;
    const int bonds_;
    AnnSeq coupons_;
    AnnSeq firstCoupons_;
    double firstMonths_ = 0.0;
    std::unique_ptr<DateRange> maturities_;
    std::unique_ptr<NumberRange> factors_;
};

using Conversion = double (*)(const double&, const Date&, const Date&, const int&, AnnSeq&);

// The curve's factor stated as a rate over the span from NPVDate to TheDate, measured without
// the coupon dates of any bond.
double zeroCouponRate(ErrorContext& context, void (*checkRate)(BoundChecks&), const char* label,
                      Conversion conversion, const Date& theDate, const Date& npvDate, const DateRange& parDates,
                      const NumberRange& parYields, const NumberRange& parCoupFreqs,
                      const NumberRange& currentPrices, const int& dayCount, const int& busDaySwitch)
{
    BoundChecks bounds(context);
    checkBusDaySwitch(bounds);
    checkRate(bounds);
    AnnSeq span;
    span.reset();
    const double factor =
        ZeroCouponDF(theDate, npvDate, parDates, parYields, parCoupFreqs, currentPrices, dayCount, busDaySwitch);
    const double rate = conversion(factor, npvDate, theDate, dayCount, span);
    traceResult(context, label, rate, resultTraceLevel);
    return rate;
}

}  // namespace

double ZeroCouponDF(const Date& theDate, const Date& npvDate, const DateRange& parDates, const NumberRange& parYields,
                    const NumberRange& parCoupFreqs, const NumberRange& currentPrices, const int& dayCount,
                    const int& busDaySwitch)
{
    ErrorContext context("ZeroCouponDF", "");
    checkBusDaySwitchVariable(context);
    const int bonds = parDates.length();
    if (bonds == 0)
        return 0.0;
    ZeroCouponCurve curve(context, npvDate, dayCount, busDaySwitch, bonds);
    for (int i = 1; i <= bonds; ++i) {
        // Read in this order, so that the first short range is the one that fails.
        const Date maturity = parDates.get(i);
        const double yield = parYields.get(i);
        const double couponsPerYear = parCoupFreqs.get(i);
        const double price = currentPrices.get(i);
        curve.addBond(maturity, yield, couponsPerYear, price);
    }
    const double factor = curve.factorAt(theDate);
    traceResult(context, " : DiscountFactor=", factor, resultTraceLevel);
    return factor;
}

double ZeroCouponAPR(const Date& theDate, const Date& npvDate, const DateRange& parDates, const NumberRange& parYields,
                     const NumberRange& parCoupFreqs, const NumberRange& currentPrices, const int& dayCount,
                     const int& busDaySwitch)
{
    ErrorContext context("ZeroCouponAPR", "");
    return zeroCouponRate(context, checkInterestAPR, " : InterestAPR=", DFToAPR, theDate, npvDate, parDates,
                          parYields, parCoupFreqs, currentPrices, dayCount, busDaySwitch);
}

double ZeroCouponCont(const Date& theDate, const Date& npvDate, const DateRange& parDates,
                      const NumberRange& parYields, const NumberRange& parCoupFreqs, const NumberRange& currentPrices,
                      const int& dayCount, const int& busDaySwitch)
{
    ErrorContext context("ZeroCouponCont", "");
    return zeroCouponRate(context, checkInterestCont, " : InterestCont=", DFToCont, theDate, npvDate, parDates,
                          parYields, parCoupFreqs, currentPrices, dayCount, busDaySwitch);
}
