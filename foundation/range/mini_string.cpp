/*
 * Reads and writes the counted short-string record. Assignment copies from a counted source,
 * bounded both by its length byte and by a zero byte. Character access is bounded by the record's
 * size. The search tests each of the short string's characters against a zero-terminated text, and
 * has a traced wrapper.
 */
#include "foundation/range/mini_string.h"

#include <algorithm>
#include <cstring>

#include "foundation/error_context.h"
#include "foundation/range/range_types.h"
#include "foundation/trace.h"

char* MiniStringAssign(MiniString& target, const char* countedSource)
{
    char* bytes = target.text();
    // The source's length byte is read unsigned, so 200 means 200, and is then capped at 32.
    const int declared = static_cast<unsigned char>(countedSource[0]);
    const int wanted = std::min(declared, MiniString::maximumLength);
    int copied = 0;
    while (copied < wanted && countedSource[1 + copied] != '\0') {
        bytes[1 + copied] = countedSource[1 + copied];
        ++copied;
    }
    bytes[0] = static_cast<char>(copied);
    char* end = bytes + 1 + copied;
    end[0] = '\0';
    // After a full 32-character copy the terminating zero is the record's last byte and end + 1 is
    // its end, so no second zero is written.
    if (end + 1 < bytes + MiniString::size) end[1] = '\0';
    return end;
}

char MiniStringCharAt(const MiniString& shortString, const int& position)
{
    if (position < 0 || position >= MiniString::size) return '\0';
    return shortString.text()[position];
}

bool MiniStringAnyCharIn(const char* text, const MiniString& shortString)
{
    if (text == nullptr) return false;
    const char* characters = shortString.text() + 1;
    // The length byte is read signed and clamped, so a negative count scans nothing; the scan also
    // stops at an embedded zero byte.
    const int length = std::clamp(shortString.length(), 0, MiniString::maximumLength);
    for (int i = 0; i < length && characters[i] != '\0'; ++i)
        if (std::strchr(text, characters[i]) != nullptr) return true;
    return false;
}

MiniString TestMSRange(const ShortTextRange& range) { return range.get(1); }

bool InMiniString(const char* text, const MiniString& shortString)
{
    const ErrorContext context("InMiniString", "");
    const bool found = MiniStringAnyCharIn(text, shortString);
    traceResult(context, " : TrueFalse=", found ? 1.0 : 0.0, resultTraceLevel);
    return found;
}
