/*
 * Interleaves the single-line results of a finite-difference series into one profile per component
 * by running a trace-processing step on shell state. The first result serves as the primary file,
 * the others go into the second-line list, and the step writes the combined file. Its header is
 * then read back, given the geometry of the series and written again. The header globals hold one
 * header at a time, so reading, running and writing must keep this order.
 */
#include "modelling/forms/FDSeriesCombination.h"

#include "modelling/FDFileList.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceRun.h"
#include "processing/control/TraceStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

std::string SeriesResult(const std::string& name, int32_t k, const std::string& component) {
  return FDResultFileName(FDOutputSingleLine, FDNumberedName(name, k), component);
}

// The geometry of the series into the header globals of the combined profile.
void SetSeriesGeometry(const FDSeries& series) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Count traces span Count - 1 intervals, so a series of one ends where it starts.
  const double last = series.Count - 1;
  double start = 0, increment = 0;
  if (series.Code == FDOutputCMP) {
    h.DataType = 1;
    increment = 2 * series.Increment;
    // Start and increment count twice here: Position 50, Start 1, Increment 0.5 and Count 5 give a
    // profile from 52 to 56 in steps of 1.
    start = series.Position + 2 * series.Start;
    h.SRDistance = 0;
    h.ShotPosition = static_cast<float>(series.Position);
  } else {
    h.DataType = 0;
    increment = series.Increment;
    start = series.Start;
    h.SRDistance = static_cast<float>(series.Position);
  }
  h.TraceIncrement = static_cast<float>(increment);
  h.ShotOffset = 0;
  h.ProfileStart = start;
  h.ProfileEnd = start + last * increment;
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  shell::SetProfileConstantStartEnd(0, 0);
}

// One component: the combined profile written and its header given the series' geometry.
bool CombineComponent(const std::string& name, const FDSeries& series, const std::string& component) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string first = SeriesResult(name, 1, component);
  h.DataFileNames[1] = first;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(first);
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  if (h.HeaderReadError) return false;
  shell::SaveFileHeaderGlobals();
  // Emptied first, or the files queued for the previous component would be interleaved into this
  // one.
  processing::TraceProcessingDialog.SecondLineFiles.clear();
  // Starts at 2 because result 1 is already the primary file in DataFileNames[1].
  for (int32_t k = 2; k <= series.Count; ++k) {
    processing::TraceProcessingDialog.SecondLineFiles.push_back(SeriesResult(name, k, component));
  }
  const std::string output = FDResultFileName(FDOutputSingleLine, name, component);
  shell::Globals.OutputFileName = output;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(output);

  using P = processing::CombineFilesParams;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "combine files f.CMP";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.IntParams[P::Arrangement] = step.IntParams[P::NoGeometry] = 1;
  step.FloatParams[P::Arrangement] = step.FloatParams[P::NoGeometry] = 1.0F;
  // The trace-processing runner, which carries out this step, sets the arrangement from the
  // window's item: interleaved ("zero offset lines").
  processing::TraceRunOptions options;
  options.CMPCombineItemIndex = P::ZeroOffsetLines;
  bool failed = false, handled = false;
  processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, false, true, options);
  // A step that nobody handled counts as a failure too, since the caller deletes the single
  // results after a true return.
  if (failed || !handled) return false;

  // The combined profile's own header (its trace count) with the geometry of the series.
  h.HeaderFileName = h.OutputHeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  if (h.HeaderReadError) return false;
  // Has to follow the read, which fills the same header globals from the file.
  SetSeriesGeometry(series);
  return shell::WriteFileHeader(false);
}

}  // namespace

bool CombineFDSeriesResults(const std::string& name, const FDSeries& series,
                            const std::vector<std::string>& components) {
  // A copy, not a reference, because CombineComponent overwrites CurrentStep for each component.
  const shell::ProcessingStep userStep = shell::StepGlobals.CurrentStep;
  bool combinedAll = true;
  for (const std::string& component : components) {
    if (!CombineComponent(name, series, component)) {
      combinedAll = false;
      continue;
    }
    // Reached only once the combined header has been written, so the sources outlive any earlier
    // failure.
    for (int32_t k = 1; k <= series.Count; ++k) shell::DeleteDataFileWithHeader(SeriesResult(name, k, component));
  }
  shell::StepGlobals.CurrentStep = userStep;
  // The slot still names a single result of the last component, which may just have been deleted.
  shell::FileHeader.DataFileNames[1].clear();
  return combinedAll;
}

}  // namespace modelling
