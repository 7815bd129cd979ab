#include "processing/steps/TextureAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ParallelParts.h"
#include "plot/PlotState.h"
#include "processing/StepParameters.h"
#include "processing/steps/GreyLevelCooccurrence.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

// The output format: "new 32 bit floating point".
constexpr int32_t kFloatFormat = 3;
// Fewest traces and samples whose windows hold any element.
constexpr int32_t kFewestTracesOrSamples = 3;

// Traces of a block worked on at once: whole progress steps, enough for the threads.
int32_t BlockTraces() {
  constexpr int32_t step = StepProgress::kTracesPerStep;
  return (4 * platform::ParallelWidth() + step - 1) / step * step;
}

// Passes 1 and 2: the largest magnitude of the input, then its grey levels (the trace headers
// kept for the output). False when a trace cannot be read.
bool ReadGreyLevels(StepRun& run, float levels, GreyLevels& grey, std::vector<shell::TTraceHeader>& headers) {
  const int32_t traces = grey.Traces;
  const int32_t samples = grey.Samples;
  auto trace = std::make_unique<FilterArray>();
  float largest = 0;
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*trace)) return false;
    for (int32_t s = 1; s <= samples; ++s) largest = std::max(largest, std::fabs((*trace)[static_cast<size_t>(s)]));
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("read data trace", n);
  }
  run.Rewind();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*trace)) return false;
    headers[static_cast<size_t>(n - 1)] = shell::Traces.TraceHeader;
    uint8_t* row = grey.Levels.data() + static_cast<size_t>(n - 1) * static_cast<size_t>(samples);
    for (int32_t s = 1; s <= samples; ++s) row[s - 1] = GreyLevelOf((*trace)[static_cast<size_t>(s)], largest, levels);
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("generate greyscale trace", n);
  }
  return true;
}

// Point mode, scaled to the attribute values written.
void SetDisplay(float largest, float smallest) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.PlotMode = "Pointmode";
  plot::PlotGlobals.ShowWiggle = false;
  if (largest > 0) header.PlotScale = 2048 / largest;
  if (largest > smallest) {
    header.AmplitudeZeroLevel = (smallest + largest) * 0.5F;
    header.PlotScale = 4096 / (largest - smallest);
  }
}

}  // namespace

void ProcessTextureAttribute(StepRoutineCall& call) {
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  if (traces < kFewestTracesOrSamples || samples < kFewestTracesOrSamples) {
    run.Refuse("texture attribute needs at least 3 traces and 3 samples");
    return;
  }
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const TextureSetUp setUp = TextureSetUpOf(step);
  if (!run.Open(kFloatFormat)) return;
  GreyLevels grey{std::vector<uint8_t>(static_cast<size_t>(traces) * static_cast<size_t>(samples)), traces, samples};
  std::vector<shell::TTraceHeader> headers(static_cast<size_t>(traces));
  if (!ReadGreyLevels(run, step.FloatParams[TextureParams::GrayLevels], grey, headers)) {
    run.Finish();
    return;
  }
  header.DataFormat = kFloatFormat;

  // Pass 3: the traces of a block computed at once, then written one after the other with the
  // progress points of a trace at a time.
  const int32_t block = BlockTraces();
  std::vector<float> attributes(static_cast<size_t>(block) * static_cast<size_t>(samples));
  auto out = std::make_unique<FilterArray>();
  float largest = -1e20F;
  float smallest = 1e20F;
  bool going = true;
  for (int32_t first = 1; first <= traces && going; first += block) {
    const int32_t count = std::min(block, traces - first + 1);
    platform::RunParallelParts(count, [&](int part) {
      TextureTrace(grey, setUp, first + part, attributes.data() + static_cast<size_t>(part) * static_cast<size_t>(samples));
    });
    for (int32_t n = first; n < first + count && going; ++n) {
      const float* values = attributes.data() + static_cast<size_t>(n - first) * static_cast<size_t>(samples);
      std::copy(values, values + samples, out->begin() + 1);
      const auto [low, high] = std::minmax_element(values, values + samples);
      smallest = std::min(smallest, *low);
      largest = std::max(largest, *high);
      const bool progressPoint = n % StepProgress::kTracesPerStep == 0;
      if (progressPoint || run.Stopped()) {
        run.Progress().Line("processing trace", n);
        run.Progress().Step();
        if (run.Stopped()) break;
      }
      run.Write(*out, headers[static_cast<size_t>(n - 1)], n);
      going = run.WrittenTraces() == n;
      if (going && (progressPoint || run.Stopped())) {
        run.Progress().Line("write data trace", n);
        run.Progress().Step();
        going = !run.Stopped();
      }
    }
    going = going && !run.Stopped();
  }
  shell::EditValues.Count = 0;
  SetDisplay(largest, smallest);
  run.Finish();
}

}  // namespace processing
