// Result lines for the values the foundation's traceResult does not format: dates, whole
// numbers and truth values. Each builds its text only while tracing is on.
#pragma once

#include <string>

class Date;
class ErrorContext;

// The routines' result lines are of level 1.
constexpr int resultLevel = 1;

void traceDateResult(const ErrorContext& context, const std::string& label, const Date& result, int level);
void traceIntResult(const ErrorContext& context, const std::string& label, int result, int level);
// A truth value reads as the whole number 1 or 0.
void traceTruthResult(const ErrorContext& context, const std::string& label, bool result, int level);
