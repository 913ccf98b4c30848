// The argument variables: one process-wide variable per worksheet argument or setting, reached
// through an accessor of the same name. Converters fill them, library routines read them, and
// nothing clears them between calls. Plain numbers are 0 at load; objects are built on first use.
#pragma once

#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/mini_string.h"
#include "foundation/range/range.h"
#include "foundation/range/range_types.h"

// Plain numbers: type, name.
#define CORVALLE_NUMBER_VARIABLES(X) \
    /* filled by worksheet functions */ \
    X(double, AnnPmt)                   \
    X(double, AnnualRate)               \
    X(double, DiscountRateAPR)          \
    X(double, FVOpt)                    \
    X(double, InitialAnnRate)           \
    X(double, InterestAPR)              \
    X(double, InterestSimple)           \
    X(double, Level)                    \
    X(double, Months)                   \
    X(double, Pmt)                      \
    X(double, PmtsPerYear)              \
    X(double, PmtsPerYearOpt)           \
    X(double, PresentValue)             \
    X(double, StartingValue)            \
    X(double, Term)                     \
    X(double, Total)                    \
    X(double, Yrs)                      \
    X(int, BusDaySwitch)                \
    X(int, ChosenCategory)              \
    X(int, DayCount)                    \
    X(int, EvenTimeInterval)            \
    X(int, FcstBase)                    \
    X(int, FcstSwitchOpt)               \
    X(int, ReviewMonthsOpt)             \
    /* read by routines, written by nothing */ \
    X(double, Base)                     \
    X(double, BaseYrs)                  \
    X(double, ClipTailLevel)            \
    X(int, Cols)                        \
    X(int, CompareOpt)                  \
    X(int, CumSwitch)                   \
    X(int, DateSwitch)                  \
    X(int, Day)                         \
    X(int, DayInMonth)                  \
    X(int, DayInWeek)                   \
    X(double, DeclineParam)             \
    X(int, DistType)                    \
    X(int, DownRev)                     \
    X(double, GrowthRevsPerYrOpt)       \
    X(double, InterestCont)             \
    X(int, iStart)                      \
    X(int, Mnth)                        \
    X(int, PmtInterval)                 \
    X(double, RandOpt)                  \
    X(double, RevDiscountOpt)           \
    X(double, ReviewDiscount)           \
    X(int, ReviewMonths)                \
    X(int, RevYears)                    \
    X(int, RoundMethod)                 \
    X(int, Rows)                        \
    X(double, StepsPerYear)             \
    X(int, WhichMoment)                 \
    X(int, WhichOne)                    \
    /* bound only by the calculation objects */ \
    X(double, NPVCalcd)                 \
    X(double, IRRCalcd)                 \
    X(double, AdjustmentFactorCalcd)    \
    X(double, Reserves)                 \
    X(double, PlateauShare)             \
    X(double, AbandonRate)              \
    X(double, SCurvePower)              \
    X(double, SCurveWeight)             \
    X(double, PeriodicPaymentsOpt)      \
    X(int, ToStepOpt)

