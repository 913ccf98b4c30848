#include "foundation/semi_random.h"

#include <array>
#include <bit>

namespace {

constexpr int mixingRounds = 4;
// The generator's published constants; every value of every sequence depends on them.
constexpr std::array<std::uint32_t, mixingRounds> firstMixTable{0xbaa96887, 0x1e17d32c, 0x03bcdc3c, 0x0f33d1b2};
constexpr std::array<std::uint32_t, mixingRounds> secondMixTable{0x4b0f3b58, 0x0874f0c3, 0x6955c5a6, 0x55a7ca46};
// The single-precision pattern of 1.0: OR-ed with 23 random mantissa bits it gives [1, 2).
constexpr std::uint32_t oneAsFloatBits = 0x3f800000;
constexpr std::uint32_t mantissaMask = 0x007fffff;

std::uint32_t sharedKey = 0;

// The counter arithmetic wraps as unsigned words: negating the most negative seed and running
// past the largest counter stay defined.
std::int32_t negated(std::int32_t word) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(word)); }
std::int32_t incremented(std::int32_t word) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(word) + 1u); }

}  // namespace

void psdes(std::uint32_t& left, std::uint32_t& right)
{
    for (int round = 0; round < mixingRounds; ++round) {
        const std::uint32_t saved = right;
        std::uint32_t a = saved ^ firstMixTable[round];
        const std::uint32_t low = a & 0xffff;
        const std::uint32_t high = a >> 16;
        const std::uint32_t b = low * low + ~(high * high);
        a = (b >> 16) | ((b & 0xffff) << 16);
        right = left ^ ((a ^ secondMixTable[round]) + low * high);
        left = saved;
    }
}

double ran4Uniform(std::int32_t& state)
{
    if (state < 0) {
        sharedKey = static_cast<std::uint32_t>(negated(state));
        state = 1;
    }
    std::uint32_t left = sharedKey;
    std::uint32_t right = static_cast<std::uint32_t>(state);
    psdes(left, right);
    const float inOneToTwo = std::bit_cast<float>(oneAsFloatBits | (right & mantissaMask));
    state = incremented(state);
    return static_cast<double>(inOneToTwo) - 1.0;
}

void seedRandom(const int& seed)
{
    RandomSeed() = seed < 0 ? seed : negated(seed);
    ran4Uniform(RandomSeed());
}

std::int32_t& RandomSeed()
{
    static std::int32_t state = 0;
    return state;
}
