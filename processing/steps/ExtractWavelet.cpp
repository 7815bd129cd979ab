/*
 * Turns a time and distance window into sample and trace numbers, sums the traces of that range
 * sample by sample and writes their mean as a single trace. The window is settled first because
 * its length becomes the header's sample count, which is set before the output is opened. The
 * numbers found are also stored in the current step.
 */
#include "processing/steps/ExtractWavelet.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using P = ExtractWaveletParams;

// 1 + Round((distance - ProfileStart) / TraceIncrement); trace 1 for a trace increment of 0.
int32_t TraceOfDistance(float distance) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  constexpr double kFarAway = 1e9;
  if (header.TraceIncrement == 0) return 1;
  // With a profile start of 0 and an increment of 0.5, a distance of 10 gives trace 21. The clamp
  // keeps the rounded number within int32_t.
  return 1 + shell::RoundHalfEven(
                 std::clamp((distance - header.ProfileStart) / header.TraceIncrement, -kFarAway, kFarAway));
}

}  // namespace

void ProcessExtractWavelet(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const int32_t samples = header.NumberOfSamples;
  const int32_t traces = std::max(header.NumberOfTraces, 1);
  const auto sampleOf = [samples](float time) { return std::clamp(1 + SampleOfTime(time), 1, samples); };
  const auto traceOf = [traces](float distance) { return std::clamp(TraceOfDistance(distance), 1, traces); };
  const int32_t firstSample = sampleOf(step.FloatParams[P::StartTime]);
  const int32_t lastSample = sampleOf(step.FloatParams[P::EndTime]);
  const int32_t firstTrace = traceOf(step.FloatParams[P::StartDistance]);
  const int32_t lastTrace = traceOf(step.FloatParams[P::EndDistance]);
  if (lastSample < firstSample) return run.Refuse("wrong input parameters - end time before start time");
  // The numbers are already clamped here, so a range wholly beyond the end shrinks to the edge:
  // traces 200 to 300 of a 100-trace profile pass as trace 100 alone.
  if (lastTrace < firstTrace) return run.Refuse("wrong input parameters - end distance before start distance");
  step.IntParams[P::FirstSample] = firstSample;
  step.IntParams[P::LastSample] = lastSample;
  step.IntParams[P::FirstTrace] = firstTrace;
  step.IntParams[P::LastTrace] = lastTrace;

  header.NumberOfSamples = static_cast<uint16_t>(lastSample - firstSample + 1);
  if (!run.Open()) return;
  auto trace = std::make_unique<FilterArray>();
  std::vector<double> sums(header.NumberOfSamples, 0.0);
  shell::TTraceHeader lastHeader{};
  for (int32_t t = firstTrace; t <= lastTrace; ++t) {
    // The first trace is reached by its record number, counted from 0; the others follow in
    // sequence.
    const bool read = t == firstTrace ? run.ReadRecord(t - 1, *trace) : run.Read(*trace);
    if (!read) return run.Finish();
    lastHeader = shell::Traces.TraceHeader;
    for (int32_t k = firstSample; k <= lastSample; ++k) sums[static_cast<size_t>(k - firstSample)] += (*trace)[k];
  }
  const double count = lastTrace - firstTrace + 1;
  // The buffer counts samples from 1, so input sample firstSample becomes output sample 1.
  for (size_t i = 0; i < sums.size(); ++i) (*trace)[i + 1] = static_cast<float>(sums[i] / count);
  run.Write(*trace, lastHeader, 1);
  run.Finish();
}

}  // namespace processing
