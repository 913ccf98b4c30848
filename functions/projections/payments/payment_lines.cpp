/*
 * Writes the two kinds of payment line. A counted payment's line goes at the step level, with its
 * text built in the callback handed to traceNote. The result line goes at the result level and
 * answers the amount, so callers can return through it.
 */
#include "functions/projections/payments/payment_lines.h"

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

void tracePaid(const ErrorContext& context, const char* lead, const double& amount, AmountShown shown,
               const Date& date)
{
    traceNote(context, stepTraceLevel, [&] {
        // The whole-part form truncates before formatting, so 12.9 shows as 12 and -12.9 as -12.
        const std::string text =
            shown == AmountShown::wholePart ? intToText(truncateToInt(amount)) : doubleToText(amount);
        return lead + text + " due on " + date.toText() + " paid";
    });
}

double tracedPayment(const ErrorContext& context, const double& amount)
{
    traceResult(context, " : PmtCalcd=", amount, resultTraceLevel);
    return amount;
}
