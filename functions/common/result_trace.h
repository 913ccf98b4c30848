// Result lines for the values the foundation's traceResult does not format: dates, whole
// numbers and truth values. Each builds its text only while tracing is on.
#pragma once

#include <string>

#include "foundation/trace.h"

class Date;
class ErrorContext;

void traceDateResult(const ErrorContext& context, const std::string& label, const Date& result, int level);
// The line of a routine that keeps its name, arguments and checks but computes nothing yet:
// its description, " : Function Not yet implemented - " and its name.
void traceNotImplemented(const ErrorContext& context);

// For a routine that checks nothing and computes without its context: its result line, under
// its own name, and the result handed back. A date is not handed back: a routine returns its own
// date variable, which saves a copy of the date.
void traceDateResult(const char* routine, const char* label, const Date& result);
double tracedResult(const char* routine, const char* label, double result);
int tracedResult(const char* routine, const char* label, int result);
bool tracedResult(const char* routine, const char* label, bool result);
const std::string& tracedResult(const char* routine, const char* label, const std::string& result);

