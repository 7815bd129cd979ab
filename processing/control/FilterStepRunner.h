#pragma once
// The filter step runner: runs the current step of the filter window (StepGlobals.CurrentStep,
// chosen by its exact name) over the primary profile (DataFileNames[1]) trace by trace through
// the per-trace dispatcher, and writes the output profile (Globals.OutputFileName with its
// header FileHeader.OutputHeaderFileName), the step appended to the output header's history.
#include <functional>
#include <string>
#include <string_view>

#include "processing/control/StepRoutines.h"
#include "processing/control/TraceFilterDispatch.h"

namespace processing {

struct FilterRunOptions {
  // Name of the program's main form: the output folder and, for "Snv3DScanForm", no previews.
  std::string MainFormName;
  TraceFilterUnits Units;
  // Draws the input trace every 50 traces into the window's "original" preview; none draws
  // nothing.
  std::function<void(const FilterArray& trace)> DrawPreviewTrace;
  // The window's two preview images, for the steps carried out by a file routine.
  StepPreviewImages PreviewImages;
  // Several traces at once on the kept worker threads for a step that allows it
  // (IsStandAloneTraceStep); false: one trace after the other. The output is the same.
  bool TracesAtOnce = true;
};

// `cancel` is the global cancel flag, polled during the loop; a Cancel set by the caller stops
// the run before anything is opened. `failed` tells a failed run; `handled` is false when the
// name is not one of this runner's, and then nothing has been opened or written.
// `rescaleOutputPlot` is set for outputs not comparable in amplitude with the input. With
// `buildName` the output names come from the processing label; `clearLog` empties the
// processing-status log first.
void RunFilterProcessingStep(bool& failed, bool& cancel, bool& handled, bool& rescaleOutputPlot, bool buildName,
                             bool clearLog, FilterRunOptions& options);

// True for the steps of the filter window that a file routine of the processing steps library
// carries out (the others run trace by trace, IsPerTraceStep).
bool IsFilterRoutineStep(std::string_view name);

}  // namespace processing
