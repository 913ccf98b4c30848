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
    const std::size_t upToZero = std::min(text.size(), std::strlen(text.c_str()));
    const std::size_t length = std::min(upToZero, maximumCountedLength);
    resultText[0] = static_cast<char>(static_cast<unsigned char>(length));
    std::memcpy(resultText.data() + 1, text.data(), length);
    resultText[length + 1] = '\0';
    result.xltype = xltypeStr;
    result.val.str = resultText.data();
}

void SetMiniStringResult(const MiniString& text)
{
    constexpr std::size_t miniStringBytes = 34;
    std::memcpy(miniStringResultText.data(), text.text(), miniStringBytes);
    result.xltype = xltypeStr;
    result.val.str = miniStringResultText.data();
}

void SetErrorResult()
{
    result.xltype = xltypeErr;
    result.val.err = xlerrNum;
}

void TraceBracket(const std::string& routineName, const char* ending)
{
    TraceWindow::write("-------------------- " + routineName + ending, resultTraceLevel);
}

namespace {

std::string functionName(std::string_view procedure)
{
    constexpr std::string_view prefix = "XL";
    return std::string(procedure.starts_with(prefix) ? procedure.substr(prefix.size()) : procedure);
}

}  // namespace

WorksheetFunction::WorksheetFunction(const Procedure& entryPoint, std::string_view argumentText,
                                     std::string_view category)
    : name_(functionName(entryPoint.name))
{
    RegistrationTable::instance().declare(entryPoint, argumentText, category);
    existing().push_back(this);
}

WorksheetFunction::WorksheetFunction(int testRow, const Procedure& entryPoint, std::string_view argumentText,
                                     std::string_view category, RegistrationTable& table)
    : name_(functionName(entryPoint.name))
{
    table.declareForTest(testRow, entryPoint, argumentText, category);
    existing().push_back(this);
}

WorksheetFunction::~WorksheetFunction() { std::erase(existing(), this); }

std::vector<WorksheetFunction*>& WorksheetFunction::existing()
{
    static std::vector<WorksheetFunction*> functions;
    return functions;
}

void WorksheetFunction::resetAllToLoadState()
{
    for (WorksheetFunction* function : existing()) {
        function->context_ = ErrorContext();
        function->argumentContexts_.forget();
        function->namedForBounds_ = false;
    }
}

void WorksheetFunction::storeResult(const double& number) const
{
    if (!std::isfinite(number)) throw errlibinfiniteresult(ErrorContext(name_, ""));
    SetNumberResult(number);
}

LPXLOPER WorksheetFunction::failed()
{
    // All named classes of the family are handled alike, so one handler serves them.
    try {
        throw;
    } catch (const uncalc& error) {
        traceLine(resultTraceLevel, [&] { return error.fullText(); });
        TraceWindow::show();
        return nullptr;
    } catch (const cls_exception& error) {
        traceLine(resultTraceLevel, [&] { return error.fullText(); });
        TraceWindow::show();
    } catch (...) {
        traceLine(resultTraceLevel, [&] { return "An unspecified exception error occurred"; });
        TraceWindow::show();
    }
    SetErrorResult();
    return &result;
}
