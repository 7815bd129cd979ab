// The image filters over profiles of float samples in the temporary folder, each beside a plain
// copy of its profile in the same rounds:
// - "speckle filter" ("Lee", cell size 9) of 2,048 traces x 2,048 samples through the
//   trace-processing runner: the ratio step / copy (goal: at most 4 on all cores) and whether
//   the output is byte-identical to a run on one thread (1);
// - "texture attribute" (8 grey levels, a window of 11 samples x 5 traces, all four directions,
//   "entropy") of 2,048 traces x 1,024 samples through the filter runner: the ratio step / copy
//   (goal: at most 4).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace processing::stepbench {
namespace {

// Speckle over a dipping reflection pattern, all samples positive.
float SpeckledSample(int32_t t, int32_t s) {
  return static_cast<float>(1000 + 400 * std::sin(0.05 * s + 0.01 * t) + 150 * std::cos(1.7 * t * s));
}

const BenchProject& SpeckleProject() {
  static const BenchProject project("SPECKLE.DAT", {2048, 2048}, SpeckledSample);
  return project;
}

const BenchProject& TextureProject() {
  static const BenchProject project("TEXTURE.DAT", {2048, 1024}, SpeckledSample);
  return project;
}

// "speckle filter" ("Lee", cell 9) through the trace-processing runner; seconds.
double TimeSpeckle() { return TimeLeeSpeckle(SpeckleProject().Folder(), SpeckleProject().Data(), false); }

std::string OutputBytes() {
  std::string bytes;
  platform::ReadWholeFile(shell::Globals.OutputFileName, bytes);
  return bytes;
}

void BM_SpeckleLee9BesideCopy(benchmark::State& state) {
  TimeStepBeside(state, "copy", TimeSpeckle, [] { return SpeckleProject().TimeCopy(); });
  const std::string allCores = OutputBytes();
  std::string oneThread;
  // Inside a part of another parallel run (whose other part has nothing to do) the step's own
  // parts run on the one thread that calls them.
  platform::RunParallelParts(2, [&](int part) {
    if (part != 0) return;
    state.counters["one_thread_s"] = TimeSpeckle();
    oneThread = OutputBytes();
  });
  state.counters["identical_to_one_thread"] = !allCores.empty() && allCores == oneThread ? 1 : 0;
  state.counters["cores"] = platform::ParallelWidth();
}
BENCHMARK(BM_SpeckleLee9BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_TextureEntropy8Levels11x5BesideCopy(benchmark::State& state) {
  shell::ProcessingStep step;
  step.StepName = "texture attribute";
  step.FloatParams = {0, 8, 11, 5, 0};
  step.IntParams[TextureParams::Statistic] = 1;
  for (const size_t slot : {TextureParams::Horizontal, TextureParams::Vertical, TextureParams::Diagonal45,
                            TextureParams::Diagonal135}) {
    step.IntParams[slot] = 1;
  }
  const BenchProject& project = TextureProject();
  TimeStepBeside(state, "copy", [&] { return project.TimeStep(step); }, [&] { return project.TimeCopy(); });
  state.counters["cores"] = platform::ParallelWidth();
}
BENCHMARK(BM_TextureEntropy8Levels11x5BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::stepbench
