// What the older calling interface fixes instead of passing it: the adapters call the current
// routines with these settings, check a few argument variables of their own, and trace the
// result under a label of their own.
#pragma once

class AnnSeq;
class ErrorContext;

// The decimal-year day count, ActualMonths / 12.
inline constexpr int adapterDayCount = 5;
// AnnGrowB grows its rate at yearly reviews.
inline constexpr int adapterReviewMonths = 12;
// PmtMB and PVMB leave no value at the end of the term.
inline constexpr double adapterFutureValue = 0.0;

// The adapters' one annual sequence, reset (no entries, no flags, no business days) for each
// call that passes it on; not re-entrant.
AnnSeq& resetAdapterSequence();

// BaseYrs below 0: the check of the adapters of projections over a period.
void checkBaseYrsVariable(ErrorContext& context);

// The adapter's result line under its label; the result handed back.
double adaptedResult(const ErrorContext& context, const char* label, const double& result);
