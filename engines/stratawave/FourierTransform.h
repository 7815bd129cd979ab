#pragma once
// The program's radix-2 transform and its power-of-two search.
#include <cstdint>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Searches e = 1..14 for 2^e = n and stores the first match in `m`; leaves `m` unchanged when
// n is no such power.
void FindPowerOfTwo(int32_t n, int32_t& m);

// Transforms the 2^m complex samples x[1..2^m] in place with exp(sign i 2 pi n k / N), unscaled.
// Not built yet: it leaves the samples unchanged, so that a spectrum built from a time signal
// is not yet a spectrum. Only the Ricker and 1/omega signals, which are given as spectra, are
// complete.
void FastFourierTransform(int32_t m, Complex* x, float sign);

}  // namespace stratawave
