// A short text in the counted form Excel uses for its strings: a length byte, up to 32
// characters and a terminating zero byte. Short strings have neither order nor equality.
#pragma once

#include "foundation/range/range_types.h"

class MiniString {
public:
    static constexpr int maximumLength = 32;
    static constexpr int size = maximumLength + 2;  // the length byte and the terminating zero

    // The length byte read as a signed count.
    int length() const { return static_cast<signed char>(bytes_[0]); }
    // The record, length byte first.
    char* text() { return bytes_; }
    const char* text() const { return bytes_; }

    // Every comparison is false, so scans for a largest or smallest element find none.
    bool operator==(const MiniString&) const { return false; }
    bool operator!=(const MiniString&) const { return false; }
    bool operator<(const MiniString&) const { return false; }
    bool operator>(const MiniString&) const { return false; }
    bool operator<=(const MiniString&) const { return false; }
    bool operator>=(const MiniString&) const { return false; }

private:
    char bytes_[size] = {};
};

// Copies up to 32 characters of a counted source, stopping at a zero byte, and sets the length
// byte to the characters copied. The two bytes after them become zero; bytes further on keep
// what they held. Returns the address of the zero byte after the characters.
char* MiniStringAssign(MiniString& target, const char* countedSource);
// The byte at positions 0 (the length byte) to 33; 0 for any other position.
char MiniStringCharAt(const MiniString& shortString, const int& position);
// True when one of the short string's characters occurs in the zero-terminated text.
bool MiniStringAnyCharIn(const char* text, const MiniString& shortString);

// Element 1 of the range.
MiniString TestMSRange(const ShortTextRange& range);
// MiniStringAnyCharIn, traced.
bool InMiniString(const char* text, const MiniString& shortString);
