/*
 * Turns a window of the profile into an amplitude section over wavenumber and frequency. The
 * transform runs first and leaves its result in Section.SectionMatrix; then the file header
 * globals are changed to describe the spectrum, and one output trace is written per wavenumber. A
 * separate routine writes the section file again from amplitudes that a callback supplies. Both
 * ways of writing share the same trace headers, and both depend on the header globals already
 * describing the spectrum.
 */
#include "processing/steps/FKSpectrum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "plot/AxisTitles.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FrequencyUnit.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

// The header globals of the spectrum section of `grid`: counts, increments, profile extent and
// the units and titles of its axes.
void DescribeSpectrumSection(const FKTransformGrid& grid) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.NumberOfTraces = grid.Nt;
  header.NumberOfSamples = grid.Ns / 2;
  header.TimeIncrement = grid.FrequencyIncrement;
  header.TraceIncrement = grid.WavenumberIncrement;
  header.StartTime = 0;
  // Wavenumber 0 falls on trace Nt / 2 + 1: with Nt = 256 and an increment of 0.01 the section
  // runs from -1.28 to 1.27.
  const float start = -grid.WavenumberIncrement * static_cast<float>(grid.Nt / 2);
  shell::SetProfileStartEndAndDistances(start, start + static_cast<float>(grid.Nt - 1) * grid.WavenumberIncrement);
  const bool imperial = header.DistanceDimension == "INCH" || header.DistanceDimension == "FOOT";
  header.DistanceDimension = imperial ? "1/FOOT" : "1/METER";
  header.XAxisText = "KX [" + header.DistanceDimension.Str() + "]";
  header.TimeDimension = FrequencyUnitOfTime(header.TimeDimension);
  plot::SetFrequencyAxisTitle(false);
}

}  // namespace

// Reads the matrix rows backwards from the last: with ns = 512, sample 1 comes from row 512 and
// sample 256 from row 257. Real and imaginary parts lie side by side in columns 2c - 1 and 2c.
// Amplitudes start at index 1, and entries outside 1..ns / 2 keep what they held.
void SpectrumAmplitudes(int32_t i, int32_t nt, int32_t ns, FilterArray& amplitudes) {
  const SingleMatrix& fk = Section.SectionMatrix;
  const int32_t c = SpectrumColumnOfDisplayTrace(i, nt);
  for (int32_t j = 1; j <= ns / 2; ++j) {
    const float* row = fk[ns - j + 1];
    // Squaring in double keeps large float values from overflowing.
    const double re = row[2 * c - 1];
    const double im = row[2 * c];
    amplitudes[static_cast<size_t>(j)] = static_cast<float>(std::sqrt(re * re + im * im));
  }
}

shell::TTraceHeader SpectrumTraceHeader(int32_t i, double start, double increment) {
  shell::TTraceHeader header{};
  header.TraceNumber = i;
  header.FieldRecordNumber = 1;
  header.EnsembleNumber = i;
  header.CMPNumber = i;
  header.ShotNumber = 1;
  header.ReceiverNumber = i;
  // Trace 1 lies at `start` itself, hence i - 1.
  header.Distance = start + (i - 1) * increment;
  return header;
}

// Calls `fill` once per trace, in order from 1, with one buffer that is reused; a callback that
// leaves samples unset would write those of the trace before. Positions come from the profile
// start and trace increment in the header globals.
void RewriteSpectrumSection(int32_t nt, int32_t samples, const std::function<void(int32_t, FilterArray&)>& fill) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const std::string& name = header.DataFileNames[1];
  platform::AtomicFileWriter section;
  if (!section.Begin(name, shell::TraceRecordLength())) {
    section.IoResult();
    platform::ShowError("error during opening output file " + name);
    return;
  }
  auto trace = std::make_unique<FilterArray>();
  auto record = std::make_unique<shell::TTraceRecord>();
  bool failed = false;
  for (int32_t i = 1; i <= nt && !failed; ++i) {
    fill(i, *trace);
    static_cast<shell::TTraceHeader&>(*record) = SpectrumTraceHeader(i, header.ProfileStart, header.TraceIncrement);
    record->NumberOfSamples = samples;
    shell::WriteTrace(section.File(), *trace, *record, samples, name, shell::TraceRecordLength(), failed);
  }
  // Commit is tried only when no trace failed; a failed write or a failed commit abandons the new
  // file.
  if (failed || !section.Commit()) section.Abandon();
  section.IoResult();
}

