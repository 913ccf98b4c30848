// Date adapters of the older interface. A date result is given as its day serial when the
// adapter's DateSwitch is 1, otherwise as its decimal year; the check reads the argument
// variable DateSwitch (0 or 1), not the adapter's own switch.
#pragma once

class AnnSeq;
class Date;

// DpY: whole years keep the month and day, a fraction moves by months.
double DatePlusYears(const Date& theDate, const double& yrs, const int& dateSwitch);
// TheDate moved by Steps / StepsPerYear years; a zero Steps or StepsPerYear leaves it. Also
// checks StepsPerYear (0 to 100).
double IncDate(const Date& theDate, const double& steps, const double& stepsPerYear, const int& dateSwitch);
// DateRound: the nearer of the sequence dates around TheDate.
double LotusDate(const Date& theDate, const AnnSeq& annDateSequence, const int& dateSwitch);
double DecYear(const Date& theDate);
// The decimal year of ToDate less that of FromDate.
double DiffYears(const Date& toDate, const Date& fromDate);
