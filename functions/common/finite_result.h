// Results beyond the range of numbers. An overflow (or the 0 x infinity that follows one) is
// refused with errlibinfiniteresult, its message saying what overflowed, rather than handed back
// to the worksheet as a number.
#pragma once

class ErrorContext;

// The value, as memory holds it, when it is finite; otherwise the context takes the message and
// the error is thrown.
double finiteResult(ErrorContext& context, const double& value, const char* what);
// The same for a routine that keeps no context: one named after it is made for the error.
double finiteResult(const char* routine, const double& value, const char* what);
