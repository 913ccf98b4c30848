// Worksheet calls whose result a tie decides: two candidate days equally far from a day-count
// target, a rate of return lying exactly on a point the root finder tries, a sum that overflows a
// double only between its terms. The 32-bit and 64-bit add-ins and Linux must decide each alike;
// CI calculates them on each width and compares the values with Linux's (compare_widths.cmake).
#pragma once

#include <string>
#include <vector>

struct TieCase {
    std::string label;
    std::string formula;
};

// The same calls on every run, from a fixed seed.
std::vector<TieCase> tieCases();

// The day-count codes that count actual days in some part of a span: 1, 2, 3 and 6 alone, and the
// composites with one of them as the main or the stub convention.
std::vector<int> actualDayCounts();
