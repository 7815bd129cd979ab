#include "processing/steps/FKMigration3D.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/FKArrayRelease.h"
#include "processing/steps/FKMigration.h"
#include "processing/steps/FKRealParts.h"
#include "processing/steps/Semblance.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepScratchProfile.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "signal/Fk3D.h"
#include "signal/ProcessingState.h"
#include "signal/StoltMigration.h"

namespace processing {
namespace {

using P = Fk3DMigrationParams;

// The data format of the semblance section: 32-bit floats.
constexpr int32_t kFloatFormat = 1;
// About how many bytes of migrated samples are gathered from the volume at a time.
constexpr size_t kGatheredBytes = size_t{4} << 20;

// Runs "3D-semblance" of the input into `scratch` with this step's velocity, width and
// frequency (low-passed envelope, 3D, normalised to 1) and appends its entry to the history of
// the output; the header globals and the step are this step's again afterwards. False when it
// failed or was cancelled.
bool RunSemblance(StepRoutineCall& call, StepScratchProfile& scratch) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    platform::ShowError("error during opening output file " + shell::Globals.ProjectDir);
    call.Failed = true;
    return false;
  }
  const shell::FileHeaderGlobals input = header;
  const shell::ProcessingStep migration = step;
  const std::string output = shell::Globals.OutputFileName;

  step.StepName = "3D-semblance";
  step.IntParams = {};
  step.IntParams[SemblanceParams::Envelope] = 1;
  step.IntParams[SemblanceParams::ThreeD] = 1;
  step.IntParams[SemblanceParams::NormToOne] = 1;
  step.FloatParams = {};
  step.FloatParams[SemblanceParams::Velocity] = migration.FloatParams[P::Velocity];
  step.FloatParams[SemblanceParams::Width] = migration.FloatParams[P::SemblanceWidth];
  step.FloatParams[SemblanceParams::Frequency] = migration.FloatParams[P::NominalFrequency];
  shell::Globals.OutputFileName = scratch.DataPath();
  header.OutputHeaderFileName = scratch.HeaderPath();
  ProcessSemblance(call);
  const shell::ProcessingFlow history = header.ProcessingHistory;

  header = input;
  header.ProcessingHistory = history;
  step = migration;
  shell::Globals.OutputFileName = output;
  return !call.Failed && !call.Cancel;
}

// The header globals read the records of the float semblance section while `this` lives.
class FloatFormatScope {
 public:
  FloatFormatScope() : own_(shell::FileHeader.DataFormat) { shell::FileHeader.DataFormat = kFloatFormat; }
  ~FloatFormatScope() { shell::FileHeader.DataFormat = own_; }
  FloatFormatScope(const FloatFormatScope&) = delete;
  FloatFormatScope& operator=(const FloatFormatScope&) = delete;

 private:
  int32_t own_;
};

// The traces of the semblance section, one after the other.
class SemblanceWeights {
 public:
  bool Open(const std::string& path) {
    const FloatFormatScope floats;
    return shell::OpenTraceFile(file_, path);
  }
  bool Next(FilterArray& weights) {
    const FloatFormatScope floats;
    return shell::ReadTrace(file_, weights, shell::FileHeader.NumberOfSamples);
  }

 private:
  platform::RecordFile file_;
};

// Transform, migration and back-transform of the volume of `layout` in VolumeMatrix, the
// migration of each frequency column joining the back-transform's first pass over it; the sizes,
// or false when one of them failed or was cancelled.
bool MigrateVolume(const TraceLayout& layout, int32_t transformLength, bool& cancel, FK3DTransformGrid& grid) {
  bool error = false;
  grid = TransformFileTo3DFK({1, layout.Positions, 1, transformLength}, 1, layout.Lines, error);
  if (error) return false;
  const FKVectorStage migrate =
      FKMigration3DStage(grid.Ns, grid.Nt, grid.Nl, grid.SampleIncrement, grid.WavenumberIncrementX,
                         grid.WavenumberIncrementY, grid.FrequencyIncrement, plot::GetTimeUnitPerBaseUnit());
  int32_t dummy = 0;
  FKTransform3DInverse(dummy, grid.Ns, grid.Nt, grid.Nl, cancel, migrate ? &migrate : nullptr);
  return !cancel;
}

}  // namespace

