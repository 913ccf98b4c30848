// The reference's prose, one entry per worksheet function in the order of the registration list.
// Every meaning, unit and default here is what the library does; what the worked examples give
// is calculated by the worksheet functions wherever an entry is shown.
#include "docs/function_reference.h"

#include <array>

namespace {

// Meanings that many functions share, written once.
constexpr std::string_view timeMeaning =
    "Start of the time period whose amount is wanted: a date (a day serial, or a decimal year from 1900 to below 3001).";
// The Base text of every function that takes Time and Base: AnnGrow, Con, FStep, FStepGrow, TStep,
// UniSpread, their cash forms, MkPmt and MkPmts. The size of the value tells the two readings
// apart: from 1900 up it is a date, below that a count of months. So Con's example Base 3 is three
// months, while 2003.0 would be a date.
constexpr std::string_view baseMeaning =
    "End of the time period: a date or decimal year (1900 or more; an end before `Time` is taken as `Time`), or "
    "the period's length in whole months from 0 to 1899 (12 is a year, 0 an empty period). A negative or "
    "fractional length gives `#NUM!`.";
// The [DayCount] text of the accrual functions and of DiffMX, DiffYX, DpMX and DpYX. cashForm
// swaps it for cashDayCountMeaning by matching the name "[DayCount]", so no cash form shows it.
// PVA, PVOne, IRRT and PVT measure from NPVDate or a first cell and carry shorter texts of their
// own.
constexpr std::string_view dayCountMeaning =
    "How time between two dates is measured: a day-count code from 0 to 99 ([Day counts](arguments.md#day-counts-daycount)). "
    "Omitted: 5, calendar months divided by 12 (ACTM/12). A blank cell is code 0 (30/360), not the default.";
// The last argument of every array passed to cashForm. That is why cashForm can overwrite the
// final slot with [CashBasis]: a cash form drops Periods rather than adding an argument. PVA,
// PVOne, IRRT, PVT, DiffMX, DiffYX, DpMX and DpYX also use it.
constexpr std::string_view periodsMeaning =
    "The annual sequence that day counts 6 and above measure across: a preset code (4 quarterly, 12 monthly, "
    "...), a month.day date, or a range of them ([Annual sequences](arguments.md#annual-sequences-periods-cashbasis-anndatesequence-annhols)). Omitted: the calendar "
    "quarters from 1 January.";
// Read only by cashForm, which puts it in the last slot of each cash form. The sign rule it states
// is the one ConC's example (4, in advance) and DescribeCashBasis's example (-4, in arrears) rely
// on.
constexpr std::string_view cashBasisMeaning =
    "The annual sequence of the dates on which the accrued amounts are paid: each sequence period's amount is "
    "paid on its first day when the sequence is in advance (positive codes, such as 4), on its last day when it "
    "is in arrears (negative codes, such as -4). Omitted: the calendar quarters from 1 January, in advance.";
// Start for AnnGrow and Con, and through cashForm for AnnGrowC and ConC. TStep and UniSpread
// describe their own Start, and FStep has none.
constexpr std::string_view windowStartMeaning =
    "The date from which the amount accrues; the part of the time period before it gets nothing.";
// Used by the same two functions and their cash forms. FStep, FStepGrow, TStep and UniSpread word
// their own Finish, because for them it ends the last step or the spread.
constexpr std::string_view windowFinishMeaning =
    "The date at which the amount stops accruing; the part of the time period from it on gets nothing. A blank "
    "or 0 is 1 Jan 1900, so every later period gets 0.";
// Used only by Con and, through cashForm, by ConC. AnnGrow describes its AnnualRate as the amount
// before growth.
constexpr std::string_view annualRateMeaning =
    "The amount per year (for example a rent of 120000 a year), of any sign.";
// TheDate of the date-moving functions: DpM, DpMX, DpY, DpYX, DpMBD, DpMBDX and NextDateSeq.
// DayName, DaysInMonth and MonthName use a longer text that also covers a blank cell.
constexpr std::string_view theDateMeaning = "The date: a day serial, or a decimal year from 1900 to below 3001.";
// Shared by PVA, NPVM, PVE and PVT. PVOne and PVOneQ word NPVDate themselves, because there it is
// set against TheDate.
constexpr std::string_view npvDateMeaning = "The date at which the present value is wanted.";
// The lower bound -0.999999 keeps 1 + rate at 0.000001 or more, so the powers in formulas such as
// PVOne's 1 / (1 + rate)^years stay defined. Shared by PVA, NPVM, PVOne, PVOneQ, PVE, PVT and
// CorrectionM.
constexpr std::string_view discountRateMeaning =
    "The discount rate as an annual percentage rate, a fraction (0.08 is 8% a year, compounded yearly); from "
    "-0.999999 up.";
// Used only by PmtM and PVM. APRToSimple repeats the same words in its own array, and SimpleToAPR
// describes a simple rate instead.
constexpr std::string_view interestAPRMeaning =
    "The interest rate as an annual percentage rate, a fraction (0.1 is 10% a year); from -0.999999 up.";
// The sign carries the timing, and 0 is read as -1: the m that CorrectionM, APRToSimple and
// SimpleToAPR put in their formulas. Shared by PmtM, PVM, CorrectionM, IRRM, NPVM, APRToSimple and
// SimpleToAPR. DescribePmtsPerYear has its own text, with a default of -1.
constexpr std::string_view pmtsPerYearMeaning =
    "Payments per year, with their timing by the sign: 4 is quarterly in advance, -12 monthly in arrears, 0 once "
    "a year in arrears (as -1); fractions are allowed; from -1000000 to 1000000.";
// For IRRA and PVA, whose flows fall one year apart. IRRM and NPVM take yearly flows paid in
// instalments through each year, so they describe AnnualCashFlows themselves.
constexpr std::string_view annualCashFlowsMeaning =
    "The cash flows, one per year, the first one undiscounted at the start; at most 1000. Zeros at the end are "
    "ignored.";
// Shared by DpMBD, DpMBDX and DescribeBD. DpMBD's example passes 10, which rolls a Saturday on to
// the Monday after. DpMBDX's example leaves AnnHols empty and gives one single holiday, so the
// roll goes one day further.
constexpr std::string_view busDaySwitchMeaning =
    "Which days are business days: 0 every day, 10 all but Saturdays and Sundays, 20 all but weekends and the "
    "English bank holidays, other values up to 30 neither weekends nor bank holidays; every value but 0 also "
    "excludes the user's own holidays given to `DpMBDX`. From 0 to 30. Omitted: 0.";
// A month.day date holds the month before the point and the day as two decimals, so 12.25 is the
// 25th of December. Shared by DpMBDX and DescribeBD.
constexpr std::string_view annHolsMeaning =
    "The user's own holidays that recur every year, as an annual sequence of month.day dates (1.01 for 1 "
    "January, or a range such as 1.01, 12.25). Omitted: none.";
// Shared by DpMBDX and DescribeBD. The 1000 limit matches the cap stated for the other range
// arguments.
constexpr std::string_view holDatesMeaning =
    "The user's own single holiday dates, a range of up to 1000 dates. Omitted: none.";
// Used by AnnGrow and FStepGrow, and so by their cash forms. Grow and GrowQ word GrowthDates
// themselves; Grow's text also makes the first date the start of the review grid.
constexpr std::string_view growthDatesMeaning =
    "The dates from which each growth rate applies, ascending; at most 1000. Dates beyond the rates, and rates "
    "beyond the last date that is not blank, are dropped.";
// Pairs rate for rate with the GrowthDates beside it. AnnGrow, FStepGrow, Grow, GrowQ and the cash
// forms all share it, so a change here shows in every one of them.
constexpr std::string_view growthRatesMeaning =
    "The annual growth rates as fractions (0.03 is 3% a year), each applying from the date beside it until the "
    "next date; the last applies without end.";
// The AnnualRates of FStep and TStep, and so of FStepC and TStepC. Rates are matched to dates by
// position, so any rates past the last date are dropped.
constexpr std::string_view stepRatesMeaning =
    "The annual rates (amounts per year), one beside each date; rates without a date are dropped.";

// Read only by cashForm, which puts it where dayCountMeaning stood. It differs in what code 6
// measures across: a cash form has no Periods, so the sequence is CashBasis. With 12 monthly
// payments, a constant annual amount then pays one twelfth of it each time.
constexpr std::string_view cashDayCountMeaning =
    "How time between two dates is measured: a day-count code from 0 to 99 ([Day "
    "counts](arguments.md#day-counts-daycount)). Code 6 counts the periods of `CashBasis`, as the cash form has no "
    "`Periods`: with it each payment of a constant annual amount is the same share of it. Omitted: 5, calendar "
    "months divided by 12 (ACTM/12). A blank cell is code 0 (30/360), not the default.";

// The arguments of a function's cash form: those of its accrual form, with the sequence of
// payment dates in place of the sequence of periods, which the day count then measures across.
template <std::size_t count>
constexpr std::array<ArgumentReference, count> cashForm(const ArgumentReference (&accrual)[count])
{
    // Value-initialised so the array is fully formed during constant evaluation; every slot is
    // then written below.
    std::array<ArgumentReference, count> arguments{};
    // Copies all but the last argument and replaces only the one named "[DayCount]". For
    // annGrowArguments (9 entries), indices 0 to 6 are copied, index 7 gets cashDayCountMeaning,
    // and the loop stops before 8.
    for (std::size_t i = 0; i + 1 < count; ++i)
        arguments[i] = accrual[i].name == "[DayCount]" ? ArgumentReference{"[DayCount]", cashDayCountMeaning} : accrual[i];
    // The last slot is overwritten whatever it held. Every array passed in ends with [Periods], so
    // AnnGrowC's ninth argument is CashBasis, which is why its example ends in 4.
    arguments[count - 1] = {"[CashBasis]", cashBasisMeaning};
    return arguments;
}

// IRRA's single argument: the flows are a year apart and the first is undiscounted, so the rate
// needs nothing more.
constexpr ArgumentReference irraArguments[] = {{"AnnualCashFlows", annualCashFlowsMeaning}};
// PVA discounts over whole years to StartAnnDate, then moves the sum to NPVDate under [DayCount].
// Its example passes only four arguments, so DayCount is 5 and Periods are the calendar quarters.
constexpr ArgumentReference pvaArguments[] = {
    {"NPVDate", npvDateMeaning},
    {"DiscountRateAPR", discountRateMeaning},
    {"AnnualCashFlows", annualCashFlowsMeaning},
    {"StartAnnDate", "The date of the first cash flow; the i-th falls i - 1 years after it."},
    {"[DayCount]", "How the time from `NPVDate` to `StartAnnDate` is measured ([Day counts](arguments.md#day-counts-daycount)). "
                   "Omitted: 5, calendar months divided by 12. A blank cell is code 0, not the default."},
    {"[Periods]", periodsMeaning},
};
// Five arguments, of which only [FVOpt] is optional, and its sign is read against PresentValue. In
// PmtM's entry, a loan of 1000000 with FVOpt -200000 is a balloon: it pays 9,791.43 a month,
// 117,497.16 a year, below the 132,268.83 with no balloon. FVOpt 200000 raises the year's payments
// to 147,040.48.
constexpr ArgumentReference pmtMArguments[] = {
    {"PresentValue", "The amount to repay (a loan, a price), at the start of the term."},
    {"InterestAPR", interestAPRMeaning},
    {"Term", "The term in years (10 for ten years, 0.5 for six months)."},
    {"PmtsPerYear", pmtsPerYearMeaning},
    {"[FVOpt]", "A single amount at the end of the term, signed as money received and paid: a balloon the "
                "borrower still owes then (and pays at the end) takes the sign opposite to `PresentValue` and "
                "lowers the payments; an amount of the same sign, which the payments must also build up, raises "
                "them. Omitted: 0."},
};
// AnnPmt is the year's total, not one instalment. PVM's entry gives 12 monthly payments of 1000 as
// -12000 and compares the result with a spreadsheet PV of -1000 a period.
constexpr ArgumentReference pvMArguments[] = {
    {"AnnPmt", "The total payment of one year (12 monthly payments of 100 are 1200), paid in `PmtsPerYear` "
               "instalments."},
    {"InterestAPR", interestAPRMeaning},
    {"Term", "The term in years."},
    {"PmtsPerYear", pmtsPerYearMeaning},
    {"[FVOpt]", "A single amount due at the end of the term, valued with the payments. Omitted: 0."},
};
// DpM's two arguments plus [BusDaySwitch]. Omitted, the switch is 0: every day is a business day,
// so there is nothing to roll past.
constexpr ArgumentReference dpMBDArguments[] = {
    {"TheDate", theDateMeaning},
    {"Months", "The months to add, of any sign; a fraction is a part of the month reached."},
    {"[BusDaySwitch]", busDaySwitchMeaning},
};
// DpMBD's three arguments plus the two holiday lists, in the same order as DescribeBD's three.
// Both lists are optional, so DpMBDX's example skips AnnHols with two commas.
constexpr ArgumentReference dpMBDXArguments[] = {
    {"TheDate", theDateMeaning},
    {"Months", "The months to add, of any sign; a fraction is a part of the month reached."},
    {"[BusDaySwitch]", busDaySwitchMeaning},
    {"[AnnHols]", annHolsMeaning},
    {"[HolDates]", holDatesMeaning},
};
// Nine arguments, the longest accrual list. Start and Finish bound the part of the period that
// accrues, and reviews fall every 12 months from the first GrowthDates entry. cashForm builds
// AnnGrowC from it.
constexpr ArgumentReference annGrowArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"Start", windowStartMeaning},
    {"Finish", windowFinishMeaning},
    {"AnnualRate", "The amount per year before any growth."},
    {"GrowthDates", growthDatesMeaning},
    {"GrowthRates", growthRatesMeaning},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// Evaluated at compile time. The result is a std::array with the same nine names, the DayCount
