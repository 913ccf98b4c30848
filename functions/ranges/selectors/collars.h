// Collars that hold a number or a date between an optional floor and cap, and tests whether a
// number or a date lies between two bounds under one of four inclusion rules.
#pragma once

#include "foundation/calendar/date.h"

// The floor when it is set (not 0) and the value lies below it; else the cap when it is set and
// the value is at or above it; else the value. The floor is tested first.
double Collar(const double& value, const double& floor, const double& cap);
// The same on dates, the null date meaning no bound: a floor after the date gives the floor, else
// a cap before it gives the cap.
Date CollarDate(const Date& theDate, const Date& floor, const Date& cap);

// CompareOpt: 0 First <= x < Second; 1 Second <= x <= First; 2 Second < x < First;
// 3 First < x <= Second; any other value is never true. Checks the argument variable CompareOpt.
bool InBetween(const double& value, const double& first, const double& second, const int& compareOpt);
bool InBetweenDate(const Date& theDate, const Date& first, const Date& second, const int& compareOpt);