// Named ranges: element type, name. Each is one of the library's ranges (range_types.h), built
// on first use with its own name, which its errors report.
#define CORVALLE_RANGE_VARIABLES(X) \
    /* filled by worksheet functions */ \
    X(Date, Dates)                      \
    X(Date, FromDates)                  \
    X(Date, GrowthDates)                \
    X(Date, HolDates)                   \
    X(Date, PmtDates)                   \
    X(Date, ToDates)                    \
    X(double, AnnualCashFlows)          \
    X(double, AnnualRates)              \
    X(double, Cashflows)                \
    X(double, EvenCashFlows)            \
    X(double, FcstVals)                 \
    X(double, GrowthRates)              \
    X(double, Levels)                   \
    X(double, Pmts)                     \
    X(double, Values)                   \
    X(double, Weights)                  \
    X(int, Categories)                  \
    X(int, ChosenCategories)            \
    /* bound only by the calculation objects */ \
    X(double, AmtsCalcd)                \
    X(double, AmtsCalcdC)               \
    X(double, PmtsCalcd)                \
    X(double, CalcdFcstValues)          \
    X(double, FcstValues)               \
    X(double, AnnRents)                 \
    X(Date, Timebase)                   \
    X(Date, FcstFromDates)              \
    X(Date, ReviewDates)                \
    /* used by nothing */               \
    X(double, Rates)                    \
    X(double, Thresholds)               \
    X(double, Results)                  \
    X(double, CumProbs)                 \
    X(double, DiscountRatesAPR)         \
    X(double, FutureRatesAPR)           \
    X(double, SpotRatesAPR)             \
    X(double, ParYields)                \
    X(double, ParCoupFreqs)             \
    X(double, Amounts)                  \
    X(double, Pmts2)                    \
    X(double, Pmts3)                    \
    X(double, Pmts4)                    \
    X(double, Pmts5)                    \
    X(double, Pmts6)                    \
    X(double, Pmts7)                    \
    X(double, Pmts8)                    \
    X(double, Pmts9)                    \
    X(double, Pmts10)                   \
    X(double, AnnRentCaps)              \
    X(double, AnnRentFloors)            \
    X(double, CurrentPrices)            \
    X(double, Values1)                  \
    X(double, Values2)                  \
    X(double, InputRange)               \
    X(double, InputValuesMin)           \
    X(double, InputValuesMid)           \
    X(double, InputValuesMax)           \
    X(double, OutputRange)              \
    X(double, OutputMatrix)             \
    X(double, OutputData)               \
    X(double, AxisRangeX)               \
    X(double, AxisRangeY)               \
    X(Date, Starts)                     \
    X(Date, Finishes)                   \
    X(Date, ParDates)                   \
    X(Date, FcstToDates)                \
    X(Date, Reviews)                    \
    X(Date, InputDateRange)             \
    X(int, Cases)                       \
    X(bool, Conds)                      \
    X(MiniString, MSRange)              \
    X(MiniString, ResultsText)          \
    X(std::string, Srange)

// Other objects: type, name. Each is default-constructed on first use.
#define CORVALLE_OBJECT_VARIABLES(X) \
    /* filled by worksheet functions */ \
    X(TimePeriod, Time)                 \
    X(Date, Date1)                      \
    X(Date, Date2)                      \
    X(Date, EvenTimeStart)              \
    X(Date, Finish)                     \
    X(Date, NPVDate)                    \
    X(Date, PmtDate)                    \
    X(Date, Start)                      \
    X(Date, StartAnnDate)               \
    X(Date, StartFcst)                  \
    X(Date, TheDate)                    \
    X(AnnSeq, AnnDateSequence)          \
    X(AnnSeq, AnnHols)                  \
    X(AnnSeq, CashBasis)                \
    X(AnnSeq, Periods)                  \
    /* bound only by the calculation objects */ \
    X(Date, RentStart)

// The accessors live in a namespace of their own, so a routine may bear a variable's name (the
// level routine Level beside the variable Level).
namespace args {

#define CORVALLE_DECLARE_VARIABLE(type, name) type& name();
CORVALLE_NUMBER_VARIABLES(CORVALLE_DECLARE_VARIABLE)
CORVALLE_OBJECT_VARIABLES(CORVALLE_DECLARE_VARIABLE)
#undef CORVALLE_DECLARE_VARIABLE

#define CORVALLE_DECLARE_RANGE_VARIABLE(element, name) Range<element, rangeCapacity>& name();
CORVALLE_RANGE_VARIABLES(CORVALLE_DECLARE_RANGE_VARIABLE)
#undef CORVALLE_DECLARE_RANGE_VARIABLE

}  // namespace args

// Setting variables back to their defaults; only resetArgumentVariables and the calculation
// objects' own resets use these, and nothing calls resetArgumentVariables.
void resetValue(int& variable, const int& value);
void resetValue(double& variable, const double& value);
void resetValue(Date& variable);
void resetValue(AnnSeq& variable);
void resetValue(std::string& variable);
void resetValue(bool& variable);
void resetArgumentVariables();

// Every variable back to its state when the library was loaded: plain numbers 0, ranges empty,
// other objects as first built. For tests that must not depend on the calls made before them.
void resetArgumentVariablesToLoadState();
