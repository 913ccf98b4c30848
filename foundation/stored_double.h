// A double as memory holds it. The 32-bit Windows add-in computes on the x87 unit, whose
// registers keep a 64-bit mantissa and a wider exponent range until the compiler happens to store
// the value: there 1 + 1e-17 is not 1, 1e308 + 1e308 is finite, and the same formula evaluated
// twice may differ in its last places when one copy was stored and the other not. Where a
// decision must come out as in double arithmetic (the finiteness check before a value reaches
// Excel, a test for a whole number or for a rate too small to grow, an overflow the method relies
// on) or one value must equal itself wherever it is read (the month count and decimal year of a
// date), the value goes through storedDouble. Where doubles are computed as doubles (SSE, as on
// 64-bit Windows and Linux) it is the value itself and costs nothing.
#pragma once

#include <cfloat>
#include <cmath>

inline double storedDouble(double x)
{
#if FLT_EVAL_METHOD == 2
    // Only a store to memory rounds the register to a double; volatile keeps the compiler from
    // leaving it out.
    volatile double stored = x;
    return stored;
#else
    return x;
#endif
}

// Whether x is a finite double once stored: a register may hold a value far beyond the largest
// double, which memory, and Excel, would only hold as an infinity.
inline bool isFiniteDouble(double x) { return std::isfinite(storedDouble(x)); }
