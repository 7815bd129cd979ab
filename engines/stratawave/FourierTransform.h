#pragma once
// The program's radix-2 transform and its power-of-two search.
#include <cstdint>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Searches e = 1..14 for 2^e = n and stores the first match in `m`; leaves `m` unchanged when
// n is no such power.
void FindPowerOfTwo(int32_t n, int32_t& m);

// Transforms the 2^m complex samples x[0..2^m - 1] (entries 1..2^m of a 1-based series) in
// place: x[k] becomes the sum over n of x[n] exp(sign i 2 pi n k / N), unscaled.
void FastFourierTransform(int32_t m, Complex* x, float sign);

}  // namespace stratawave
