#pragma once
// Synthetic sections of the migration tests: the Ricker wavelet of a point diffractor as a trace
// at some distance from it records it (samples 1 ns apart, the first at 0 ns).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace processing::steptest {

// Ricker wavelet of peak frequency f (per ns) at time tau (ns).
inline float Ricker(float f, float tau) {
  const float a = std::numbers::pi_v<float> * f * tau;
  return (1 - 2 * a * a) * std::exp(-a * a);
}

// Sample s of a trace `offset` m from a point diffractor at two-way time `apexTime` (ns) below
// the line, with `velocity` (m/ns): the 80 MHz wavelet on the diffraction hyperbola.
inline float DiffractionSample(int32_t s, float offset, float apexTime, float velocity) {
  const float time = std::sqrt(apexTime * apexTime + (2 * offset / velocity) * (2 * offset / velocity));
  return Ricker(0.08F, static_cast<float>(s - 1) - time);
}

// The energy of samples s - 3 .. s + 3 (from 1) of a trace: largest where a wavelet of any phase
// is centred (migration turns the phase of a diffraction).
inline double WaveletEnergy(const std::vector<float>& samples, int32_t s) {
  double energy = 0;
  for (int32_t i = std::max(s - 3, 1); i <= std::min<int32_t>(s + 3, static_cast<int32_t>(samples.size())); ++i) {
    energy += static_cast<double>(samples[static_cast<size_t>(i - 1)]) * samples[static_cast<size_t>(i - 1)];
  }
  return energy;
}

}  // namespace processing::steptest
