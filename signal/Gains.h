#pragma once
// Amplitude corrections of single traces: automatic gain control, the antenna-stripe
// compensation and the interpolation of an edit curve onto the samples of a trace. Traces are
// sample arrays used from index 1; source and destination are different arrays.
#include <cstdint>
#include <span>

#include "shell/profile/ProcessingStepRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

// Exponent factor `a` and frequency factor `b` of the gain function. The exponent is entered in
// dB per metre and the linear gain per pulse width (one period of the nominal frequency); for
// radar ("ns", "ps") and seismic ("ms", "\xB5s") time units a converts dB into the natural
// exponent per time unit and b is the nominal frequency / 1000 (estimated from the first
// largest lobe of `trace` when NominalFrequency <= 0; the estimate is shown with `showMessage`).
// For depth axes a := 1 / distanceUnitPerMeter (when positive; the plot engine's
// GetDistanceUnitPerMeter, passed in since the plot engine builds on this library) and b := 1.
// Samples 1..NumberOfSamples.
void GetNominalFrequency(const FilterArray& trace, float& a, float& b, bool showMessage, float distanceUnitPerMeter);

// Gain function ("gain function") with the parameters of `step`: FloatParams 1 start time,
// 2 linear gain, 3 exponent, 4 largest gain. Samples 1..count; samples up to the start keep
// their values, later ones at time tau after it get min(FloatParams[4],
// (1 + tau * FloatParams[2] * b) * exp(min(tau * FloatParams[3] * a, 30))).
void ApplyGainFunction(const FilterArray& source, FilterArray& destination, float a, float b, int32_t count,
                       const shell::ProcessingStep& step);

// Divergence compensation ("div. compensation"): sample i (time t = i * TimeIncrement) times
// t * FloatParams[1] (IntParams[1] = 0) or sqrt(t) * FloatParams[1]. Samples 1..NumberOfSamples.
void CompensateDivergence(const FilterArray& source, FilterArray& destination, const shell::ProcessingStep& step);

// AGC ("AGC-Gain"). Does nothing when TimeIncrement <= 0; a scale of 0 becomes 1 (written
// back). With L := round(window / TimeIncrement) samples: L < 2 copies samples 1..count;
// otherwise the envelope e[i] is the sum of |source| over i - L div 2 .. i + L div 2 (the mean
// magnitude of the first L div 2 + 1 samples standing in before sample 1, the last sample after
// sample count; carried from sample to sample in single precision) and destination[i] :=
// source[i] * min(maxGain, max(e) * scale / e[i]), 0 where e[i] is 0. Unless DataFormat is 1
// or 3 the results are rounded, and magnitudes of 32000 or more become +-32000. With
// `normalize` the result is finally scaled to the largest magnitude normValue.
void ApplyAGCGain(const FilterArray& source, FilterArray& destination, float window, float& scale, int32_t count,
                  float maxGain, float normValue, bool normalize);

// Moveout correction for one source-receiver distance: sample i at time t maps to
// sqrt(t^2 - (distance / velocity * velocityFactor)^2) (a negative distance applies the inverse
// correction); corrected samples between two mapped ones repeat the later input sample (an
// inverse correction may stretch the trace up to sample 65500).
// velocityFactor converts the velocity unit to distance per time unit (the first factor of the
// plot engine's GetVelocityUnitAndFactors with `direct` off). Samples 1..count; zero
// trace when TimeIncrement <= 0.
void ApplyDynamicCorrection(const FilterArray& source, FilterArray& destination, float distance, float velocity,
                            float velocityFactor, int32_t count);

// Time cut ("time cut"): NumberOfSamples := round(maxTime / TimeIncrement) + 1 (0..65500);
// samples beyond the `count` input samples are 0, or the last input sample when fillLast.
// Zero trace and no change of the count when TimeIncrement <= 0.
void ApplyTimeCut(const FilterArray& source, FilterArray& destination, float maxTime, bool fillLast, int32_t count);

// Stripe compensation ("compensate stripes") of trace `traceNo` with the parameters of the
// step: FloatParams 1..3 the factors of antenna channels 2..4, FloatParams[4] the pattern
// 1..7 (rounded, its magnitude) and the direction (negative: y, the channel follows the trace
// number; otherwise x, it follows the sample index), IntParams 1..2 the sample range and 3..4
// the trace range. Traces outside the trace range, samples outside the sample range and
// unknown patterns keep their values. Samples 1..count.
void CompensateStripes(const FilterArray& source, FilterArray& destination, int32_t traceNo, int32_t count,
                       const shell::ProcessingStep& step);

// One value per sample 1..NumberOfSamples from the edit curve of EditValues.Count points
// (keys[j] sample numbers in ascending order, values[j], j from 1): linear between the points,
// constant before the first and after the last; with `inDecibel` converted to a factor
// 10^(value / 20). Without points every sample gets the factor 1.
void InterpolateGainCurve(FilterArray& destination, std::span<const int32_t> keys, std::span<const float> values,
                          bool inDecibel);

}  // namespace processing
