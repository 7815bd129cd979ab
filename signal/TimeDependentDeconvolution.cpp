/*
 * Compensates the damping of a medium with a separate inverse operator for each output sample.
 * PrepareTimeDependentDecon runs first: it fixes the transform length, finds the sample up to
 * which the full cut-off applies, allocates the table and fills it row by row from amplitude,
 * optional phase and a transform to time. ApplyTimeDependentDecon then convolves a trace with
 * those rows and needs the n they were built with. Spectra are interleaved from index 1, so
 * frequency index k has its real part at 2(k+1)-1 and its imaginary part at 2(k+1).
 */
#include "signal/TimeDependentDeconvolution.h"


#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/Prompter.h"
#include "shell/numeric/Fft.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/MemoryCheck.h"

namespace processing {

namespace {

constexpr double kTimeDeconPi = std::numbers::pi;

int32_t RoundToIndex(double value) {
  // Limiting before the cast keeps huge quotients inside the int32_t range. Halves go to the even
  // neighbour in the default rounding mode, so 2.5 becomes 2.
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

// pi / (v Q), the frequency-dependent part of the damping per distance; 0 when v Q is 0.
double FrequencyDampingFactor(const TimeDeconMedium& medium) {
  const double vq = static_cast<double>(medium.Velocity) * medium.Quality;
  return vq != 0 ? kTimeDeconPi / vq : 0.0;
}

// True when the spectrum holds n interleaved complex values from index 1.
bool HoldsOperatorSpectrum(std::span<const float> spectrum, int32_t n) {
  return n >= 2 && spectrum.size() >= 2 * static_cast<std::size_t>(n) + 1;
}


}  // namespace

bool TimeDeconOperators::Allocate(int32_t samples, int32_t length) {
  // Sizes go to zero before the new allocation, so a failure leaves an empty table that
  // ApplyTimeDependentDecon returns from early.
  samples_ = 0;
  length_ = 0;
  values_.clear();
  values_.shrink_to_fit();
  try {
    values_.assign(static_cast<std::size_t>(samples) * static_cast<std::size_t>(length), 0.0F);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  samples_ = samples;
  length_ = length;
  return true;
}

void CalcFFTSizeAndCutoff(int32_t& n, int32_t& kc, float& df, float fc, int32_t samples, float dt) {
  samples = std::clamp<int32_t>(samples, 1, shell::MaxNumberOfSamples);
  n = 2;
  while (n < samples) n *= 2;
  // 1000 samples first give n = 1024, which is below 1200, so n becomes 2048; 800 samples keep
  // 1024 because 960 fits.
  if (n < RoundToIndex(1.2 * samples)) n *= 2;
  df = static_cast<float>(1 / (static_cast<double>(n) * dt));
  // With n = 1024, dt = 1 and fc = 0.1 this is Round(102.4) + 1 = 103.
  kc = std::clamp(RoundToIndex(fc / df) + 1, 1, std::max(n / 2 - 1, 1));
}

void GetDampingLimitSample(int32_t& lim, float noise, const TimeDeconMedium& medium, int32_t samples, float dt) {
  if (noise <= 0) noise = 0.1F;
  // Solves exp(-rate t) = noise for t, where rate is the damping per time at the cut-off
  // frequency. Noise 0.1 and rate 0.05 give t = 46.05, which is sample 47 at dt = 1.
  const double rate =
      static_cast<double>(medium.Velocity) * (medium.StaticDamping + FrequencyDampingFactor(medium) * medium.CutoffFrequency);
  const double t = rate != 0 ? -std::log(static_cast<double>(noise)) / rate : 0.0;
  lim = std::clamp(dt > 0 ? RoundToIndex(t / dt) + 1 : 1, 1, std::max(samples, 1));
}

void DampingCutoffIndex(int32_t i, int32_t& kc, int32_t n, float& noise, const TimeDeconMedium& medium, float df,
                        float dt) {
  if (noise <= 0) noise = 0.00001F;
  const double distance = static_cast<double>(medium.Velocity) * (i - 1) * dt;
  const double factor = FrequencyDampingFactor(medium);
  // Sample 1 has distance 0, and a zero factor leaves no frequency to solve for; kc is then merely
  // limited below.
  if (distance != 0 && factor != 0) {
    // With no static damping, factor 0.01, distance 100 and noise 0.1, f is 2.30; df = 0.1 then
    // gives kc = 24.
    const double f = -(medium.StaticDamping + std::log(static_cast<double>(noise)) / distance) / factor;
    if (f > df) {
      kc = RoundToIndex(f / df) + 1;
    } else if (df > f) {
      kc = 1;
    }
  }
  if (kc >= n / 2) kc = n / 2 - 1;
  kc = std::max(kc, 1);
}

void BuildOperatorAmplitude(std::span<float> spectrum, int32_t i, int32_t kc, int32_t n, int32_t window,
                            const TimeDeconMedium& medium, float df, float dt) {
  if (!HoldsOperatorSpectrum(spectrum, n)) return;
  // Below n/2 an index k and its mirror n - k never meet, so neither write overwrites the other.
  kc = std::min(kc, n / 2 - 1);
  const double distance = static_cast<double>(medium.Velocity) * (i - 1) * dt;
  const double factor = FrequencyDampingFactor(medium);
  const int32_t h = kc / 2;
  for (int32_t k = 1; k <= kc; ++k) {
    // The cosine window peaks at kc/2 and falls to 0 at kc.
    double w = 0.5 * (1 + std::cos(2 * kTimeDeconPi * (k - kc / 2.0) / kc));
    if (window == SqrtCosWindow) {
      w = std::sqrt(w);
    } else if (window == CosPlateauWindow) {
      // For kc = 16, h is 8: indices 4 to 12 have weight 1, while 2 and 14 lie on the flanks with
      // 0.5.
      w = (k < h / 2 || k > (3 * h) / 2) ? 0.5 * (1 + std::cos(2 * kTimeDeconPi * (k - h / 2.0) / h)) : 1.0;
    }
    // The exponent has the opposite sign of the medium's damping, so the gain grows with distance
    // and frequency.
    const auto amplitude = static_cast<float>(w * std::exp((medium.StaticDamping + factor * df * k) * distance));
    spectrum[2 * (k + 1) - 1] = amplitude;
    spectrum[2 * (n - k + 1) - 1] = amplitude;
  }
}

void MinimumPhaseFromAmplitude(std::span<float> spectrum, int32_t kc, int32_t n) {
  if (!HoldsOperatorSpectrum(spectrum, n)) return;
  kc = std::min(kc, n / 2 - 1);
  // Minimum phase comes from folding the cepstrum of the log amplitude. Indices above kc keep log
  // 0, that is amplitude 1.
  std::vector<float> cepstrum(2 * static_cast<std::size_t>(n) + 1, 0.0F);
  for (int32_t k = 1; k <= kc; ++k) {
    // The floor keeps the logarithm finite where the window has brought the amplitude to 0.
    const float logAmplitude = std::log(std::max(spectrum[2 * (k + 1) - 1], 0.00001F));
    cepstrum[2 * (k + 1) - 1] = logAmplitude;
    cepstrum[2 * (n - k + 1) - 1] = logAmplitude;
  }
  shell::ComplexFFT(cepstrum, n, -1);
  // Clears complex values n/2 + 1 to n, the negative-time half; the loop below doubles the
  // positive half and leaves value 1 as it is.
  std::fill(cepstrum.begin() + n + 1, cepstrum.end(), 0.0F);
  for (int32_t j = 2; j <= n / 2; ++j) {
    cepstrum[2 * j - 1] *= 2;
    cepstrum[2 * j] = 0;
  }
  shell::ComplexFFT(cepstrum, n, 1);
  for (int32_t k = 1; k <= kc; ++k) spectrum[2 * (k + 1)] = cepstrum[2 * (k + 1)] / static_cast<float>(n);
}

void ApplyOperatorPhase(std::span<float> spectrum, int32_t kc, int32_t n) {
  if (!HoldsOperatorSpectrum(spectrum, n)) return;
  kc = std::min(kc, n / 2 - 1);
  for (int32_t k = 1; k <= kc; ++k) {
    // Amplitude and phase are read first because the real and imaginary parts overwrite the same
    // two places.
    const float amplitude = spectrum[2 * (k + 1) - 1];
    const float phase = spectrum[2 * (k + 1)];
    const float re = amplitude * std::cos(phase);
    const float im = amplitude * std::sin(phase);
    spectrum[2 * (k + 1) - 1] = re;
    spectrum[2 * (k + 1)] = im;
    spectrum[2 * (n - k + 1) - 1] = re;
    spectrum[2 * (n - k + 1)] = -im;
  }
}

void BuildTimeDependentDeconOperators(TimeDeconOperators& operators, int32_t lim, int32_t& kc, int32_t n,
                                      bool zeroPhase, int32_t window, float noise, const TimeDeconMedium& medium,
                                      float df, float dt) {
  const int32_t samples = operators.Samples();
  if (operators.Length() != n) return;
  std::vector<float> spectrum(2 * static_cast<std::size_t>(n) + 1);
  for (int32_t i = 1; i <= samples; ++i) {
    // kc can differ between samples, so entries of the previous row beyond the new kc must not
    // survive.
    std::fill(spectrum.begin(), spectrum.end(), 0.0F);
    if (i > lim) DampingCutoffIndex(i, kc, n, noise, medium, df, dt);
    BuildOperatorAmplitude(spectrum, i, kc, n, window, medium, df, dt);
    if (!zeroPhase) {
      MinimumPhaseFromAmplitude(spectrum, kc, n);
      ApplyOperatorPhase(spectrum, kc, n);
    }
    shell::ComplexFFT(spectrum, n, -1);
    float* row = operators.Row(i);
    // The mirrored spectrum makes the time signal real, so only the real parts are kept; the row
    // counts from 0, the spectrum from 1.
    for (int32_t j = 1; j <= n; ++j) row[j - 1] = spectrum[2 * j - 1];
  }
}

void ApplyTimeDependentDecon(const FilterArray& source, FilterArray& destination, const TimeDeconOperators& operators,
                             int32_t n, int32_t kc, bool limit, float& scale, int32_t inputSamples) {
  inputSamples = std::clamp<int32_t>(inputSamples, 0, shell::MaxNumberOfSamples);
  std::fill(destination.begin() + 1, destination.begin() + 1 + inputSamples, 0.0F);
  const int32_t samples = std::min<int32_t>(operators.Samples(), shell::MaxNumberOfSamples);
  if (samples < 1 || operators.Length() != n) return;
  // n = 1024 and kc = 103 give 80 operator values, or 20 with limit.
  int32_t length = RoundToIndex(8.0 * n / std::max(kc, 1));
  if (limit) length /= 4;
  length = std::clamp(length, 3, n);
  float sourceMaximum = 0;
  float outputMaximum = 0;
  for (int32_t i = 1; i <= samples; ++i) {
    const float* row = operators.Row(i);
    // Stopping at i keeps the source index i - j + 1 at 1 or above.
    const int32_t last = std::min(length, i);
    float sum = 0;
    for (int32_t j = 1; j <= last; ++j) sum += row[j - 1] * source[i - j + 1];
    destination[i] = sum;
    sourceMaximum = std::max(sourceMaximum, std::abs(source[i]));
    outputMaximum = std::max(outputMaximum, std::abs(sum));
  }
  // A call that starts with scale 0 only derives the factor and leaves its own output unscaled; an
  // all-zero output keeps scale at 0 for the next call.
  if (scale == 0) {
    if (outputMaximum > 0) scale = sourceMaximum / outputMaximum;
  } else {
    for (int32_t i = 1; i <= samples; ++i) destination[i] *= scale;
  }
}

bool PrepareTimeDependentDecon(const shell::ProcessingStep& step, int32_t samples, float dt, TimeDependentDecon& decon) {
  samples = std::clamp<int32_t>(samples, 1, shell::MaxNumberOfSamples);
  const TimeDeconMedium medium{step.FloatParams[1], step.FloatParams[2], step.FloatParams[3], step.FloatParams[4]};
  float df = 0;
  CalcFFTSizeAndCutoff(decon.N, decon.Kc, df, medium.CutoffFrequency, samples, dt);
  const float noise = step.IntParams[1] > 0 ? static_cast<float>(step.IntParams[1] * 0.0001) : 0.00001F;
  int32_t lim = 1;
  GetDampingLimitSample(lim, noise, medium, samples, dt);
  decon.Limit = step.IntParams[3] == 1;

  // The estimate is in units of 1024 bytes: 1000 samples with N = 2048 need 8000. The 64-bit
  // product avoids overflow.
  const int64_t needed = static_cast<int64_t>(samples) * decon.N * static_cast<int64_t>(sizeof(float)) / 1024;
  if (!shell::MemoryUseAccepted(needed)) return false;
  if (!decon.Operators.Allocate(samples, decon.N)) return false;
  BuildTimeDependentDeconOperators(decon.Operators, lim, decon.Kc, decon.N, step.IntParams[2] == 1,
                                   step.IntParams[4], noise, medium, df, dt);
  return true;
}

}  // namespace processing
