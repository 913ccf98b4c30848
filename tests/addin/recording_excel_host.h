// A stand-in Excel for the shell's tests: answers the callbacks the shell makes, remembers every
// call with its arguments as texts, and can be told to refuse some of them.
#pragma once

#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/excel_host.h"
#include "tests/support/full_precision.h"

namespace testing_excel {

// The length is read as an unsigned byte, so counts run from 0 to 255; a null pointer prints as
// <null> so that a characterless text can still be recorded.
inline std::string countedText(const char* counted)
{
    if (counted == nullptr) return "<null>";
    return std::string(counted + 1, static_cast<unsigned char>(counted[0]));
}

// "1.5", "text", "int:2", "bool:1", "err:15", "missing", "nil", "ref:<sheet>", "multi:RxC"
inline std::string describe(const XLOPER& value)
{
    // Any type not listed prints as type: followed by its number.
    switch (value.xltype) {
    case xltypeNum: return fullPrecision(value.val.num);
    case xltypeStr: return countedText(value.val.str);
    case xltypeInt: return "int:" + std::to_string(value.val.w);
    case xltypeBool: return "bool:" + std::to_string(value.val.xbool);
    case xltypeErr: return "err:" + std::to_string(value.val.err);
    case xltypeMissing: return "missing";
    case xltypeNil: return "nil";
    case xltypeRef: return "ref:" + std::to_string(value.val.mref.idSheet);
    case xltypeSRef: return "sref";
    case xltypeMulti:
        return "multi:" + std::to_string(value.val.array.rows) + "x" + std::to_string(value.val.array.columns);
    default: return "type:" + std::to_string(value.xltype);
    }
}

// Answers each callback, records it and can be set to refuse some. The constructor installs it as
// the current host and the destructor restores the previous one, so hosts nest by scope. Texts it
// hands out stay owned until freed through xlFree, and the destructor deletes any that remain.
class RecordingExcelHost : public platform::ExcelHost {
public:
    struct Call {
        int function;
        std::vector<std::string> arguments;
        int code;
    };

    static constexpr std::uint32_t globalsSheetId = 77;
    static constexpr std::uint32_t currentSheetId = 5;
    static constexpr const char* globalsSheetName = "[Corval.xla]Globals";

    RecordingExcelHost() { previous_ = platform::installExcelHost(this); }
    ~RecordingExcelHost() override
    {
        platform::installExcelHost(previous_);
        for (char* text : handedOut_) delete[] text;
    }

    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override
    {
        // Arguments are described before answering, so they show what the caller passed even when
        // the answer writes into result.
        Call call{xlfn, {}, xlretSuccess};
        for (int i = 0; i < count; ++i) call.arguments.push_back(describe(*args[i]));
        call.code = answer(xlfn, result, count, args);
        calls.push_back(call);
        return call.code;
    }

    std::vector<Call> callsOf(int xlfn) const
    {
        std::vector<Call> found;
        for (const auto& call : calls)
            if (call.function == xlfn) found.push_back(call);
        return found;
    }

    // Settings of the stand-in.
    std::string addinPath = "/opt/addins/CorvalLb.xll";
    // Any other code makes xlGetName fail with that code and write no result.
    int getNameCode = xlretSuccess;
    // Paths xlGetName still gives readably; at 0 it answers a text without its characters, at -1
    // it always gives them.
    int readablePaths = -1;
    int sheetIdCode = xlretSuccess;
    int coerceCode = xlretSuccess;
    int unregisterCode = xlretSuccess;
    // Keyed by the procedure name as text, taken from the second argument of xlfRegister.
    std::map<std::string, int> refusedProcedures;  // procedure -> code xlfRegister answers
    std::map<std::pair<int, int>, XLOPER> globalsCells;  // (row, column) from 0 -> value
    std::vector<Call> calls;
    std::size_t outstandingTexts() const { return handedOut_.size(); }

