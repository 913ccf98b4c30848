/*
 * Computes standard normal tail areas by AS 66 and inverts the distribution function by three
 * published rational approximations, each with its coefficient table in its own namespace. The two
 * AS 241 versions share the as241 template, which chooses a central or a tail ratio of
 * polynomials; AS 111 has a shorter body of its own. Each inverse sends a p outside (0, 1) to
 * tailVariable, which throws with a message naming the version.
 */
#include "functions/ranges/random/normal_distribution.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/errors.h"

namespace {

// The published constants of AS 66: the tails beyond these points are taken as 0, and the
// continued fraction takes over from the rational form beyond 1.28.
constexpr double nearSideCutoff = 7.0;
constexpr double farTailCutoff = 18.66;
constexpr double continuedFractionFrom = 1.28;

constexpr double as66P = 0.398942280444;
constexpr double as66Q = 0.39990348504;
constexpr double as66R = 0.398942280385;
constexpr double as66A1 = 5.75885480458;
constexpr double as66A2 = 2.62433121679;
constexpr double as66A3 = 5.92885724438;
constexpr double as66B1 = -29.8213557807;
constexpr double as66B2 = 48.6959930692;
constexpr double as66C1 = -3.8052e-8;
constexpr double as66C2 = 3.98064794e-4;
constexpr double as66C3 = -0.151679116635;
constexpr double as66C4 = 4.8385912808;
constexpr double as66C5 = 0.742380924027;
constexpr double as66C6 = 3.99019417011;
constexpr double as66D1 = 1.00000615302;
constexpr double as66D2 = 1.98615381364;
constexpr double as66D3 = 5.29330324926;
constexpr double as66D4 = -15.1508972451;
constexpr double as66D5 = 30.789933034;

// c[0] + c[1] r + c[2] r^2 + ...
template <std::size_t N>
double polynomial(const std::array<double, N>& c, const double& r)
{
    double value = 0.0;
    // Horner's scheme from the highest coefficient down: for c = {1, 2, 3} and r = 2 the value
    // runs 3, then 3 x 2 + 2 = 8, then 8 x 2 + 1 = 17, which is 1 + 4 + 12.
    for (std::size_t i = N; i-- > 0;) value = value * r + c[i];
    return value;
}

[[noreturn]] void refuse(const char* message, ErrorContext& context)
{
    context.setMessage(message);
    throw errlibbaddistribution(context);
}

// The tail variable sqrt(-ln(min(p, 1 - p))); a p outside the open interval (0, 1) fails.
double tailVariable(const double& p, const char* failure, ErrorContext& context)
{
    const double smaller = std::min(p, 1.0 - p);
    // The negated comparison refuses a NaN as well. Any p outside (0, 1) leaves a smaller part at
    // or below 0: p = 1.2 gives min(1.2, -0.2) = -0.2, and p = 0 gives 0, whose logarithm would be
    // minus infinity.
    if (!(smaller > 0.0)) refuse(failure, context);
    return std::sqrt(-std::log(smaller));
}

// AS 241, PPND16: about 16 significant digits.
namespace ppnd16 {
constexpr double split1 = 0.425;
constexpr double split2 = 5.0;
constexpr double const1 = 0.180625;
constexpr double const2 = 1.6;
constexpr std::array<double, 8> a{3.3871328727963666080e0, 1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                  1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                  3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr std::array<double, 8> b{1.0, 4.2313330701600911252e+1, 6.8718700749205790830e+2,
                                  5.3941960214247511077e+3, 2.1213794301586595867e+4, 3.9307895800092710610e+4,
                                  2.8729085735721942674e+4, 5.2264952788528545610e+3};
constexpr std::array<double, 8> c{1.42343711074968357734e0, 4.63033784615654529590e0, 5.76949722146069140550e0,
                                  3.64784832476320460504e0, 1.27045825245236838258e0, 2.41780725177450611770e-1,
                                  2.27238449892691845833e-2, 7.74545014278341407640e-4};
constexpr std::array<double, 8> d{1.0, 2.05319162663775882187e0, 1.67638483018380384940e0,
                                  6.89767334985100004550e-1, 1.48103976427480074590e-1, 1.51986665636164571966e-2,
                                  5.47593808499534494600e-4, 1.05075007164441684324e-9};
constexpr std::array<double, 8> e{6.65790464350110377720e0, 5.46378491116411436990e0, 1.78482653991729133580e0,
                                  2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                  2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr std::array<double, 8> f{1.0, 5.99832206555887937690e-1, 1.36929880922735805310e-1,
                                  1.48753612908506148525e-2, 7.86869131145613259100e-4, 1.84631831751005468180e-5,
                                  1.42151175831644588870e-7, 2.04426310338993978564e-15};
}  // namespace ppnd16

// AS 241, PPND7: about 7 significant digits.
namespace ppnd7 {
constexpr double split1 = 0.425;
constexpr double split2 = 5.0;
constexpr double const1 = 0.180625;
constexpr double const2 = 1.6;
constexpr std::array<double, 4> a{3.3871327179e+00, 5.0434271938e+01, 1.5929113202e+02, 5.9109374720e+01};
constexpr std::array<double, 4> b{1.0, 1.7895169469e+01, 7.8757757664e+01, 6.7187563600e+01};
constexpr std::array<double, 4> c{1.4234372777e+00, 2.7568153900e+00, 1.3067284816e+00, 1.7023821103e-01};
constexpr std::array<double, 3> d{1.0, 7.3700164250e-01, 1.2021132975e-01};
constexpr std::array<double, 4> e{6.6579051150e+00, 3.0812263860e+00, 4.2868294337e-01, 1.7337203997e-02};
constexpr std::array<double, 3> f{1.0, 2.4197894225e-01, 1.2258202635e-02};
}  // namespace ppnd7

// AS 111: about 7 significant digits in the centre.
namespace ppnd {
constexpr double split = 0.42;
constexpr std::array<double, 4> a{2.50662823884, -18.61500062529, 41.39119773534, -25.44106049637};
constexpr std::array<double, 5> b{1.0, -8.47351093090, 23.08336743743, -21.06224101826, 3.13082909833};
constexpr std::array<double, 4> c{-2.78718931138, -2.29796479134, 4.85014127135, 2.32121276858};
constexpr std::array<double, 3> d{1.0, 3.54388924762, 1.63706781897};
}  // namespace ppnd

// The AS 241 shape shared by both of its versions.
template <class A, class B, class C, class D, class E, class F>
double as241(const double& p, const double& split1, const double& split2, const double& const1,
             const double& const2, const A& a, const B& b, const C& c, const D& d, const E& e, const F& f,
             const char* failure, ErrorContext& context)
{
    // Any p outside (0, 1) has |q| above 0.5, past both versions' split1 of 0.425, so it never
    // takes the central branch and always meets the check in tailVariable.
    const double q = p - 0.5;
    if (std::fabs(q) <= split1) {
        const double r = const1 - q * q;
        return q * polynomial(a, r) / polynomial(b, r);
    }
    // Worked case: p = 0.975 gives q = 0.475, past the centre; r = sqrt(-ln 0.025) is about 1.92,
    // within split2, so the first tail ratio is taken at r - 1.6, about 0.32, and the positive q
    // keeps the sign.
    double r = tailVariable(p, failure, context);
    double value = 0.0;
    // An r above split2 = 5 means min(p, 1 - p) is below exp(-25), about 1.4e-11; only those
    // extreme tails take the second ratio, shifted by split2.
    if (r <= split2) {
        r -= const2;
        value = polynomial(c, r) / polynomial(d, r);
    } else {
        r -= split2;
        value = polynomial(e, r) / polynomial(f, r);
    }
    return q < 0.0 ? -value : value;
}

}  // namespace

double NormalTailArea(const double& x, const bool& upper)
{
    bool upperTail = upper;
    double z = x;
    // The area above -z is the area below z, so a negative x becomes its magnitude with the tail
    // swapped: x = -1 asking for the upper tail becomes z = 1 asking for the lower.
    if (z < 0.0) {
        upperTail = !upperTail;
        z = -z;
    }
    double tail = 0.0;
    // Outside these limits tail stays 0. The lower tail at x = 8 then gives 1 - 0 = 1. The lower
    // tail at x = -20 is swapped into the upper tail at z = 20, past 18.66, and gives 0.
    if (z <= nearSideCutoff || (upperTail && z <= farTailCutoff)) {
        const double y = 0.5 * z * z;
        if (z > continuedFractionFrom) {
            tail = as66R * std::exp(-y) /
                   (z + as66C1 +
                    as66D1 / (z + as66C2 + as66D2 / (z + as66C3 + as66D3 / (z + as66C4 + as66D4 / (z + as66C5 + as66D5 / (z + as66C6))))));
        } else {
            tail = 0.5 - z * (as66P - as66Q * y / (y + as66A1 + as66B1 / (y + as66A2 + as66B2 / (y + as66A3))));
        }
    }
    return upperTail ? tail : 1.0 - tail;
}

double CumNormal(const double& x) { return NormalTailArea(x, false); }

double InverseNormalHi(const double& p, ErrorContext& context)
{
    using namespace ppnd16;
    return as241(p, split1, split2, const1, const2, a, b, c, d, e, f, "Inverse Normal Routine/Hi failed", context);
}

double InverseNormalMed(const double& p, ErrorContext& context)
{
    using namespace ppnd7;
    // PPND7's tables hold four and three coefficients, so as241 is instantiated with array types
    // different from the 16-digit ones.
    return as241(p, split1, split2, const1, const2, a, b, c, d, e, f, "Inverse Normal Routine/Med failed", context);
}

double InverseNormalLo(const double& p, ErrorContext& context)
{
    using namespace ppnd;
    // AS 111 departs from the as241 shape: its central variable is q squared itself, not a
    // constant minus it, and a single tail ratio at the unshifted r serves every depth.
    const double q = p - 0.5;
    if (std::fabs(q) <= split) {
        const double r = q * q;
        return q * polynomial(a, r) / polynomial(b, r);
    }
    const double r = tailVariable(p, "Inverse Normal Routine/Lo failed", context);
    const double value = polynomial(c, r) / polynomial(d, r);
    return q < 0.0 ? -value : value;
}