// text swapped and Periods replaced by CashBasis.
constexpr auto annGrowCArguments = cashForm(annGrowArguments);
// Laid out two to a line, but the order is Time, Base, Start, Finish, AnnualRate, [DayCount],
// [Periods]. Con's example follows it: 2002.0, 3, 2000.0, 2010.0, 1200, 0.
constexpr ArgumentReference conArguments[] = {
    {"Time", timeMeaning},           {"Base", baseMeaning},
    {"Start", windowStartMeaning},   {"Finish", windowFinishMeaning},
    {"AnnualRate", annualRateMeaning}, {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// ConC's list. The seventh value of its example, 4, lands in the [CashBasis] slot that took the
// place of [Periods].
constexpr auto conCArguments = cashForm(conArguments);
// Shared by DayName, DaysInMonth and MonthName. Unlike theDateMeaning, it says what a blank cell
// becomes, because these functions return a name or a count for it rather than a date.
constexpr ArgumentReference oneDateArguments[] = {
    {"TheDate", "The date: a day serial, or a decimal year from 1900 to below 3001. A blank cell is 1 Jan 1900 (a "
                "Sunday), with a warning."},
};
// For DiffM and DiffY, which take no day count. Swapping the two dates negates the result.
constexpr ArgumentReference twoDatesArguments[] = {
    {"Date1", "The earlier date."},
    {"Date2", "The later date; a date before `Date1` gives a negative difference."},
};
// For DiffMX and DiffYX: the same two dates plus an optional day count and sequence. DiffYX's
// example passes code 3 and gets 184/365 years for a span of 184 days.
constexpr ArgumentReference twoDatesDayCountArguments[] = {
    {"Date1", "The earlier date."},
    {"Date2", "The later date; a date before `Date1` gives a negative difference."},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// DpM's Months are calendar months, while DpMX's are months under a day count; that is why the two
// texts differ.
constexpr ArgumentReference dpMArguments[] = {
    {"TheDate", theDateMeaning},
    {"Months", "The calendar months to add, of any sign; a fraction is a part of the month reached."},
};
// Months here are measured by [DayCount]. DpMX's example passes 0 (30/360) explicitly, because an
// omitted code would be 5.
constexpr ArgumentReference dpMXArguments[] = {
    {"TheDate", theDateMeaning},
    {"Months", "The months to add under the day count, of any sign."},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// Yrs may be fractional; DpY's entry says the fraction moves the date by calendar months, as DpM
// does.
constexpr ArgumentReference dpYArguments[] = {
    {"TheDate", theDateMeaning},
    {"Yrs", "The years to add, of any sign; a fraction adds the matching part of a year."},
};
// DpYX measures the years by the day count. Its example passes 0, the same code a blank cell would
// give.
constexpr ArgumentReference dpYXArguments[] = {
    {"TheDate", theDateMeaning},
    {"Yrs", "The years to add under the day count, of any sign."},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// NextDateSeq has no default for the sequence: it must be given, and its name has no brackets.
constexpr ArgumentReference nextDateSeqArguments[] = {
    {"TheDate", theDateMeaning},
    {"AnnDateSequence", "The annual sequence of dates (a preset code such as 4 or -12, a month.day date, or a "
                        "range of them; [Annual sequences](arguments.md#annual-sequences-periods-cashbasis-anndatesequence-annhols)). It must be given."},
};
// Only the rate and m. CorrectionM's formula divides by m, and the rule in pmtsPerYearMeaning that
// 0 is read as -1 keeps m from being 0.
constexpr ArgumentReference correctionMArguments[] = {
    {"DiscountRateAPR", discountRateMeaning},
    {"PmtsPerYear", pmtsPerYearMeaning},
};
// IRRM's flows are paid in instalments through each year, hence its own AnnualCashFlows text; its
// result text is irrResult, as IRRA's is.
constexpr ArgumentReference irrMArguments[] = {
    {"AnnualCashFlows", "The cash flow of each year, the i-th paid in instalments through year i; at most 1000. "
                        "Zeros at the end are ignored."},
    {"PmtsPerYear", pmtsPerYearMeaning},
};
// StartAnnDate here starts the first year rather than dating its flow. With -1 payments a year,
// NPVM's example values the 110 at the end of that year, where PVA would take it as due at once.
constexpr ArgumentReference npvMArguments[] = {
    {"NPVDate", npvDateMeaning},
    {"DiscountRateAPR", discountRateMeaning},
    {"AnnualCashFlows", "The cash flow of each year, the i-th paid in instalments through year i; at most 1000."},
    {"StartAnnDate", "The start of the first year (not the date of a payment: the first year's instalments fall "
                     "within the year that starts here)."},
    {"PmtsPerYear", pmtsPerYearMeaning},
};
// TheDate comes first and NPVDate second, the reverse of PVA's order. PVOne(2003.0, 2002.0, 0.1)
// values 1 due a year later at 1/1.1, about 0.909091.
constexpr ArgumentReference pvOneArguments[] = {
    {"TheDate", "The date on which the amount of 1 is due."},
    {"NPVDate", "The date at which it is valued; a `TheDate` before it gives a factor above 1."},
    {"DiscountRateAPR", discountRateMeaning},
    {"[DayCount]", "How the time from `NPVDate` to `TheDate` is measured ([Day counts](arguments.md#day-counts-daycount)). "
                   "Omitted: 5, calendar months divided by 12. A blank cell is code 0, not the default."},
    {"[Periods]", periodsMeaning},
};
// PVOne's first three arguments, without [DayCount] and [Periods]: the time is always calendar
// months over 12. Its example, half a year at 0.21, gives 1/1.21^0.5 = 1/1.1.
constexpr ArgumentReference pvOneQArguments[] = {
    {"TheDate", "The date on which the amount of 1 is due."},
    {"NPVDate", "The date at which it is valued; a `TheDate` before it gives a factor above 1."},
    {"DiscountRateAPR", discountRateMeaning},
};
// The interval is in whole months. IRRE's example with 6 turns 10% per half year into 1.1^2 - 1 =
// 21% a year.
constexpr ArgumentReference irrEArguments[] = {
    {"EvenCashFlows", "The cash flows, `EvenTimeInterval` months apart, the first undiscounted; at most 1000. "
                      "Zeros at the end are ignored."},
    {"EvenTimeInterval", "The whole months between two cash flows (12 yearly, 3 quarterly); 0 is taken as 1."},
};
// PVE's five: NPVDate and the rate as in PVA, then the flows, the date of the first flow and the
// interval, where 0 is taken as 1 as in IRRE.
constexpr ArgumentReference pvEArguments[] = {
    {"NPVDate", npvDateMeaning},
    {"DiscountRateAPR", discountRateMeaning},
    {"EvenCashFlows", "The cash flows, `EvenTimeInterval` months apart; at most 1000."},
    {"EvenTimeStart", "The date of the first cash flow."},
    {"EvenTimeInterval", "The whole months between two cash flows (12 yearly, 3 quarterly); 0 is taken as 1."},
};
// FcstBase runs from 1 to 1000 months. In Fcst's example, with FcstSwitchOpt 1 the date in the
// first 12-month interval is interpolated between 100 and 110; with the switch omitted it gives
// 100.
constexpr ArgumentReference fcstArguments[] = {
    {"TheDate", "The date at which the forecast value is wanted."},
    {"FcstVals", "The forecast values, each holding for `FcstBase` months, the first from `StartFcst`; at most 1000."},
    {"StartFcst", "The date from which the first value holds."},
    {"FcstBase", "The months for which each value holds (12 for yearly values); from 1 to 1000."},
    {"[FcstSwitchOpt]", "1 interpolates linearly between the value of the interval that holds `TheDate` and the "
                        "next value; any other value gives the value of that interval, stepped. Omitted: 0, "
                        "stepped."},
};
// ReviewMonthsOpt defaults to 12, so Grow steps yearly unless 0 is passed. The example passes 0 to
// grow continuously, and its note shows the omitted case holding 100 until the first review.
constexpr ArgumentReference growArguments[] = {
    {"TheDate", "The date to which the value is grown."},
    {"StartingValue", "The value at the start of growth, of any sign."},
    {"GrowthDates", "The dates from which each growth rate applies, ascending; the first is also the first date "
                    "of the review grid. At most 1000."},
    {"GrowthRates", growthRatesMeaning},
    {"[ReviewMonthsOpt]", "The months between reviews, from 0 to 1000: growth is recognised only at review dates "
                          "every so many months from the first growth date, so the value steps at each review and "
                          "stays flat in between; 0 grows it continuously. Omitted: 12, yearly reviews."},
};
// Grow's first four arguments without reviews, so GrowQ always grows continuously. Its GrowthDates
// text leaves out the review grid that Grow's mentions.
constexpr ArgumentReference growQArguments[] = {
    {"TheDate", "The date to which the value is grown."},
    {"StartingValue", "The value at the start of growth, of any sign."},
    {"GrowthDates", "The dates from which each growth rate applies, ascending; at most 1000."},
    {"GrowthRates", growthRatesMeaning},
};
// APRToSimple(0.1, -12) is 9.57%: with m = -12, m (1 - (1 + a)^(-1/m)) = 12 (1.1^(1/12) - 1),
// about 0.0957.
constexpr ArgumentReference aprToSimpleArguments[] = {
    {"InterestAPR", "The annual percentage rate, a fraction (0.1 is 10% a year); from -0.999999 up."},
    {"PmtsPerYear", pmtsPerYearMeaning},
};
// The inverse: with s = 0.12 and m = -12, (1 - s/m)^(-m) - 1 = 1.01^12 - 1, about 12.68%.
constexpr ArgumentReference simpleToAPRArguments[] = {
    {"InterestSimple", "The simple (nominal) annual rate of a payment made `PmtsPerYear` times a year, a fraction; "
                       "from -0.999999 up."},
    {"PmtsPerYear", pmtsPerYearMeaning},
};
// Levels pair with FromDates by position, and Finish ends the last one. FLevels' example asks at
// 2003.5, after the second date and before Finish, so it gives the second level, 120.
constexpr ArgumentReference fLevelsArguments[] = {
    {"TheDate", "The date at which the level is wanted."},
    {"Finish", "The date at which the last level ends; from it on the level is 0."},
    {"FromDates", "The dates from which each level holds, ascending; at most 1000."},
    {"Levels", "The levels, one beside each date; each holds until the next date."},
};
// Start is included and Finish excluded, so Level's example, 2002.5 between 2002.0 and 2003.0,
// returns 100.
constexpr ArgumentReference levelArguments[] = {
    {"TheDate", "The date at which the level is wanted."},
    {"Start", "The first date on which the level holds."},
    {"Finish", "The date on which it no longer holds."},
    {"Level", "The level, of any sign."},
};
// The same three texts DpMBDX uses for these arguments, so DescribeBD's words follow the same
// switch values.
constexpr ArgumentReference describeBDArguments[] = {
    {"BusDaySwitch", busDaySwitchMeaning},
    {"[AnnHols]", annHolsMeaning},
    {"[HolDates]", holDatesMeaning},
};
// Describes the same sequence the cash forms take as [CashBasis]; the example -4 is a quarterly
// sequence in arrears.
constexpr ArgumentReference describeCashBasisArguments[] = {
    {"CashBasis", "An annual sequence of payment dates ([Annual sequences](arguments.md#annual-sequences-periods-cashbasis-anndatesequence-annhols)). Omitted: the "
                  "calendar quarters from 1 January."},
};
// Any code from 0 to 99; DescribeDayCount's entry notes that code 10 is described by its main
// convention only.
constexpr ArgumentReference describeDayCountArguments[] = {
    {"DayCount", "A day-count code from 0 to 99. Omitted: 5."},
};
// Takes the same sequence as [Periods]; the example 12 is the monthly preset named in
// periodsMeaning.
constexpr ArgumentReference describePeriodsArguments[] = {
    {"Periods", "An annual sequence ([Annual sequences](arguments.md#annual-sequences-periods-cashbasis-anndatesequence-annhols)). Omitted: the calendar quarters from 1 "
                "January."},
};
// Its default is -1, while pmtsPerYearMeaning gives no default because the functions that use it
// take PmtsPerYear unbracketed.
constexpr ArgumentReference describePmtsPerYearArguments[] = {
    {"PmtsPerYearOpt", "Payments per year, positive in advance, negative in arrears; from -1000000 to 1000000. "
                       "Omitted: -1, once a year in arrears."},
};
// Pmts pair with PmtDates by position; MatchPmts' example sums the two payments dated 2002.5, 20 +
// 30 = 50.
constexpr ArgumentReference matchPmtsArguments[] = {
    {"TheDate", "The date whose payments are summed."},
    {"PmtDates", "The dates of the payments; at most 1000."},
    {"Pmts", "The payments, one beside each date; payments without a date are dropped."},
};
// One payment tested against the period of Time and Base. MkPmt's example, 2002.5 inside the 12
// months from 2002.0, returns 100.
constexpr ArgumentReference mkPmtArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"PmtDate", "The date on which the payment falls due."},
    {"Pmt", "The payment."},
};
// The list form of MkPmt. The end of the period is excluded, so in its example the payment dated
// 2003.0 falls outside the year from 2002.0, and the sum is 10 + 20 = 30.
constexpr ArgumentReference mkPmtsArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"PmtDates", "The dates of the payments; at most 1000."},
    {"Pmts", "The payments, one beside each date; payments without a date are dropped."},
};
// Both ranges are cut to the shorter one; WeightAv's example gives (10·1 + 20·3) / (1 + 3) = 17.5.
constexpr ArgumentReference weightAvArguments[] = {
    {"Values", "The values; at most 1000."},
    {"Weights", "The weights, one beside each value; the longer of the two ranges is cut to the shorter."},
};
// The first cell's date is the base of every time measured. IRRT's entry shows why ascending order
// is asked for under day count 0 and the composite codes.
constexpr ArgumentReference irrTArguments[] = {
    {"Dates", "The date of each cash flow, the earliest first; at most 1000. Blank dates at the end drop their "
              "flows."},
    {"Cashflows", "The cash flows, one beside each date; the first cell's flow is undiscounted."},
    {"[DayCount]", "How the time from the first cell's date to each date is measured ([Day counts](arguments.md#day-counts-daycount)). "
                   "Omitted: 5, calendar months divided by 12. A blank cell is code 0, not the default."},
    {"[Periods]", periodsMeaning},
};
// PVT's six: NPVDate and the rate, then IRRT's four. Its Dates text asks for the NPVDate flow
// first because the sum is moved from the first cell's date.
constexpr ArgumentReference pvTArguments[] = {
    {"NPVDate", npvDateMeaning},
    {"DiscountRateAPR", discountRateMeaning},
    {"Dates", "The date of each cash flow, the one of `NPVDate` (or the earliest) first; at most 1000. Blank "
              "dates at the end drop their flows."},
    {"Cashflows", "The cash flows, one beside each date."},
    {"[DayCount]", "How the time from the first cell's date to each date is measured ([Day counts](arguments.md#day-counts-daycount)). "
                   "Omitted: 5, calendar months divided by 12. A blank cell is code 0, not the default."},
    {"[Periods]", periodsMeaning},
};
// Seven arguments, with a Finish but no Start: the first FromDates entry starts the first rate.
// FStep's example switches from 100 to 200 at 2002.5 within a 12-month period from 2002.0, half a
// year at each rate.
constexpr ArgumentReference fStepArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"Finish", "The date at which the last rate stops."},
    {"FromDates", "The dates from which each rate holds, ascending; at most 1000."},
    {"AnnualRates", stepRatesMeaning},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// FStepC's list: FStep's seven, with the cash day-count text and [CashBasis] last.
