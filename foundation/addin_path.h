// The add-in file's path as Excel gives it (xlGetName): a counted text, which holds at most 255
// bytes, so Excel gives a longer path cut short. A cut path names a parent folder or another
// file, and nothing may be built from it.
#pragma once

#include <cstddef>
#include <string>

// The most bytes Excel's answer holds.
inline constexpr std::size_t longestExcelPath = 255;

// False for a path Excel cut: one that fills the answer and does not end in the add-in's file
// name (in any letter case, as the help path rule reads it).
bool isWholeAddinPath(const std::string& excelPath);
