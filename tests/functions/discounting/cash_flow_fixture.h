// Building the ranges the discounting routines take, and independent references written apart
// from the routines: present values summed term by term in long double, and a root found by
// bisection on them.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"
#include "tests/functions/routine_fixture.h"

using Flows = NumberRange;
using FlowDates = DateRange;

inline Flows flowsOf(const std::vector<double>& values)
{
    Flows flows;
    flows.dimension(static_cast<int>(values.size()));
    for (int i = 1; i <= flows.length(); ++i) flows.set(i, values[i - 1]);
    return flows;
}

inline FlowDates datesOf(const std::vector<Date>& values)
{
    FlowDates dates;
    dates.dimension(static_cast<int>(values.size()));
    for (int i = 1; i <= dates.length(); ++i) dates.set(i, values[i - 1]);
    return dates;
}

// A flow and when it falls, in years from the valuation point.
struct Timed {
    long double flow;
    long double years;
};

// The present value of the flows at a rate, each discounted by (1 + rate)^years, and the sum of
// the magnitudes of the discounted flows: the scale against which a present value is small.
struct ReferenceSum {
    long double value;
    long double magnitude;
};

inline ReferenceSum referenceSum(const std::vector<Timed>& flows, long double rate)
{
    ReferenceSum sum{0.0L, 0.0L};
    for (const Timed& f : flows) {
        const long double term = f.flow / std::pow(1.0L + rate, f.years);
        sum.value += term;
        sum.magnitude += std::fabs(term);
    }
    return sum;
}

// Years 0, step, 2 step ... for the flows of the list, the first at `first`.
inline std::vector<Timed> evenlyTimed(const std::vector<double>& flows, long double first, long double step)
{
    std::vector<Timed> timed;
    for (std::size_t i = 0; i < flows.size(); ++i) timed.push_back({flows[i], first + step * i});
    return timed;
}

// A root of the reference present value between low and high, whose values have opposite signs.
inline long double referenceRoot(const std::vector<Timed>& flows, long double low, long double high)
{
    long double fLow = referenceSum(flows, low).value;
    for (int pass = 0; pass < 200; ++pass) {
        const long double mid = (low + high) / 2;
        const long double fMid = referenceSum(flows, mid).value;
        if ((fMid < 0) == (fLow < 0)) {
            low = mid;
            fLow = fMid;
        } else {
            high = mid;
        }
    }
    return (low + high) / 2;
}
