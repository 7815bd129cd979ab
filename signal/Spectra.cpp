/*
 * Transforms a trace into packed pairs of real and imaginary parts, then reduces each pair to one
 * amplitude or angle. The transform writes its pairs into destination, and the reduction
 * overwrites them there, so no work array is needed. If the transform refuses the length, neither
 * destination nor the increment is touched.
 */
#include "signal/Spectra.h"

#include <cmath>

#include "shell/numeric/GeometryRoutines.h"
#include "signal/FrequencyFilters.h"

namespace processing {

namespace {

// The spectrum of source[1..n] in destination and the frequency step of its pairs.
bool TransformForSpectrum(FilterArray& source, FilterArray& destination, int32_t n, float dt,
                          float& frequencyIncrement) {
  if (!ForwardSpectrumWithoutPairOne(source, destination, n)) return false;
  const double product = static_cast<double>(dt) * n;
  frequencyIncrement = product > 0 ? static_cast<float>(1000 / product) : 0.0F;
  return true;
}

}  // namespace

void CalcAmplitudeSpectrum(FilterArray& source, FilterArray& destination, int32_t n, float dt,
                           float& frequencyIncrement) {
  if (TransformForSpectrum(source, destination, n, dt, frequencyIncrement)) AmplitudesOfSpectrum(destination, destination, n, dt);
}

void AmplitudesOfSpectrum(const FilterArray& spectrum, FilterArray& destination, int32_t n, float dt) {
  // Ascending k makes this work in place: value k lands at or below elements 2k - 1 and 2k, which
  // have already been read.
  for (int32_t k = 1; k <= n / 2; ++k) {
    const float re = spectrum[2 * k - 1];
    const float im = spectrum[2 * k];
    const float power = re * re + im * im;
    // Pair (3, 4) with dt = 2 gives sqrt(50) * 0.002, about 0.0141.
    destination[k] = static_cast<float>(std::sqrt(2.0 * power) * 0.001 * dt);
  }
}

void CalcPhaseSpectrum(FilterArray& source, FilterArray& destination, int32_t n, float dt, float& frequencyIncrement) {
  if (!TransformForSpectrum(source, destination, n, dt, frequencyIncrement)) return;
  for (int32_t k = 1; k <= n / 2; ++k) {
    double radius = 0;
    double angle = 0;
    shell::CartesianToPolar(destination[2 * k - 1], destination[2 * k], radius, angle);
    destination[k] = static_cast<float>(angle);
  }
}

}  // namespace processing
