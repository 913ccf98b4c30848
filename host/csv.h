// Comma-separated text: fields in double quotes may hold commas, quotes (doubled) and line ends.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Spreadsheet programs often begin a UTF-8 CSV file with this mark; it belongs to no cell.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

using CsvRows = std::vector<std::vector<std::string>>;

class CsvError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws CsvError when a quoted field is never closed: the rest of the text would silently
// become one field.
CsvRows parseCsv(const std::string& content);
// One field, quoted when it has to be.
std::string csvField(const std::string& text);
std::string writeCsv(const CsvRows& rows);
