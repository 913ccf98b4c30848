// Settings the add-in does not keep itself: it reads them when needed from column 2 of the
// companion workbook's sheet "[Corval.xla]Globals".
#pragma once

#include <string>

inline constexpr int settingsColumn = 2;
inline constexpr int helpTopicRow = 1;
inline constexpr int seedRow = 4;
inline constexpr int splashTextRow = 5;

// Column and row counted from 1. The cell's number truncated toward zero; 0 when the sheet or
// the cell cannot be read or the cell holds no number (each step in cv_GetGlobalLong.txt).
int GetGlobalLong(const int& column, const int& row);
// The cell's text; empty when the sheet or the cell cannot be read or the cell holds no text.
void GetGlobalString(const int& column, const int& row, std::string& text);
// The cell's number; 0 when it cannot be read.
double GetGlobalDouble(const int& column, const int& row);
