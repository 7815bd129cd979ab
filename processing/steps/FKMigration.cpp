#include "processing/steps/FKMigration.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKArrayRelease.h"
#include "processing/steps/FKRealParts.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"
#include "signal/StoltMigration.h"
#include "signal/ThreeDFile.h"

namespace processing {
namespace {

using P = FkMigrationParams;

// Most ensembles a run migrates one by one.
constexpr size_t kMaxEnsembles = 65500;
// About how many bytes of migrated samples are gathered from the array at a time.
constexpr size_t kGatheredBytes = size_t{4} << 20;

// Input traces First..Last (from 1), migrated as one block.
struct TraceBlock {
  int32_t First = 1;
  int32_t Last = 1;
};

// The runs of one trace-header EnsembleNumber in file order, read from the run's input; a number
// that comes back after others starts a run of its own. False when a trace cannot be read.
bool FindEnsembleBlocks(StepRun& run, FilterArray& buffer, std::vector<TraceBlock>& blocks) {
  ThreeDLinePosition position;
  for (int32_t n = 1; n <= shell::FileHeader.NumberOfTraces; ++n) {
    if (!run.Read(buffer)) return false;
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    if (position.TraceInLine() > 1) blocks.back().Last = n;
    else blocks.push_back({n, n});
  }
  return true;
}

// Migrates the traces of `block` (two or more) in Section.SectionMatrix: transform, Stolt mapping
// and back-transform. False when a transform fails or is cancelled.
bool MigrateBlock(const TraceBlock& block, int32_t transformLength, bool& cancel) {
  bool error = false;
  const FKTransformGrid grid = TransformFileToFK({block.First, block.Last, 1, transformLength}, 1, error);
  if (error) return false;
  StoltMigrateFK(grid.Nt, grid.Ns, grid.SampleIncrement, grid.WavenumberIncrement, grid.FrequencyIncrement,
                 plot::GetTimeUnitPerBaseUnit());
  int32_t dummy = 0;
  FKTransformInverse(dummy, grid.Nt, grid.Ns, cancel);
  return !cancel;
}

// Samples First..Last of an output trace take the migrated values; the others keep the input's.
struct MigratedWindow {
  int32_t First = 1;
  int32_t Last = 0;
};

MigratedWindow WindowOfStep() {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return {1, header.NumberOfSamples};
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  return {std::max(SampleOfTime(step.FloatParams[P::StartTime]), 1),
          std::min(SampleOfTime(step.FloatParams[P::EndTime]), static_cast<int32_t>(header.NumberOfSamples))};
}

}  // namespace

int32_t FKMigrationTransformLength(float scaling, int32_t samples) {
  const double scaled = static_cast<double>(scaling) * samples;
  if (!(scaled > samples)) return samples;
  return shell::RoundHalfEven(std::min<double>(scaled, shell::MaxNumberOfSamples));
}

void ProcessFKMigration(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  if (header.StartTime != 0) {
    run.Refuse("start time within fileheader must be 0");
    return;
  }
  if (!run.Open()) return;
  const SectionMatrixRelease release;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  const bool lineParts = step.IntParams[P::LineParts] == 1;
  std::vector<TraceBlock> blocks;
  if (!lineParts) blocks.push_back({1, header.NumberOfTraces});
  else if (!FindEnsembleBlocks(run, *in, blocks)) {
    run.Finish();
    return;
  }
  if (blocks.size() > kMaxEnsembles) {
    run.Refuse("number of ensembles too big");
    return;
  }
  run.Rewind();

  const int32_t samples = header.NumberOfSamples;
  const int32_t transformLength = FKMigrationTransformLength(step.FloatParams[P::Scaling], samples);
  const MigratedWindow window = WindowOfStep();
  // The migrated traces of a block, some at a time.
  SingleMatrix& migrated = Section.SectionMatrix;
  const int32_t tracesAtOnce = std::max<int32_t>(1, static_cast<int32_t>(kGatheredBytes / (sizeof(float) * samples)));
  std::vector<float> gathered;
  int32_t written = 0;
  bool stopped = false;
  for (size_t k = 0; k < blocks.size() && !stopped; ++k) {
    const TraceBlock& block = blocks[k];
    if (lineParts) {
      platform::CurrentProgress().SetText("processing ensemble no: " + std::to_string(k + 1) + " of " +
                                          std::to_string(blocks.size()) + " ensembles");
    }
    const bool oneTrace = block.First >= block.Last;
    if (!oneTrace && !MigrateBlock(block, transformLength, call.Cancel)) {
      call.Failed = true;
      return;
    }
    int32_t firstGathered = block.First;
    int32_t gatheredTraces = 0;
    for (int32_t t = block.First; t <= block.Last; ++t) {
      if (!run.Read(*in)) {
        stopped = true;
        break;
      }
      if (!oneTrace && t >= firstGathered + gatheredTraces) {
        firstGathered = t;
        gatheredTraces = std::min(tracesAtOnce, block.Last - t + 1);
        GatherRealParts({migrated[1] + 2 * (t - block.First) + 1, migrated.Columns(), 0, 1, gatheredTraces, samples},
                        gathered);
      }
      // A one-trace block passes unchanged.
      const float* trace =
          oneTrace ? in->data() + 1
                   : gathered.data() + static_cast<size_t>(t - firstGathered) * static_cast<size_t>(samples);
      for (int32_t i = 1; i <= samples; ++i) {
        const bool outside = i < window.First || i > window.Last;
        (*out)[static_cast<size_t>(i)] = outside ? (*in)[static_cast<size_t>(i)] : trace[i - 1];
      }
      run.Write(*out, shell::Traces.TraceHeader, ++written);
      if (!run.AfterTrace(written, *in, *out)) {
        stopped = true;
        break;
      }
    }
  }
  run.Finish();
}

}  // namespace processing
