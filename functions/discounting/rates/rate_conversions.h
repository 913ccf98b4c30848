// Conversions between four ways of stating one interest: the annual percentage rate (APR, the
// effective annual rate); the simple rate of a payment made PmtsPerYear times a year (a rate of
// discount in advance when PmtsPerYear is positive, a nominal rate in arrear when negative, and
// the APR itself when 0, taken as one payment a year in arrear); the continuously compounded
// rate; and the discount factor over the span from Date1 to Date2 (years by the day count within
// Periods, negative when Date2 comes first).
//
// Each checks the argument variables of both conventions it converts between (PmtsPerYear with a
// simple rate, DayCount with a discount factor), and refuses a rate or factor whose growth factor
// would be below 0, which has no real powers, or a result beyond the range of numbers.
#pragma once

class AnnSeq;
class Date;

double ContToSimple(const double& interestCont, const double& pmtsPerYear);
double SimpleToCont(const double& interestSimple, const double& pmtsPerYear);
double SimpleToDF(const double& interestSimple, const double& pmtsPerYear, const Date& date1, const Date& date2,
                  const int& dayCount, AnnSeq& periods);
double DFToSimple(const double& discountFactor, const double& pmtsPerYear, const Date& date1, const Date& date2,
                  const int& dayCount, AnnSeq& periods);
double APRToCont(const double& interestAPR);
double APRToSimple(const double& interestAPR, const double& pmtsPerYear);
double ContToAPR(const double& interestCont);
double SimpleToAPR(const double& interestSimple, const double& pmtsPerYear);
double APRToDF(const double& interestAPR, const Date& date1, const Date& date2, const int& dayCount, AnnSeq& periods);
double ContToDF(const double& interestCont, const Date& date1, const Date& date2, const int& dayCount,
                AnnSeq& periods);
double DFToAPR(const double& discountFactor, const Date& date1, const Date& date2, const int& dayCount,
               AnnSeq& periods);
double DFToCont(const double& discountFactor, const Date& date1, const Date& date2, const int& dayCount,
                AnnSeq& periods);
