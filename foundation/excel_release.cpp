/*
 * Returns Excel's temporary XLOPER memory through xlFree, turns Excel4 return codes into text, and
 * reports problems in foreground message boxes. A refusal from xlFree only shows a box; an
 * exception raised during the call is written to a step log and rethrown as toolkiterror carrying
 * the caller's context. checkStack asks Excel for its free stack and warns when little is left.
 */
#include "foundation/excel_release.h"

#include <array>
#include <cstdint>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/log_file.h"
#include "foundation/util.h"
#include "platform/user_interface.h"

namespace {

// MB_OK (0) | MB_SETFOREGROUND: the box must come up over Excel, which owns the foreground.
constexpr unsigned messageBoxStyle = 0x00010000;
constexpr int bytesPerStackUnit = 1000;
constexpr int lowStackUnits = 10;

struct ReturnCodeText {
    int code;
    const char* text;
};

// xlReturnCodeText searches this table in order; any code not listed here gets the generic text.
constexpr std::array<ReturnCodeText, 8> returnCodeTexts{{
    {xlretSuccess, "success"},
    {xlretAbort, "macro halted"},
    {xlretInvXlfn, "invalid function number"},
    {xlretInvCount, "invalid number of arguments"},
    {xlretInvXloper, "invalid OPER structure"},
    {xlretStackOvfl, "stack overflow"},
    {xlretFailed, "command failed"},
    {xlretUncalced, "uncalced cell"},
}};

// The log line is written before the message is set, so it shows the context as the caller left
// it.
[[noreturn]] void raiseFreeingFault(ErrorContext& context)
{
    LogFile log;
    log.open("xlfree");
    log.writeLine("Error freeing up memory in this context:" + context.describe());
    log.close();
    context.setMessage("Trying to free XLOPER temporary memory");
    throw toolkiterror(context);
}

}  // namespace

void XLFree(XLOPER& x, ErrorContext& context)
{
    // An exception from Excel4 or from building and showing the box lands in the catch and becomes
    // toolkiterror; a non-success return code alone never throws.
    try {
        const int code = Excel4(xlFree, nullptr, 1, &x);
        if (code == xlretSuccess) return;
        showMessageBox("XLFree: Cannot free XLOPER (" + xlReturnCodeText(code) + ")", "Morvex");
    } catch (...) {
        raiseFreeingFault(context);
    }
}

std::string xlReturnCodeText(const int& code)
{
    for (const auto& entry : returnCodeTexts)
        if (entry.code == code) return entry.text;
    return "unspecified xl code error.";
}

void showMessageBox(const std::string& text, const std::string& title)
{
    platform::userInterface().showMessageBox(text, title, messageBoxStyle);
}

int checkStack()
{
    XLOPER free{};
    Excel4(xlStack, &free, 0);
    // The word is read as unsigned 16 bits and divided as integers, so 9999 bytes gives 9 units
    // and brings up the warning.
    const int units = static_cast<std::uint16_t>(free.val.w) / bytesPerStackUnit;
    if (units < lowStackUnits)
        showMessageBox("Stack getting low. " + doubleToText6(units) + " kb left out of initial estimate of 44000 kb",
                       "Corvalle warning");
    return units;
}
