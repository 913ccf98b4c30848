/*
 * Measures processor time as std::clock ticks, with the start held as a double.
 */
#include "foundation/stopwatch.h"

#include <ctime>

void Stopwatch::start() { start_ = static_cast<double>(std::clock()); }

long Stopwatch::elapsed() const { return static_cast<long>(static_cast<double>(std::clock()) - start_); }
