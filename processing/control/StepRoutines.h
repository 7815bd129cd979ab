#pragma once
// The file routines that carry out a step of the processing steps library. That library lies
// above the runners: it installs its routines by step name (InstallStepRoutine), and the runners
// call the routine of a step in their rows instead of the per-trace loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Canvas;
}  // namespace platform

namespace processing {

// The two preview images of the window that started a run: a routine draws the input trace into
// the first and the output trace at the input's scale into the second every 50 traces, then
// calls Repaint. Without images no preview is drawn.
struct StepPreviewImages {
  platform::Canvas* Input = nullptr;
  platform::Canvas* Output = nullptr;
  std::function<void()> Repaint;
};

// What the runner hands a routine. The header globals describe the input (saved by the runner,
// which restores them afterwards), the output names are set and the step is CurrentStep.
struct StepRoutineCall {
  // Set for an error the routine reports (and for a write failure).
  bool& Failed;
  // The cancel flag, polled during the run; a refused input = output sets it as the runners do.
  bool& Cancel;
  // The processing-status log is emptied before the step's lines.
  bool ClearLog = false;
  // The main form of the running program: "Snv3DScanForm" draws no previews.
  std::string_view MainFormName;
  const StepPreviewImages& Previews;
  // The most output traces of the multi-file steps (MaxOutputTraces; lower only to try the limit
  // on small files).
  int32_t OutputTraceLimit = 3000000;
};

using StepRoutine = void (*)(StepRoutineCall& call);

// Makes `routine` the one of step `name` (the exact name).
void InstallStepRoutine(std::string_view name, StepRoutine routine);

// The routine installed for `name`; none when the library has none.
StepRoutine FindStepRoutine(std::string_view name);

// The trace-processing steps that run on every time slice of a 3D-file when the window's "use
// 3D-data" is ticked: "2D-Walsh filter" and "speckle filter".
bool IsTimeSliceStep(std::string_view name);

// Makes `routine` the one that runs those steps on the time slices; FindTimeSliceRoutine gives
// it (none before).
void InstallTimeSliceRoutine(StepRoutine routine);
StepRoutine FindTimeSliceRoutine();

// The routine that writes time slice 1 of the 3D-file in the header globals as the scratch pair
// DUMMYDAT.DAT / DUMMYDAT.PAR of the project folder, whose Walsh spectrum the trace-processing
// window shows with "use 3D-data" ticked; FindTimeSliceSectionRoutine gives it (none before).
void InstallTimeSliceSectionRoutine(StepRoutine routine);
StepRoutine FindTimeSliceSectionRoutine();

// Who prepares the velocities of a velocity step: the filter window's Start shows what it
// prepared, a flow does not.
enum class VelocityFileCaller { FilterWindow, Sequence };

// Prepares the velocities of StepGlobals.CurrentStep (a step NeedsVelocityModel names) from the
// model file chosen for it (a 2D model, an adaptation file or a velocity profile, by its
// velocity source), as the library's velocity-file routine does: false, after its message, when
// the step must not run.
using VelocityFileRoutine = bool (*)(const std::string& modelFile, VelocityFileCaller caller);

// Makes `routine` the velocity-file routine of the runners and windows.
void InstallVelocityFileRoutine(VelocityFileRoutine routine);

// The velocity-file routine installed; none when the library is not installed.
VelocityFileRoutine FindVelocityFileRoutine();

}  // namespace processing
