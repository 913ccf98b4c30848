/*
 * Clamps numbers and dates between optional bounds and tests whether a value lies between two
 * others under one of four interval conventions, writing a trace line for each result. A bound of
 * 0, or a null date, switches that bound off.
 */
#include "functions/ranges/selectors/collars.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

// A bound of 0 is no bound.
constexpr double noBound = 0.0;

template <class T>
bool between(const T& x, const T& first, const T& second, const int& compareOpt)
{
    // Cases 0 and 3 read first as the lower end; cases 1 and 2 read second as the lower end. With
    // x = 5, first = 5 and second = 10, case 0 gives true and case 3 gives false. Any other
    // compareOpt gives false.
    switch (compareOpt) {
    case 0: return first <= x && x < second;
    case 1: return second <= x && x <= first;
    case 2: return second < x && x < first;
    case 3: return first < x && x <= second;
    default: return false;
    }
}

template <class T>
bool tracedBetween(const char* routine, const T& x, const T& first, const T& second, const int& compareOpt)
{
    ErrorContext context(routine, "");
    BoundChecks(context).atLeast("CompareOpt", args::CompareOpt(), 0);
    const bool result = between(x, first, second, compareOpt);
    traceLine(resultTraceLevel, [&] { return context.describe() + " : TrueFalse=" + intToText(result ? 1 : 0); });
    return result;
}

}  // namespace

double Collar(const double& value, const double& floor, const double& cap)
{
    ErrorContext context("Collar", "");
    double result = value;
    // The floor is tested before the cap. Collar(7, 0, 5) gives 5, and Collar(-3, 0, 5) gives -3,
    // since a floor of 0 is no floor.
    if (floor != noBound && value < floor)
        result = floor;
    else if (cap != noBound && value >= cap)
        result = cap;
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}

Date CollarDate(const Date& theDate, const Date& floor, const Date& cap)
{
    ErrorContext context("CollarDate", "");
    // The pointer only ever points at one of the three arguments, which outlive the body, so no
    // Date is copied before the return.
    const Date* result = &theDate;
    if (!floor.isNull() && floor > theDate)
        result = &floor;
    else if (!cap.isNull() && cap < theDate)
        result = &cap;
    traceDateResult(context, " : DateResult=", *result, resultTraceLevel);
    return *result;
}

bool InBetween(const double& value, const double& first, const double& second, const int& compareOpt)
{
    return tracedBetween("InBetween", value, first, second, compareOpt);
}

bool InBetweenDate(const Date& theDate, const Date& first, const Date& second, const int& compareOpt)
{
    return tracedBetween("InBetweenDate", theDate, first, second, compareOpt);
}
