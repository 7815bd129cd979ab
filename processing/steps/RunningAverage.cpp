#include "processing/steps/RunningAverage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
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
  const bool smoothedMean = subtracting && step.IntParams[P::Averaging] != 0;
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
    } else {
      std::fill(in->begin() + 1, in->begin() + 1 + samples, 0.0F);
    }
    // The entering trace takes the slot of the leaving one; before the profile's first trace
    // the slot holds nothing to take away.
    float* shared = window.Samples(incoming);
    if (n - h - 1 < 1) std::fill(shared + 1, shared + 1 + samples, 0.0F);
    const float* own = window.Samples(n);
    // Multiplications by the reciprocals in place of the divisions.
    const double perTrace = 1.0 / (std::min(incoming, traces) - std::max(n - h, 1) + 1);
    const double smoothing = 1.0 / (n < h ? n : h);
    // Loops of one job each, which the compiler can work on several samples at once.
    for (int32_t i = 1; i <= samples; ++i) {
      const float x = (*in)[i];
      sum[i] = static_cast<float>(static_cast<double>(sum[i]) + x - shared[i]);
      shared[i] = x;
    }
    for (int32_t i = 1; i <= samples; ++i) mean[i] = static_cast<float>(sum[i] * perTrace);
    if (smoothedMean) {
      for (int32_t i = 1; i <= samples; ++i) {
        smoothed[i] = static_cast<float>(smoothed[i] + (static_cast<double>(mean[i]) - smoothed[i]) * smoothing);
      }
    }
    std::copy(own + 1, own + 1 + samples, out->begin() + 1);
    const float* subtracted = smoothedMean ? smoothed.data() : mean.data();
    for (int32_t i = std::max(s1, 1); i <= std::min(s2, samples); ++i) {
      (*out)[i] = subtracting ? tapers.Apply(i, s1, s2, own[i], own[i] - subtracted[i]) : mean[i];
    }
    run.Write(*out, window.Header(n), n);
    if (n % StepProgress::kTracesPerStep == 0 || run.Stopped()) std::copy(own + 1, own + 1 + samples, centre->begin() + 1);
    if (!run.AfterTrace(n, *centre, *out)) break;
  }
  run.Finish();
}

}  // namespace processing
