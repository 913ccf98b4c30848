// Present values at NPVDate of projections: of an annual rate accruing at a constant rate
// between Start and Finish (PVCon) or grown at review dates (PVAnnGrow), each paid in cash on the
// dates of CashBasis and discounted period by period, the time to each payment measured by a
// day count and sequence of its own; the quick closed form of a constant annual amount paid
// PmtsPerYearOpt times a year (PVConQ); and the adjustment factor for one unit a year paid on the
// dates of an annual sequence (CorrectionDC).
#pragma once

class AnnSeq;
class Date;

// With the sign of PVM: negative for a positive amount. Years from calendar months.
double PVConQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
              const double& annualRate, const double& pmtsPerYearOpt);
