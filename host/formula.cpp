/*
 * Parses a cell's formula text into a function name and a list of arguments, and names cells and
 * areas in A1 form. Parser is a recursive-descent reader over the caller's string and holds only a
 * position, at_, which each step advances. Steps that try one reading (a reference, a lone
 * reference) save at_ and restore it when the text turns out to be something else. Every error
 * throws FormulaSyntaxError at the current position. Spreadsheet features the host does not
 * calculate (arithmetic, nested calls, lone references) are refused with messages that say so.
 */
#include "host/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Longer letter and digit runs are names, not cells out of reach.
constexpr int longestColumnName = 3;
// With at most nine digits, a row number fits in a long without overflow; a tenth digit makes the
// text a name, not a cell.
constexpr int longestRowNumber = 9;

// What a formula of the host is, for the messages on formulas written for a spreadsheet's
// fuller language.
constexpr const char* hostFormulas =
    "corvalle calculates =Name(arguments) calls of the add-in, with values, cells and ranges as arguments";

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool isOperator(char c) { return c != '\0' && std::string_view("+-*/^&=<>%").find(c) != std::string_view::npos; }

class Parser {
public:
    // Keeps a reference to text, so the Parser must not outlive that string; parseFormula uses it
    // only as a temporary.
    explicit Parser(const std::string& text) : text_(text) {}

    Formula formula()
    {
        skipBlanks();
        // The leading = is optional: "Sum(1)" and "=Sum(1)" parse alike.
        if (peek() == '=') ++at_;
        skipBlanks();
        // Runs before the name is read, because a reference such as B2 also has the shape of a
        // name.
        refuseLoneReference();
        Formula result;
        if (!isNameStart(peek())) fail("expected a function name");
        result.name = name();
        skipBlanks();
        refuseArithmetic();
        expect('(');
        result.arguments = arguments();
        expect(')');
        skipBlanks();
        refuseArithmetic();
        if (at_ != text_.size()) fail("unexpected text after the closing bracket");
        return result;
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // The position is at_ plus one, so a failure at the first character reports position 1.
    [[noreturn]] void fail(const std::string& message) const { throw FormulaSyntaxError(at_ + 1, message); }
    void skipBlanks()
    {
        while (peek() == ' ' || peek() == '\t') ++at_;
    }
    void expect(char c)
    {
        skipBlanks();
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++at_;
    }

    // =B2 or =B2+1: a spreadsheet's formula, not a call.
    void refuseLoneReference()
    {
        // "=B2" reads B2, reaches the end and fails below; "=B2+1" fails in refuseArithmetic on
        // '+'; "=SUM(A1)" returns at once, since SUM followed by '(' is no cell.
        const std::size_t start = at_;
        if (peek() != '$' && !isNameStart(peek())) return;
        const auto area = reference();
        if (!area) return;
        skipBlanks();
        refuseArithmetic();
        // Text left after the reference, as in "=B2 (1)", means this is no lone reference; at_ is
        // restored so the name is read from its start.
        if (at_ != text_.size()) {
            at_ = start;
            return;
        }
        at_ = start;
        // at_ is reset first so the reported position is the start of the reference.
        fail("a plain reference (" + areaName(*area) + ") is not calculated: " + hostFormulas);
    }

    void refuseArithmetic()
    {
        if (isOperator(peek())) fail(std::string("arithmetic ('") + peek() + "') is not calculated: " + hostFormulas);
    }

    std::string name()
    {
        const std::size_t start = at_;
        while (isNameChar(peek())) ++at_;
        return text_.substr(start, at_ - start);
    }

    std::vector<FormulaArgument> arguments()
    {
        std::vector<FormulaArgument> list;
        skipBlanks();
        // Empty brackets give no arguments, while "f(1,)" gives two, the second one missing.
        if (peek() == ')') return list;
        for (;;) {
            list.push_back(argument());
            skipBlanks();
            refuseArithmetic();
            if (peek() != ',') return list;
            ++at_;
        }
    }

    FormulaArgument argument()
    {
        skipBlanks();
        FormulaArgument result;
        const char c = peek();
        // An omitted argument keeps kind missing and default fields; "f(,)" gives two such
        // arguments.
        if (c == ',' || c == ')') return result;  // omitted
        if (c == '{') {
            result.kind = FormulaArgument::Kind::array;
            result.array = arrayConstant();
            return result;
        }
        if (c == '$' || isNameStart(c)) {
            const std::size_t start = at_;
            // "TRUE" reads four letters, more than a column name allows, so cell() gives nothing
            // and at_ goes back for literal() to read a boolean.
            if (auto area = reference()) {
                result.kind = FormulaArgument::Kind::reference;
                result.area = *area;
                return result;
            }
            at_ = start;
        }
        result.kind = FormulaArgument::Kind::value;
        result.value = literal();
        return result;
    }

    ValueGrid arrayConstant()
    {
        ++at_;  // {
        // Starts with one empty row, and each ';' opens another, so {1,2;3,4} ends as two rows of
        // two values.
        ValueGrid rows(1);
        for (;;) {
            skipBlanks();
            // Every element must be a literal: no references, nested arrays or empty elements, so
            // {} fails with "expected a value".
            rows.back().push_back(literal());
            skipBlanks();
            const char c = peek();
            // The separator is consumed before it is checked; on a wrong one, at_ steps back so
            // the error points at it.
            ++at_;
            if (c == ',') continue;
            if (c == ';') {
                rows.emplace_back();
                continue;
            }
            if (c == '}') break;
            --at_;
            fail("expected ',', ';' or '}' in the array constant");
        }
        // Checked after the closing brace, so one message covers ragged rows such as {1,2;3}.
        for (const auto& row : rows)
            if (row.size() != rows.front().size()) fail("the rows of the array constant differ in length");
        if (!fitsExcelArray(rows)) fail("the array constant has more rows or columns than Excel can count");
        return rows;
    }

    CellValue literal()
    {
        skipBlanks();
        const char c = peek();
        if (c == '"') return CellValue::ofText(quotedText());
        if (c == '#') return errorLiteral();
        // A sign or a point also starts a number, so -1 and .5 are read by number().
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+') return number();
        if (isNameStart(c)) {
            const std::size_t start = at_;
            const std::string word = name();
            std::string upper;
            for (char w : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(w)));
            // TRUE and FALSE match in any case, such as true or False.
            if (upper == "TRUE" || upper == "FALSE") return CellValue::ofBoolean(upper == "TRUE");
            skipBlanks();
            // at_ returns to the start of the word so that both errors below point at it.
            at_ = start;
            // A nested call is recognised only when '(' follows the word directly, as in Sum(;
            // with a blank in between, the word is reported as an unknown name.
            if (text_.find('(', start) == start + word.size())
                fail("a call inside a call (" + word + ") is not calculated: " + hostFormulas +
                     "; put the inner call in a cell of its own and name that cell");
            fail("unknown name '" + word + "'");
        }
        fail("expected a value");
    }

