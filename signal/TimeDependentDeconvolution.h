#pragma once
// Time-dependent deconvolution: every output sample is the convolution of the input with an
// inverse-damping operator of its own, compensating the damping exp(-(s + pi f / (v Q)) v t) of
// an absorbing medium (velocity v, static damping s per distance unit, quality factor Q) up to
// a cut-off frequency where the damping reaches the noise level. One time-domain operator of
// transform length n is kept per sample, so the operators need samples * n singles.
//
// Times are in the profile's time unit and frequencies in its reciprocal (the caller converts
// the step's parameters); every routine takes the sample count M0 and interval dt explicitly.
#include <cstdint>
#include <span>
#include <vector>

#include "shell/profile/ProcessingStepRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

// The operator windows of the "window" group.
enum TimeDeconWindow : int32_t { CosWindow = 0, SqrtCosWindow = 1, CosPlateauWindow = 2 };

// The parameters of the medium and of the operator spectra.
struct TimeDeconMedium {
  float CutoffFrequency = 0;  // fc
  float Velocity = 0;         // v
  float StaticDamping = 0;    // s
  float Quality = 0;          // Q
};

// Row i (1..Samples) is the time-domain operator of output sample i; Row(i)[j - 1] is value j
// (j = 1..Length).
class TimeDeconOperators {
 public:
  // Allocates samples x length zeros; false when the memory is not to be had.
  bool Allocate(int32_t samples, int32_t length);
  int32_t Samples() const { return samples_; }
  int32_t Length() const { return length_; }
  float* Row(int32_t i) { return &values_[static_cast<std::size_t>(i - 1) * length_]; }
  const float* Row(int32_t i) const { return &values_[static_cast<std::size_t>(i - 1) * length_]; }

 private:
  int32_t samples_ = 0;
  int32_t length_ = 0;
  std::vector<float> values_;
};

// Transform length n (the power of two >= M0, doubled when below Round(1.2 M0)), frequency
// increment df := 1 / (n dt) and cut-off index kc := Round(fc / df) + 1, within 1..n/2 - 1.
void CalcFFTSizeAndCutoff(int32_t& n, int32_t& kc, float& df, float fc, int32_t samples, float dt);

// The last sample (1..M0) whose damping at the cut-off frequency stays above the noise level.
void GetDampingLimitSample(int32_t& lim, float noise, const TimeDeconMedium& medium, int32_t samples, float dt);

// Lowers kc (never raises it) to the frequency where the damping at sample i meets the noise.
void DampingCutoffIndex(int32_t i, int32_t& kc, int32_t n, float& noise, const TimeDeconMedium& medium, float df,
                        float dt);

// Amplitude spectrum of the operator of sample i into the real parts of the spectrum
// (n interleaved complex values from index 1), frequency indices 1..kc and their mirrors.
// The spectrum routines leave a spectrum with room for fewer than n values untouched.
void BuildOperatorAmplitude(std::span<float> spectrum, int32_t i, int32_t kc, int32_t n, int32_t window,
                            const TimeDeconMedium& medium, float df, float dt);

// The minimum phase of the amplitudes 1..kc (real parts) into the imaginary parts.
void MinimumPhaseFromAmplitude(std::span<float> spectrum, int32_t kc, int32_t n);

// Turns (amplitude, phase) pairs 1..kc into a complex spectrum with conjugate mirrors.
void ApplyOperatorPhase(std::span<float> spectrum, int32_t kc, int32_t n);

// Builds all operators (allocated samples x n); kc ends as the cut-off index of the last sample.
void BuildTimeDependentDeconOperators(TimeDeconOperators& operators, int32_t lim, int32_t& kc, int32_t n,
                                      bool zeroPhase, int32_t window, float noise, const TimeDeconMedium& medium,
                                      float df, float dt);

// destination[1..inputSamples] := 0, then destination[i], i = 1..operators.Samples(), the
// convolution of source with operator i over its first Round(8 n / kc) values (a quarter with
// limit, at least 3, at most n). scale = 0 on entry: set to max|source| / max|destination|;
// otherwise the output is multiplied by it.
void ApplyTimeDependentDecon(const FilterArray& source, FilterArray& destination, const TimeDeconOperators& operators,
                             int32_t n, int32_t kc, bool limit, float& scale, int32_t inputSamples);

// Everything one run of the step needs, built once before the first trace.
struct TimeDependentDecon {
  int32_t N = 0;   // transform length
  int32_t Kc = 0;  // cut-off index of the last sample after the build
  bool Limit = false;
  TimeDeconOperators Operators;
};

// Builds the operators for M0 samples of interval dt from the step's parameters (FloatParams:
// fc, v, s, Q already in the units of dt; IntParams: noise in 1/10000, zero phase, limit,
// window). The memory needed is estimated first; above 80 % of the physical memory the user is
// asked whether to go on. False when the user declines or the memory cannot be allocated.
bool PrepareTimeDependentDecon(const shell::ProcessingStep& step, int32_t samples, float dt, TimeDependentDecon& decon);

}  // namespace processing
