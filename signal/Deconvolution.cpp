/*
 * Three single-trace steps share the sample arrays and the current header here. Deconvolution and
 * autocorrelation turn two times into a window of samples and hand a copy of it to
 * AutocorrelateTrace; deconvolution then derives a filter from the lags and runs it over the whole
 * trace. Shaping instead convolves the trace with a filter that must already be in its state
 * object. Some parameters are limited and written back into the step, so a step record can change
 * while a trace is processed.
 */
#include "signal/Deconvolution.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "shell/numeric/RandomNumbers.h"
#include "shell/profile/ProfileState.h"
#include "signal/Correlation.h"
#include "signal/Levinson.h"

namespace processing {

namespace {

// The autocorrelation window of a step: first sample and length within 1..n. Windows that reach
// past the trace become the whole trace; a window starting before the first sample starts
// there. Length 0 for an empty window.
struct CorrelationWindow {
  int32_t Start = 1;
  int32_t Length = 0;
};

int32_t TruncSampleOfTime(double time) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (!(header.TimeIncrement > 0)) return 0;
  // Sample numbers start at 1: with StartTime 0 and TimeIncrement 0.5, time 10 gives 20 + 1 = 21.
  // The clamp comes before the cast because converting an out-of-range double to int32_t is
  // undefined.
  return static_cast<int32_t>(std::clamp(std::trunc((time - header.StartTime) / header.TimeIncrement), -1e9, 1e9)) + 1;
}

CorrelationWindow StepCorrelationWindow(const shell::ProcessingStep& step, int32_t n) {
  CorrelationWindow window;
  // Without a positive TimeIncrement both times convert to 0, so Start becomes 1, the length 0 and
  // the window empty.
  window.Start = std::max(TruncSampleOfTime(step.FloatParams[1]), 1);
  const int32_t end = TruncSampleOfTime(step.FloatParams[2]);
  window.Length = end - window.Start + 1;
  if (int64_t{window.Start} + window.Length > n) {
    window.Start = 1;
    window.Length = n;
  }
  window.Length = std::max(window.Length, 0);
  return window;
}

// Work arrays of the steps, kept for the thread's lifetime so that a run does not allocate and
// clear two full sample arrays per trace.
FilterArray& DeconvolutionWorkArray(int32_t which) {
  // Array 0 holds the window and array 1 the lags. Values of the previous trace remain in them, so
  // a caller must fill what it reads.
  thread_local std::unique_ptr<FilterArray> arrays[2] = {std::make_unique<FilterArray>(), std::make_unique<FilterArray>()};
  return *arrays[which];
}

}  // namespace

// Each pass raises the filter order by one. For r = 1, 0.5 the first pass has g = 0.5, a
// reflection of 0.5 and an error of 1 - 0.25 = 0.75, which gives f = 1, -0.5.
void LevinsonPredictionFilter(const FilterArray& r, FilterArray& f, int32_t l) {
  l = std::clamp<int32_t>(l, 1, shell::MaxNumberOfSamples);
  std::vector<float> previous(static_cast<std::size_t>(l) + 1, 0.0F);
  f[1] = 1;
  std::fill(f.begin() + 2, f.begin() + l + 1, 0.0F);
  previous[1] = r[1];
  float error = 1;
  for (int32_t j = 2; j <= l; ++j) {
    if (error == 0) return;
    float g = 0;
    for (int32_t k = 2; k <= j; ++k) g += r[k] * f[j - k + 1];
    const float reflection = g / error;
    error -= g * reflection;
    // The update reads the old filter from both ends, hence the copy in previous. Its element j is
    // still 0 here, so f[1] does not change.
    for (int32_t k = 1; k <= j; ++k) f[k] = previous[k] - reflection * previous[j - k + 1];
    std::copy(f.begin() + 1, f.begin() + j + 1, previous.begin() + 1);
  }
}

