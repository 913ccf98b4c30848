// Text utilities: search and replace, character tests, column letters, filters, and the
// reading of an Excel text value.
#pragma once

#include <string>

#include "foundation/error_context.h"
#include "platform/xlcall.h"

// Replaces the first occurrence of `search`, searching from the start each time, up to 100
// times (a replacement that contains the search text is found again). An empty search text
// changes nothing.
void replaceAll(std::string& s, const std::string& search, const std::string& replacement);
// True when some character of s occurs in `characters`.
bool containsAnyOf(const std::string& s, const std::string& characters);
// The column's letters in the A1 style: 1 "A", 27 "AA", 703 "AAA"; empty below 1.
std::string columnLetters(const int& column);
std::string toUpperText(const std::string& s);
// Upper-cases, then keeps the printable characters.
std::string upperPrintable(const std::string& s);
std::string printableOnly(const std::string& s);

// An Excel text value's characters into `target`; any other type empties it, and a text of
// length 0 leaves it as it was. A failure while copying raises errlibstring from `context`.
void xloperToString(const XLOPER& x, std::string& target, ErrorContext context);
