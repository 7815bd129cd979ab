/*
 * Draws uniform and normal random numbers from one shared seed that Random advances, so results
 * depend on the order of the draws.
 */
#include "shell/numeric/RandomNumbers.h"

#include <chrono>
#include <cmath>

#include "shell/numeric/NumericState.h"

namespace shell {

void SetRandomSeed(uint32_t seed) { RandomSeedState = seed; }

void Randomize() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  RandomSeedState = static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

double Random() {
  RandomSeedState = RandomSeedState * 134775813U + 1U;
  return RandomSeedState * (1.0 / 4294967296.0);
}

float GaussianRandom(float& saved, int32_t& haveSaved) {
  // A kept value outlives a new seed: a sequence that must repeat has to start with haveSaved = 0.
  if (haveSaved != 0) {
    haveSaved = 0;
    return saved;
  }
  float v1 = 0.0F;
  float v2 = 0.0F;
  float r = 0.0F;
  do {
    v1 = static_cast<float>(2.0 * Random() - 1.0);
    v2 = static_cast<float>(2.0 * Random() - 1.0);
    // r = 0 would take the logarithm of zero; r >= 1 lies outside the unit circle.
    r = v1 * v1 + v2 * v2;
  } while (!(r > 0.0F && r < 1.0F));
  const double factor = std::sqrt(-2.0 * std::log(static_cast<double>(r)) / r);
  saved = static_cast<float>(v1 * factor);
  haveSaved = 1;
  return static_cast<float>(v2 * factor);
}

}  // namespace shell
