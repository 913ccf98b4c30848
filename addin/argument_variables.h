// The argument variables: one process-wide variable per worksheet argument or setting, reached
// through an accessor of the same name. Converters fill them, library routines read them, and
// nothing clears them between calls. Plain numbers are 0 at load; objects are built on first use.
#pragma once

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
    X(int, WhichOne)

#define CORVALLE_DECLARE_NUMBER_VARIABLE(type, name) type& name();
CORVALLE_NUMBER_VARIABLES(CORVALLE_DECLARE_NUMBER_VARIABLE)
#undef CORVALLE_DECLARE_NUMBER_VARIABLE
