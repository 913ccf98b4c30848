/*
 * Finds a position in a list by one of the eight scan rules in the header and returns the paired
 * output element, on one axis or once per axis into a matrix. foundPosition does the work. It
 * rejects a list that both rises and falls, chooses the scan direction from the rule and the
 * list's own order, and reports 0 for no match, which each caller turns into errliblookupfailed.
 * LookUpNum2D runs LookupNum on each axis against itself, then takes the first position holding
 * the value found.
 */
#include "functions/ranges/lookups/lookup.h"

#include "foundation/errors.h"
#include "foundation/range/range_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

// A scan rule: from the smallest value up or from the largest down, and the test.
struct ScanRule {
    // True when the rule wants the smallest qualifying value first. foundPosition combines this
    // with the list's order to decide whether to scan from position 1 or from the end.
    bool fromSmallest;
    bool (*passes)(double x, double value);
};

// Indexed by LookUpSwitch, so the order of entries must match the codes 0 to 7 listed in the
// header.
const ScanRule scanRules[] = {
    {false, [](double x, double value) { return x <= value; }},
    {false, [](double x, double value) { return x < value; }},
    {true, [](double x, double value) { return x >= value; }},
    {true, [](double x, double value) { return x > value; }},
    {true, [](double x, double value) { return x == value; }},
    {true, [](double x, double value) { return x != value; }},
    {false, [](double x, double value) { return x == value; }},
    {false, [](double x, double value) { return x != value; }},
};
constexpr int ruleCount = static_cast<int>(sizeof scanRules / sizeof scanRules[0]);

const ScanRule* ruleOf(const int& lookUpSwitch)
{
    // A code outside the table gives no rule, which foundPosition treats as finding nothing rather
    // than as an error.
    return lookUpSwitch >= 0 && lookUpSwitch < ruleCount ? &scanRules[lookUpSwitch] : nullptr;
}

// The position the rule finds in the list, 0 for none.
int foundPosition(ErrorContext& context, const NumberRange& inputRange, const NumberRange& outputRange,
                  const double& inputValue, const int& lookUpSwitch)
{
    const int n = inputRange.length();
    // An empty list finds nothing, so LookupNum fails with errliblookupfailed.
    if (n == 0) return 0;
    const int order = progression(inputRange, context);
    if (order == progressionMixed) throw errlibbadlistprogression(context);
    const ScanRule* rule = ruleOf(lookUpSwitch);
    if (order == progressionLevel) {
        // Only the first element is tested, so the answer must not depend on which of the equal
        // elements is taken; an empty output has no answer at all.
        if (outputRange.length() == 0) {
            context.setMessage("OutputRange is empty");
            throw errliblookupfailed(context);
        }
        if (progression(outputRange, context) != progressionLevel) {
            context.setMessage("Non-unique lookup in OutputRange");
            throw errlibbadlistprogression(context);
        }
        return rule != nullptr && rule->passes(inputRange.get(1), inputValue) ? 1 : 0;
    }
    if (rule == nullptr) return 0;
    // Scans from position 1 when the end the rule wants is where the list starts. Example: rule 0
    // on ascending 1,2,3 with value 2.5 tests 3 then 2 and returns 2; on descending 3,2,1 it scans
    // from position 1 and also returns 2.
    const bool upward = rule->fromSmallest == (order == progressionAscending);
    for (int k = 0; k < n; ++k) {
        const int position = upward ? 1 + k : n - k;
        if (rule->passes(inputRange.get(position), inputValue)) return position;
    }
    return 0;
}

// The first position holding the value, 0 for none.
int firstPositionOf(const NumberRange& range, const double& value)
{
    for (int i = 1; i <= range.length(); ++i)
        if (range.get(i) == value) return i;
    return 0;
}

[[noreturn]] void lookupFails(ErrorContext& context, const std::string& message)
{
    context.setMessage(message);
    throw errliblookupfailed(context);
}

}  // namespace

double LookupNum(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
                 const int& lookUpSwitch)
{
    ErrorContext context("LookupNum", "");
    const int position = foundPosition(context, inputRange, outputRange, inputValue, lookUpSwitch);
    if (position == 0) throw errliblookupfailed(context);
    const double result = outputRange.get(position);
    traceResult(context, " : OutputValue=", result, resultTraceLevel);
    return result;
}

double LookUpNum2D(const NumberRange& outputMatrix, const NumberRange& axisRangeX, const NumberRange& axisRangeY,
                   const double& xValue, const double& yValue, const int& lookUpSwitch)
{
    ErrorContext context("LookUpNum2D", "");
    const int width = outputMatrix.columns();
    // A matrix of no columns cannot be divided into rows.
    if (width < 1) lookupFails(context, "OutputMatrix has a row width of " + intToText(width) + ", so it has no columns");
    // Looking the axis up against itself gives the axis value the rule picks. firstPositionOf then
    // turns that value into a column, so duplicate axis values all map to their first position.
    const int xPosition = firstPositionOf(axisRangeX, LookupNum(axisRangeX, axisRangeX, xValue, lookUpSwitch));
    const int yPosition = firstPositionOf(axisRangeY, LookupNum(axisRangeY, axisRangeY, yValue, lookUpSwitch));
    // Integer division: elements past the last whole row are not counted as a row.
    const int rows = outputMatrix.length() / width;
    if (xPosition == 0) lookupFails(context, "The input X value could not be looked up on the X Axis Range");
    if (yPosition == 0) lookupFails(context, "The input Y value could not be looked up on the Y Axis Range");
    if (xPosition > width)
        lookupFails(context, "The X position resulting from a lookup on the X Axis Range resulted in an illegal position "
                             "within OutputMatrix - check the dimensions of each are consistent (" +
                                 intToText(xPosition) + ">" + intToText(width) + ")");
    if (yPosition > rows)
        lookupFails(context, "The Y position resulting from a lookup on the Y Axis Range resulted in an illegal position "
                             "within OutputMatrix - check the dimensions of each are consistent (" +
                                 intToText(yPosition) + ">" + intToText(rows) + ")");
    const double result = outputMatrix.getCell(xPosition, yPosition);
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}
