/*
 * Loads the whole section and a velocity section of equal size into memory, one row per time
 * sample, moves the data down level by level and writes it back trace by trace with the input
 * headers. The velocity rows are checked before the first step, since they decide at which levels
 * a step is made and how deep it is. FDContinuation changes the rows in place, so no trace is
 * written until the last level is done.
 */
#include "processing/steps/FDMigration.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FDMigrationScheme.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepVelocityFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {
namespace {

using P = FDMigrationParams;

// The largest number of traces held in memory.
constexpr int32_t kTracesHeld = 262144;

// Reads `count` traces from the run's input into the rows of `d`, keeping their headers.
bool ReadSection(StepRun& run, FDSection& d, std::vector<shell::TTraceHeader>& headers) {
  auto buffer = std::make_unique<FilterArray>();
  headers.clear();
  for (int32_t j = 0; j < d.Traces; ++j) {
    if (!run.Read(*buffer)) return false;
    headers.push_back(shell::Traces.TraceHeader);
    // Transposes: sample i of trace j goes to row i, which puts neighbouring traces side by side
    // for the scheme.
    for (int32_t i = 1; i <= d.Samples; ++i) d.Row(i)[j] = (*buffer)[static_cast<size_t>(i)];
  }
  return true;
}

// The velocity file `dataFile` as rows like the section's; false after its message. The header
// globals and the current trace header are the input's again afterwards.
bool ReadVelocityRows(const std::string& dataFile, FDSection& v) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // ReadFileHeader works on the same globals that describe the input, so they are copied first and
  // each exit below restores them.
  const shell::FileHeaderGlobals input = h;
  const shell::TTraceRecord inputTrace = shell::Traces.TraceHeader;
  const auto restore = [&] {
    h = input;
    shell::Traces.TraceHeader = inputTrace;
  };
  h.HeaderFileName4 = shell::HeaderFileNameFor(dataFile);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 3);
  // A header that cannot be read has been told by the reader.
  if (h.HeaderReadError) {
    restore();
    return false;
  }
  // The two sections are paired row by row and trace by trace, so both counts must match exactly.
  if (h.NumberOfSamples != v.Samples || h.NumberOfTraces != v.Traces) {
    restore();
    platform::ShowError("number of points in x- and time-direction for data and velocity file not identical");
    return false;
  }
  platform::RecordFile file;
  bool read = shell::OpenTraceFile(file, dataFile);
  auto buffer = std::make_unique<FilterArray>();
  for (int32_t j = 0; j < v.Traces && read; ++j) {
    read = shell::ReadTrace(file, *buffer, v.Samples);
    for (int32_t i = 1; i <= v.Samples; ++i) v.Row(i)[j] = (*buffer)[static_cast<size_t>(i)];
  }
  restore();
  if (!read) platform::ShowError("error during reading file " + dataFile);
  return read;
}

// The sub-steps of the velocity rows 1..Samples - 1 and their step depths; false after the
// message of the first row the rule refuses.
bool CheckAllStepSizes(const FDSection& v, float frequency, float dt, std::vector<FDStepSize>& sizes) {
  sizes.clear();
  // Level k takes the velocity row above it, so its result lands at sizes[k - 2] and the last row
  // is not tested.
  for (int32_t k = 2; k <= v.Samples; ++k) {
    FDStepSize size = CheckFDStepSize({v.Row(k - 1), static_cast<size_t>(v.Traces)}, frequency, dt, k);
    if (!size.Accepted) {
      platform::ShowError(size.Message);
      return false;
    }
    sizes.push_back(size);
  }
  return true;
}

// Levels between two progress reports.
int32_t ProgressInterval(int32_t traces) {
  // The work of a step grows with the number of traces, so wide sections report, and notice a
  // Cancel, after fewer levels.
  if (traces > 10000) return 5;
  return traces > 1000 ? 12 : 50;
}

}  // namespace

void ProcessFDMigration(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const float frequency = step.FloatParams[P::MainFrequency] / plot::GetNsTimeUnitFactor();
  const int32_t traces = header.NumberOfTraces;
  if (traces > kTracesHeld) {
    run.Refuse("not enough RAM");
    return;
  }
  // The edge copies read row[1] and row[traces - 2], and the solver needs at least two unknowns.
  if (traces < 2) {
    run.Refuse("at least 2 traces are needed for the FD-migration");
    return;
  }
  if (!run.Open()) return;
  FDSection d{traces, header.NumberOfSamples, {}};
  d.Rows.assign(static_cast<size_t>(traces) * static_cast<size_t>(d.Samples), 0.0F);
  std::vector<shell::TTraceHeader> headers;
  // Copying the zeroed rows of d only gives v the same size; ReadVelocityRows overwrites them.
  FDSection v{traces, d.Samples, d.Rows};
  const float dx = header.TraceIncrement / plot::GetDistanceUnitPerBaseUnit();
  const float dt = header.TimeIncrement / plot::GetTimeUnitPerBaseUnit();
  std::vector<FDStepSize> sizes;
  // The order matters: the step sizes are computed from the velocities just read, and the first
  // failure stops the chain.
  if (!ReadSection(run, d, headers) || !ReadVelocityRows(ProjectVelocityFileName(), v) ||
      !CheckAllStepSizes(v, frequency, dt, sizes)) {
    run.Fail();
    run.Finish();
    return;
  }

  // The part of the coefficient that is the same at all levels; Step multiplies it by the step
  // depth and each trace's velocity.
  const float a = dt / (8 * dx * dx);
  for (int32_t i = 1; i <= d.Samples; ++i) {
    float* row = d.Row(i);
    // The edge traces start as copies of their neighbours, the state Step also leaves in each row
    // it rewrites.
    row[0] = row[1];
    row[traces - 1] = row[traces - 2];
  }
  std::vector<int32_t> subSteps;
  for (const FDStepSize& size : sizes) subSteps.push_back(size.SubSteps);
  const std::vector<int32_t> levels = FDContinuationLevels(subSteps, step.IntParams[P::LevelSpan] == 0);
  const int32_t interval = ProgressInterval(traces);
  platform::Progress& progress = platform::CurrentProgress();
  FDContinuation continuation(traces);
  size_t next = 0;
  for (int32_t k = 2; k <= d.Samples; ++k) {
    // The levels ascend, so a single index moving along with k finds each of them.
    if (next < levels.size() && levels[next] == k) {
      ++next;
      continuation.Step(d, v.Row(k - 1), k, a, sizes[static_cast<size_t>(k - 2)].Thickness);
    }
    if (k % interval != 0) continue;
    progress.SetText("processing step no: " + std::to_string(k) + " of " + std::to_string(d.Samples) + " steps");
    // Scales the level to the trace count: level 250 of 500 with 1000 traces gives position 500.
    progress.SetPosition(static_cast<int>(static_cast<int64_t>(k) * traces / d.Samples));
    progress.ProcessPendingEvents();
    // Cancel is tested only at reporting levels, and the output is dropped before the run is
    // finished.
    if (call.Cancel) {
      run.DropOutput();
      run.Finish();
      return;
    }
  }

  auto out = std::make_unique<FilterArray>();
  for (int32_t j = 0; j < traces; ++j) {
    for (int32_t i = 1; i <= d.Samples; ++i) (*out)[static_cast<size_t>(i)] = d.Row(i)[j];
    run.Write(*out, headers[static_cast<size_t>(j)], j + 1);
  }
  run.Finish();
}

}  // namespace processing
