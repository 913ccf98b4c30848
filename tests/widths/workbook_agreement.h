// How the values another build of the add-in calculates for a workbook agree with the values the
// Linux build calculates for it, cell by cell. A date, a count (a function whose result the
// reference calls a date or a whole number), a text, and whether a cell holds an error must be the
// same; a number may differ in its last few places, or by what the two systems' maths libraries
// differ by (docs/windows.md), and no more.
#pragma once

#include <string>
#include <vector>

#include "host/csv.h"

struct Disagreement {
    std::string cell;
    std::string formula;
    std::string reference;  // Linux's value
    std::string other;
    std::string what;       // "date or count", "error against value", "text", "number" ...
};

struct Agreement {
    int formulas = 0;
    int identical = 0;
    int withinLastPlaces = 0;    // numbers at most lastPlaces units in the last place apart
    int withinMathsLibrary = 0;  // numbers further apart, within the maths libraries' difference
    std::vector<Disagreement> disagreements;
};

inline constexpr double lastPlaces = 4;
// Relative: the Windows runtimes' pow, exp and log move some results from glibc's by more than a
// few units in the last place, and by far less than this.
inline constexpr double mathsLibraryDifference = 1e-12;

// Units in the last place between two finite doubles of the same sign (the spacing of the larger).
double lastPlacesApart(double a, double b);

// `workbook` holds the formulas; `reference` and `other` the values `corvalle run` wrote for it;
// `relative` is how far the maths libraries may move a number.
Agreement compareWorkbooks(const CsvRows& workbook, const CsvRows& reference, const CsvRows& other,
                           double relative = mathsLibraryDifference);

// The summary and the first disagreements, for a person to read.
std::string describe(const Agreement& agreement, std::size_t shownDisagreements, double relative = mathsLibraryDifference);
