/*
 * Picks one value out of several candidates for model formulas. The scalar forms build a braced
 * list of pairs, each a win flag and a pointer to its value, and hand it to firstWinning; that
 * returns the value of the first winning pair, or the default. The range forms hand a range of
 * flags or case codes and a parallel range of results to firstWinningAt, which tests each position
 * of the first range in turn. The number and text scalar forms, IfElseR and SwitchR pass the
 * chosen value through traced, which writes it at resultTraceLevel under the routine's name.
 * IfElseRT and SwitchRT return without tracing.
 */
#include "functions/ranges/selectors/selectors.h"

#include <initializer_list>

#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

const char* const resultLabel = " : Result=";
const char* const resultTextLabel = " : ResultText=";

// One pair of a scalar selector: whether it wins, and its value.
template <class T>
struct Pair {
    // Each win flag is worked out by the caller while the list is built, so every condition or
    // case comparison is done before the scan starts.
    bool wins;
    // Points at the caller's own argument. The argument outlives firstWinning's use of it because
    // the list and the call sit in one full expression.
    const T* value;
};

// The scan goes in list order and stops at the first win, so later pairs are never read. For
// example, cond1 false, cond2 true with value2 7, and cond3 true with value3 9 give 7. When no
// pair wins, the result is defaultValue.
template <class T>
T firstWinning(const T& defaultValue, std::initializer_list<Pair<T>> pairs)
{
    for (const Pair<T>& pair : pairs)
        if (pair.wins) return *pair.value;
    return defaultValue;
}

// The result at the first position whose test holds, scanning the tests' positions.
template <class T, class Tests, class Wins>
T firstWinningAt(const T& defaultValue, const Tests& tests, const Range<T, rangeCapacity>& results,
                 Wins&& wins)
{
    // Positions run from 1 to the length of the tests, and results are read only at the winning
    // position. A results range therefore needs to reach only that position, and when no test
    // holds it is never read at all.
    for (int i = 1; i <= tests.length(); ++i)
        if (wins(tests.get(i))) return results.get(i);
    return defaultValue;
}

// Builds an ErrorContext under the routine's name so the trace line names its caller. The value
// comes back unchanged, which lets the call wrap the whole selection expression.
double traced(const char* routine, const double& value)
{
    ErrorContext context(routine, "");
    traceResult(context, resultLabel, value, resultTraceLevel);
    return value;
}

// The text overload writes under the ResultText label instead of the Result label.
std::string traced(const char* routine, const std::string& text)
{
    ErrorContext context(routine, "");
    traceResult(context, resultTextLabel, text, resultTraceLevel);
    return text;
}

}  // namespace

// Twelve condition and value pairs are taken in argument order. For example, default 5, cond1
// false, cond2 true with value2 7, and cond4 true with value4 9 give 7. When all twelve conditions
// are false, the result is 5.
double IfElse(const double& defaultValue, const bool& cond1, const double& value1, const bool& cond2,
              const double& value2, const bool& cond3, const double& value3, const bool& cond4, const double& value4,
              const bool& cond5, const double& value5, const bool& cond6, const double& value6, const bool& cond7,
              const double& value7, const bool& cond8, const double& value8, const bool& cond9, const double& value9,
              const bool& cond10, const double& value10, const bool& cond11, const double& value11,
              const bool& cond12, const double& value12)
{
    return traced("IfElse", firstWinning<double>(defaultValue, {{cond1, &value1},
                                                                {cond2, &value2},
                                                                {cond3, &value3},
                                                                {cond4, &value4},
                                                                {cond5, &value5},
                                                                {cond6, &value6},
                                                                {cond7, &value7},
                                                                {cond8, &value8},
                                                                {cond9, &value9},
                                                                {cond10, &value10},
                                                                {cond11, &value11},
                                                                {cond12, &value12}}));
}