constexpr auto fStepCArguments = cashForm(fStepArguments);
// Nine arguments: FStep's, with one InitialAnnRate in place of AnnualRates and the growth schedule
// after FromDates. cashForm builds FStepGrowC from it.
constexpr ArgumentReference fStepGrowArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"Finish", "The date at which the last step stops."},
    {"InitialAnnRate", "The amount per year before growth."},
    {"FromDates", "The step dates, ascending: from each, the rate is `InitialAnnRate` grown to that date; at most "
                  "1000."},
    {"GrowthDates", growthDatesMeaning},
    {"GrowthRates", growthRatesMeaning},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// FStepGrowC's list; the ninth value of its example, 4, is the cash basis.
constexpr auto fStepGrowCArguments = cashForm(fStepGrowArguments);
// FStep's counterpart: a Start instead of a Finish, each rate running up to its ToDates entry, and
// nothing after the last.
constexpr ArgumentReference tStepArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"Start", "The date from which the first rate holds."},
    {"ToDates", "The dates up to which each rate holds, ascending; after the last nothing accrues. At most 1000."},
    {"AnnualRates", stepRatesMeaning},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// TStepC's list, built like the other cash forms.
constexpr auto tStepCArguments = cashForm(tStepArguments);
// Categories are whole-number codes, with text and blank cells read as 0. SumCat's example sums
// the values of code 1, 10 + 30 = 40.
constexpr ArgumentReference sumCatArguments[] = {
    {"Values", "The values; at most 1000."},
    {"Categories", "A whole-number category code beside each value (a text or blank cell is code 0); the longer "
                   "of the two ranges is cut to the shorter."},
    {"ChosenCategory", "The code whose values are summed."},
};
// ChosenCategories is a list, and a code listed twice counts twice. SumCats' example with codes 1
// and 3 gives 10 + 30 = 40.
constexpr ArgumentReference sumCatsArguments[] = {
    {"Values", "The values; at most 1000."},
    {"Categories", "A whole-number category code beside each value (a text or blank cell is code 0); the longer "
                   "of the two ranges is cut to the shorter."},
    {"ChosenCategories", "The codes whose values are summed; a code listed twice counts twice."},
};
// UniSpread's example spreads 1200 over a year from 2002.0 under 30/360 and asks for the first 3
// months, 90 of 360 days, a quarter of the total: 300.
constexpr ArgumentReference uniSpreadArguments[] = {
    {"Time", timeMeaning},
    {"Base", baseMeaning},
    {"Start", "The date from which the total is spread."},
    {"Finish", "The date at which the spread ends."},
    {"Total", "The total to spread."},
    {"[DayCount]", dayCountMeaning},
    {"[Periods]", periodsMeaning},
};
// UniSpreadC's list; its example passes CashBasis 4.
constexpr auto uniSpreadCArguments = cashForm(uniSpreadArguments);

