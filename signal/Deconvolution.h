#pragma once
// Single-trace steps built on correlations: the spiking "deconvolution" (prediction-error filter
// of the trace's own autocorrelation in a time window), "autocorrelation" and "shaping" with a
// filter designed before the run. The steps read the sample interval and time origin of the
// current header (TimeIncrement, StartTime, NumberOfSamples) and the step's parameters.
#include <cstdint>
#include <vector>

#include "shell/profile/ProcessingStepRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

// Prediction-error filter f[1..l] (f[1] = 1) of the normalised autocorrelation r[1..l] (r[1] at
// lag 0) by the Levinson recursion in single precision. The recursion stops, keeping the filter
// of the order reached, when the prediction error vanishes. l is limited to 1..65500.
void LevinsonPredictionFilter(const FilterArray& r, FilterArray& f, int32_t l);

// "deconvolution": FloatParams 1 and 2 the autocorrelation window (times), 3 the filter length
// (a time, converted with the time origin), 4 the added white noise in percent (limited to
// 0..100 and written back). outTrace[1..n] := twice the prediction-error filter applied to
// inTrace[1..n] (n = the input sample count). A window that is empty leaves the output at 0.
void DeconvolutionStepTrace(shell::ProcessingStep& step, const FilterArray& inTrace, FilterArray& outTrace, int32_t n);

// "autocorrelation": FloatParams 1 and 2 the window, 3 the scaling factor. outTrace from
// sample 1 (lag 0) on holds the normalised autocorrelation of the window times the factor.
void AutocorrelationStepTrace(const shell::ProcessingStep& step, const FilterArray& inTrace, FilterArray& outTrace,
                              int32_t n);

// The shaping filter of a run, designed once before the first trace, and the step's work arrays.
struct ShapingFilterState {
  std::vector<double> Filter{0.0};  // A[1..FilterLength]
  int32_t FilterLength = 0;         // LA
  int32_t DesiredLength = 0;        // LD, the length of the desired output
  std::vector<double> Trace;        // work: the trace as doubles
  std::vector<double> Convolved;    // work: the convolution result
};

// "shaping": outTrace := FloatParams[3] times the trace convolved with the filter, moved
// Round(FloatParams[2] / TimeIncrement) samples earlier (IntParams[1], at least 0, written back).
void ShapingStepTrace(shell::ProcessingStep& step, ShapingFilterState& state, const FilterArray& inTrace,
                      FilterArray& outTrace);

}  // namespace processing
