// What a Windows add-in sets up when Excel loads it, before any entry point is called.
#include <float.h>

namespace {

#if defined(__i386__)
// The 32-bit add-in computes as it always has in Excel: the x87 unit with a 64-bit mantissa for
// every intermediate result. The 64-bit add-in computes in plain double, as SSE2 does.
struct ExtendedPrecision {
    ExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
} const extendedPrecision;
#endif

}  // namespace
