/*
 * Cuts a text at a separator. tokenAt walks the separator matches with find, counting tokens and,
 * under "d", skipping the empty ones. GetToken traces tokenAt's result. GetTokens calls GetToken
 * for every number from 1 up to the last one wanted, joins the wanted tokens with the separator,
 * and stops at tokenNotFound. InString traces the answer of StringAnyCharIn, which looks for each
 * character of the set in the text.
 */
#include "functions/ranges/text/text_tokens.h"

#include <algorithm>
#include <climits>

#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

const char* const tokenLabel = " : Token=";

// Characters of the set looked for beyond this many are ignored.
constexpr std::size_t longestCharacterSet = 16383;

std::string tokenAt(const std::string& text, const std::string& separator, const int& tokenNumber,
                    const std::string& options)
{
    if (text.empty() || separator.empty() || tokenNumber < 1) return "";
    const bool dropEmpty = options.find('d') != std::string::npos;
    const bool endIsToken = options.find('e') != std::string::npos;
    std::size_t start = 0;
    int count = 0;
    for (;;) {
        // Traced example on the text "a,,b" with separator ",". Token 1 is "a". Token 2 is "",
        // since its separator sits at its start. For token 3 no separator is left: without "e" the
        // result is "not found", and with "e" it is "b".
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            if (!endIsToken) return tokenNotFound;
            // The rest of the text is the next token; every token after it starts beyond the end
            // and is empty.
            if (count + 1 < tokenNumber) return "";
            // The start equals the text's size when the text ends with the separator, and that
            // last token is empty.
            return start < text.size() ? text.substr(start) : "";
        }
        const std::size_t next = found + separator.size();
        if (found == start && dropEmpty) {
            start = next;
            continue;
        }
        if (++count == tokenNumber) return text.substr(start, found - start);
        start = next;
    }
}

}  // namespace

std::string GetToken(const std::string& text, const std::string& separator, const int& tokenNumber,
                     const std::string& options)
{
    ErrorContext context("GetToken", "");
    const std::string token = tokenAt(text, separator, tokenNumber, options);
    traceResult(context, tokenLabel, token, resultTraceLevel);
    return token;
}

std::string GetTokens(const std::string& text, const std::string& separator, const int& firstToken,
                      const int& furtherTokens, const std::string& options)
{
    ErrorContext context("GetTokens", "");
    // No token lies beyond the largest token number.
    const int last = static_cast<int>(std::min<long long>(static_cast<long long>(firstToken) + furtherTokens, INT_MAX));
    std::string result;
    for (int i = 1; i <= last; ++i) {
        const std::string token = GetToken(text, separator, i, options);
        if (token == tokenNotFound) break;
        // Tokens before firstToken are fetched only to learn whether the text runs out first. For
        // example, "a,b,c" with first 2 and further 1 gives "b" without "e" and "b,c" with it.
        if (i == firstToken)
            result = token;
        else if (i > firstToken)
            result += separator + token;
        // Stops the loop before ++i would overflow past INT_MAX.
        if (i == INT_MAX) break;
    }
    traceResult(context, tokenLabel, result, resultTraceLevel);
    return result;
}

bool InString(const std::string& text, const std::string& characters)
{
    ErrorContext context("InString", "");
    const bool found = StringAnyCharIn(text, characters);
    traceLine(resultTraceLevel, [&] { return context.describe() + " : TrueFalse=" + intToText(found ? 1 : 0); });
    return found;
}

bool StringAnyCharIn(const std::string& text, const std::string& characters)
{
    const std::size_t considered = std::min(characters.size(), longestCharacterSet);
    // The set ends at its first zero character, or after longestCharacterSet characters.
    for (std::size_t i = 0; i < considered && characters[i] != '\0'; ++i)
        if (text.find(characters[i]) != std::string::npos) return true;
    return false;
}
