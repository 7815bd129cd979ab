#pragma once
// Amplitude corrections of single traces: automatic gain control, the antenna-stripe
// compensation and the interpolation of an edit curve onto the samples of a trace. Traces are
// sample arrays used from index 1; source and destination are different arrays.
#include <cstdint>
#include <span>

#include "processing/TraceFilters.h"
#include "shell/ProcessingStepRecord.h"

namespace processing {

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
