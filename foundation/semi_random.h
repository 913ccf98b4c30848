// The process-wide semi-random generator: a counter hashed with a key by the pseudo-DES
// mixing function (ran4 of Numerical Recipes), so a seed fixes the whole sequence and a
// workbook recalculates to the same values until it is reseeded. Not for cryptographic use.
#pragma once

#include <cstdint>

// Mixes the pair of words in place: four rounds of the pseudo-DES function.
void psdes(std::uint32_t& left, std::uint32_t& right);
// The next uniform deviate in [0, 1), a multiple of 2^-23, from the counter in `state`, which
// advances by one. A negative state first makes minus itself the shared key and restarts at 1.
double ran4Uniform(std::int32_t& state);
// Keys the global state with |seed| and discards one draw; seed 0 keeps the current key.
void seedRandom(const int& seed);
// The global state: the counter of the next draw.
std::int32_t& RandomSeed();
