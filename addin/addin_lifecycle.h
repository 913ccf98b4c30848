// What Excel's add-in manager talks to: opening (registration of the whole table), closing,
// removal and the add-in's display name. No exception leaves them: a failure is reported as a
// worksheet function reports one, and xlAutoOpen, xlAutoClose and xlAutoRemove then answer 0,
// xlAddInManagerInfo #VALUE!.
#pragma once

#include <string>

#include "platform/xlcall.h"

CORVALLE_EXPORT int xlAutoOpen();
CORVALLE_EXPORT int xlAutoClose();
CORVALLE_EXPORT int xlAutoRemove();
CORVALLE_EXPORT LPXLOPER xlAddInManagerInfo(LPXLOPER action);
// Command: unregisters every row, then closes.
CORVALLE_EXPORT short CVCMD_xlAutoClose();

class RegistrationTable;

// xlAutoOpen with the table given: 1, or 0 (and nothing registered) when the table refused a
// declaration.
int openAddin(RegistrationTable& table);

int UnregisterAll();

// Tells the user the add-in was added (an information alert); returns 1. Nothing calls it: the
// add-in manager shows an added add-in itself.
int AlertAdded();
// The rows of the table before its terminating row, the one whose procedure is null.
int CountRegistrationRows(const RegistrationTable& table);

// Texts the user sees.
inline constexpr const char registrationFailureLine[] = "Failed to register function";
inline constexpr const char declarationRefusedLine[] = "Registration refused: ";
inline constexpr const char addinDisplayName[] = "Corvalle";
inline constexpr const char removalAlert[] = "Corvalle removed.  You can reload it using the Tools/Add-Ins menu.";
inline constexpr const char addedAlert[] = "Corvalle added.";
// Caption of the shell's message boxes: the add-in's module name.
inline constexpr const char addinCaption[] = "CorvalLb";
// MB_OK with MB_SETFOREGROUND.
inline constexpr unsigned okForegroundStyle = 0x00010000;

std::string registrationFailureMessage(int rowNumber, int code);
