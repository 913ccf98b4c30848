// Guards of the discounting routines' own arithmetic: a growth factor below 0, which has no real
// powers, and a result beyond the range of numbers are refused rather than returned as a NaN or
// an infinity. Each refusal carries the routine's context with a message saying which.
#pragma once

class ErrorContext;

// The base unchanged when it is 0 or above; else errlibnonsenseinputs "<name> = <base> is below 0".
double nonNegativeBase(ErrorContext& context, const char* name, const double& base);
// The result unchanged when it is finite; else errlibinfiniteresult.
double finiteResult(ErrorContext& context, const double& result);
