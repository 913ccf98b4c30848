// Comma-separated text: fields in double quotes may hold commas, quotes (doubled) and line ends.
#pragma once

#include <string>
#include <vector>

using CsvRows = std::vector<std::vector<std::string>>;

CsvRows parseCsv(const std::string& content);
// One field, quoted when it has to be.
std::string csvField(const std::string& text);
std::string writeCsv(const CsvRows& rows);