void Process3DFKMigration(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (RefuseInputAsOutput(call.Cancel)) return;
  if (header.StartTime != 0) {
    platform::ShowError("start time within fileheader must be 0");
    call.Failed = true;
    return;
  }
  const bool weighted = step.IntParams[P::Semblance] == 1;
  StepScratchProfile semblance;
  if (weighted && !RunSemblance(call, semblance)) return;

  // The log keeps the semblance's lines before the step's.
  StepRoutineCall migration{call.Failed, call.Cancel, call.ClearLog && !weighted, call.MainFormName, call.Previews};
  StepRun run(migration);
  if (!run.Open()) return;
  const VolumeMatrixRelease release;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TraceLayout layout;
  if (!ReadTraceLayout(run, *in, false, layout)) {
    run.Finish();
    return;
  }
  // A profile of one line has no second direction to transform.
  if (layout.Lines < 2) {
    run.Refuse("3D-fk migration needs a 3D-file of at least 2 lines (ensembles)");
    return;
  }
  const int32_t samples = header.NumberOfSamples;
  step.IntParams[P::FirstSample] = 1;
  step.IntParams[P::TransformLength] = FKMigrationTransformLength(step.FloatParams[P::Scaling], samples);
  FK3DTransformGrid grid;
  if (!MigrateVolume(layout, step.IntParams[P::TransformLength], call.Cancel, grid)) {
    call.Failed = true;
    return;
  }
  SemblanceWeights weights;
  auto weight = std::make_unique<FilterArray>();
  if (weighted && !weights.Open(semblance.DataPath())) {
    call.Failed = true;
    return;
  }

  // The migrated traces of some lines at a time, [line][position][sample]; lines follow each
  // other in the input.
  T3DSingleArray& volume = VolumeMatrix;
  const int32_t linesAtOnce =
      std::max<int32_t>(1, static_cast<int32_t>(kGatheredBytes / (sizeof(float) * layout.Positions * samples)));
  std::vector<float> gathered;
  int32_t firstGathered = 0;
  int32_t gatheredLines = 0;
  for (int32_t n = 1; n <= header.NumberOfTraces; ++n) {
    if (weighted && !weights.Next(*weight)) {
      run.Refuse("error during reading file " + semblance.DataPath());
      return;
    }
    const auto [position, line] = layout.Places[static_cast<size_t>(n - 1)];
    if (line >= firstGathered + gatheredLines) {
      firstGathered = line;
      gatheredLines = std::min(linesAtOnce, layout.Lines - line);
      GatherRealParts({&volume(1, 1, 2 * line + 1), volume.Stride1(), volume.Stride2(), layout.Positions,
                       gatheredLines, samples},
                      gathered);
    }
    // Every trace lies within the volume, which the transform padded.
    const float* migrated =
        gathered.data() + (static_cast<size_t>(line - firstGathered) * static_cast<size_t>(layout.Positions) +
                           static_cast<size_t>(position)) *
                              static_cast<size_t>(samples);
    for (int32_t i = 1; i <= samples; ++i) {
      const float value = migrated[i - 1];
      (*out)[static_cast<size_t>(i)] = weighted ? value * (*weight)[static_cast<size_t>(i)] : value;
    }
    run.Write(*out, layout.Headers[static_cast<size_t>(n - 1)], n);
    // The layout kept the headers; the input is read again only for the traces shown.
    if (n % StepProgress::kTracesPerStep == 0 || run.Stopped()) {
      if (!run.ReadRecord(n - 1, *in)) break;
    }
    if (!run.AfterTrace(n, *in, *out)) break;
  }
  run.Finish();
}

}  // namespace processing
