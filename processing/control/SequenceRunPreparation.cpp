/*
 * Walks the flow once before a run and settles everything the user must choose. File names go into
 * SequenceEditCurveFiles under the entry's number, where PrepareSequenceEntry finds them;
 * wavelets, the topography file and the marker mode go into state shared by the whole run. Steps
 * are recognised by the beginning of their line text, so the order of the tests matters. A
 * cancelled file choice mostly just sets `abort` and the walk goes on, while a misplaced
 * "normalize profiles" or a wavelet failure ends it at once.
 */
#include "processing/control/SequenceRunPreparation.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/NormalizeCurveOverFiles.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceFlowEditing.h"
#include "processing/control/SequenceSteps.h"
#include "processing/control/ShapingWaveletFiles.h"
#include "processing/control/StepParameters.h"
#include "processing/control/VelocityModelSteps.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// A line shorter than the name never matches, so the empty text of a free entry falls through the
// tests for step names.
bool StartsWithStep(std::string_view line, std::string_view name) { return line.substr(0, name.size()) == name; }

// One file chosen in the project folder (or `folder`) under `filter`; empty when cancelled.
std::string ChooseEntryFile(const std::string& filter, const std::string& title = "filechoice",
                            const std::string& folder = {}) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = folder.empty() ? shell::Globals.ProjectDir : folder;
  request.filter = filter;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

// The filter of the plain file choices by the beginning of the line; none for a line that
// needs no such file.
std::optional<std::string> EditFileFilter(std::string_view line, const shell::ProcessingStepRecord& entry) {
  // SequenceLineText ends a "static correction" with "/auto" when its file name is automatic; such
  // a line needs no choice.
  const auto endsWithAuto = line.size() >= 4 && line.substr(line.size() - 4) == "auto";
  if (StartsWithStep(line, "manual gain (y)")) return "ygain(ygain.*)|ygain.*";
  if (StartsWithStep(line, "manual gain (x)")) return "xgain(xgain.*)|xgain.*";
  if ((StartsWithStep(line, "static correction") && !endsWithAuto) || StartsWithStep(line, "correct for 2 layers")) {
    return "correct(correct.*)|correct.*";
  }
  if (StartsWithStep(line, "muting")) return "correct(muting.*)|muting.*";
  if (StartsWithStep(line, "reverse polarity")) return "reverse polarity(reverse.*)|reverse.*";
  if (StartsWithStep(line, "swap 2 timeblocks")) return "swap 2 timeblocks(swap2blocks.*)|swap2blocks.*";
  // The bare "remove" would also catch the three steps excluded here, which work without a file.
  // The same holds for "move" and "move starttime" below.
  if (StartsWithStep(line, "remove") && !StartsWithStep(line, "remove zero traces") && !StartsWithStep(line, "remove header gain") &&
      !StartsWithStep(line, "remove idle traces")) {
    return "remove(remove.*)|remove.*";
  }
  if (StartsWithStep(line, "move") && !StartsWithStep(line, "move starttime")) return "move(move.*)|move.*";
  if (StartsWithStep(line, "insert zero traces")) return "insert zero traces(insert0.*)|insert0.*";
  if (StartsWithStep(line, "set to zero")) return "set to zero(setzero.*)|setzero.*";
  const int32_t fkInput = entry.IntParams[FkFilterParams::Input];
  // The prefix also covers "fk filter-lineparts" and "fk filter-sequence". Inputs 2 to 5 need no
  // filter file: input 1 asks for one, input 3 does not.
  if (StartsWithStep(line, "fk filter") && (fkInput < 2 || fkInput > 5)) return "fkfilt(fkfilt.*)|fkfilt.*";
  if (StartsWithStep(line, "2D-Walsh filter")) return "2D-Walshfilter(Walsh2D.*)|Walsh2D.*";
  return std::nullopt;
}

// The velocity-model filter of the 2D-velocity steps by the model kind; none for a line that
// needs no model.
std::optional<std::string> VelocityModelFilter(std::string_view line, const shell::ProcessingStepRecord& entry) {
  // A matching name is not enough: the entry's time-depth kind and travel-time setting decide
  // whether a model is needed at all.
  for (const std::string_view name : VelocityModelStepNames) {
    if (StartsWithStep(line, name) && NeedsVelocityModel(name, entry.IntParams[VelocityFileParams::TimeDepthKind],
                                                         entry.IntParams[VelocityFileParams::PrestackTravelTimes])) {
      return VelocityModelFileFilter(name, entry.IntParams[VelocityModelParams::ModelKind]);
    }
  }
  return std::nullopt;
}

// The wavelets of a "shaping", "deconvolution/shap." (shaping mode) or "background removal"
// (external trace) line; false when the preparation must end.
bool ChooseWavelets(std::string_view line, bool& abort) {
  // Comes before the reads below, which fill the wavelet slots.
  Wavelets.EnsureAllocated();
  const bool shaping = StartsWithStep(line, "shaping");
  const bool externalTrace = StartsWithStep(line, "background removal");
  // Slot 1 takes either the desired wavelet or the external trace, and the dialog title tells the
  // user which; slot 2 is for the input wavelet of "shaping".
  const std::string desired =
      ChooseEntryFile("data(*.??t)|*.??t", externalTrace ? "external trace" : "desired wavelet file");
  // A cancelled choice only skips the read and is no abort by itself. For "shaping" and
  // "background removal" the WaveletsLoaded test below decides whether the run can go on.
  if (!desired.empty() && !ReadWaveletIntoSlot(desired, 1)) {
    abort = true;
    return false;
  }
  if (shaping) {
    const std::string input = ChooseEntryFile("data(*.??t)|*.??t", "input wavelet file");
    if (!input.empty() && !ReadWaveletIntoSlot(input, 2)) {
      abort = true;
      return false;
    }
  }
  // Without wavelets the step would fail in the middle of the flow, after the entries before
  // it have run.
  if ((shaping || externalTrace) && !WaveletsLoaded(shaping)) {
    platform::ShowError(externalTrace ? NoExternalTraceMessage : NoShapingWaveletsMessage);
    abort = true;
    return false;
  }
  return true;
}