// The result text of IRRA, IRRM, IRRE and IRRT. The search range it names runs from -0.99999 to
// 10000.
constexpr std::string_view irrResult =
    "The internal rate of return as an annual percentage rate, a fraction (0.1 is 10% a year). `#NUM!` when no rate "
    "from -0.99999 to 10000 makes the present value 0. Flows that are all 0 (blanks and texts in the range count as "
    "0) give -0.99999, the low end of that search, not an error.";
// The result text of every function here that returns a date: DpMBD, DpMBDX, DpM, DpMX, DpY, DpYX
// and NextDateSeq.
constexpr std::string_view stepDateResult = "A date, as its day serial.";

// 57 entries, help topics 101 to 157 in order. Each gives the name, topic, summary, argument list,
// result text, an example call and a note on it, empty for none. The argument lists are either the
// arrays above or the std::array results of cashForm, and each example passes its arguments in its
// list's order.
constexpr FunctionReference references[] = {
    {"IRRA", 101,
     "The internal rate of return of cash flows one year apart: the annual rate at which their present value at the "
     "first flow is 0.",
     irraArguments, irrResult, "IRRA({-100, 110})", "A payment of 100 returning 110 a year later earns 10%."},
    {"PVA", 102,
     "The present value at `NPVDate` of cash flows one year apart, the first falling on `StartAnnDate`: each flow "
     "is discounted over whole years to the first flow's date, and that sum over the time from `StartAnnDate` to "
     "`NPVDate`.",
     pvaArguments, "The present value, in the cash flows' currency.", "PVA(2001.0, 0.1, {110}, 2002.0)",
     "110 on 1 Jan 2002, the first flow's date, is worth 100 a year earlier."},
    {"PmtM", 103,
     "The level payment that repays a present value over a term at an annual rate, paid `PmtsPerYear` times a "
     "year, with an optional amount left at the end. Amounts received and paid have opposite signs. Each "
     "instalment earns the rate that compounds to the annual rate over the year, (1 + `InterestAPR`)^(1/m) - 1 "
     "for m payments a year, not `InterestAPR`/m as a spreadsheet's `PMT(rate/12, ...)` takes it: "
     "`PmtM(1000000, 0.06, 10, -12)` is -132,268.83 a year, `PMT(0.06/12, 120, 1000000)*12` -133,224.60. To "
     "match the spreadsheet, give `PmtM` the annual rate `SimpleToAPR(0.06, -12)`, 6.1678% ([Where the library "
     "differs](arguments.md#where-the-library-differs-from-the-usual-spreadsheet-functions)).",
     pmtMArguments,
     "The total payment of one year (all its instalments together), negative for a positive `PresentValue`; "
     "divide by the number of payments for one instalment.",
     "PmtM(1000000, 0.06, 10, -12, -200000)",
     "A loan of 1,000,000 at 6% over 10 years, repaid monthly in arrears with 200,000 still owed at the end: "
     "-9,791.43 a month. Without the balloon the year's payments are -132,268.83, and with `FVOpt` 200000, the "
     "loan's own sign, -147,040.48."},
    {"PVM", 104,
     "The present value of a level payment over a term at an annual rate, paid `PmtsPerYear` times a year, with an "
     "optional amount at the end. Amounts received and paid have opposite signs. Each instalment is discounted at "
     "the rate that compounds to the annual rate over the year, (1 + `InterestAPR`)^(1/m) - 1 for m payments a "
     "year, not `InterestAPR`/m as a spreadsheet's `PV(rate/12, ...)` takes it: `PVM(-12000, 0.06, 10, -12)` is "
     "90,724.32, `PV(0.06/12, 120, -1000)` 90,073.45. To match the spreadsheet, give `PVM` the annual rate "
     "`SimpleToAPR(0.06, -12)`, 6.1678% ([Where the library differs](arguments.md#where-the-library-differs-from-the-usual-spreadsheet-functions)).",
     pvMArguments, "The present value at the start of the term, negative for a positive `AnnPmt`.",
     "PVM(100, 0.1, 10, -1)", "100 a year for 10 years in arrears at 10%."},
    {"DpMBD", 105,
     "A date moved by a number of months and then rolled forward to the next business day under the "
     "business-day switch (at most 30 days on).",
     dpMBDArguments, stepDateResult, "DpMBD(38316, 1, 10)",
     "25 Nov 2004 plus one month is Saturday 25 Dec 2004; excluding weekends it rolls to Monday 27 Dec 2004."},
    {"DpMBDX", 106,
     "As `DpMBD`, also skipping the user's own holidays, those that recur every year and single dates. With "
     "`BusDaySwitch` 0 no day is skipped, the user's holidays included.",
     dpMBDXArguments, stepDateResult, "DpMBDX(38316, 1, 10, , {38348})",
     "Monday 27 Dec 2004 is a holiday of the user's, so the date rolls on to Tuesday 28 Dec 2004."},
    {"AnnGrow", 107,
     "The amount that accrues in a time period at an annual rate that grows by a schedule of growth rates, "
     "reviewed every 12 months: at each review the rate steps to the rate grown to that date, and stays flat until "
     "the next. The reviews fall every 12 months from the first growth date, the first one after `Start`.",
     annGrowArguments, "The amount accrued within the time period.",
     "AnnGrow(2003.0, 12, 2002.0, 2010.0, 1000, {2002.0}, {0.1}, 0)",
     "The second year's amount: the review of 1 Jan 2003 raises the rate by 10%."},
    {"AnnGrowC", 108,
     "As `AnnGrow`, on a cash basis: the amount paid within the time period when the amounts accrued in each "
     "period of `CashBasis` are paid on its first day (in advance) or its last day (in arrears).",
     annGrowCArguments, "The amount paid within the time period.",
     "AnnGrowC(2002.0, 1, 2002.0, 2010.0, 1200, {2002.0}, {0.1}, 0, 4)",
     "January's payment is the quarter's rent paid in advance on 1 January."},
    {"Con", 109,
     "The amount that accrues in a time period at a constant annual rate running from `Start` to `Finish`: the "
     "years of the period inside that window, measured by the day count, times the rate.",
     conArguments, "The amount accrued within the time period.", "Con(2002.0, 3, 2000.0, 2010.0, 1200, 0)",
     "Three months of a rent of 1200 a year."},
    {"ConC", 110,
     "As `Con`, on a cash basis: the amount paid within the time period when the amounts accrued in each period "
     "of `CashBasis` are paid on its first day (in advance) or its last day (in arrears).",
     conCArguments, "The amount paid within the time period.", "ConC(2002.0, 1, 2000.0, 2010.0, 1200, 0, 4)",
     "In January a quarter's rent falls due in advance; with `CashBasis` -4 January pays nothing."},
    {"DayName", 111, "The name of the day of the week of a date.", oneDateArguments,
     "A text: Sunday, Monday, ... Saturday.", "DayName(37257)", "1 Jan 2002 was a Tuesday."},
    {"DaysInMonth", 112, "The number of days in the month of a date.", oneDateArguments,
     "A whole number from 28 to 31.", "DaysInMonth(36557)", "February 2000 had 29 days."},
    {"MonthName", 113, "The name of the month of a date.", oneDateArguments, "A text: January ... December.",
     "MonthName(37257)", ""},
    {"DiffM", 114,
     "The calendar months from one date to another, each date's day counted as a fraction of its own month (1 Jan "
     "to 16 Jan is 15/31 of a month), as day count 5 measures them. It takes no day count: a `DayCount` given to "
     "another function does not change it (`DiffMX` takes one).",
     twoDatesArguments, "Months, a number (negative when `Date2` is before `Date1`).", "DiffM(2002.0, 2003.0)", ""},
    {"DiffMX", 115, "The months from one date to another, measured by a day count.", twoDatesDayCountArguments,
     "Months, a number.", "DiffMX(37287, 37346, 0)",
     "31 Jan 2002 to 31 Mar 2002 under 30/360 ([Day counts](arguments.md#day-counts-daycount))."},
    {"DiffY", 116, "The years from one date to another, from calendar months divided by 12.", twoDatesArguments,
     "Years, a number.", "DiffY(2002.0, 2002.5)", ""},
    {"DiffYX", 117, "The years from one date to another, measured by a day count.", twoDatesDayCountArguments,
     "Years, a number.", "DiffYX(37438, 37622, 3)",
     "1 Jul 2002 to 1 Jan 2003 is 184 days, 184/365 years under actual/365."},
    {"DpM", 118,
     "A date moved by a number of calendar months: the last day of a month goes to the last day of the month "
     "reached, another day is cut to the length of that month (30 Apr plus one month is 31 May, 31 Jan plus one "
     "is 28 or 29 Feb).",
     dpMArguments, stepDateResult, "DpM(37315, 1)", "28 Feb 2002 plus one month is 31 Mar 2002."},
    {"DpMX", 119, "A date moved by a number of months measured by a day count.", dpMXArguments, stepDateResult,
     "DpMX(37257, 3, 0)", "1 Jan 2002 plus three months is 1 Apr 2002."},
    {"DpY", 120,
     "A date moved by a number of years, keeping month and day (29 Feb 2000 plus one year is 28 Feb 2001); a "
     "fraction of a year moves it by the matching calendar months, as `DpM`.",
     dpYArguments, stepDateResult, "DpY(37257, 1)", "1 Jan 2002 plus a year is 1 Jan 2003."},
    {"DpYX", 121, "A date moved by a number of years measured by a day count.", dpYXArguments, stepDateResult,
     "DpYX(37257, 1, 0)", ""},
    {"NextDateSeq", 122, "The first date of an annual sequence after a date.", nextDateSeqArguments,
     stepDateResult, "NextDateSeq(37258, 4)",
     "The first quarter day after 2 Jan 2002 is 1 Apr 2002."},
    {"CorrectionM", 123,
     "The factor that turns an amount paid once at the end of a year into the same amount paid in instalments "
     "through the year: r / (m (1 - (1 + r)^(-1/m))), m being "
     "`PmtsPerYear` with its sign (-12 for monthly in arrears; 0 is -1).",
     correctionMArguments, "A factor, 1 for a zero rate or one payment a year in arrears.",
     "CorrectionM(0.1, 1)", "One payment at the start of the year is worth 1 + r of one at its end."},
    {"IRRM", 124,
     "The internal rate of return of yearly cash flows each paid in instalments through its year: the rate at "
     "which their value is 0, each year discounted to its end and adjusted by `CorrectionM`.",
     irrMArguments, irrResult, "IRRM({-100, 110}, -1)", ""},
    {"NPVM", 125,
     "The present value at `NPVDate` of yearly cash flows each paid in instalments through its year, the first "
     "year starting on `StartAnnDate`: the i-th flow is discounted i years to the start of the first year, "
     "adjusted by `CorrectionM`, and the sum moved from `StartAnnDate` to `NPVDate` in calendar-month years.",
     npvMArguments, "The present value, in the cash flows' currency.", "NPVM(2002.0, 0.1, {110}, 2002.0, -1)",
     "110 paid at the end of the first year, which starts on 1 Jan 2002, is worth 100 at its start; `PVA` with the "
     "same arguments would take 110 as paid on 1 Jan 2002."},
    {"PVOne", 126,
     "The discount factor at `NPVDate` of an amount of 1 due at `TheDate`, the time between them measured by a "
     "day count: 1 / (1 + rate)^years.",
     pvOneArguments, "A factor: the present value of 1.", "PVOne(2003.0, 2002.0, 0.1)", ""},
    {"PVOneQ", 127,
     "The discount factor at `NPVDate` of an amount of 1 due at `TheDate`, the time between them in calendar "
     "months divided by 12 (each date's day a fraction of its own month, as day count 5 measures it). It takes no "
     "day count: a `DayCount` given to another function does not change it.",
     pvOneQArguments, "A factor: the present value of 1.", "PVOneQ(2002.5, 2002.0, 0.21)",
     "Half a year at 21% a year is a factor of 1/1.1."},
    {"IRRE", 128,
     "The internal rate of return of cash flows a whole number of months apart: the annual rate at which their "
     "present value at the first flow is 0.",
     irrEArguments, irrResult, "IRRE({-100, 110}, 6)", "10% in half a year is 21% a year."},
    {"PVE", 129,
     "The present value at `NPVDate` of cash flows a whole number of months apart, the first on `EvenTimeStart`; "
     "the sum is moved from `EvenTimeStart` to `NPVDate` in calendar-month years.",
     pvEArguments, "The present value, in the cash flows' currency.", "PVE(2002.0, 0.21, {0, 110}, 2002.0, 6)", ""},
    {"Fcst", 130,
     "The value at a date of a forecast whose values each hold for `FcstBase` months from `StartFcst`: the value of "
     "the interval that holds the date, or interpolated towards the next value. Before `StartFcst` it is 0; after "
     "the last interval, the last value.",
     fcstArguments, "A forecast value.", "Fcst(2002.5, {100, 110}, 2002.0, 12, 1)",
     "Half-way through the first year, interpolated; omit the switch and it is 100."},
    {"Grow", 131,
     "A starting value grown by a schedule of annual growth rates up to a date, each rate compounding over the "
     "calendar months it was in force. With reviews the growth is recognised only at review dates every "
     "`ReviewMonthsOpt` months from the first growth date, so the value steps at each review.",
     growArguments, "The grown value.", "Grow(2002.5, 100, {2002.0}, {0.1}, 0)",
     "Grown continuously for half a year; with `ReviewMonthsOpt` omitted (yearly reviews) it is still 100 until "
     "1 Jan 2003."},
    {"GrowQ", 132, "A starting value grown continuously by a schedule of annual growth rates, without reviews.",
     growQArguments, "The grown value.", "GrowQ(2003.0, 100, {2002.0}, {0.1})", ""},
    {"APRToSimple", 133,
     "The simple (nominal) annual rate of a payment made `PmtsPerYear` times a year that is equivalent to an "
     "annual percentage rate: m (1 - (1 + a)^(-1/m)), m being `PmtsPerYear` with its sign (-12 for monthly in "
     "arrears; 0 is -1).",
     aprToSimpleArguments, "A rate, a fraction.", "APRToSimple(0.1, -12)",
     "10% a year is 9.57% a year paid monthly in arrears."},
    {"SimpleToAPR", 134,
     "The annual percentage rate equivalent to a simple (nominal) rate of a payment made `PmtsPerYear` times a "
     "year: (1 - s/m)^(-m) - 1, m being `PmtsPerYear` with its sign (-12 for monthly in arrears; 0 is -1); the "
     "inverse of `APRToSimple`.",
     simpleToAPRArguments, "A rate, a fraction.", "SimpleToAPR(0.12, -12)",
     "12% a year paid monthly in arrears is 1% a month, 12.68% a year."},
    {"FLevels", 135,
     "The level in force at a date, of levels that each hold from their date until the next, the last until "
     "`Finish`.",
     fLevelsArguments, "A level; 0 before the first date and from `Finish` on.",
     "FLevels(2003.5, 2010.0, {2002.0, 2003.0}, {100, 120})", ""},
    {"Level", 136, "A level that holds from `Start` up to `Finish`: the level at a date, or 0 outside.",
     levelArguments, "The level, or 0.", "Level(2002.5, 2002.0, 2003.0, 100)", ""},
    {"DescribeBD", 137, "The words for a business-day switch and the user's own holidays.", describeBDArguments,
     "A text.", "DescribeBD(10)", ""},
    {"DescribeCashBasis", 138, "The words for an annual sequence of payment dates, with its timing.",
     describeCashBasisArguments, "A text.", "DescribeCashBasis(-4)", "The library's own text, its spelling included."},
    {"DescribeDayCount", 139,
     "The words for a day-count code. Of a composite code (10 and above) they name the convention of the main "
     "periods and that of the stub periods, as the trace does, but of 10 only its main convention, code 1 "
     "([Day counts](arguments.md#day-counts-daycount)).",
     describeDayCountArguments, "A text.",
     "DescribeDayCount(0)", ""},
    {"DescribePeriods", 140, "The words for an annual sequence.", describePeriodsArguments, "A text.",
     "DescribePeriods(12)", ""},
    {"DescribePmtsPerYear", 141, "The words for a number of payments per year.", describePmtsPerYearArguments,
     "A text.", "DescribePmtsPerYear(-12)", ""},
    {"MatchPmts", 142, "The sum of the payments of a list that fall due on one date.", matchPmtsArguments,
     "The sum of the payments dated `TheDate`, or 0.", "MatchPmts(2002.5, {2002.0, 2002.5, 2002.5}, {10, 20, 30})", ""},
    {"MkPmt", 143,
     "A payment if it falls due within the time period: on or after its start and before its end.", mkPmtArguments,
     "`Pmt`, or 0.", "MkPmt(2002.0, 12, 2002.5, 100)", ""},
    {"MkPmts", 144,
     "The sum of the payments of a list that fall due within the time period: on or after its start and before "
     "its end, so a payment on the period's end counts in the next period.",
     mkPmtsArguments, "The sum, or 0.", "MkPmts(2002.0, 12, {2002.0, 2002.5, 2003.0}, {10, 20, 30})", ""},
    {"WeightAv", 145,
     "The weighted average of values: the sum of each value times its weight, over the sum of the weights.",
     weightAvArguments, "A number; 0 when the weights add up to 0.", "WeightAv({10, 20}, {1, 3})", ""},
    {"IRRT", 146,
     "The internal rate of return of cash flows on given dates: the annual rate at which their present value at "
     "the first cell's date is 0, the time to each date measured by the day count. Under day counts 1 to 9 the "
     "time from one date to another is the sum of the times through any date between, so the order of the cells "
     "does not change the rate; under day count 0 (30/360) and the composite codes (10 and above) it is not, and "
     "another order can give another rate: flows of -1000, 200, 400 and 700 on 1 Jan 2002, 15 Mar 2002, 31 Aug "
     "2003 and 1 Feb 2005 give 13.0845% under day count 0 in that order, 13.0906% with 1 Feb 2005 and its 700 "
     "first. Give the dates in ascending order.",
     irrTArguments, irrResult, "IRRT({2002.0, 2003.0}, {-100, 110})", ""},
    {"PVT", 147,
     "The present value at `NPVDate` of cash flows on given dates: each flow is discounted to the date of the "
     "first cell (not the earliest date) by the day count, and the sum moved from that date to `NPVDate` in "
     "calendar months divided by 12, whatever the day count. So the first cell matters: under day count 5 the two "
     "measures agree and any order gives the same value, but under another day count a first cell whose date is "
     "not `NPVDate` moves the sum by calendar months where the flows were measured by the day count. The flows of "
     "`IRRT`'s entry at 10% on 1 Jan 2002 under day count 3 are worth 59.1363 in date order, 59.1120 with the "
     "15 Mar 2002 flow first and 59.1607 with the 1 Feb 2005 flow first. Put the flow of `NPVDate` (a 0 if there is "
     "none) or the earliest flow first. [Where the library "
     "differs](arguments.md#where-the-library-differs-from-the-usual-spreadsheet-functions) compares `PVT` with a "
     "spreadsheet's XNPV.",
     pvTArguments, "The present value, in the cash flows' currency.",
     "PVT(2002.0, 0.1, {2002.0, 2003.0}, {0, 110})", ""},
    {"FStep", 148,
     "The amount that accrues in a time period at an annual rate that steps on given dates: each rate holds from "
     "its date until the next date, the last until `Finish`.",
     fStepArguments, "The amount accrued within the time period.",
     "FStep(2002.0, 12, 2010.0, {2002.0, 2002.5}, {100, 200}, 0)", "Half a year at 100 and half at 200."},
    {"FStepC", 149, "As `FStep`, on a cash basis: the amount paid within the time period.", fStepCArguments,
     "The amount paid within the time period.", "FStepC(2002.0, 1, 2010.0, {2002.0}, {1200}, 0, 4)",
     "A quarter's amount paid in advance on 1 January."},
    {"FStepGrow", 150,
     "As `FStep`, with the rate of each step the initial rate grown by the growth schedule to the step's date, "
     "continuously.",
     fStepGrowArguments, "The amount accrued within the time period.",
     "FStepGrow(2003.0, 12, 2010.0, 100, {2002.0, 2003.0}, {2002.0}, {0.1}, 0)", ""},
    {"FStepGrowC", 151, "As `FStepGrow`, on a cash basis: the amount paid within the time period.",
     fStepGrowCArguments, "The amount paid within the time period.",
     "FStepGrowC(2003.0, 1, 2010.0, 1200, {2002.0, 2003.0}, {2002.0}, {0.1}, 0, 4)", ""},
    {"TStep", 152,
     "The amount that accrues in a time period at an annual rate that holds up to given dates: the first rate "
     "from `Start` up to the first date, each next rate up to its date; after the last date nothing.",
     tStepArguments, "The amount accrued within the time period.",
     "TStep(2002.0, 12, 2002.0, {2002.5, 2003.0}, {100, 200}, 0)", ""},
    {"TStepC", 153, "As `TStep`, on a cash basis: the amount paid within the time period.", tStepCArguments,
     "The amount paid within the time period.", "TStepC(2002.0, 1, 2002.0, {2010.0}, {1200}, 0, 4)", ""},
    {"SumCat", 154, "The sum of the values whose category code is the one chosen.", sumCatArguments, "A number.",
     "SumCat({10, 20, 30}, {1, 2, 1}, 1)", ""},
    {"SumCats", 155, "The sum of the values whose category codes are among those chosen.", sumCatsArguments,
     "A number.", "SumCats({10, 20, 30}, {1, 2, 3}, {1, 3})", ""},
    {"UniSpread", 156,
     "The part of a total, spread evenly over the time from `Start` to `Finish` (measured by the day count), that "
     "accrues in the time period.",
     uniSpreadArguments, "The part of the total accrued within the time period.",
     "UniSpread(2002.0, 3, 2002.0, 2003.0, 1200, 0)", ""},
    {"UniSpreadC", 157, "As `UniSpread`, on a cash basis: the part paid within the time period.",
     uniSpreadCArguments, "The part of the total paid within the time period.",
     "UniSpreadC(2002.0, 1, 2002.0, 2003.0, 1200, 0, 4)", ""},
};

}  // namespace

// A view over the static table, valid for the whole run, in the order of the help topics.
std::span<const FunctionReference> functionReferences() { return references; }
