// Spread adapters of the older interface: a total spread over Start to Finish along an S-curve or
// uniformly, on the decimal-year day count. Each checks the argument variable BaseYrs (not
// below 0).
#pragma once

class Date;
class TimePeriod;

// The power comes before the total.
double SCurveB(const TimePeriod& time, const Date& start, const Date& finish, const double& sCurvePower,
               const double& total, const double& sCurveWeight);
// A period of no length, or one outside Start to Finish, gives 0 with its note and no result line.
double TimeSpreadB(const TimePeriod& time, const Date& start, const Date& finish, const double& total);
