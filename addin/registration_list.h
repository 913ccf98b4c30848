// The order in which Excel registers the add-in's rows: the command macros, then the worksheet
// functions. A row's number is its place here, counted from 0 over all rows; a worksheet
// function's declaration finds its row by its procedure's name, so nothing else numbers rows.
#pragma once

#include <array>
#include <string_view>

namespace registration_list {

inline constexpr std::array<std::string_view, 12> commands = {
    "CVCMD_xlAutoClose", "CVCMD_TraceOn",    "CVCMD_TraceShow",  "CVCMD_WorksheetSettings",
    "CVCMD_PermanentSettings", "CVCMD_RunObjects", "CVCMD_Help",  "CVCMD_ContextHelp",
    "CVCMD_ShowSplash",  "CVCMD_HideSplash", "CVCMD_SetSemiRandom", "CVCMD_SplashMess",
};

inline constexpr std::array<std::string_view, 57> worksheetFunctions = {
    "XLIRRA",        "XLPVA",          "XLPmtM",         "XLPVM",          "XLDpMBD",        "XLDpMBDX",
    "XLAnnGrow",     "XLAnnGrowC",     "XLCon",          "XLConC",         "XLDayName",      "XLDaysInMonth",
    "XLMonthName",   "XLDiffM",        "XLDiffMX",       "XLDiffY",        "XLDiffYX",       "XLDpM",
    "XLDpMX",        "XLDpY",          "XLDpYX",         "XLNextDateSeq",  "XLCorrectionM",  "XLIRRM",
    "XLNPVM",        "XLPVOne",        "XLPVOneQ",       "XLIRRE",         "XLPVE",          "XLFcst",
    "XLGrow",        "XLGrowQ",        "XLAPRToSimple",  "XLSimpleToAPR",  "XLFLevels",      "XLLevel",
    "XLDescribeBD",  "XLDescribeCashBasis", "XLDescribeDayCount", "XLDescribePeriods", "XLDescribePmtsPerYear",
    "XLMatchPmts",   "XLMkPmt",        "XLMkPmts",       "XLWeightAv",     "XLIRRT",         "XLPVT",
    "XLFStep",       "XLFStepC",       "XLFStepGrow",    "XLFStepGrowC",   "XLTStep",        "XLTStepC",
    "XLSumCat",      "XLSumCats",      "XLUniSpread",    "XLUniSpreadC",
};

inline constexpr int commandCount = static_cast<int>(commands.size());
inline constexpr int rowCount = commandCount + static_cast<int>(worksheetFunctions.size());

// The row of a worksheet function's procedure, or -1 when the list does not hold it.
constexpr int rowOf(std::string_view procedure)
{
    for (std::size_t i = 0; i < worksheetFunctions.size(); ++i)
        if (worksheetFunctions[i] == procedure) return commandCount + static_cast<int>(i);
    return -1;
}

}  // namespace registration_list
