// English month and day names.
#pragma once

#include <string>

// "January" or "Jan" for 1; the empty text outside 1 to 12.
std::string monthName(const int& month, const bool& longForm);
// 1 "Sunday" to 7 "Saturday", as Date numbers the weekdays; the empty text otherwise.
std::string dayName(const int& weekday);
