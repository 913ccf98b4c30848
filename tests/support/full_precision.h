// Amounts as text for tests that compare texts: the shortest fixed-point text that reads back as
// the same double, so two texts are equal only when the amounts are, to the last bit.
#pragma once

#include <charconv>
#include <string>

inline std::string fullPrecision(double amount)
{
    // The longest such text, the smallest subnormal, has 324 decimals.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, written.ptr);
}
