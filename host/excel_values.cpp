/*
 * Builds the Excel values (XLOPER) handed to an add-in and reads back the values it returns.
 * HandedOutValues allocates counted texts and element lists and records each top-level allocation
 * in texts_ or arrays_. It frees them on release or in its destructor. A text inside an array
 * belongs to that array's element list and is not recorded on its own. cellValueOf goes the other
 * way and turns a returned value into one CellValue.
 */
#include "host/excel_values.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t longestCountedText = 255;

// The layout is a length byte, then the bytes, then a NUL: "abc" becomes 5 bytes {3, a, b, c, 0}.
// Text longer than 255 bytes is cut to its first 255.
char* newCountedText(const std::string& text)
{
    const std::size_t length = std::min(text.size(), longestCountedText);
    auto* counted = new char[length + 2];
    counted[0] = static_cast<char>(length);
    std::memcpy(counted + 1, text.data(), length);
    counted[length + 1] = '\0';
    return counted;
}

// The text kind leaves xltype at 0 from the zero initialisation; callers send text through text()
// or elementOf instead.
XLOPER plainValue(const CellValue& value)
{
    XLOPER result{};
    switch (value.kind) {
    case CellValue::Kind::blank: result.xltype = xltypeNil; break;
    case CellValue::Kind::number:
        result.xltype = xltypeNum;
        result.val.num = value.number;
        break;
    case CellValue::Kind::boolean:
        result.xltype = xltypeBool;
        result.val.xbool = value.number != 0 ? 1 : 0;
        break;
    case CellValue::Kind::error:
        result.xltype = xltypeErr;
        result.val.err = static_cast<XlWord>(value.error);
        break;
    case CellValue::Kind::text: break;
    }
    return result;
}

}  // namespace

// Frees whatever was never released, so no handed-out memory outlives the owner; any pointer
// handed out earlier is invalid afterwards.
HandedOutValues::~HandedOutValues()
{
    for (char* text : texts_) delete[] text;
    for (auto& [elements, count] : arrays_) freeArray(elements, count);
}

char* HandedOutValues::countedCopy(const std::string& text)
{
    char* counted = newCountedText(text);
    texts_.insert(counted);
    return counted;
}

XLOPER HandedOutValues::text(const std::string& text)
{
    XLOPER value{};
    value.xltype = xltypeStr;
    value.val.str = countedCopy(text);
    return value;
}

XLOPER HandedOutValues::scalar(const CellValue& value)
{
    return value.kind == CellValue::Kind::text ? text(value.text) : plainValue(value);
}

XLOPER HandedOutValues::elementOf(const CellValue& value)
{
    if (value.kind != CellValue::Kind::text) return plainValue(value);
    XLOPER element{};
    element.xltype = xltypeStr;
    element.val.str = newCountedText(value.text);  // belongs to the array
    return element;
}

XLOPER HandedOutValues::array(const ValueGrid& rows)
{
    if (!fitsExcelArray(rows)) throw std::length_error("an array too large for Excel to count");
    const std::size_t rowCount = rows.size();
    const std::size_t columnCount = rows.empty() ? 0 : rows.front().size();
    // At least one element is allocated even for an empty grid, so every array has a non-null
    // element list that can serve as its key in arrays_.
    auto* elements = new XLOPER[std::max<std::size_t>(rowCount * columnCount, 1)]{};
    std::size_t at = 0;
    for (const auto& row : rows)
        for (const auto& cell : row) elements[at++] = elementOf(cell);
    // Stores the number of elements written, which freeArray uses to find and delete the texts
    // among them.
    arrays_[elements] = at;
    XLOPER value{};
    value.xltype = xltypeMulti;
    value.val.array.lparray = elements;
    // These narrowing casts rely on fitsExcelArray having checked the counts at the top.
    value.val.array.rows = static_cast<XlWord>(rowCount);
    value.val.array.columns = static_cast<XlWord>(columnCount);
    return value;
}

void HandedOutValues::freeArray(XLOPER* elements, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (elements[i].xltype == xltypeStr) delete[] elements[i].val.str;
    delete[] elements;
}

bool HandedOutValues::release(const XLOPER& value)
{
    // Only pointers recorded in texts_ are freed. A text element taken from inside an array is not
    // recorded there, so releasing it alone returns false and leaves it to its array.
    if (value.xltype == xltypeStr) {
        auto found = texts_.find(value.val.str);
        if (found == texts_.end()) return false;
        delete[] *found;
        texts_.erase(found);
        return true;
    }
    if (value.xltype == xltypeMulti) {
        auto found = arrays_.find(value.val.array.lparray);
        if (found == arrays_.end()) return false;
        freeArray(found->first, found->second);
        arrays_.erase(found);
        return true;
    }
    return true;
}

CellValue cellValueOf(const XLOPER& value)
{
    switch (value.xltype) {
    case xltypeNum: return CellValue::ofNumber(value.val.num);
    case xltypeInt: return CellValue::ofNumber(value.val.w);
    case xltypeBool: return CellValue::ofBoolean(value.val.xbool != 0);
    case xltypeErr: return CellValue::ofError(value.val.err);
    case xltypeStr:
        // A null text reads as #VALUE! instead of being read through.
        if (value.val.str == nullptr) return CellValue::ofError(xlerrValue);
        // The length byte is read as unsigned, so lengths 128 to 255 do not turn negative. The
        // text is taken by count, so it need not end in a NUL.
        return CellValue::ofText(std::string(value.val.str + 1, static_cast<unsigned char>(value.val.str[0])));
    case xltypeNil:
    case xltypeMissing: return CellValue::blankValue();
    case xltypeMulti:
        if (value.val.array.lparray == nullptr || value.val.array.rows == 0 || value.val.array.columns == 0)
            return CellValue::ofError(xlerrValue);
        // Recurses on the first element, so a nested array also gives its own first element.
        return cellValueOf(value.val.array.lparray[0]);
    default: return CellValue::ofError(xlerrValue);
    }
}
