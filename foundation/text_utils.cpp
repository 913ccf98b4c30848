/*
 * Implements the text helpers on std::string. The character tests go through the C library with
 * each char cast to unsigned char, because a negative char other than EOF is not a valid argument
 * there. The Excel reader copies a counted string whose first byte holds its length, so it copies
 * at most 255 characters.
 */
#include "foundation/text_utils.h"

#include <cctype>

#include "foundation/errors.h"

namespace {

// Bounds the loop when the replacement holds the search text.
constexpr int maximumReplacements = 100;
constexpr int lettersInAlphabet = 26;

bool isPrintable(char c) { return std::isprint(static_cast<unsigned char>(c)) != 0; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

void replaceAll(std::string& s, const std::string& search, const std::string& replacement)
{
    // An empty search would be found at position 0 every time, and the replacement would be
    // inserted up to 100 times.
    if (search.empty()) return;
    for (int done = 0; done < maximumReplacements; ++done) {
        const std::size_t at = s.find(search);
        if (at == std::string::npos) return;
        s.replace(at, search.size(), replacement);
    }
}

bool containsAnyOf(const std::string& s, const std::string& characters)
{
    return s.find_first_of(characters) != std::string::npos;
}

std::string columnLetters(const int& column)
{
    std::string letters;
    // Subtracting 1 before each division makes the letters a base-26 system with no zero digit.
    // For 28, 27 % 26 = 1 gives 'B', then rest 27 / 26 = 1 gives 'A', so the result is "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / lettersInAlphabet)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % lettersInAlphabet));
    return letters;
}

std::string toUpperText(const std::string& s)
{
    std::string result;
    for (char c : s) result += upper(c);
    return result;
}

std::string upperPrintable(const std::string& s)
{
    std::string result;
    for (char c : s)
        if (isPrintable(upper(c))) result += upper(c);
    return result;
}

std::string printableOnly(const std::string& s)
{
    std::string result;
    for (char c : s)
        if (isPrintable(c)) result += c;
    return result;
}

void xloperToString(const XLOPER& x, std::string& target, ErrorContext context)
{
    if (x.xltype != xltypeStr) {
        target.clear();
        return;
    }
    // A text value without its characters cannot be read; say so rather than follow it.
    if (x.val.str == nullptr) throw errlibstring(context);
    const auto length = static_cast<unsigned char>(x.val.str[0]);
    if (length == 0) return;
    try {
        target.assign(x.val.str + 1, length);
    } catch (...) {
        throw errlibstring(context);
    }
}
