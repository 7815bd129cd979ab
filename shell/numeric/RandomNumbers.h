#pragma once
// The program's one uniform random generator and normal random numbers drawn from it.
//
// The generator is a 32-bit linear congruential generator, seed := seed * 134775813 + 1
// (mod 2^32), with the uniform value seed / 2^32. Steps that must be reproducible set the
// seed themselves; the others seed it from the clock once.
#include <cstdint>

namespace shell {

// SetRandomSeed and Randomize are called by the random media (signal/RandomMedia.h, not run by
// the program yet).
void SetRandomSeed(uint32_t seed);
// Seeds the generator from the clock.
void Randomize();
// The next uniform value in [0, 1).
double Random();

// A normally distributed value (mean 0, variance 1) by the polar Box-Muller method. Each draw
// yields two values: the second is kept in `saved` with `haveSaved` set to 1 and returned by
// the next call, which clears the flag. Called by the random media; the tests reach it directly.
float GaussianRandom(float& saved, int32_t& haveSaved);

}  // namespace shell
