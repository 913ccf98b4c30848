/*
 * Holds the single result value that worksheet functions hand to Excel, and the registry of
 * WorksheetFunction objects. The Set functions overwrite that shared result and its static text
 * buffers, so a returned pointer stays valid only until the next call. Each WorksheetFunction
 * declares its row on construction and enrols in a static list, which resetAllToLoadState and
 * conversionRefusals walk. conversionRefusals runs each entry point with conversionNames_ pointing
 * at a vector, so operator() records argument names instead of converting. failed turns the
 * exception in flight into a trace line and then either null or #NUM!.
 */
#include "addin/worksheet_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "foundation/range/mini_string.h"
#include "foundation/trace.h"

namespace {

// A counted text's length is one byte.
constexpr std::size_t maximumCountedLength = 255;
constexpr std::size_t resultTextBytes = 16384;
constexpr std::size_t miniStringResultBytes = 36;

XLOPER result{};
std::array<char, resultTextBytes> resultText{};
// Each kind of text result has its own static buffer, which outlives the call because the result
// points into it after return.
std::array<char, miniStringResultBytes> miniStringResultText{};

}  // namespace

XLOPER& SharedResult() { return result; }

void SetNumberResult(const double& number)
{
    result.xltype = xltypeNum;
    result.val.num = number;
}

void SetIntResult(const int& number) { SetNumberResult(static_cast<double>(number)); }

void SetDateResult(const Date& date) { SetNumberResult(static_cast<double>(date.serial())); }

void SetStringResult(const std::string& text)
{
    // Stops at an embedded zero as well as at the end, then caps at 255: a text with a zero after
    // two characters gives 2, and a 300-character text gives 255.
    const std::size_t upToZero = std::min(text.size(), std::strlen(text.c_str()));
    const std::size_t length = std::min(upToZero, maximumCountedLength);
    // The first byte holds the count, and the terminating zero lies just past the counted
    // characters.
    resultText[0] = static_cast<char>(static_cast<unsigned char>(length));
    std::memcpy(resultText.data() + 1, text.data(), length);
    resultText[length + 1] = '\0';
    result.xltype = xltypeStr;
    result.val.str = resultText.data();
}

void SetMiniStringResult(const MiniString& text)
{
    constexpr std::size_t miniStringBytes = 34;
    // Copies a fixed 34 bytes from the MiniString's text, whatever its length, into the 36-byte
    // buffer.
    std::memcpy(miniStringResultText.data(), text.text(), miniStringBytes);
    result.xltype = xltypeStr;
    result.val.str = miniStringResultText.data();
}

void SetErrorResult()
{
    result.xltype = xltypeErr;
    result.val.err = xlerrNum;
}

namespace {

std::string functionName(std::string_view procedure)
{
    constexpr std::string_view prefix = "XL";
    // XLIRRA gives IRRA; a name without the prefix is kept whole.
    return std::string(procedure.starts_with(prefix) ? procedure.substr(prefix.size()) : procedure);
}

}  // namespace

WorksheetFunction::WorksheetFunction(const Procedure& entryPoint, std::string_view argumentText,
                                     std::string_view category)
    : procedure_(entryPoint), argumentText_(argumentText), name_(functionName(entryPoint.name))
{
    // A refused declaration has its refusal already; its conversions are not checked as well.
    if (RegistrationTable::instance().declare(entryPoint, argumentText, category))
        table_ = &RegistrationTable::instance();
    // Every object enrols, accepted or not; table_ stays null for a refused one, so
    // conversionRefusals passes it by.
    existing().push_back(this);
}

WorksheetFunction::WorksheetFunction(int testRow, const Procedure& entryPoint, std::string_view argumentText,
                                     std::string_view category, RegistrationTable& table)
    : procedure_(entryPoint), argumentText_(argumentText), name_(functionName(entryPoint.name))
{
    if (table.declareForTest(testRow, entryPoint, argumentText, category)) table_ = &table;
    existing().push_back(this);
}

// Leaves the registry, so that later walks never reach a destroyed function.
WorksheetFunction::~WorksheetFunction() { std::erase(existing(), this); }

std::vector<WorksheetFunction*>& WorksheetFunction::existing()
{
    static std::vector<WorksheetFunction*> functions;
    return functions;
}

void WorksheetFunction::resetAllToLoadState()
{
    for (WorksheetFunction* function : existing()) {
        // Clears what failed calls left behind: the context, the kept argument contexts, and the
        // flag that makes the next call rename the context for bounds.
        function->context_ = ErrorContext();
        function->argumentContexts_.forget();
        function->namedForBounds_ = false;
    }
}

std::vector<std::string> WorksheetFunction::conversionNames() const
{
    std::vector<std::string> names;
    // The pointer is static, so while it is set every operator() call only records names. It is
    // cleared before returning so that ordinary calls convert again.
    conversionNames_ = &names;
    procedure_.callWithMissingValues();
    conversionNames_ = nullptr;
    return names;
}

std::vector<std::string> WorksheetFunction::conversionRefusals(const RegistrationTable& table)
{
    std::vector<std::string> refusals;
    for (const WorksheetFunction* function : existing()) {
        if (function->table_ != &table) continue;
        const std::vector<std::string> converted = function->conversionNames();
        // A function passes when its conversions name the same arguments, in the same order, as
        // its argument text.
        if (converted == argumentNames(function->argumentText_)) continue;
        std::string listed;
        // Joins the names with commas, e.g. Time, Base, Rate.
        for (const std::string& name : converted) listed += (listed.empty() ? "" : ", ") + name;
        refusals.push_back(std::string(function->procedure_.name) + " converts " +
                           (listed.empty() ? "no arguments" : listed) + " for an argument text of " +
                           function->argumentText_);
    }
    return refusals;
}

void WorksheetFunction::storeResult(const double& number) const
{
    // An infinite or NaN result becomes errlibinfiniteresult under the function's name instead of
    // a number.
    if (!std::isfinite(number)) throw errlibinfiniteresult(ErrorContext(name_, ""));
    SetNumberResult(number);
}

LPXLOPER WorksheetFunction::failed()
{
    // All named classes of the family are handled alike, so one handler serves them.
    try {
        // Rethrows the exception in flight so the catch clauses below can sort it; this only works
        // when failed is called from inside a catch block, as operator() does.
        throw;
    } catch (const uncalc& error) {
        traceLine(resultTraceLevel, [&] { return error.fullText(); });
        TraceWindow::show();
        // An uncalculated input returns null, and the shared result is not touched.
        return nullptr;
    } catch (const cls_exception& error) {
        traceLine(resultTraceLevel, [&] { return error.fullText(); });
        TraceWindow::show();
    } catch (...) {
        traceLine(resultTraceLevel, [&] { return "An unspecified exception error occurred"; });
        TraceWindow::show();
    }
    // Reached for every other failure: the shared result becomes #NUM! and its address is
    // returned.
    SetErrorResult();
    return &result;
}
