// A stand-in Excel that holds blocks of cells and answers xlCoerce and xlFree the way the
// converters use them: a reference or a value becomes an array handed out on the heap, which
// must come back through xlFree. It counts what is still handed out, so tests see leaks.
#pragma once

#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/excel_host.h"

namespace testing_excel {

class SheetExcelHost : public platform::ExcelHost {
public:
    SheetExcelHost() { previous_ = platform::installExcelHost(this); }
    ~SheetExcelHost() override
    {
        platform::installExcelHost(previous_);
        for (XLOPER* array : handedOut_) releaseArray(array);
    }
    SheetExcelHost(const SheetExcelHost&) = delete;
    SheetExcelHost& operator=(const SheetExcelHost&) = delete;

    // Values the tests build; the host keeps their texts alive.
    XLOPER number(double x)
    {
        XLOPER value{};
        value.xltype = xltypeNum;
        value.val.num = x;
        return value;
    }
    XLOPER text(const std::string& characters)
    {
        XLOPER value{};
        value.xltype = xltypeStr;
        texts_.push_back(std::string(1, static_cast<char>(characters.size())) + characters);
        value.val.str = texts_.back().data();
        return value;
    }
    static XLOPER boolean(bool flag)
    {
        XLOPER value{};
        value.xltype = xltypeBool;
        value.val.xbool = flag ? 1 : 0;
        return value;
    }
    static XLOPER error(XlWord code)
    {
        XLOPER value{};
        value.xltype = xltypeErr;
        value.val.err = code;
        return value;
    }
    static XLOPER ofType(XlWord type)
    {
        XLOPER value{};
        value.xltype = type;
        return value;
    }
    static XLOPER missing() { return ofType(xltypeMissing); }
    static XLOPER blank() { return ofType(xltypeNil); }

    // A reference to a block of `columns` cells a row, given row after row. An uncalculated
    // block is answered with Excel's code 64. A single-sheet reference when `local`.
    XLOPER reference(const std::vector<XLOPER>& cells, int columns, bool uncalculated = false, bool local = false)
    {
        const auto id = static_cast<std::uint32_t>(blocks_.size() + 1);
        blocks_.push_back(Block{cells, columns, uncalculated});
        XLOPER value{};
        const XLREF area{0, static_cast<XlWord>(cells.size() / static_cast<std::size_t>(columns) - 1), 0,
                         static_cast<std::uint8_t>(columns - 1)};
        if (local) {
            value.xltype = xltypeSRef;
            value.val.sref.count = 1;
            value.val.sref.ref = area;
            value.val.sref.ref.rwFirst = static_cast<XlWord>(id);  // the stand-in's own key
            return value;
        }
        lists_.push_back(std::make_unique<XLMREF>());
        lists_.back()->count = 1;
        lists_.back()->reftbl[0] = area;
        value.xltype = xltypeRef;
        value.val.mref.lpmref = lists_.back().get();
        value.val.mref.idSheet = id;
        return value;
    }
    // A reference to an area of a sheet the stand-in holds no cells of: every coercion of it
    // fails, so a converter that needs the area's size must take it from the reference.
    XLOPER unheldArea(const XLREF& area)
    {
        lists_.push_back(std::make_unique<XLMREF>());
        lists_.back()->count = 1;
        lists_.back()->reftbl[0] = area;
        XLOPER value{};
        value.xltype = xltypeRef;
        value.val.mref.lpmref = lists_.back().get();
        value.val.mref.idSheet = 0;
        return value;
    }
    // An array constant, as Excel hands one to a function.
    XLOPER array(const std::vector<XLOPER>& cells, int columns)
    {
        arrays_.push_back(cells);
        XLOPER value{};
        value.xltype = xltypeMulti;
        value.val.array.lparray = arrays_.back().data();
        value.val.array.rows = static_cast<XlWord>(cells.size() / static_cast<std::size_t>(columns));
        value.val.array.columns = static_cast<XlWord>(columns);
        return value;
    }

    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override
    {
        ++calls;
        if (xlfn == xlFree) return release(*args[0]);
        if (xlfn != xlCoerce || count < 1 || result == nullptr) return xlretFailed;
        ++coercions;
        if (coerceCode != xlretSuccess) return coerceCode;
        return coerce(*args[0], *result);
    }

    std::size_t outstanding() const { return handedOut_.size(); }

    int coerceCode = xlretSuccess;  // answers every coercion with this code when not success
    int calls = 0;
    int coercions = 0;
    int frees = 0;

private:
    struct Block {
        std::vector<XLOPER> cells;
        int columns;
        bool uncalculated;
    };

    const Block* blockOf(const XLOPER& value) const
    {
        const std::size_t id = value.xltype == xltypeSRef ? value.val.sref.ref.rwFirst : value.val.mref.idSheet;
        if (id == 0 || id > blocks_.size()) return nullptr;
        return &*std::next(blocks_.begin(), static_cast<long>(id - 1));
    }

    int coerce(const XLOPER& source, XLOPER& result)
    {
        switch (source.xltype) {
        case xltypeRef:
        case xltypeSRef: {
            const Block* block = blockOf(source);
            if (block == nullptr) return xlretInvXloper;
            if (block->uncalculated) return xlretUncalced;
            return handOut(block->cells, block->columns, result);
        }
        case xltypeMulti: {
            const std::vector<XLOPER> cells(source.val.array.lparray,
                                            source.val.array.lparray +
                                                source.val.array.rows * source.val.array.columns);
            return handOut(cells, source.val.array.columns, result);
        }
        case xltypeMissing:
            return xlretFailed;
        default:
            return handOut({source}, 1, result);
        }
    }

    int handOut(const std::vector<XLOPER>& cells, int columns, XLOPER& result)
    {
        auto* array = new XLOPER[cells.size() == 0 ? 1 : cells.size()];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            array[i] = cells[i];
            if (cells[i].xltype == xltypeStr) {
                const std::size_t bytes = static_cast<unsigned char>(cells[i].val.str[0]) + 1u;
                array[i].val.str = new char[bytes];
                std::memcpy(array[i].val.str, cells[i].val.str, bytes);
            }
        }
        handedOut_.insert(array);
        result = XLOPER{};
        result.xltype = xltypeMulti;
        result.val.array.lparray = array;
        result.val.array.columns = static_cast<XlWord>(columns);
        result.val.array.rows = static_cast<XlWord>(columns == 0 ? 0 : cells.size() / static_cast<std::size_t>(columns));
        arraySizes_[array] = cells.size();
        return xlretSuccess;
    }

    int release(const XLOPER& value)
    {
        ++frees;
        if (value.xltype != xltypeMulti) return xlretSuccess;
        const auto found = handedOut_.find(value.val.array.lparray);
        if (found == handedOut_.end()) return xlretInvXloper;
        handedOut_.erase(found);
        releaseArray(value.val.array.lparray);
        return xlretSuccess;
    }

    void releaseArray(XLOPER* array)
    {
        const std::size_t size = arraySizes_[array];
        for (std::size_t i = 0; i < size; ++i)
            if (array[i].xltype == xltypeStr) delete[] array[i].val.str;
        arraySizes_.erase(array);
        delete[] array;
    }

    platform::ExcelHost* previous_;
    std::list<Block> blocks_;
    std::list<std::string> texts_;
    std::list<std::vector<XLOPER>> arrays_;
    std::vector<std::unique_ptr<XLMREF>> lists_;
    std::set<XLOPER*> handedOut_;
    std::map<XLOPER*, std::size_t> arraySizes_;
};

}  // namespace testing_excel
