/*
 * Adapts a sum over positions and a numeric lookup to the older interface. LookUpB translates the
 * older switch code through a fixed table before LookupNum sees it, so an unknown code fails
 * before any range is searched.
 */
#include "functions/projections/adapters/range_adapters.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/projections/adapters/adapter_settings.h"
#include "functions/ranges/lookups/lookup.h"
#include "functions/ranges/sums/range_sums.h"

namespace {

// The older switch codes and the switch of LookupNum that makes the same search.
struct SwitchTranslation {
    int older;
    int current;
};
// Searched in order and the first match wins; the older codes are distinct, so order does not
// change the result. Both 0 and 10 map to 0; for example 31 becomes 4.
constexpr SwitchTranslation switchTranslations[] = {
    {0, 0}, {10, 0}, {21, 2}, {30, 6}, {31, 4}, {40, 7}, {41, 5},
};

int translatedSwitch(ErrorContext& context, const int& lookUpSwitch)
{
    for (const SwitchTranslation& translation : switchTranslations)
        if (translation.older == lookUpSwitch)
            return translation.current;
    // Any code not in the table, such as 20, records its value in the message and throws; there is
    // no default switch.
    context.setMessage("Look_UpSwitch = " + intToText(lookUpSwitch));
    throw errlibillegalswitch(context);
}

}  // namespace

double SIndex(const NumberRange& values, const int& iStart, const int& iEnd)
{
    ErrorContext context("SIndex", "");
    // Only the variable iStart is bounded; the iEnd argument reaches SumSubRange unchecked here.
    BoundChecks(context).atLeast("iStart", args::iStart(), 0);
    return adaptedResult(context, " : Result=", SumSubRange(values, iStart, iEnd));
}

double LookUpB(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
               const int& lookUpSwitch)
{
    ErrorContext context("LookUpB", "");
    const int current = translatedSwitch(context, lookUpSwitch);
    return adaptedResult(context, " : Result=", LookupNum(inputRange, outputRange, inputValue, current));
}
