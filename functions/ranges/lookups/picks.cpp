/*
 * Returns elements by position: a direct pick from a list or a matrix, the output beside the first
 * exact match, and the k-th smallest value by in-place selection. PickNum and SortPick first check
 * the WhichOne argument variable, then refuse positions outside 1 to the length. select reorders
 * the caller's range, so SortPick calls it only after that check has passed.
 */
#include "functions/ranges/lookups/picks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

// Positions are counted from 1; the argument variable WhichOne is held to positions from 0.
void checkWhichOneVariable(ErrorContext& context) { BoundChecks(context).atLeast("WhichOne", args::WhichOne(), 0); }

[[noreturn]] void refusePosition(ErrorContext& context, const int& position, const int& length)
{
    context.setMessage("WhichOne must lie from 1 to the number of values (" + intToText(position) + " of " +
                       intToText(length) + ")");
    throw outofrange(context);
}

// Hoare's selection: partitions around the median of three kept at the left end until the
// k-th position holds its value.
void select(NumberRange& a, const int& k)
{
    int l = 1;
    int r = a.length();
    while (r > l + 1) {
        const int m = (l + r) / 2;
        // Median of three: after these swaps a[l+1] <= a[l] <= a[r], so a[l] is the pivot, and
        // a[l+1] and a[r] bound the inner scans so that i and j stay inside l..r.
        a.swap(m, l + 1);
        if (a.get(l + 1) > a.get(r)) a.swap(l + 1, r);
        if (a.get(l) > a.get(r)) a.swap(l, r);
        if (a.get(l + 1) > a.get(l)) a.swap(l + 1, l);
        const double pivot = a.get(l);
        int i = l + 1;
        int j = r;
        for (;;) {
            do ++i;
            while (a.get(i) < pivot);
            do --j;
            while (a.get(j) > pivot);
            if (j < i) break;
            a.swap(i, j);
        }
        a.set(l, a.get(j));
        a.set(j, pivot);
        // Keeps only the side holding k. When j equals k both lines run and leave r below l, which
        // ends the loop with k in place.
        if (j >= k) r = j - 1;
        if (j <= k) l = i;
    }
    // The loop leaves a segment of two elements unsorted, so it is ordered here; for a range of
    // length 2 this is the only step.
    if (r == l + 1 && a.get(l) > a.get(r)) a.swap(l, r);
}

}  // namespace

double PickNum(const int& whichOne, const NumberRange& range)
{
    ErrorContext context("PickNum", "");
    checkWhichOneVariable(context);
    // A position past the end fails without a message; one below 1 fails through refusePosition,
    // whose message gives the position and the length.
    if (whichOne > range.length()) throw outofrange(context);
    if (whichOne < 1) refusePosition(context, whichOne, range.length());
    const double result = range.get(whichOne);
    traceResult(context, " : OutputValue=", result, resultTraceLevel);
    return result;
}

double PickMatrix(const NumberRange& matrix, const int& column, const int& row)
{
    ErrorContext context("PickMatrix", "");
    const double result = matrix.getCell(column, row);
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}

double SeekNum(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue)
{
    ErrorContext context("SeekNum", "");
    for (int i = 1; i <= outputRange.length(); ++i) {
        if (inputRange.get(i) == inputValue) {
            const double result = outputRange.get(i);
            traceResult(context, " : OutputValue=", result, resultTraceLevel);
            return result;
        }
    }
    throw errliblookupfailed(context);
}

double SortPick(const int& whichOne, NumberRange& range)
{
    ErrorContext context("SortPick", "");
    checkWhichOneVariable(context);
    if (whichOne < 1 || whichOne > range.length()) refusePosition(context, whichOne, range.length());
    select(range, whichOne);
    return range.get(whichOne);
}
