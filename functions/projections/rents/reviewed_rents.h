// Rents reviewed to market at regular review dates: InitialRent until FirstReview, then at each
// review FirstReview + k x ReviewMonths months a new annual rent set from the market value of
// that day by the review discount (reviewedRent), held until the next review. The market is a
// stepped forecast (RentFcst) or a market rent grown to the review (RentGrow). Each gives the
// rent falling in one period of the window RentStart to Finish; a review discount of exactly 0
// is an open review to the full market, projected by ConFcstMkt or ConGrowMkt. The cash forms
// (C) give the rent paid in the period on the dates of CashBasis, which becomes a user list.
//
// Each checks the argument variables Base, DayCount, FcstBase (forecast market only),
// ReviewDiscount and ReviewMonths, not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

// Every review from FirstReview up to the end of the period is valued, however early the period
// starts; valuing more than this many is refused with errlibmaxrevs. An interval of 0 months
// never moves off FirstReview, so a discounted rent with no interval is refused the same way
// once the period runs past FirstReview.
inline constexpr int mostRentReviews = 99;

double RentFcst(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                const double& initialRent, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                const int& reviewMonths, const double& reviewDiscount, const int& dayCount, AnnSeq& periods);
double RentFcstC(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                 const double& initialRent, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                 const int& reviewMonths, const double& reviewDiscount, const int& dayCount, AnnSeq& cashBasis);

double RentGrow(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                const double& marketRent, const double& initialRent, const DateRange& growthDates,
                const NumberRange& growthRates, const int& reviewMonths, const double& reviewDiscount,
                const int& dayCount, AnnSeq& periods);
double RentGrowC(const TimePeriod& time, const Date& rentStart, const Date& finish, const Date& firstReview,
                 const double& marketRent, const double& initialRent, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& reviewMonths, const double& reviewDiscount,
                 const int& dayCount, AnnSeq& cashBasis);