    std::string quotedText()
    {
        ++at_;
        std::string text;
        for (;;) {
            if (at_ >= text_.size()) fail("the text has no closing quote");
            const char c = text_[at_++];
            if (c != '"') {
                text += c;
                continue;
            }
            // A doubled quote stands for one quote and reading goes on, and a single quote ends
            // the text: "say ""hi""" gives say "hi".
            if (peek() != '"') return text;
            text += '"';
            ++at_;
        }
    }

    CellValue errorLiteral()
    {
        // Tries candidates of 7 down to 4 characters, so the longest text that errorCode accepts
        // wins over any shorter prefix of it. A candidate that holds a space is refused. Near the
        // end of the text, substr gives shorter candidates.
        for (std::size_t length = 7; length >= 4; --length) {
            if (auto code = errorCode(text_.substr(at_, length)); code && text_.substr(at_, length).find(' ') == std::string::npos) {
                at_ += length;
                return CellValue::ofError(*code);
            }
        }
        fail("unknown error value");
    }

    CellValue number()
    {
        const std::size_t start = at_;
        double sign = 1;
        // The sign is taken here and applied after reading, so readDecimal sees only the unsigned
        // part.
        if (peek() == '-' || peek() == '+') {
            sign = peek() == '-' ? -1 : 1;
            ++at_;
        }
        double value = 0;
        const char* first = text_.data() + at_;
        const auto result = readDecimal(first, text_.data() + text_.size(), value);
        // at_ goes back to the start, sign included, so the error points at the whole number.
        if (result.ec == std::errc::result_out_of_range) {
            at_ = start;
            fail("the number is beyond what a cell can hold");
        }
        // A sign with no number after it, as in "-x", leaves result.ptr at first and fails here.
        if (result.ec != std::errc() || result.ptr == first) {
            at_ = start;
            fail("expected a number");
        }
        // The reader of numbers takes nan, inf and infinity as well, after a sign too; Excel
        // passes no such value, so they are names here as they are without a sign.
        if (!std::isfinite(value)) fail("unknown name '" + std::string(first, result.ptr) + "'");
        // Only now is at_ moved past the number, by as many characters as readDecimal consumed.
        at_ += static_cast<std::size_t>(result.ptr - first);
        return CellValue::ofNumber(sign * value);
    }

