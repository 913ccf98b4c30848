// The examples with which docs/arguments.md shows where the library differs from a spreadsheet's
// own functions: its generator tabulates what the library gives for them, and a test checks those
// results through the add-in against the spreadsheet's formulas.
#pragma once

#include <array>

namespace spreadsheet_comparisons {

// Dated cash flows, discounted at 10% to their first date (1 Jan 2002): a spreadsheet's XNPV
// and XIRR count years as days / 365.
inline constexpr std::array<int, 4> flowDates = {37257, 37330, 37864, 38384};  // 1 Jan 02, 15 Mar 02, 31 Aug 03, 1 Feb 05
inline constexpr std::array<double, 4> flows = {-1000, 200, 400, 700};
inline constexpr double discountRate = 0.1;
// A date half a year before the first flow, at which a spreadsheet's XNPV values the flows when
// given a flow of 0 on it first.
inline constexpr int earlierNpvDate = 37073;  // 1 Jul 01

// A rent of 1200 a year paid in advance on the English quarter days (annual sequence 13).
inline constexpr double annualRent = 1200;
inline constexpr int quarterDays = 13;
inline constexpr std::array<int, 4> rentDays = {37340, 37431, 37528, 37615};  // 25 Mar, 24 Jun, 29 Sep, 25 Dec 2002

// Dates moved on by one month, where a spreadsheet's EDATE keeps the day of the month.
inline constexpr std::array<int, 3> monthStarts = {37271, 37300, 37257};  // 15 Jan, 13 Feb, 1 Jan 2002

// Spans whose actual/actual years a spreadsheet's YEARFRAC with basis 1 counts otherwise: within a
// leap year but not across its 29 February, within one, not touching one, and over several years.
inline constexpr std::array<std::array<int, 2>, 4> yearSpans = {{
    {37438, 37622},  // 1 Jul 02 to 1 Jan 03
    {38169, 38353},  // 1 Jul 04 to 1 Jan 05
    {37987, 38169},  // 1 Jan 04 to 1 Jul 04
    {37438, 38534},  // 1 Jul 02 to 1 Jul 05
}};

// A loan repaid monthly in arrears, and a year's payments received so.
inline constexpr double loan = 1000000;
inline constexpr double loanRate = 0.06;
inline constexpr double loanYears = 10;
inline constexpr double monthlyInArrears = -12;
inline constexpr double yearsPayments = -12000;

}  // namespace spreadsheet_comparisons
