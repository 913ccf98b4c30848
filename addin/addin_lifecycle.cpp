#include "addin/addin_lifecycle.h"

#include "addin/addin_menu.h"
#include "addin/entry_point_guard.h"
#include "addin/excel_scratch.h"
#include "addin/registration_table.h"
#include "addin/worksheet_function.h"
#include "foundation/semi_random.h"
#include "foundation/trace.h"
#include "platform/user_interface.h"

namespace {

constexpr int initialSeed = 3167;

constexpr int informationAlert = 2;   // xlcAlert's type of an information message
constexpr int managerNameAction = 1;  // xlAddInManagerInfo: asked for the display name

CountedText menuName{addinDisplayName};
CountedText removalText{removalAlert};
CountedText addedText{addedAlert};
CountedText managerName{addinDisplayName};

XLOPER addinPath;
XLOPER managerInfoResult;
XLOPER managerInfoAction;

void alertInformation(CountedText& text)
{
    CallExcelScratch(xlcAlert, nullptr, 2, ScratchStr(text.counted()), ScratchInt(informationAlert));
}

void reportRefusedRow(int rowNumber, int err)
{
    TraceWindow::switchOn();
    TraceWindow::write(registrationFailureLine, resultTraceLevel);
    platform::userInterface().showMessageBox(registrationFailureMessage(rowNumber, err), addinCaption,
                                             okForegroundStyle);
}

// Excel's answer to one row. Excel refuses a row with a non-zero return code, or with success
// and an error value (#VALUE!) as the result; the message then shows the value's error code.
struct RowAnswer {
    bool refused;
    int err;
};

// The function help is made into a value like the rest of the row but never handed to Excel.
RowAnswer registerRow(const RegistrationTable::Row& row)
{
    LPXLOPER texts[RegistrationTable::columnCount];
    for (int column = 0; column < RegistrationTable::columnCount; ++column) texts[column] = ScratchStr(row[column]);
    XLOPER registered{};
    const int code = CallExcelScratch(xlfRegister, &registered, RegistrationTable::registeredColumnCount + 1,
                                      &addinPath, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                                      texts[6], texts[7]);
    if (code != xlretSuccess) return {true, code};
    const RowAnswer answer = registered.xltype == xltypeErr ? RowAnswer{true, registered.val.err} : RowAnswer{false, 0};
    // Given back like every value Excel fills, whatever it holds.
    CallExcelScratch(xlFree, nullptr, 1, &registered);
    return answer;
}

bool registerEveryRow(RegistrationTable& table)
{
    bool anyRefused = false;
    for (int index = 0; index < table.rowCount(); ++index) {
        const RowAnswer answer = registerRow(table.rows()[index]);
        if (!answer.refused) continue;
        anyRefused = true;
        reportRefusedRow(table.number(index), answer.err);
    }
    return anyRefused;
}

// Runs `use`, then gives Excel back the path value it filled, also when `use` throws.
template <class Use>
void usePathThenFree(XLOPER& path, Use&& use)
{
    try {
        use();
    } catch (...) {
        CallExcelScratch(xlFree, nullptr, 1, &path);
        throw;
    }
    CallExcelScratch(xlFree, nullptr, 1, &path);
}

void unregisterEveryRow(RegistrationTable& table, XLOPER& path)
{
    for (const auto* row = table.rows(); (*row)[RegistrationTable::procedure] != nullptr; ++row) {
        XLOPER registerId{};
        if (CallExcelScratch(xlfRegisterId, &registerId, 2, &path, ScratchStr((*row)[RegistrationTable::procedure])) !=
            xlretSuccess)
            continue;
        CallExcelScratch(xlfUnregister, nullptr, 1, &registerId);
    }
}

// A declaration the registration list does not allow, or whose conversions do not convert the
// arguments its text names, is a fault of the build: nothing of such a table is registered, and
// each refusal is shown.
bool reportRefusedDeclarations(const RegistrationTable& table)
{
    std::vector<std::string> refusals = table.refusals();
    for (std::string& reason : WorksheetFunction::conversionRefusals(table)) refusals.push_back(std::move(reason));
    if (refusals.empty()) return false;
    TraceWindow::switchOn();
    for (const std::string& reason : refusals) {
        TraceWindow::write(declarationRefusedLine + reason, resultTraceLevel);
        platform::userInterface().showMessageBox(declarationRefusedLine + reason, addinCaption, okForegroundStyle);
    }
    TraceWindow::show();
    return true;
}

}  // namespace

std::string registrationFailureMessage(int rowNumber, int code)
{
    return "xlfRegister for function " + std::to_string(rowNumber) + ", err = " + std::to_string(code);
}

int xlAutoOpen()
{
    return guardEntryPoint(autoEntryFailed, [] { return openAddin(RegistrationTable::instance()); });
}

int openAddin(RegistrationTable& table)
{
    if (reportRefusedDeclarations(table)) return 0;
    const int nameCode = CallExcelScratch(xlGetName, &addinPath, 0);
    table.writeLengthBytes();
    if (nameCode == xlretSuccess) {
        usePathThenFree(addinPath, [&] {
            if (registerEveryRow(table)) TraceWindow::show();
        });
    }
    else {
        // Without its own path the add-in cannot name itself to xlfRegister: nothing is registered.
        platform::userInterface().showMessageBox("xlGetName for the add-in's path, err = " + std::to_string(nameCode),
                                                 addinCaption, okForegroundStyle);
    }
    platform::userInterface().prepareTraceWindow(&TraceWindow::onLevelChange);
    seedRandom(initialSeed);
    return 1;
}

int xlAutoClose()
{
    return guardEntryPoint(autoEntryFailed, [] {
        CallExcelScratch(xlfDeleteMenu, nullptr, 2, ScratchNum(worksheetMenuBar), ScratchStr(menuName.counted()));
        return 1;
    });
}

int UnregisterAll()
{
    XLOPER path{};
    if (CallExcelScratch(xlGetName, &path, 0) == xlretSuccess) {
        RegistrationTable& table = RegistrationTable::instance();
        table.writeLengthBytes();
        usePathThenFree(path, [&] { unregisterEveryRow(table, path); });
    }
    return xlAutoClose();
}

short CVCMD_xlAutoClose()
{
    return runCommand([] { UnregisterAll(); });
}

int xlAutoRemove()
{
    return guardEntryPoint(autoEntryFailed, [] {
        alertInformation(removalText);
        return 1;
    });
}

int AlertAdded()
{
    alertInformation(addedText);
    return 1;
}

int CountRegistrationRows(const RegistrationTable& table)
{
    int rows = 0;
    for (const auto* row = table.rows(); (*row)[RegistrationTable::procedure] != nullptr; ++row) ++rows;
    return rows;
}

LPXLOPER xlAddInManagerInfo(LPXLOPER action)
{
    // #VALUE! until the action is known to ask for the name, so a failure on the way answers it.
    managerInfoResult.xltype = xltypeErr;
    managerInfoResult.val.err = xlerrValue;
    return guardEntryPoint(&managerInfoResult, [action] {
        managerInfoAction = XLOPER{};
        const int code = CallExcelScratch(xlCoerce, &managerInfoAction, 2, action, ScratchInt(xltypeInt));
        if (code == xlretSuccess && managerInfoAction.xltype == xltypeInt &&
            managerInfoAction.val.w == managerNameAction) {
            managerInfoResult.xltype = xltypeStr;
            managerInfoResult.val.str = managerName.counted();
        }
        return &managerInfoResult;
    });
}
