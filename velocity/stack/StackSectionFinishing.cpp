/*
 * Finishes a written stack section by working through the shared header globals and output names,
 * which tell the header and trace routines which file to treat. The distance path recalculates,
 * compares the length with the straight line, and smooths at most twice on request. The
 * equidistant path points the input names at the section, runs the step into a scratch file,
 * copies a good result back, and restores the names. Because this state is global, the order of
 * setting names, running, and reading or writing headers matters throughout.
 */
#include "velocity/stack/StackSectionFinishing.h"

#include <cmath>
#include <string>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"
#include "velocity/TypedNumber.h"

namespace velocity {
namespace stackfinishing {
namespace {

// The deviation of the distance along the stack points from the straight line tolerated: 0.5 %.
constexpr double kDistanceTolerance = 0.995;

// Shows whole units only, so two distances such as 10.4 and 10.1 both read "10" in the question;
// the comparison itself uses the unrounded values.
std::string Rounded(double value) { return std::to_string(static_cast<int64_t>(std::nearbyint(value))); }

// The question whether to smooth the stack points (`again`: more strongly).
std::string DeviationQuestion(const StackSectionRange& range, double linearDistance, bool again) {
  return "resulting total distance (" + Rounded(range.Maximum - range.Minimum) + ")" + (again ? " still" : "") +
         " signifcantly (> 0.5%) deviates from the linear distance (" + Rounded(linearDistance) +
         ") - do you wish to make a " + (again ? "stronger smoothing" : "smoothing");
}

// "calculate distancies" from 0 without z over `dataFile`; the header globals then describe it
// and OutputFileName names it again. TraceIncrement becomes the mean step and `range` the
// distances.
bool CalculateStackDistances(const std::string& dataFile, int32_t traces, StackSectionRange& range) {
  // The start is an input and the end a result of the update, both exchanged through this global
  // state.
  headerimport::DistanceCalculationState& d = headerimport::DistanceCalculation;
  d.DistanceCalcStart = 0;
  io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate = false;
  bool failed = false;
  headerimport::UpdateTraceHeaders(dataFile, "calculate distancies", failed);
  // Set before the failure is looked at, so the output names point at the section on either
  // outcome.
  shell::Globals.OutputFileName = dataFile;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
  if (failed) return false;
  // There is one step fewer than traces: 101 traces from 0 to 250 give 2.5. A single trace has no
  // step, would divide by zero, and keeps its increment.
  if (traces > 1) shell::FileHeader.TraceIncrement = static_cast<float>((d.DistanceCalcEnd - d.DistanceCalcStart) / (traces - 1));
  range = {d.DistanceCalcStart, d.DistanceCalcEnd};
  return true;
}

// Smooths the receiver coordinates in the trace headers over `traces` traces. The distances are
// out of date afterwards, so each caller runs CalculateStackDistances next.
bool SmoothStackPoints(const std::string& dataFile, float traces) {
  bool failed = false;
  headerimport::UpdateTraceHeaders(dataFile, "smooth xy-receiver coordinates", failed, {.P1 = traces});
  shell::Globals.OutputFileName = dataFile;
  return !failed;
}

// Disables the 2D window while it lives.
class DisabledAnalysisWindow {
 public:
  DisabledAnalysisWindow() { Enable(false); }
  ~DisabledAnalysisWindow() { Enable(true); }
  // Not copyable, since the destructor of a copy would enable the window while the step still
  // runs.
  DisabledAnalysisWindow(const DisabledAnalysisWindow&) = delete;
  DisabledAnalysisWindow& operator=(const DisabledAnalysisWindow&) = delete;