// Follows the same first-true-wins rule over ten pairs of text values.
std::string IfElseT(const std::string& defaultValue, const bool& cond1, const std::string& value1, const bool& cond2,
                    const std::string& value2, const bool& cond3, const std::string& value3, const bool& cond4,
                    const std::string& value4, const bool& cond5, const std::string& value5, const bool& cond6,
                    const std::string& value6, const bool& cond7, const std::string& value7, const bool& cond8,
                    const std::string& value8, const bool& cond9, const std::string& value9, const bool& cond10,
                    const std::string& value10)
{
    return traced("IfElseT", firstWinning<std::string>(defaultValue, {{cond1, &value1},
                                                                      {cond2, &value2},
                                                                      {cond3, &value3},
                                                                      {cond4, &value4},
                                                                      {cond5, &value5},
                                                                      {cond6, &value6},
                                                                      {cond7, &value7},
                                                                      {cond8, &value8},
                                                                      {cond9, &value9},
                                                                      {cond10, &value10}}));
}

// The lambda uses each flag itself as the test, so the first true flag picks its result. A range
// with no true flag gives the default.
double IfElseR(const double& defaultValue, const FlagRange& conds, const NumberRange& results)
{
    return traced("IfElseR", firstWinningAt(defaultValue, conds, results, [](bool cond) { return cond; }));
}

// Works as IfElseR does, but on short texts and with no trace line.
MiniString IfElseRT(const MiniString& defaultValue, const FlagRange& conds, const ShortTextRange& results)
{
    return firstWinningAt(defaultValue, conds, results, [](bool cond) { return cond; });
}

// Each case code is compared for equality with the selector. When several cases match, the
// earliest wins: selector 3 with case2 = 3 and case5 = 3 gives value2.
double Switch(const int& selector, const double& defaultValue, const int& case1, const double& value1,
              const int& case2, const double& value2, const int& case3, const double& value3, const int& case4,
              const double& value4, const int& case5, const double& value5, const int& case6, const double& value6,
              const int& case7, const double& value7, const int& case8, const double& value8, const int& case9,
              const double& value9, const int& case10, const double& value10, const int& case11,
              const double& value11, const int& case12, const double& value12)
{
    return traced("Switch", firstWinning<double>(defaultValue, {{case1 == selector, &value1},
                                                                {case2 == selector, &value2},
                                                                {case3 == selector, &value3},
                                                                {case4 == selector, &value4},
                                                                {case5 == selector, &value5},
                                                                {case6 == selector, &value6},
                                                                {case7 == selector, &value7},
                                                                {case8 == selector, &value8},
                                                                {case9 == selector, &value9},
                                                                {case10 == selector, &value10},
                                                                {case11 == selector, &value11},
                                                                {case12 == selector, &value12}}));
}

// Follows the same first-match rule over ten text cases.
std::string SwitchT(const int& selector, const std::string& defaultValue, const int& case1, const std::string& value1,
                    const int& case2, const std::string& value2, const int& case3, const std::string& value3,
                    const int& case4, const std::string& value4, const int& case5, const std::string& value5,
                    const int& case6, const std::string& value6, const int& case7, const std::string& value7,
                    const int& case8, const std::string& value8, const int& case9, const std::string& value9,
                    const int& case10, const std::string& value10)
{
    return traced("SwitchT", firstWinning<std::string>(defaultValue, {{case1 == selector, &value1},
                                                                      {case2 == selector, &value2},
                                                                      {case3 == selector, &value3},
                                                                      {case4 == selector, &value4},
                                                                      {case5 == selector, &value5},
                                                                      {case6 == selector, &value6},
                                                                      {case7 == selector, &value7},
                                                                      {case8 == selector, &value8},
                                                                      {case9 == selector, &value9},
                                                                      {case10 == selector, &value10}}));
}

// The lambda captures the selector by reference and compares it with each code in the cases range,
// position by position.
double SwitchR(const int& selector, const double& defaultValue, const CodeRange& cases, const NumberRange& results)
{
    return traced("SwitchR",
                  firstWinningAt(defaultValue, cases, results, [&](int caseCode) { return caseCode == selector; }));
}

// Works as SwitchR does, but with short-text results and no trace line.
MiniString SwitchRT(const int& selector, const MiniString& defaultValue, const CodeRange& cases,
                    const ShortTextRange& results)
{
    return firstWinningAt(defaultValue, cases, results, [&](int caseCode) { return caseCode == selector; });
}
