// A growth factor below 0 (one plus a rate below -100%, a negative discount factor, a negative
// ratio of accumulations) has no real powers and no logarithm: the discounting routines refuse
// it rather than hand back a NaN, or a finite nonsense from a whole power.
#pragma once

class ErrorContext;

// The base unchanged when it is 0 or above; else errlibnonsenseinputs "<name> = <base> is below 0".
double nonNegativeBase(ErrorContext& context, const char* name, const double& base);
