// The present value at NPVDate of a total spread evenly from Start to Finish, as it is paid in
// cash: each period of the cash basis, from Start on, is paid by UniSpreadC and discounted at
// DiscountRateAPR from its payment date, the time measured by the discount day count within the
// discount sequence.
#pragma once

class AnnSeq;
class Date;

// The walk goes on to the second sequence date after Finish, so that an accrual paid in arrears
// after Finish is counted; the periods after Finish add nothing.
double PVUniSpread(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                   const double& total, const int& dayCount, AnnSeq& cashBasis, const int& discountDayCount,
                   AnnSeq& discountPeriods);
