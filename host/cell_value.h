// What a worksheet cell holds once calculated: nothing, a number, a text, a truth value or an
// error, as a person types and reads them ("12.5", "TRUE", "#N/A").
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct CellValue {
    enum class Kind { blank, number, text, boolean, error };

    Kind kind = Kind::blank;
    double number = 0;      // number; boolean as 1 or 0
    std::string text;       // text
    int error = 0;          // the error code of an error value

    static CellValue blankValue() { return {}; }
    static CellValue ofNumber(double value) { return {Kind::number, value, {}, 0}; }
    static CellValue ofText(std::string value) { return {Kind::text, 0, std::move(value), 0}; }
    static CellValue ofBoolean(bool value) { return {Kind::boolean, value ? 1.0 : 0.0, {}, 0}; }
    static CellValue ofError(int code) { return {Kind::error, 0, {}, code}; }

    bool operator==(const CellValue& other) const = default;

    // Numbers in their shortest round-trip form, TRUE/FALSE, error names, texts as they are.
    std::string display() const;
    // What a person types in a workbook to get this value back: the display, with a leading '
    // on a text that would otherwise read as something else (a number, TRUE, an error value, a
    // formula, nothing, or a text that itself begins with ').
    std::string typed() const;
};

// Rows of values, as an array constant {1,2;3,4} or a coerced range.
using ValueGrid = std::vector<std::vector<CellValue>>;

// Excel counts an array's rows, and its columns, in one 16-bit word each.
inline constexpr std::size_t longestArraySide = 0xFFFF;
bool fitsExcelArray(const ValueGrid& rows);

// "#N/A" for code 42 and so on; an unknown code gives "#ERR<code>".
std::string errorName(int code);
// The error code of a name such as "#DIV/0!" (letter case ignored).
std::optional<int> errorCode(const std::string& name);
// Reads a number as std::from_chars does, except that one too near zero for a double reads as
// zero of its sign, as Excel reads it; one too large stays out of range.
std::from_chars_result readDecimal(const char* first, const char* last, double& value);
// Reads a whole text as a number (leading and trailing blanks allowed).
std::optional<double> parseNumber(const std::string& text);
// A cell typed as `text` holds a formula: its first character other than blanks and tabs is =.
bool startsFormula(const std::string& text);
// How a cell typed as `text` reads when it is not a formula: blank, number, TRUE/FALSE, error
// name, else text ('-prefixed text is always text, without the quote).
CellValue parseTypedValue(const std::string& text);