// The marker increments of a "markerinterpol" line and, read from one marker file, that file.
void ChooseMarkerIncrements(std::string& file, const MarkerIncrementsQuery& askMarkerIncrements) {
  // The mode is one setting for the whole run, so with several "markerinterpol" lines the last
  // answer counts. Mode 2 needs no choice here, because PrepareSequenceMarkers builds the name
  // from each profile.
  int32_t& mode = SequenceOptions.MarkerIncrementMode;
  mode = askMarkerIncrements ? askMarkerIncrements() : 0;
  if (mode != 1) return;
  file = ChooseEntryFile("marker(*.mar)|*.mar");
  // Cancelling falls back to mode 0 instead of aborting: with an empty file name,
  // PrepareSequenceMarkers gives each marker the step's constant increment.
  if (file.empty()) mode = 0;
}

// The refusals after the walk: steps a sequence cannot run, "data fusion" after line 1.
void RefuseUnrunnableEntries(bool& abort) {
  // Goes through all entries without stopping at the first refusal, so the user sees a message for
  // each one.
  for (int32_t i = 1; i <= shell::MaxProcessingSteps; ++i) {
    shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(i)];
    const std::string line = SequenceLineText(entry);
    if (CheckStepExcludedFromSequence(entry.StepName.View(), true)) {
      abort = true;
      platform::ShowError("processing step " + line + " not availabe for sequence processing");
    }
    if (i > 1 && StartsWithStep(line, "data fusion")) {
      // The first 11 characters are just "data fusion", without the parameters that follow in the
      // line.
      platform::ShowError("processing step " + line.substr(0, 11) +
                          " must be at the first place within the sequence processing");
      abort = true;
    }
  }
}

}  // namespace

void PrepareSequenceRun(bool& abort, const MarkerIncrementsQuery& askMarkerIncrements) {
  // Names left from an earlier run must go first, since PrepareSequenceEntry loads any non-empty
  // name as the step's edit curve, even for a step that asks for no file now.
  ClearSequenceEditCurveFiles();
  abort = false;
  for (int32_t i = 1; i <= shell::MaxProcessingSteps; ++i) {
    shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(i)];
    // Building the text can also change the stored entry: a "move starttime" without manual input
    // loses the used flag of its shift.
    const std::string line = SequenceLineText(entry);
    std::string& file = Sequence.SequenceEditCurveFiles[static_cast<std::size_t>(i)];
    // A cancelled dialog marks the run as aborted but does not leave the loop, so later lines
    // still ask for their files.
    const auto chooseOrAbort = [&](const std::string& filter, const std::string& folder = {}) {
      const std::string chosen = ChooseEntryFile(filter, "filechoice", folder);
      if (chosen.empty()) abort = true;
      return chosen;
    };
    if (const std::optional<std::string> filter = EditFileFilter(line, entry)) {
      file = chooseOrAbort(*filter);
    } else if (StartsWithStep(line, "correct 3Dtopography")) {
      if (entry.IntParams[Topography3DParams::Source] != Topography3DParams::WithoutFile) {
        // Kept in one shared name rather than under the entry, so a second topography line
        // replaces the choice of the first.
        TopographyFileName = chooseOrAbort("3D-topography(top*.*)|top*.*");
      }
    } else if (StartsWithStep(line, "markerinterpol")) {
      ChooseMarkerIncrements(file, askMarkerIncrements);
    } else if (const std::optional<std::string> models = VelocityModelFilter(line, entry)) {
      // Velocity models are looked for in the ROHDATA subfolder, the other files in the project
      // folder itself.
      file = chooseOrAbort(*models, shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"));
    } else if (StartsWithStep(line, "normalize profiles")) {
      // Returning here skips the remaining lines and the refusals at the end, so this is the last
      // message of the preparation.
      if (i != 1) {
        platform::ShowError(
            "a sequence processing containing normalize profiles must start with the processing option normalize "
            "profiles");
        abort = true;
        return;
      }
      CalcNormalizeCurveOverFiles(i);
    } else if (StartsWithStep(line, "shaping") ||
               (StartsWithStep(line, "deconvolution/shap.") &&
                entry.IntParams[DeconvolutionShapingParams::Mode] == DeconvolutionShapingParams::Shaping) ||
               (StartsWithStep(line, "background removal") &&
                entry.IntParams[BackgroundRemovalParams::RangeChoice] == BackgroundRemovalParams::ExternalTrace)) {
      // ChooseWavelets has already set `abort` when it returns false; no further dialogs follow.
      if (!ChooseWavelets(line, abort)) return;
    }
  }
  // Runs even when a choice was cancelled above, so unsuitable steps are reported in the same
  // attempt.
  RefuseUnrunnableEntries(abort);
}

}  // namespace processing