void DeconvolutionStepTrace(shell::ProcessingStep& step, const FilterArray& inTrace, FilterArray& outTrace, int32_t n) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  std::fill(outTrace.begin() + 1, outTrace.begin() + 1 + n, 0.0F);
  const CorrelationWindow window = StepCorrelationWindow(step, n);
  const int32_t w = window.Length;
  if (w <= 0) return;
  int32_t filterLength = TruncSampleOfTime(step.FloatParams[3]);
  // A length that is not positive or exceeds the window falls back to w, because only w lags are
  // normalised below.
  if (filterLength <= 0 || filterLength > w) filterLength = w;
  step.FloatParams[4] = std::clamp(step.FloatParams[4], 0.0F, 100.0F);
  const float noise = step.FloatParams[4] / 100;

  float largest = 0;
  for (int32_t k = 1; k <= w; ++k) largest = std::max(largest, std::abs(inTrace[window.Start + k - 1]));
  FilterArray& x = DeconvolutionWorkArray(0);
  for (int32_t k = 1; k <= w; ++k) {
    x[k] = inTrace[window.Start + k - 1] + largest * noise * static_cast<float>(shell::Random());
    // The last six samples are tapered: the factor is 1 - cos(pi/2) = 1 at k = w - 5 and falls to
    // 0 at k = w.
    if (k >= w - 5) x[k] *= static_cast<float>(1 - std::cos((w - k) * std::numbers::pi / 10));
  }
  FilterArray& r = DeconvolutionWorkArray(1);
  bool direct = w > 512;
  AutocorrelateTrace(x, r, direct, w);
  FilterArray& f = x;  // the window is no longer needed
  LevinsonPredictionFilter(r, f, filterLength);

  for (int32_t i = 1; i <= n; ++i) {
    float sum = 0;
    // The limit i - 1 keeps the trace index at 1 or above; sample 1 has no earlier sample and
    // becomes 0.
    const int32_t last = std::min(filterLength, i - 1);
    for (int32_t k = 1; k <= last; ++k) sum += f[k] * inTrace[i - k];
    outTrace[i] = 2 * sum;
  }
}

void AutocorrelationStepTrace(const shell::ProcessingStep& step, const FilterArray& inTrace, FilterArray& outTrace,
                              int32_t n) {
  n = std::clamp<int32_t>(n, 0, shell::MaxNumberOfSamples);
  std::fill(outTrace.begin() + 1, outTrace.begin() + 1 + n, 0.0F);
  const CorrelationWindow window = StepCorrelationWindow(step, n);
  if (window.Length <= 0) return;
  FilterArray& x = DeconvolutionWorkArray(0);
  // The window is copied because AutocorrelateTrace may overwrite its input, while inTrace has to
  // stay intact.
  std::copy(inTrace.begin() + window.Start, inTrace.begin() + window.Start + window.Length, x.begin() + 1);
  bool direct = window.Length > 512;
  AutocorrelateTrace(x, outTrace, direct, window.Length);
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  for (int32_t i = 1; i <= samples; ++i) outTrace[i] *= step.FloatParams[3];
}

void ShapingStepTrace(shell::ProcessingStep& step, ShapingFilterState& state, const FilterArray& inTrace,
                      FilterArray& outTrace) {
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  const int32_t la = state.FilterLength;
  if (samples < 1 || la < 1) return;
  state.Trace.assign(static_cast<std::size_t>(samples) + 1, 0.0);
  std::copy(inTrace.begin() + 1, inTrace.begin() + 1 + samples, state.Trace.begin() + 1);
  const int32_t convolvedLength = la + samples - 1;
  state.Convolved.assign(static_cast<std::size_t>(convolvedLength) + 1, 0.0);
  ConvolveDoubles(state.Filter, state.Trace, state.Convolved, la, samples);

  const auto lastIndex = static_cast<int32_t>(outTrace.size()) - 1;
  // More than `samples` values are kept so that the shift below has something to pull in. A filter
  // of 50 on 1000 samples gives 1049 values; a DesiredLength of 20 limits them to 1020.
  const int32_t outputLength = std::min({samples + std::max(state.DesiredLength, 0), convolvedLength, lastIndex});
  for (int32_t i = 1; i <= outputLength; ++i) outTrace[i] = static_cast<float>(step.FloatParams[3] * state.Convolved[i]);
  const float dt = shell::FileHeader.TimeIncrement;
  const double shift = dt > 0 ? std::nearbyint(std::clamp(step.FloatParams[2] / dt, -1e9F, 1e9F)) : 0.0;
  step.IntParams[1] = std::max(static_cast<int32_t>(shift), 0);
  const int32_t offset = step.IntParams[1];
  for (int32_t j = 1; j <= samples; ++j) {
    // Moving in place works because j rises and the source never lies before the target. An offset
    // of 4 puts value 5 at sample 1, and places with no source get 0.
    outTrace[j] = int64_t{j} + offset <= outputLength ? outTrace[j + offset] : 0.0F;
  }
}

}  // namespace processing
