/*
 * Reads and writes comma-separated text as rows of string fields. parseCsv reads the characters
 * once as a small state machine: the quoted flag switches between copying characters as they are
 * and splitting on commas and line ends. csvField quotes one field only when it has to, and
 * writeCsv joins those fields into lines.
 */
#include "host/csv.h"

CsvRows parseCsv(const std::string& text)
{
    const std::string_view content =
        std::string_view(text).starts_with(byteOrderMark) ? std::string_view(text).substr(byteOrderMark.size()) : text;
    CsvRows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool rowHasContent = false;
    std::size_t line = 1;
    std::size_t quoteLine = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // Lines are counted before the quoted check, so line ends inside a quoted field count too,
        // and quoteLine names the physical line of the opening quote.
        if (c == '\n') ++line;
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips its twin, and a single quote
            // closes the field; characters after it and before the next comma are appended as
            // plain text.
            if (c != '"') field += c;
            else if (i + 1 < content.size() && content[i + 1] == '"') field += content[++i];
            else quoted = false;
            continue;
        }
        // A quote opens a quoted field only at the start of a field; in the middle of one, as in
        // ab"c, it is kept as an ordinary character.
        if (c == '"' && field.empty()) {
            quoted = true;
            quoteLine = line;
            rowHasContent = true;
        }
        else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            rowHasContent = true;
        }
        else if (c == '\n') {
            // One carriage return before the line feed is dropped, so CRLF text reads like LF
            // text.
            if (!field.empty() && field.back() == '\r') field.pop_back();
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowHasContent = false;
        }
        else {
            field += c;
            rowHasContent = true;
        }
    }
    if (quoted) throw CsvError("the quote opened on line " + std::to_string(quoteLine) + " is never closed");
    if (!field.empty() && field.back() == '\r') field.pop_back();
    // rowHasContent keeps a last line that has no line end, such as a trailing "a," which gives
    // [a, ""]; text ending in a line end adds no empty row after the last one.
    if (rowHasContent || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string csvField(const std::string& text)
{
    // A leading or trailing space also forces quotes. Quotes are doubled inside, so say "hi"
    // becomes "say ""hi""".
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string::npos ||
                             (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!needsQuotes) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string writeCsv(const CsvRows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            text += csvField(row[i]);
        }
        text += '\n';
    }
    return text;
}
