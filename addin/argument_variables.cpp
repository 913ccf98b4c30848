/*
 * Defines the storage and accessors for the argument variables listed by the header's three
 * X-macro lists. Plain numbers are fields of one namespace-scope struct, while each range and
 * object is a function-local static reached through its accessor. resetArgumentVariables puts a
 * chosen subset back to working defaults and leaves the rest as they are.
 * resetArgumentVariablesToLoadState reassigns every listed variable.
 */
#include "addin/argument_variables.h"

namespace {
// Static storage: zero when the library is loaded.
struct NumberVariables {
// Each X(type, name) entry of the number list becomes one field of the struct.
#define CORVALLE_NUMBER_FIELD(type, name) type name;
    CORVALLE_NUMBER_VARIABLES(CORVALLE_NUMBER_FIELD)
#undef CORVALLE_NUMBER_FIELD
};
NumberVariables numbers;
}  // namespace

namespace args {

// Each accessor returns a reference into the single numbers object, so a converter's write is what
// every later reader sees.
#define CORVALLE_DEFINE_NUMBER_VARIABLE(type, name) \
    type& name() { return numbers.name; }
CORVALLE_NUMBER_VARIABLES(CORVALLE_DEFINE_NUMBER_VARIABLE)
#undef CORVALLE_DEFINE_NUMBER_VARIABLE

// Function-local statics: built on the first call, destroyed in the reverse order at unload.
#define CORVALLE_DEFINE_RANGE_VARIABLE(element, name)                          \
    Range<element, rangeCapacity>& name()                           \
    {                                                                          \
        static Range<element, rangeCapacity> variable(#name);       \
        return variable;                                                       \
    }
CORVALLE_RANGE_VARIABLES(CORVALLE_DEFINE_RANGE_VARIABLE)
#undef CORVALLE_DEFINE_RANGE_VARIABLE

#define CORVALLE_DEFINE_OBJECT_VARIABLE(type, name) \
    type& name()                                    \
    {                                               \
        static type variable;                       \
        return variable;                            \
    }
CORVALLE_OBJECT_VARIABLES(CORVALLE_DEFINE_OBJECT_VARIABLE)
#undef CORVALLE_DEFINE_OBJECT_VARIABLE

}  // namespace args

void resetValue(int& variable, const int& value) { variable = value; }
void resetValue(double& variable, const double& value) { variable = value; }
void resetValue(Date& variable) { variable.reset(); }
void resetValue(AnnSeq& variable)
{
    // The preset is applied after reset, so the sequence ends up holding its preset.
    variable.reset();
    variable.applyPreset();
}
void resetValue(std::string& variable) { variable.clear(); }
void resetValue(bool& variable) { variable = false; }

void resetArgumentVariables()
{
    using namespace args;
    // Only these date ranges are cleared; HolDates and the others not listed keep their contents.
    for (auto* range : {&Timebase(), &FromDates(), &ToDates(), &PmtDates(), &Dates(), &FcstFromDates(),
                        &ReviewDates(), &GrowthDates()})
        range->clear();
    for (auto* range : {&EvenCashFlows(), &AnnualCashFlows(), &Cashflows(), &Pmts(), &AnnualRates(), &FcstVals(),
                        &FcstValues(), &PmtsCalcd(), &AnnRents(), &GrowthRates(), &CalcdFcstValues(), &AmtsCalcdC(),
                        &AmtsCalcd()})
        range->clear();
    for (auto* date : {&NPVDate(), &Start(), &StartAnnDate(), &RentStart(), &Finish(), &PmtDate(), &EvenTimeStart(),
                       &StartFcst()})
        resetValue(*date);
    // These are the double variables, so the double overload is used with 0.0; the int variables
    // are handled further down.
    for (auto* number : {&DiscountRateAPR(), &IRRCalcd(), &PmtsPerYear(), &Total(), &Reserves(), &AnnualRate(),
                         &Pmt(), &SCurvePower(), &SCurveWeight(), &PeriodicPaymentsOpt(), &NPVCalcd(),
                         &PlateauShare(), &AbandonRate(), &RevDiscountOpt(), &DeclineParam(),
                         &AdjustmentFactorCalcd()})
        resetValue(*number, 0.0);
    // Each month in a year: the usual interval of even cash flows and of forecasts.
    constexpr int monthsPerYear = 12;
    constexpr int decimalYearDayCount = 5;
    // EvenTimeInterval and FcstBase start at 12 and DayCount at 5, not 0 like the other numbers.
    resetValue(EvenTimeInterval(), monthsPerYear);
    resetValue(FcstBase(), monthsPerYear);
    resetValue(DayCount(), decimalYearDayCount);
    for (auto* number : {&ReviewMonths(), &PmtInterval(), &ToStepOpt(), &FcstSwitchOpt()}) resetValue(*number, 0);
    // Periods and CashBasis are AnnSeq, so each is reset and then given its preset.
    resetValue(Periods());
    resetValue(CashBasis());
}

void resetArgumentVariablesToLoadState()
{
// Goes through every entry of all three lists, unlike resetArgumentVariables. Numbers and objects
// are assigned type{}, so numbers become 0. Each range is replaced by a newly built range carrying
// its own name.
#define CORVALLE_RESET_NUMBER(type, name) args::name() = type{};
    CORVALLE_NUMBER_VARIABLES(CORVALLE_RESET_NUMBER)
#undef CORVALLE_RESET_NUMBER
#define CORVALLE_RESET_RANGE(element, name) args::name() = Range<element, rangeCapacity>(#name);
    CORVALLE_RANGE_VARIABLES(CORVALLE_RESET_RANGE)
#undef CORVALLE_RESET_RANGE
#define CORVALLE_RESET_OBJECT(type, name) args::name() = type{};
    CORVALLE_OBJECT_VARIABLES(CORVALLE_RESET_OBJECT)
#undef CORVALLE_RESET_OBJECT
}
