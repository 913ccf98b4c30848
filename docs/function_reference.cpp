// The reference's prose, one entry per worksheet function in the order of the registration list.
// Every meaning, unit and default here is what the library does; the worked examples are
// calculated by a test through the add-in.
#include "docs/function_reference.h"

namespace {

constexpr ArgumentReference iRRAArguments[] = {
    {"AnnualCashFlows", "TODO"},
};
constexpr ArgumentReference pVAArguments[] = {
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
    {"AnnualCashFlows", "TODO"},
    {"StartAnnDate", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference pmtMArguments[] = {
    {"PresentValue", "TODO"},
    {"InterestAPR", "TODO"},
    {"Term", "TODO"},
    {"PmtsPerYear", "TODO"},
    {"[FVOpt]", "TODO"},
};
constexpr ArgumentReference pVMArguments[] = {
    {"AnnPmt", "TODO"},
    {"InterestAPR", "TODO"},
    {"Term", "TODO"},
    {"PmtsPerYear", "TODO"},
    {"[FVOpt]", "TODO"},
};
constexpr ArgumentReference dpMBDArguments[] = {
    {"TheDate", "TODO"},
    {"Months", "TODO"},
    {"[BusDaySwitch]", "TODO"},
};
constexpr ArgumentReference dpMBDXArguments[] = {
    {"TheDate", "TODO"},
    {"Months", "TODO"},
    {"[BusDaySwitch]", "TODO"},
    {"[AnnHols]", "TODO"},
    {"[HolDates]", "TODO"},
};
constexpr ArgumentReference annGrowArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"AnnualRate", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference annGrowCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"AnnualRate", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};
constexpr ArgumentReference conArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"AnnualRate", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference conCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"AnnualRate", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};
constexpr ArgumentReference dayNameArguments[] = {
    {"TheDate", "TODO"},
};
constexpr ArgumentReference daysInMonthArguments[] = {
    {"TheDate", "TODO"},
};
constexpr ArgumentReference monthNameArguments[] = {
    {"TheDate", "TODO"},
};
constexpr ArgumentReference diffMArguments[] = {
    {"Date1", "TODO"},
    {"Date2", "TODO"},
};
constexpr ArgumentReference diffMXArguments[] = {
    {"Date1", "TODO"},
    {"Date2", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference diffYArguments[] = {
    {"Date1", "TODO"},
    {"Date2", "TODO"},
};
constexpr ArgumentReference diffYXArguments[] = {
    {"Date1", "TODO"},
    {"Date2", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference dpMArguments[] = {
    {"TheDate", "TODO"},
    {"Months", "TODO"},
};
constexpr ArgumentReference dpMXArguments[] = {
    {"TheDate", "TODO"},
    {"Months", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference dpYArguments[] = {
    {"TheDate", "TODO"},
    {"Yrs", "TODO"},
};
constexpr ArgumentReference dpYXArguments[] = {
    {"TheDate", "TODO"},
    {"Yrs", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference nextDateSeqArguments[] = {
    {"TheDate", "TODO"},
    {"AnnDateSequence", "TODO"},
};
constexpr ArgumentReference correctionMArguments[] = {
    {"DiscountRateAPR", "TODO"},
    {"PmtsPerYear", "TODO"},
};
constexpr ArgumentReference iRRMArguments[] = {
    {"AnnualCashFlows", "TODO"},
    {"PmtsPerYear", "TODO"},
};
constexpr ArgumentReference nPVMArguments[] = {
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
    {"AnnualCashFlows", "TODO"},
    {"StartAnnDate", "TODO"},
    {"PmtsPerYear", "TODO"},
};
constexpr ArgumentReference pVOneArguments[] = {
    {"TheDate", "TODO"},
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference pVOneQArguments[] = {
    {"TheDate", "TODO"},
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
};
constexpr ArgumentReference iRREArguments[] = {
    {"EvenCashFlows", "TODO"},
    {"EvenTimeInterval", "TODO"},
};
constexpr ArgumentReference pVEArguments[] = {
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
    {"EvenCashFlows", "TODO"},
    {"EvenTimeStart", "TODO"},
    {"EvenTimeInterval", "TODO"},
};
constexpr ArgumentReference fcstArguments[] = {
    {"TheDate", "TODO"},
    {"FcstVals", "TODO"},
    {"StartFcst", "TODO"},
    {"FcstBase", "TODO"},
    {"[FcstSwitchOpt]", "TODO"},
};
constexpr ArgumentReference growArguments[] = {
    {"TheDate", "TODO"},
    {"StartingValue", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
    {"[ReviewMonthsOpt]", "TODO"},
};
constexpr ArgumentReference growQArguments[] = {
    {"TheDate", "TODO"},
    {"StartingValue", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
};
constexpr ArgumentReference aPRToSimpleArguments[] = {
    {"InterestAPR", "TODO"},
    {"PmtsPerYear", "TODO"},
};
constexpr ArgumentReference simpleToAPRArguments[] = {
    {"InterestSimple", "TODO"},
    {"PmtsPerYear", "TODO"},
};
constexpr ArgumentReference fLevelsArguments[] = {
    {"TheDate", "TODO"},
    {"Finish", "TODO"},
    {"FromDates", "TODO"},
    {"Levels", "TODO"},
};
constexpr ArgumentReference levelArguments[] = {
    {"TheDate", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"Level", "TODO"},
};
constexpr ArgumentReference describeBDArguments[] = {
    {"BusDaySwitch", "TODO"},
    {"[AnnHols]", "TODO"},
    {"[HolDates]", "TODO"},
};
constexpr ArgumentReference describeCashBasisArguments[] = {
    {"CashBasis", "TODO"},
};
constexpr ArgumentReference describeDayCountArguments[] = {
    {"DayCount", "TODO"},
};
constexpr ArgumentReference describePeriodsArguments[] = {
    {"Periods", "TODO"},
};
constexpr ArgumentReference describePmtsPerYearArguments[] = {
    {"PmtsPerYearOpt", "TODO"},
};
constexpr ArgumentReference matchPmtsArguments[] = {
    {"TheDate", "TODO"},
    {"PmtDates", "TODO"},
    {"Pmts", "TODO"},
};
constexpr ArgumentReference mkPmtArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"PmtDate", "TODO"},
    {"Pmt", "TODO"},
};
constexpr ArgumentReference mkPmtsArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"PmtDates", "TODO"},
    {"Pmts", "TODO"},
};
constexpr ArgumentReference weightAvArguments[] = {
    {"Values", "TODO"},
    {"Weights", "TODO"},
};
constexpr ArgumentReference iRRTArguments[] = {
    {"Dates", "TODO"},
    {"Cashflows", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference pVTArguments[] = {
    {"NPVDate", "TODO"},
    {"DiscountRateAPR", "TODO"},
    {"Dates", "TODO"},
    {"Cashflows", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference fStepArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Finish", "TODO"},
    {"FromDates", "TODO"},
    {"AnnualRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference fStepCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Finish", "TODO"},
    {"FromDates", "TODO"},
    {"AnnualRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};
constexpr ArgumentReference fStepGrowArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Finish", "TODO"},
    {"InitialAnnRate", "TODO"},
    {"FromDates", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference fStepGrowCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Finish", "TODO"},
    {"InitialAnnRate", "TODO"},
    {"FromDates", "TODO"},
    {"GrowthDates", "TODO"},
    {"GrowthRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};
constexpr ArgumentReference tStepArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"ToDates", "TODO"},
    {"AnnualRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference tStepCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"ToDates", "TODO"},
    {"AnnualRates", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};
constexpr ArgumentReference sumCatArguments[] = {
    {"Values", "TODO"},
    {"Categories", "TODO"},
    {"ChosenCategory", "TODO"},
};
constexpr ArgumentReference sumCatsArguments[] = {
    {"Values", "TODO"},
    {"Categories", "TODO"},
    {"ChosenCategories", "TODO"},
};
constexpr ArgumentReference uniSpreadArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"Total", "TODO"},
    {"[DayCount]", "TODO"},
    {"[Periods]", "TODO"},
};
constexpr ArgumentReference uniSpreadCArguments[] = {
    {"Time", "TODO"},
    {"Base", "TODO"},
    {"Start", "TODO"},
    {"Finish", "TODO"},
    {"Total", "TODO"},
    {"[DayCount]", "TODO"},
    {"[CashBasis]", "TODO"},
};

constexpr FunctionReference references[] = {
    {"IRRA", 101, "TODO", iRRAArguments, "TODO", "", "", ""},
    {"PVA", 102, "TODO", pVAArguments, "TODO", "", "", ""},
    {"PmtM", 103, "TODO", pmtMArguments, "TODO", "", "", ""},
    {"PVM", 104, "TODO", pVMArguments, "TODO", "", "", ""},
    {"DpMBD", 105, "TODO", dpMBDArguments, "TODO", "", "", ""},
    {"DpMBDX", 106, "TODO", dpMBDXArguments, "TODO", "", "", ""},
    {"AnnGrow", 107, "TODO", annGrowArguments, "TODO", "", "", ""},
    {"AnnGrowC", 108, "TODO", annGrowCArguments, "TODO", "", "", ""},
    {"Con", 109, "TODO", conArguments, "TODO", "", "", ""},
    {"ConC", 110, "TODO", conCArguments, "TODO", "", "", ""},
    {"DayName", 111, "TODO", dayNameArguments, "TODO", "", "", ""},
    {"DaysInMonth", 112, "TODO", daysInMonthArguments, "TODO", "", "", ""},
    {"MonthName", 113, "TODO", monthNameArguments, "TODO", "", "", ""},
    {"DiffM", 114, "TODO", diffMArguments, "TODO", "", "", ""},
    {"DiffMX", 115, "TODO", diffMXArguments, "TODO", "", "", ""},
    {"DiffY", 116, "TODO", diffYArguments, "TODO", "", "", ""},
    {"DiffYX", 117, "TODO", diffYXArguments, "TODO", "", "", ""},
    {"DpM", 118, "TODO", dpMArguments, "TODO", "", "", ""},
    {"DpMX", 119, "TODO", dpMXArguments, "TODO", "", "", ""},
    {"DpY", 120, "TODO", dpYArguments, "TODO", "", "", ""},
    {"DpYX", 121, "TODO", dpYXArguments, "TODO", "", "", ""},
    {"NextDateSeq", 122, "TODO", nextDateSeqArguments, "TODO", "", "", ""},
    {"CorrectionM", 123, "TODO", correctionMArguments, "TODO", "", "", ""},
    {"IRRM", 124, "TODO", iRRMArguments, "TODO", "", "", ""},
    {"NPVM", 125, "TODO", nPVMArguments, "TODO", "", "", ""},
    {"PVOne", 126, "TODO", pVOneArguments, "TODO", "", "", ""},
    {"PVOneQ", 127, "TODO", pVOneQArguments, "TODO", "", "", ""},
    {"IRRE", 128, "TODO", iRREArguments, "TODO", "", "", ""},
    {"PVE", 129, "TODO", pVEArguments, "TODO", "", "", ""},
    {"Fcst", 130, "TODO", fcstArguments, "TODO", "", "", ""},
    {"Grow", 131, "TODO", growArguments, "TODO", "", "", ""},
    {"GrowQ", 132, "TODO", growQArguments, "TODO", "", "", ""},
    {"APRToSimple", 133, "TODO", aPRToSimpleArguments, "TODO", "", "", ""},
    {"SimpleToAPR", 134, "TODO", simpleToAPRArguments, "TODO", "", "", ""},
    {"FLevels", 135, "TODO", fLevelsArguments, "TODO", "", "", ""},
    {"Level", 136, "TODO", levelArguments, "TODO", "", "", ""},
    {"DescribeBD", 137, "TODO", describeBDArguments, "TODO", "", "", ""},
    {"DescribeCashBasis", 138, "TODO", describeCashBasisArguments, "TODO", "", "", ""},
    {"DescribeDayCount", 139, "TODO", describeDayCountArguments, "TODO", "", "", ""},
    {"DescribePeriods", 140, "TODO", describePeriodsArguments, "TODO", "", "", ""},
    {"DescribePmtsPerYear", 141, "TODO", describePmtsPerYearArguments, "TODO", "", "", ""},
    {"MatchPmts", 142, "TODO", matchPmtsArguments, "TODO", "", "", ""},
    {"MkPmt", 143, "TODO", mkPmtArguments, "TODO", "", "", ""},
    {"MkPmts", 144, "TODO", mkPmtsArguments, "TODO", "", "", ""},
    {"WeightAv", 145, "TODO", weightAvArguments, "TODO", "", "", ""},
    {"IRRT", 146, "TODO", iRRTArguments, "TODO", "", "", ""},
    {"PVT", 147, "TODO", pVTArguments, "TODO", "", "", ""},
    {"FStep", 148, "TODO", fStepArguments, "TODO", "", "", ""},
    {"FStepC", 149, "TODO", fStepCArguments, "TODO", "", "", ""},
    {"FStepGrow", 150, "TODO", fStepGrowArguments, "TODO", "", "", ""},
    {"FStepGrowC", 151, "TODO", fStepGrowCArguments, "TODO", "", "", ""},
    {"TStep", 152, "TODO", tStepArguments, "TODO", "", "", ""},
    {"TStepC", 153, "TODO", tStepCArguments, "TODO", "", "", ""},
    {"SumCat", 154, "TODO", sumCatArguments, "TODO", "", "", ""},
    {"SumCats", 155, "TODO", sumCatsArguments, "TODO", "", "", ""},
    {"UniSpread", 156, "TODO", uniSpreadArguments, "TODO", "", "", ""},
    {"UniSpreadC", 157, "TODO", uniSpreadCArguments, "TODO", "", "", ""},
};

}  // namespace

std::span<const FunctionReference> functionReferences() { return references; }