 private:
  static void Enable(bool enabled) {
    // The callback is optional; without one there is no window to switch.
    if (processing::AnalysisWindowHandOver.EnableWindows) processing::AnalysisWindowHandOver.EnableWindows(enabled);
  }
};

// "make equidist.traces" from DataFileNames[1] into `target` as the trace-processing runner
// runs it; true when its output was written.
bool RunEquidistantStep(const std::string& target, float increment, const StackSectionRange& range) {
  using P = processing::EquidistantParams;
  // The runner takes its step from this global record, so name, menu code and parameters must be
  // in place before the call.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "make equidist.traces";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams[P::TraceIncrement] = increment;
  step.FloatParams[P::StartDistance] = static_cast<float>(range.Minimum);
  step.FloatParams[P::EndDistance] = static_cast<float>(range.Maximum);
  shell::Globals.OutputFileName = target;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(target);
  bool failed = false;
  bool handled = false;
  processing::TraceRunOptions options;
  const DisabledAnalysisWindow disabled;
  // The cancel flag is global: cleared here so that an earlier cancel does not stop this step, and
  // again after `written` is computed so that a cancel of this step does not reach the next one.
  platform::CancelProcessing = false;
  processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, false, true, options);
  const bool written = handled && !failed && !platform::CancelProcessing;
  platform::CancelProcessing = false;
  return written;
}

// The equidistant section `source` (its header read into the header globals) in place of the
// section `dataFile`: the traces first, then the header.
void ReplaceStackSection(const std::string& source, const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(source);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  // Nothing has been written to the section yet, so it keeps its traces and header.
  if (h.HeaderReadError) return;
  // The error flag outlives a copy; without the reset an earlier failure would be taken for one of
  // this copy.
  shell::Traces.WriteError = false;
  shell::CopyDataFile(source, dataFile, false, 1, 1);
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing " + dataFile);
    return;
  }
  // RunEquidistantStep pointed this name at the scratch header, so it must name the section's
  // header before the write. Coming after the error check, a failed copy does not get a header
  // that describes other traces.
  h.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
  shell::WriteFileHeader(false);
}

}  // namespace
}  // namespace stackfinishing

bool RecalculateStackDistances(const std::string& dataFile, int32_t traces, double linearDistance,
                               StackSectionRange& range) {
  namespace sf = stackfinishing;
  // The header is written before any question, so declining to smooth leaves the recalculated
  // increment on disk.
  if (!sf::CalculateStackDistances(dataFile, traces, range) || !shell::WriteFileHeader(false)) return false;
  // Captures by reference and so sees the range of the latest calculation. With a linear distance
  // of 100, a length of 100.5 gives 99.9975 and passes, while 100.6 gives 100.097 and raises the
  // question.
  const auto deviates = [&] { return (range.Maximum - range.Minimum) * sf::kDistanceTolerance > linearDistance; };
  if (!deviates() || !platform::AskYesNo(sf::DeviationQuestion(range, linearDistance, false))) return true;
  if (!sf::SmoothStackPoints(dataFile, 2) || !sf::CalculateStackDistances(dataFile, traces, range)) return false;
  if (deviates() && platform::AskYesNo(sf::DeviationQuestion(range, linearDistance, true))) {
    if (!sf::SmoothStackPoints(dataFile, 10) || !sf::CalculateStackDistances(dataFile, traces, range)) return false;
  }
  // Reached only after a smoothing, whose new mean step is not yet in the header file.
  return shell::WriteFileHeader(false);
}

void OfferEquidistantStackSection(const std::string& dataFile, float nominalIncrement, const StackSectionRange& range) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const float computed = h.TraceIncrement;
  // For a nominal 0.5 the limit is 0.05: a computed 0.53 proposes the nominal 0.5, a computed 0.56
  // proposes itself. A nominal 0 gives way to a computed value other than 0.
  const float proposal = std::fabs(nominalIncrement - computed) > 0.1F * std::fabs(nominalIncrement) ? computed
                                                                                                    : nominalIncrement;
  if (!platform::AskYesNo("resulting stack traces are not equidistant - do you wish to make an equidistant stack "
                          "section")) {
    platform::ShowInformation("stack section not equidistant - you must activate the plotoption "
                              "TraceHeaderDistancies or you must make the stack section equidistant");
    return;
  }
  std::string text = shell::FormatGeneral(proposal, 7);
  platform::AskText("trace increment", "enter the traceincrement of the equidistant stack section", text);
  float increment = proposal;
  // Leaves before any global name is changed, so nothing has to be restored.
  if (!TypedSingle(text, increment)) return;

  // Copies of the names, because the globals are pointed at the section for the step and put back
  // afterwards.
  const std::string input = h.DataFileNames[1];
  const std::string header4 = h.HeaderFileName4;
  const std::string scratch = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  h.DataFileNames[1] = dataFile;
  h.HeaderFileName4 = shell::HeaderFileNameFor(dataFile);
  if (stackfinishing::RunEquidistantStep(scratch, increment, range)) {
    stackfinishing::ReplaceStackSection(scratch, dataFile);
  }
  h.DataFileNames[1] = input;
  h.HeaderFileName4 = header4;
  shell::Globals.OutputFileName = dataFile;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
  // The step and the replacement may leave the globals describing the scratch file, so the
  // section's header is read again whether or not they succeeded.
  h.HeaderFileName = h.OutputHeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
}

}  // namespace velocity
