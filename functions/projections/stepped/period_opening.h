// The opening that the multi-step projections share: the line naming the period, and the
// zero period, which every one of them answers with 0 before it looks at anything else.
#pragma once

class ErrorContext;
class TimePeriod;

// Notes on a period the routine gives up on, or goes on with, are of level 3.
constexpr int periodNoteLevel = 3;

// Writes the period line; for a period whose finish is on or before its start it writes the
// zero-period note too and answers true.
bool opensOnZeroPeriod(const ErrorContext& context, const TimePeriod& time);
