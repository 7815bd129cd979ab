#include "processing/steps/RunningAverage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "processing/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TraceWindow.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using P = RunningAverageParams;

// Longest traces the window takes, and the largest half-width in traces.
constexpr int32_t kMaxAverageSamples = 32750;
constexpr int32_t kMaxAverageHalfWidth = 512;

}  // namespace

void ProcessRunningAverage(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  if (header.NumberOfSamples > kMaxAverageSamples) {
    run.Refuse("run./sub.average filter only available for data with a max.number of samples " +
               std::to_string(kMaxAverageSamples));
    return;
  }
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  float& width = step.FloatParams[P::Width];
  width = std::max(width, 0.0F);
  int32_t& startTaper = step.IntParams[P::StartTaper];
  int32_t& endTaper = step.IntParams[P::EndTaper];
  startTaper = std::max(startTaper, 0);
  endTaper = std::max(endTaper, 0);
  const int32_t h = std::max(shell::RoundHalfEven(std::min(width, 1e6F)), 2) / 2;
  if (h > kMaxAverageHalfWidth) {
    run.Refuse("width of " + std::to_string(2 * h) + " too big (" + std::to_string(2 * kMaxAverageHalfWidth) + " allowed)");
    return;
  }
  const int32_t s1 = SampleOfTime(step.FloatParams[P::StartTime]);
  const int32_t s2 = std::max(SampleOfTime(step.FloatParams[P::EndTime]), s1);
  const bool subtracting = step.StepName.View() == "subtracting average";
  const bool smoothedMean = step.IntParams[P::Averaging] != 0;
  const TimeWindowTapers tapers{subtracting ? startTaper : 0, subtracting ? endTaper : 0};
  if (!run.Open()) return;

  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  TraceWindow window(2 * h + 1, samples);
  // Per sample: the window sum A, the window mean B and the smoothed mean C, each update made in
  // double precision and kept as a float.
  std::vector<float> sum(static_cast<size_t>(samples) + 1), mean(sum.size()), smoothed(sum.size());
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  auto centre = std::make_unique<FilterArray>();
  bool read = true;
  for (int32_t t = 1; t <= std::min(h, traces) && read; ++t) {
    read = run.Read(*in);
    float* slot = window.Samples(t);
    window.Header(t) = shell::Traces.TraceHeader;
    for (int32_t i = 1; i <= samples; ++i) {
      slot[i] = (*in)[i];
      sum[i] = static_cast<float>(static_cast<double>(sum[i]) + (*in)[i]);
    }
  }
  for (int32_t n = 1; n <= traces && read; ++n) {
    const int32_t incoming = n + h;
    const bool enters = incoming <= traces;
    if (enters) {
      if (!run.Read(*in)) break;
      window.Header(incoming) = shell::Traces.TraceHeader;
    }
    const bool leaves = n - h - 1 >= 1;
    // The entering trace takes the slot of the leaving one.
    float* shared = window.Samples(incoming);
    const float* own = window.Samples(n);
    // Multiplications by the reciprocals in place of the divisions.
    const double perTrace = 1.0 / (std::min(incoming, traces) - std::max(n - h, 1) + 1);
    const double smoothing = 1.0 / (n < h ? n : h);
    for (int32_t i = 1; i <= samples; ++i) {
      const float x = enters ? (*in)[i] : 0.0F;
      const float old = leaves ? shared[i] : 0.0F;
      shared[i] = x;
      sum[i] = static_cast<float>(static_cast<double>(sum[i]) + x - old);
      mean[i] = static_cast<float>(sum[i] * perTrace);
      smoothed[i] = static_cast<float>(smoothed[i] + (static_cast<double>(mean[i]) - smoothed[i]) * smoothing);
      const float sample = own[i];
      float value = sample;
      if (i >= s1 && i <= s2) {
        if (!subtracting) value = mean[i];
        else value = tapers.Apply(i, s1, s2, sample, sample - (smoothedMean ? smoothed[i] : mean[i]));
      }
      (*out)[i] = value;
    }
    run.Write(*out, window.Header(n), n);
    if (n % StepProgress::kTracesPerStep == 0 || run.Stopped()) std::copy(own + 1, own + 1 + samples, centre->begin() + 1);
    if (!run.AfterTrace(n, *centre, *out)) break;
  }
  run.Finish();
}

}  // namespace processing
