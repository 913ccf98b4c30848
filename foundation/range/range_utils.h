// Operations that look at a range as a whole: its largest value, the last date before a limit,
// whether it rises or falls, a cap on its values, and the cutting of ranges to a common length.
// They behave alike for every element type; an element with no numeric value or no date is
// seen through toDouble / toDate as 0.0 or the null date. Every element is read with get and
// written with set, and lengths change only through dimension, so every failure is the
// range's own outofrange.
#pragma once

#include <algorithm>
#include <string>

#include "foundation/calendar/date.h"
#include "foundation/error_context.h"
#include "foundation/range/range.h"
#include "foundation/trace.h"
#include "foundation/util.h"

// Element views.
inline double toDouble(const double& x) { return x; }
inline double toDouble(const int& x) { return x; }
inline double toDouble(const bool& x) { return x ? 1.0 : 0.0; }
template <class T>
double toDouble(const T&)
{
    return 0.0;
}

// The null date that stands for "no date" in a date view.
const Date& noDate();

inline Date toDate(const Date& d) { return d; }
template <class T>
Date toDate(const T&)
{
    return noDate();
}

// Codes of progression.
enum RangeProgression { progressionAscending = 0, progressionDescending = 1, progressionLevel = 3, progressionMixed = 4 };

// The largest numeric view, never below 0.0.
template <class T, int N>
double maxValue(Range<T, N>& range)
{
    double result = 0.0;
    for (int i = 1; i <= range.length(); ++i) result = std::max(result, toDouble(range.get(i)));
    return result;
}

// The element with the highest position whose date lies before (strict) or on or before the
// limit; else the fallback when it qualifies, else the null date.
template <class T, int N>
Date lastDateBefore(const Range<T, N>& range, const Date& fallback, const Date& limit, const bool& strict)
{
    const auto qualifies = [&](const Date& d) { return strict ? d < limit : d <= limit; };
    for (int i = range.length(); i >= 1; --i) {
        const Date d = toDate(range.get(i));
        if (qualifies(d)) return d;
    }
    return qualifies(fallback) ? fallback : noDate();
}

// Ascending (some rise, no fall), descending, level (one element or all level) or mixed. The
// caller's context is not used.
template <class T, int N>
int progression(const Range<T, N>& range, ErrorContext&)
{
    if (range.length() == 1) return progressionLevel;
    int running = progressionLevel;
    int step = progressionLevel;
    for (int i = 1; i < range.length(); ++i) {
        const T here = range.get(i);
        const T next = range.get(i + 1);
        step = next > here ? progressionAscending : next < here ? progressionDescending : running;
        if (i > 1 && running != progressionLevel && step != running) return progressionMixed;
        running = step;
    }
    return step;
}

// Elements greater than the value are replaced by it.
template <class T, int N>
void capAt(Range<T, N>& range, const T& value)
{
    for (int i = 1; i <= range.length(); ++i) {
        if (range.get(i) > value) range.set(i, value);
    }
}

namespace rangeDetail {

// The position of the last set date among the first n; 1 when none is set, 0 when n is 0, so
// a range cut to its dates keeps its first element.
template <int N>
int lastSetDate(Range<Date, N>& dates, const int& n)
{
    for (int k = n; k >= 1; --k) {
        if (!dates.get(k).isNull()) return k;
    }
    return n == 0 ? 0 : 1;
}


inline void traceIgnoredElements(const int& newLength, const bool& withSize)
{
    traceLine(stepTraceLevel, [&] {
        std::string line = "Warning - a range element was ignored because there was no corresponding date";
        if (withSize) line += " (range size=" + intToText(newLength) + ")";
        return line;
    });
}

// Cuts the range and the dates (and the companions, whose own lengths are not looked at) to
// the last set date.
template <class T, int N, class... Companions>
int trimToDates(Range<T, N>& range, Range<Date, N>& dates, const bool& traceWithSize, Companions&... companions)
{
    const int m = lastSetDate(dates, std::min(range.length(), dates.length()));
    dates.dimension(m);
    (companions.dimension(m), ...);
    if (m < range.length()) traceIgnoredElements(m, traceWithSize);
    range.dimension(m);
    return m;
}

// Every range to the smallest length; the others first, in their order, then this one.
template <class T, int N, class... Others>
int conform(Range<T, N>& range, Others&... others)
{
    const int common = std::min({range.length(), others.length()...});
    (others.dimension(common), ...);
    range.dimension(common);
    return common;
}

}  // namespace rangeDetail

template <class T, int N>
int trimToDates(Range<T, N>& range, Range<Date, N>& dates, Range<T, N>& a, Range<T, N>& b, Range<T, N>& c)
{
    return rangeDetail::trimToDates(range, dates, true, a, b, c);
}

template <class T, int N>
int trimToDates(Range<T, N>& range, Range<Date, N>& dates, Range<T, N>& a, Range<T, N>& b)
{
    return rangeDetail::trimToDates(range, dates, false, a, b);
}

template <class T, int N>
int trimToDates(Range<T, N>& range, Range<Date, N>& dates, Range<T, N>& a)
{
    return rangeDetail::trimToDates(range, dates, false, a);
}

template <class T, int N>
int trimToDates(Range<T, N>& range, Range<Date, N>& dates)
{
    return rangeDetail::trimToDates(range, dates, true);
}

// One or two other ranges (of this range's type, or the date, number and integer ranges that go
// with it) and this range are cut to their smallest length; no range grows.
template <class T, class U, int N>
int conform(Range<T, N>& range, Range<U, N>& a)
{
    return rangeDetail::conform(range, a);
}

template <class T, class U, class V, int N>
int conform(Range<T, N>& range, Range<U, N>& a, Range<V, N>& b)
{
    return rangeDetail::conform(range, a, b);
}

// Cuts the range after the last non-zero value of the reference among their common positions;
// the reference may be the range itself.
template <class T, int N>
void trimToNonZero(Range<T, N>& range, Range<double, N>& reference)
{
    int m = std::min(range.length(), reference.length());
    while (m >= 1 && reference.get(m) == 0.0) --m;
    range.dimension(m);
}
