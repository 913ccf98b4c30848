// Payments whose stated amount may be left at 0 to mean "at market": a stated amount other than
// 0 (a negative one too) is paid as stated; exactly 0 is replaced by the market value at the
// payment's date, read from a forecast (the Fcst forms, which check the variable FcstBase) or
// grown from StartingValue by a growth schedule (the Grow forms). Single dated payments,
// periodic schedules, and lists of either, the list forms scanning the amounts' positions and
// reading the dates at the same positions.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

double MkPmtFcstMkt(const TimePeriod& time, const Date& pmtDate, const double& pmt, const NumberRange& fcstVals,
                    const Date& startFcst, const int& fcstBase);
double MkPmtGrowMkt(const TimePeriod& time, const double& startingValue, const Date& pmtDate, const double& pmt,
                    const DateRange& growthDates, const NumberRange& growthRates);
double MkPmtPerFcstMkt(const TimePeriod& time, const Date& finish, const Date& firstPmtDate, const double& pmt,
                       const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                       const int& pmtInterval);
double MkPmtPerGrowMkt(const TimePeriod& time, const Date& finish, const Date& firstPmtDate,
                       const double& startingValue, const double& pmt, const DateRange& growthDates,
                       const NumberRange& growthRates, const int& pmtInterval);

double MkPmtsFcstMkt(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                     const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase);
double MkPmtsGrowMkt(const TimePeriod& time, const double& startingValue, const DateRange& pmtDates,
                     const NumberRange& pmts, const DateRange& growthDates, const NumberRange& growthRates);
// In the periodic list forms each position's date is the first payment date of its schedule.
double MkPmtsPerFcstMkt(const TimePeriod& time, const Date& finish, const DateRange& pmtDates,
                        const NumberRange& pmts, const NumberRange& fcstVals, const Date& startFcst,
                        const int& fcstBase, const int& pmtInterval);
double MkPmtsPerGrowMkt(const TimePeriod& time, const Date& finish, const double& startingValue,
                        const DateRange& pmtDates, const NumberRange& pmts, const DateRange& growthDates,
                        const NumberRange& growthRates, const int& pmtInterval);
