#include "addin/worksheet_function.h"

#include <algorithm>
#include <array>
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
    TraceWindow::write("-------------------- " + routineName + ending, 1);
}

void BoundChecks::failBelow(std::string_view variable)
{
    context_.setVariable(std::string(variable));
    throw errlibmin(context_);
}

void BoundChecks::failAbove(std::string_view variable)
{
    context_.setVariable(std::string(variable));
    throw errlibmax(context_);
}

WorksheetFunction::WorksheetFunction(const RegistrationRow& row) : name_(row.functionText)
{
    addRegistrationRow(row);
}

LPXLOPER WorksheetFunction::failed()
{
    // All named classes of the family are handled alike, so one handler serves them.
    try {
        throw;
    } catch (const uncalc& error) {
        if (TraceWindow::isOn()) TraceWindow::write(error.fullText(), 1);
        TraceWindow::show();
        return nullptr;
    } catch (const cls_exception& error) {
        if (TraceWindow::isOn()) TraceWindow::write(error.fullText(), 1);
        TraceWindow::show();
    } catch (...) {
        if (TraceWindow::isOn()) TraceWindow::write("An unspecified exception error occurred", 1);
        TraceWindow::show();
    }
    SetErrorResult();
    return &result;
}
