// What a range argument of a worksheet function reads as 0, or as no date, without a word: a cell
// holding a text, #VALUE! or #N/A among numbers or dates, or a blank among dates (one the range
// reads before a later cell, not one at its end). A sale price typed as the text "1,650,000" in a
// row of cash flows, or a date left out of a row of dates, changes a rate of return and nothing
// says so; the host does.
// It also names the cells whose truth value or other error value made the add-in refuse the range,
// which the add-in's error text does not.
#pragma once

#include <string>
#include <vector>

#include "host/formula.h"
#include "host/sheet.h"

// What the cells of a call's range arguments of numbers or dates hold besides numbers and blanks.
struct RangeReads {
    // Read as 0 or as no date (texts, #VALUE!, #N/A, blanks inside dates), one line per argument
    // and kind of value: "Cashflows holds text in F4 ("1,650,000"), read as 0".
    std::vector<std::string> readAsZero;
    // Refused, so the call ends in an error value (truth values, other error values):
    // "Cashflows holds a truth value in F5 (TRUE), which a range of numbers does not take".
    std::vector<std::string> refused;
};

// For the references among `formula`'s arguments that fill a range of numbers or dates.
// `argumentText` is the function's registered one ("Dates, Cashflows, [DayCount]"); the cells
// are read from `sheet`, which the call has calculated.
RangeReads rangeReads(const std::string& argumentText, const Formula& formula, Sheet& sheet);
