// The book value of an asset at a date, and the depreciation charged during a time period (the
// value at the period's start less the value at its finish). The asset is bought on
// PurchaseDate, held at InitialValue until DepreciationStart and written down from then on
// towards FinalValue. LifeorDeclineRate below 1 is a decline rate a year, 1 or more a life in
// years.
//
// DepreciationMethod: 0 straight line; 1 declining balance from the initial to the final value;
// 2 double declining balance, and any negative n the |n|-fold declining balance; 3 the sum of the
// years' digits, counted in years from DepreciationStart; any other method writes nothing down
// and leaves only the final value.
#pragma once

class AnnSeq;
class Date;
class TimePeriod;

// A balance that declines by a rate never reaches nothing: under every method but straight line
// and the years' digits, a FinalValue of 0 is replaced in the caller's variable by 0.001.
double DepreciatedValue(const Date& theDate, const Date& purchaseDate, const Date& depreciationStart,
                        const double& lifeOrDeclineRate, const int& depreciationMethod, const double& initialValue,
                        double& finalValue, const int& dayCount, AnnSeq& periods);
double Depreciate(const TimePeriod& time, const Date& purchaseDate, const Date& depreciationStart,
                  const double& lifeOrDeclineRate, const int& depreciationMethod, const double& initialValue,
                  double& finalValue, const int& dayCount, AnnSeq& periods);