    void setGlobalNumber(int row, int column, double number)
    {
        XLOPER value{};
        value.xltype = xltypeNum;
        value.val.num = number;
        // The setters take rows and columns from 1, so row 1 and column 1 are stored as cell 0,0.
        globalsCells[{row - 1, column - 1}] = value;
    }
    void setGlobalText(int row, int column, const std::string& text)
    {
        XLOPER value{};
        value.xltype = xltypeStr;
        keptTexts_.push_back(text);
        // Prefixes the length byte; the list keeps each string's buffer at a fixed address, which
        // a vector would move as it grows.
        keptTexts_.back().insert(0, 1, static_cast<char>(text.size()));
        value.val.str = keptTexts_.back().data();
        globalsCells[{row - 1, column - 1}] = value;
    }

private:
    char* handOut(const std::string& text)
    {
        // Two extra bytes: the length byte in front and the terminating NUL that memcpy copies
        // after the characters.
        auto* counted = new char[text.size() + 2];
        counted[0] = static_cast<char>(text.size());
        std::memcpy(counted + 1, text.c_str(), text.size() + 1);
        handedOut_.insert(counted);
        return counted;
    }

    int answer(int xlfn, XLOPER* result, int count, XLOPER* const* args)
    {
        switch (xlfn) {
        case xlGetName:
            if (getNameCode != xlretSuccess) return getNameCode;
            result->xltype = xltypeStr;
            // A positive count is used up one request at a time and ends at 0, after which texts
            // come without characters; -1 is never decremented.
            result->val.str = readablePaths == 0 ? nullptr : handOut(addinPath);
            if (readablePaths > 0) --readablePaths;
            return xlretSuccess;
        case xlfRegister: {
            auto refused = refusedProcedures.find(countedText(args[1]->val.str));
            return refused == refusedProcedures.end() ? xlretSuccess : refused->second;
        }
        case xlfRegisterId:
            result->xltype = xltypeNum;
            // Register ids are 1000 plus the number of calls recorded before this one, so each
            // call gets a distinct id.
            result->val.num = 1000 + static_cast<double>(calls.size());
            return xlretSuccess;
        case xlfUnregister: return unregisterCode;
        case xlSheetId:
            if (sheetIdCode != xlretSuccess) return sheetIdCode;
            result->xltype = xltypeRef;
            result->val.mref.lpmref = nullptr;
            // With no arguments the id is the current sheet's; with any argument it is the Globals
            // sheet's.
            result->val.mref.idSheet = count == 0 ? currentSheetId : globalsSheetId;
            return xlretSuccess;
        case xlCoerce: return coerce(*result, count, args);
        case xlFree: return release(*args[0]);
        default: return xlretSuccess;
        }
    }

    int coerce(XLOPER& result, int count, XLOPER* const* args)
    {
        if (coerceCode != xlretSuccess) return coerceCode;
        XLOPER value = *args[0];
        if (value.xltype == xltypeRef) {
            // Only the top-left cell of the first area is looked up.
            const XLREF& area = value.val.mref.lpmref->reftbl[0];
            auto cell = globalsCells.find({area.rwFirst, area.colFirst});
            value = cell == globalsCells.end() ? XLOPER{} : cell->second;
            if (cell == globalsCells.end()) value.xltype = xltypeNil;
            // A cell's text is copied into a handed-out buffer, so the caller has to free it with
            // xlFree for outstandingTexts to return to 0.
            if (value.xltype == xltypeStr) value.val.str = handOut(countedText(value.val.str));
        }
        // A second argument asking for xltypeInt truncates a number to 16 bits; any other type
        // fails here, which is how a text or an empty cell fails to give a number.
        if (count > 1 && args[1]->val.w == xltypeInt) {
            if (value.xltype != xltypeNum && value.xltype != xltypeInt) return xlretFailed;
            const double number = value.xltype == xltypeNum ? value.val.num : value.val.w;
            value = XLOPER{};
            value.xltype = xltypeInt;
            value.val.w = static_cast<std::int16_t>(number);
        }
        result = value;
        return xlretSuccess;
    }

    int release(const XLOPER& value)
    {
        // Non-texts and null texts free successfully; a text this host never handed out answers
        // xlretInvXloper.
        if (value.xltype != xltypeStr || value.val.str == nullptr) return xlretSuccess;
        auto found = handedOut_.find(value.val.str);
        if (found == handedOut_.end()) return xlretInvXloper;
        delete[] *found;
        handedOut_.erase(found);
        return xlretSuccess;
    }

    platform::ExcelHost* previous_;
    std::set<char*> handedOut_;
    std::list<std::string> keptTexts_;  // the cells' own texts, never handed out
};

}  // namespace testing_excel
