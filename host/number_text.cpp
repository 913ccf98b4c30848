#include "host/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The exponent of a numeral std::to_chars wrote in scientific form ("1.2e+11" is 11).
int writtenExponent(std::string_view scientific)
{
    std::string_view digits = scientific.substr(scientific.find('e') + 1);
    if (digits.front() == '+') digits.remove_prefix(1);
    int exponent = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    return exponent;
}

}  // namespace

std::string numberText(double number)
{
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    if (number == 0) return "0";  // also for minus zero
    // Without a precision, std::to_chars writes the fewest digits that read back as the same
    // double, in either form: the same digits, so the exponent of the one decides the form.
    char buffer[400];
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
    const int exponent = writtenExponent(std::string_view(buffer, scientific.ptr));
    if (exponent < smallestPlainExponent || exponent > largestPlainExponent) return std::string(buffer, scientific.ptr);
    const auto plain = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    return std::string(buffer, plain.ptr);
}
