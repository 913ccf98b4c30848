// A date as the library writes it, from its year, month and day.
#pragma once

#include <string>

#include "foundation/calendar/date.h"

inline std::string text(int year, int month, int day) { return Date(year, month, day).toText(); }