    // A1 or $A$1, optionally followed by :B2; nothing read when the text is not a reference.
    std::optional<Area> reference()
    {
        auto first = cell();
        if (!first) return std::nullopt;
        // The fields are (firstRow, lastRow, firstColumn, lastColumn); one cell gives equal first
        // and last values.
        Area area{first->first, first->first, first->second, first->second};
        if (peek() == ':') {
            ++at_;
            auto last = cell();
            // Once ':' follows a cell, a missing second cell is an error, not a reason to step
            // back.
            if (!last) fail("expected a cell after ':'");
            // The corners are ordered, so C4:A1 gives the same area as A1:C4.
            area.firstRow = std::min(first->first, last->first);
            area.lastRow = std::max(first->first, last->first);
            area.firstColumn = std::min(first->second, last->second);
            area.lastColumn = std::max(first->second, last->second);
        }
        return area;
    }

    // A1 or $A$1 as (row, column) from 0; nothing read when the text does not have a cell's
    // shape. A cell's shape beyond the sheet's last row or column stops the reading.
    std::optional<std::pair<int, int>> cell()
    {
        const std::size_t start = at_;
        if (peek() == '$') ++at_;
        int column = 0;
        int letters = 0;
        // The loop lets a fourth letter in, so a run longer than a column name is noticed and
        // refused below. Columns count in base 26 from 1: B gives 2, IV gives 9*26+22 = 256.
        while (std::isalpha(static_cast<unsigned char>(peek())) && letters <= longestColumnName) {
            column = column * 26 + (std::toupper(static_cast<unsigned char>(peek())) - 'A' + 1);
            ++at_;
            ++letters;
        }
        if (letters == 0 || letters > longestColumnName) return notACell(start);
        if (peek() == '$') ++at_;
        long row = 0;
        int digits = 0;
        while (std::isdigit(static_cast<unsigned char>(peek())) && digits < longestRowNumber) {
            row = row * 10 + (peek() - '0');
            ++at_;
            ++digits;
        }
        // A cell's shape must end here. LOG10( and A1B are names, not cells, so at_ goes back.
        if (digits == 0 || isNameChar(peek()) || peek() == '(') return notACell(start);
        // Cell shapes outside the sheet fail outright: IW1 has column 257 and A0 has row 0.
        if (row < 1 || row > sheetRows || column > sheetColumns) {
            const std::string name = text_.substr(start, at_ - start);
            at_ = start;
            fail(name + " lies outside the sheet, which runs from A1 to " + cellName(sheetRows - 1, sheetColumns - 1));
        }
        // Converted to count from 0: $B$3 gives (2, 1).
        return std::make_pair(static_cast<int>(row - 1), column - 1);
    }

    std::nullopt_t notACell(std::size_t start)
    {
        at_ = start;
        return std::nullopt;
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

// Counts columns from 1 and takes letters in base 26 without a zero digit: column 26 becomes
// number 27, giving AA, and column 255 gives IV.
std::string columnName(int column)
{
    std::string letters;
    for (int number = column + 1; number > 0; number = (number - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (number - 1) % 26));
    return letters;
}

}  // namespace

std::string cellName(int row, int column) { return columnName(column) + std::to_string(row + 1); }

std::string areaName(const Area& area)
{
    const std::string first = cellName(area.firstRow, area.firstColumn);
    if (area.firstRow == area.lastRow && area.firstColumn == area.lastColumn) return first;
    return first + ":" + cellName(area.lastRow, area.lastColumn);
}

Formula parseFormula(const std::string& text) { return Parser(text).formula(); }

std::string whereReadingStopped(const FormulaSyntaxError& error)
{
    return "at position " + std::to_string(error.position()) + ": " + error.what();
}