// Returns false only when the run cannot be opened. A loop ended early by AfterTrace still returns
// true, so the caller goes on to finish the run.
bool WriteFKSpectrumSection(StepRun& run, const FKTransformGrid& grid) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  DescribeSpectrumSection(grid);
  // The input is opened with its own trace count; the output has NT traces.
  header.NumberOfTraces = shell::InputHeader.InputNumberOfTraces;
  if (!run.Open()) return false;
  // Set back after opening, since the section holds one trace per wavenumber.
  header.NumberOfTraces = grid.Nt;

  const int32_t nt = grid.Nt;
  const int32_t ns = grid.Ns;
  const double start = header.ProfileStart;
  // No input trace corresponds to a wavenumber, so AfterTrace gets this buffer, which is never
  // filled here.
  auto cleared = std::make_unique<FilterArray>();
  auto amplitudes = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= nt; ++i) {
    SpectrumAmplitudes(i, nt, ns, *amplitudes);
    run.Write(*amplitudes, SpectrumTraceHeader(i, start, header.TraceIncrement), i);
    if (!run.AfterTrace(i, *cleared, *amplitudes)) break;
  }
  return true;
}

void ProcessFKSpectrum(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  for (const size_t k : {1U, 2U, 3U, 4U}) {
    // Clamped first so that the rounded value fits an integer slot.
    step.IntParams[k] = shell::RoundHalfEven(std::clamp(step.FloatParams[k], -1e9F, 1e9F));
  }
  step.IntParams[1] = std::max(step.IntParams[1], 1);
  step.IntParams[2] = std::min(step.IntParams[2], header.NumberOfTraces);
  // Slots 1 and 2 bound the traces, limited to the profile just above; slots 3 and 4 are passed on
  // as rounded.
  const TraceSampleWindow window{step.IntParams[1], step.IntParams[2], step.IntParams[3], step.IntParams[4]};
  bool error = false;
  const FKTransformGrid grid = TransformFileToFK(window, 0, error);
  // The line parts of "fk filter-lineparts" are as long as the trace window of its spectrum.
  if (TraceProcessingDialog.SavedStepName != "fk filter-lineparts") step.IntParams[1] = step.IntParams[2] = 0;
  if (error) {
    call.Failed = true;
    return;
  }
  // A sample window reaching far beyond the profile pads to more frequencies than a trace holds.
  if (grid.Ns / 2 > static_cast<int32_t>(shell::SampleArraySize) - 1) {
    run.Refuse("max. number of " + std::to_string(2 * (shell::SampleArraySize - 1)) + " samples exceeded");
    return;
  }
  if (!WriteFKSpectrumSection(run, grid)) return;

  // The history records the window's integer slots as 0; the step keeps them.
  const std::array<int32_t, 9> kept = step.IntParams;
  // Covers slots 1 to 4; the end position, 5, is excluded.
  std::fill(step.IntParams.begin() + 1, step.IntParams.begin() + 5, 0);
  run.Finish();
  // Restored only after Finish. The copy was taken after the trace slots may have been cleared
  // above, so those can come back as 0.
  std::copy(kept.begin() + 1, kept.begin() + 5, step.IntParams.begin() + 1);
  // Remembered only for a run that did not fail, so a failed one leaves the former name in place.
  if (!call.Failed) Section.SpectrumFileName = shell::Globals.OutputFileName;
}

}  // namespace processing
