// Random numbers from the library's semi-random generator: uniform deviates (traced or not), the
// deviate at a chosen position of the sequence, the position of the next draw, and standard normal
// deviates at a probability or freshly drawn.
//
// The probability convention of every deviate: a value at or above 0 is the cumulative
// probability whose deviate is wanted, a negative value asks for a fresh random deviate.
#pragma once

#include "foundation/error_context.h"

// The next deviate in [0, 1) of the current sequence, without a trace line.
double UniformDeviate();
// The same, traced: every fresh draw of the normal deviates and the distributions is one.
double Random();
// The deviate at position whichOne of the current sequence; whichOne moves on by one, so a
// variable passed again walks along the sequence. The shared position is not touched; a position
// below 0 is refused, since it would re-key the shared generator.
double PickRandom(int& whichOne);
// The position of the next draw.
int NRandom();
// The standard normal deviate at probability p (InverseNormalHi), or for a negative p a fresh one
// by the polar method, which makes two at a time: the second is kept for the next fresh call.
double NormalDeviate(const double& p, ErrorContext& context);

// The probability u of a deviate: randOpt itself from 0 up to 1, a fresh Random() draw for a
// negative randOpt. A probability above 1 has no deviate: it fails with errlibbaddistribution.
double probabilityOrDraw(const double& randOpt, ErrorContext& context);

// Empties the kept normal deviate, as when the library is loaded: for tests that must not depend
// on the draws made before them.
void resetNormalDeviatePairToLoadState();
