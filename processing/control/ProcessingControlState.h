#pragma once
// The shared state of the processing control: the flow of the sequence window with its
// per-entry files and run options, the processing label of output names, the base name and remembered input
// of the output naming, the lines of the processing-status log and the installed step routines.
// ResetProcessingControlState gives them (but the routines) their start-up values back.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "processing/control/StepRoutines.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// --- Sequence list ----------------------------------------------------------------------------

struct SequenceGlobals {
  // The flow shown and edited in the sequence window, saved to and loaded from .pfl files.
  shell::ProcessingFlow SequenceList{};
  // Entries 1..SequenceStepCount are run; whoever starts a run counts them.
  int32_t SequenceStepCount = 0;
  // The edit-curve, model, marker, topography or wavelet file of each entry 1..40 (index 0
  // unused); empty when the entry has none.
  std::array<std::string, shell::MaxProcessingSteps + 1> SequenceEditCurveFiles{};
  // Two-digit label 0..99 of output names.
  int32_t ProcessingLabel = 0;
  // A processing flow is running; the data file it started from.
  bool SequenceRunning = false;
  std::string SequenceInputFile;
  // The scratch data file the running entry of a flow writes as a link of its chain; empty when
  // the entry writes none. It is put in place without waiting for the disk: only the chain's
  // result is made durable, under its final name.
  std::string EntryScratchOutput;
  // The files chosen for a run over several profiles, in GlobalSettings.ImportDir.
  std::vector<std::string> ChosenFileNames;
  // The name pattern offered for processed files in the multi-file choice.
  std::string FileNameFilter = "*.??t";
  // The normalising curve of a "normalize profiles" entry over the chosen files, samples from
  // index 1 (CalcNormalizeCurveOverFiles).
  std::vector<float> NormalizingCurve = std::vector<float>(65537, 0.0F);
};

// The sequence window's flow and the label of processing outputs.
inline SequenceGlobals Sequence;

// The options of the sequence window that a flow run reads at its start.
struct SequenceWindowOptionState {
  // "Single Process": every entry works on the original input and writes its own output with
  // the next processing label.
  bool SingleProcessing = false;
  // "Intermediate Process": every entry writes its own output with the next processing label
  // and the next entry reads it.
  bool IntermediateProcessing = false;
  // "plot data": the input and every entry's output are drawn in the sequence window.
  bool PlotProcData = false;
  // "only every 2. line": a run over several profiles takes the first chosen one and every
  // second after it.
  bool EverySecondLine = false;
  // "several processing flows": further flows run after the window's flow, each on the outputs
  // of the one before.
  bool SeveralProcessingFlows = false;
  // Increments of "markerinterpol" entries: 0 "equidistant", 1 "read from one markerfile",
  // 2 "read from profile markerfile".
  int32_t MarkerIncrementMode = 0;
};

// The sequence window's run options.
inline SequenceWindowOptionState SequenceOptions;

// --- Output naming ----------------------------------------------------------------------------

struct OutputNamingGlobals {
  // Base name of the input (file name without folder and extension), upper case.
  std::string DataBaseName;
  // The input remembered before a step replaced it by a scratch file; empty when none.
  std::string SavedInputFileName;
};

// What the output naming derives and remembers.
inline OutputNamingGlobals OutputNaming;

// --- Second profile ---------------------------------------------------------------------------

struct SecondProfileGlobals {
  // The second profile of a step (second line, inserted or mixed profile) and its header file.
  std::string SecondProfileFile;
  std::string SecondProfileHeaderFile;
};

// The second profile chosen in the trace-processing window.
inline SecondProfileGlobals SecondProfile;

// The ASCII topography file of a "correct 3Dtopography" entry, chosen before a sequence run.
inline std::string TopographyFileName;

// The trace-processing runner shows its warning about differing first-onset polarities; the
// quick-2D edition's geometry and processing dialog switches it ("show warning messages").
inline bool ShowProcessingWarnings = true;

// --- Marker interpolation ---------------------------------------------------------------------

struct MarkerInterpolationGlobals {
  // The trace and marker increment of the last "markerinterpol" or "Traceinterpol-3DFile" run:
  // the defaults the trace-processing window offers for the next "markerinterpol".
  float MarkerInterpolTraceIncrement = 0;
  float MarkerInterpolMarkerIncrement = 0;
};

// The increments kept from the last marker interpolation.
inline MarkerInterpolationGlobals MarkerInterpolation;

// --- Processing-status log --------------------------------------------------------------------

struct ProcessingStatusGlobals {
  // Lines of the processing-status window's log; the runners' progress text goes to the
  // progress reporter.
  std::vector<std::string> LogLines;
};

// The processing-status window's log.
inline ProcessingStatusGlobals ProcessingStatus;

// --- Step routines ----------------------------------------------------------------------------

// The file routines of the processing steps library by step name. Not reset with the shared
// state: the library installs them once at the program's start, for the program's life.
inline std::map<std::string, StepRoutine, std::less<>> InstalledStepRoutines;

// The library's routine that prepares the velocities of the velocity steps; installed with the
// step routines and, like them, not reset.
inline VelocityFileRoutine InstalledVelocityFileRoutine = nullptr;

// Every instance above but the installed routines back to its start-up value.
inline void ResetProcessingControlState() {
  Sequence = {};
  SequenceOptions = {};
  OutputNaming = {};
  SecondProfile = {};
  TopographyFileName.clear();
  ShowProcessingWarnings = true;
  MarkerInterpolation = {};
  ProcessingStatus = {};
}

inline const bool ProcessingControlStateResetRegistered =
    platform::RegisterSharedStateReset(&ResetProcessingControlState);

}  // namespace processing
