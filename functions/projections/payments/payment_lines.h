// The lines the payment routines write beside those of every projection: each payment they
// count and their result.
#pragma once

#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/ranges/range_types.h"

class Date;
class ErrorContext;

// How a counted payment's amount is written: the plain list scans show its whole part, truncated
// toward zero (an amount beyond the int range shows as the range's nearest end, so no amount
// makes an undefined conversion); the variants show it in full.
enum class AmountShown { wholePart, inFull };
// "<lead><amount> due on <date> paid" at the note level, where the lead is "Amount of " or
// "REDUCED Amount of ".
void tracePaid(const ErrorContext& context, const char* lead, const double& amount, AmountShown shown,
               const Date& date);
// The " : PmtCalcd=" line; answers the amount.
double tracedPayment(const ErrorContext& context, const double& amount);
