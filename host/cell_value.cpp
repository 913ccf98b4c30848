/*
 * Converts cell values to and from the text a person types. parseTypedValue tries, after a leading
 * quote that always means text, blank, number, truth value and error name in turn, and otherwise
 * keeps the text. display and typed write values back, and typed adds a quote where the bare text
 * would read as something else. One table maps error codes to names in both directions. Numbers
 * are read through readDecimal, which turns underflow into a signed zero but leaves overflow an
 * error.
 */
#include "host/cell_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "host/csv.h"
#include "host/number_text.h"
#include "platform/xlcall.h"

namespace {

struct ErrorName {
    int code;
    const char* name;
};
constexpr ErrorName errorNames[] = {
    {xlerrNull, "#NULL!"}, {xlerrDiv0, "#DIV/0!"}, {xlerrValue, "#VALUE!"}, {xlerrRef, "#REF!"},
    {xlerrName, "#NAME?"}, {xlerrNum, "#NUM!"},    {xlerrNA, "#N/A"},
};

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string trimmed(const std::string& text)
{
    // Only blanks and tabs are trimmed, and an all-blank text becomes empty.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool fitsExcelArray(const ValueGrid& rows)
{
    // Only the first row's width is checked, so the rows are taken to be equally long.
    return rows.size() <= longestArraySide && (rows.empty() || rows.front().size() <= longestArraySide);
}

std::string errorName(int code)
{
    for (const auto& entry : errorNames)
        if (entry.code == code) return entry.name;
    return "#ERR" + std::to_string(code);
}

std::optional<int> errorCode(const std::string& name)
{
    // Case and surrounding blanks are ignored, so " #n/a " finds #N/A.
    const std::string wanted = upper(trimmed(name));
    for (const auto& entry : errorNames)
        if (wanted == entry.name) return entry.code;
    return std::nullopt;
}

namespace {

// The decimal exponent of a numeral's first significant digit (1e-400 and 0.01e-398: -400); the
// numeral is one std::from_chars has read, with its optional sign.
long long leadingExponent(std::string_view numeral)
{
    const std::size_t exponentMark = numeral.find_first_of("eE");
    const std::string_view mantissa = numeral.substr(0, exponentMark);
    long long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        const std::string_view written = numeral.substr(exponentMark + 1);
        const bool negative = !written.empty() && written.front() == '-';
        // Indexing substr with a bool (0 or 1) skips a sign, and the value is capped so a very
        // long exponent cannot overflow.
        for (char digit : written.substr(!written.empty() && (written.front() == '-' || written.front() == '+')))
            exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);  // far beyond any double
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // An all-zero mantissa has no significant digit and gives 0, so it is never taken as
    // underflow.
    if (first == std::string_view::npos) return 0;
    // Digits before the point count up and digits after count down: for "0.01e-398", point 1 and
    // first 3 give -2, and adding -398 gives -400; for "123.4e2", 3 - 0 - 1 + 2 gives 4.
    return exponent + (first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point));
}

}  // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value)
{
    std::from_chars_result result = std::from_chars(first, last, value);
    // Only an out-of-range numeral whose first significant digit lies below the units place counts
    // as underflow; 1e400 keeps its error. The sign comes from the first character, so "-1e-400"
    // gives -0.0.
    if (result.ec == std::errc::result_out_of_range && leadingExponent(std::string_view(first, result.ptr - first)) < 0) {
        value = *first == '-' ? -0.0 : 0.0;
        result.ec = std::errc();
    }
    return result;
}

std::optional<double> parseNumber(const std::string& text)
{
    std::string number = trimmed(text);
    // from_chars accepts no plus sign, so one is removed here and "+5" reads as 5.
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    if (number.empty()) return std::nullopt;
    double value = 0;
    const auto result = readDecimal(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
    // Infinities and NaN, which from_chars can read, are rejected.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

CellValue parseTypedValue(const std::string& text)
{
    // The quote is checked before trimming, so " 'x" is an ordinary text that keeps its quote.
    if (!text.empty() && text.front() == '\'') return CellValue::ofText(text.substr(1));
    const std::string content = trimmed(text);
    if (content.empty()) return CellValue::blankValue();
    if (auto number = parseNumber(content)) return CellValue::ofNumber(*number);
    const std::string word = upper(content);
    if (word == "TRUE" || word == "FALSE") return CellValue::ofBoolean(word == "TRUE");
    if (auto code = errorCode(content)) return CellValue::ofError(*code);
    // The untrimmed text is kept, so a text's surrounding blanks survive.
    return CellValue::ofText(text);
}

bool startsFormula(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '=';
}

std::string CellValue::typed() const
{
    if (kind != Kind::text) return display();
    // A workbook file may begin with a byte-order mark, which reading drops.
    const bool readsAsItself =
        parseTypedValue(text) == *this && !startsFormula(text) && !text.starts_with(byteOrderMark);
    return readsAsItself ? text : "'" + text;
}

std::string CellValue::display() const
{
    switch (kind) {
    case Kind::blank: return "";
    case Kind::number: return numberText(number);
    case Kind::text: return text;
    // Booleans are held in number as 1 or 0.
    case Kind::boolean: return number != 0 ? "TRUE" : "FALSE";
    case Kind::error: return errorName(error);
    }
    return "";
}
