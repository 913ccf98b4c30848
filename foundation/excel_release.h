// Giving Excel back the values it allocated, the texts of its return codes, and the message
// box the add-in shows when that fails.
#pragma once

#include <string>

#include "platform/xlcall.h"

class ErrorContext;

// Frees x with xlFree. A refusal is shown in a message box and otherwise ignored; a fault
// during the call is logged to cv_xlfree.txt and raised as toolkiterror from `context`, which
// then carries the message "Trying to free XLOPER temporary memory".
void XLFree(XLOPER& x, ErrorContext& context);
// "success", "uncalced cell", ... or "unspecified xl code error." for anything else.
std::string xlReturnCodeText(const int& code);
// A message box with an OK button brought to the foreground; the button pressed is ignored.
void showMessageBox(const std::string& text, const std::string& title);
// The free Excel stack in units of 1000 bytes, with a warning box when it is below 10.
int checkStack();
