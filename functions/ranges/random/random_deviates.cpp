/*
 * Draws from the shared generator position through ran4Uniform, tracing each Random and PickRandom
 * result. Uniform draws become standard normal deviates by the polar method, whose spare deviate
 * waits in one function-local static between fresh calls. A probability at or above 0 bypasses
 * both the generator and the kept deviate.
 */
#include "functions/ranges/random/random_deviates.h"

#include <cmath>
#include <cstdint>

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/errors.h"
#include "foundation/semi_random.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/ranges/random/normal_distribution.h"

namespace {

// The second deviate of the last accepted polar pair, waiting for the next fresh draw. A reseed
// of the generator leaves it in place.
struct NormalPair {
    bool held = false;
    double deviate = 0.0;
};

NormalPair& normalPair()
{
    static NormalPair pair;
    return pair;
}

// Positions of the sequence are counted from 0 up; the argument variable WhichOne too.
void checkWhichOneVariable(ErrorContext& context) { BoundChecks(context).atLeast("WhichOne", args::WhichOne(), 0); }

// A point drawn uniformly in the square (-1, 1) x (-1, 1).
double centredDraw() { return 2.0 * Random() - 1.0; }

}  // namespace

double UniformDeviate() { return ran4Uniform(RandomSeed()); }

double Random()
{
    ErrorContext context("Random", "");
    const double deviate = UniformDeviate();
    traceResult(context, " : Result=", deviate, resultTraceLevel);
    return deviate;
}

double PickRandom(int& whichOne)
{
    ErrorContext context("PickRandom", "");
    checkWhichOneVariable(context);
    // The argument variable and the parameter are checked separately, so a negative position is
    // refused before it reaches ran4Uniform.
    BoundChecks(context).atLeast("WhichOne", whichOne, 0);
    // ran4Uniform works on a std::int32_t; the moved position is copied back into the caller's
    // int.
    std::int32_t position = whichOne;
    const double deviate = ran4Uniform(position);
    whichOne = position;
    traceResult(context, " : Result=", deviate, resultTraceLevel);
    return deviate;
}

int NRandom()
{
    ErrorContext context("NRandom", "");
    checkWhichOneVariable(context);
    const int position = RandomSeed();
    traceLine(resultTraceLevel, [&] { return context.describe() + " : WhichOne=" + intToText(position); });
    return position;
}

double NormalDeviate(const double& p, ErrorContext& context)
{
    if (p >= 0.0) return InverseNormalHi(p, context);
    NormalPair& pair = normalPair();
    if (pair.held) {
        pair.held = false;
        return pair.deviate;
    }
    double a = 0.0;
    double b = 0.0;
    double s = 0.0;
    do {
        a = centredDraw();
        b = centredDraw();
        s = a * a + b * b;
    } while (s >= 1.0 || s == 0.0);
    // Example: a = 0.6 and b = 0.3 give s = 0.45 and a factor of sqrt(-2 ln 0.45 / 0.45), about
    // 1.884; about 0.565 is returned and 1.130 is kept.
    const double factor = std::sqrt(-2.0 * std::log(s) / s);
    pair.deviate = a * factor;
    pair.held = true;
    return b * factor;
}

double probabilityOrDraw(const double& randOpt, ErrorContext& context)
{
    if (randOpt < 0.0) return Random();
    if (randOpt > 1.0) {
        context.setMessage("A probability cannot exceed 1 (" + doubleToText(randOpt) + ")");
        throw errlibbaddistribution(context);
    }
    return randOpt;
}

void resetNormalDeviatePairToLoadState() { normalPair() = NormalPair{}; }
