/*
 * Validates the settings of a finite-difference, tomography or ray run and shows an error box for
 * a finding. Each of the three entry points returns at once when a basic value is missing, then
 * lets the remaining checks add their findings to one flag, so several errors can be shown in one
 * go. Part of the input is shared state: the window controls, the tomography data file name and
 * the model's distance unit. The records stay as they are, except for a signal type that may be
 * reset.
 */
#include "modelling/RunChecks.h"

#include "modelling/LayerParameters.h"
#include "modelling/ModellingState.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

constexpr int32_t PointSource = 0;
constexpr int32_t PlaneWave = 1;
constexpr int32_t ExplodingReflector = 2;
constexpr int32_t SingleLineOutput = 3;        // one receiver line
constexpr int32_t NoSourceCheckOutput = 4;     // needs no source clear of the boundaries
constexpr int32_t ReceiverAsSourceOutput = 5;  // the receiver line's start acts as the source
constexpr int32_t ReflectingBoundary = 0;
constexpr int32_t FreeSurfaceBoundary = 4;
constexpr int32_t KuepperSignal = 0;
constexpr int32_t RickerSignal = 2;
constexpr int32_t DigitizedSignalType = 3;

// Both edges count as inside, so a source exactly on XMin or ZMax passes here.
bool Outside(float value, float low, float high) { return value < low || value > high; }

// Within one increment of the low or high edge of low..high.
bool NearLowEdge(float value, float low, float increment) { return value < low + increment; }
// Strict like its counterpart: with high 100 and increment 1 a value of 99 passes and 99.5 is too
// near.
bool NearHighEdge(float value, float high, float increment) { return value > high - increment; }

// Only ever clears the flag, so a later check that succeeds cannot hide an earlier finding.
void Refuse(const char* message, bool& passed) {
  platform::ShowError(message);
  passed = false;
}

void CheckSourceAndReceiversInModel(const TFDParameterRecord& fd, bool& passed) {
  // A point source needs both coordinates inside. A plane wave is tested by depth alone, and an
  // exploding reflector has no position to test.
  const bool pointOutside =
      fd.SourceType == PointSource && (Outside(fd.SourceX, fd.XMin, fd.XMax) || Outside(fd.SourceZ, fd.ZMin, fd.ZMax));
  const bool planeOutside = fd.SourceType == PlaneWave && Outside(fd.SourceZ, fd.ZMin, fd.ZMax);
  // With the receiver line's start acting as source, SourceX and SourceZ are not used and may hold
  // anything.
  if (fd.OutputType != ReceiverAsSourceOutput && (pointOutside || planeOutside)) Refuse("source outside model", passed);
  if (fd.OutputType == SingleLineOutput &&
      (Outside(fd.RecXStart, fd.XMin, fd.XMax) || Outside(fd.RecXEnd, fd.XMin, fd.XMax) ||
       Outside(fd.RecZStart, fd.ZMin, fd.ZMax) || Outside(fd.RecZEnd, fd.ZMin, fd.ZMax))) {
    Refuse("receiver line outside model", passed);
  }
}

// Seismic runs with absorbing boundaries need the source and a receiver line clear of them.
void CheckClearOfAbsorbingBoundaries(const TFDParameterRecord& fd, bool& passed) {
  if (fd.ModelType < FirstSeismicModelType || fd.OutputType == NoSourceCheckOutput) return;
  if (fd.BoundaryCondition == ReflectingBoundary || fd.BoundaryCondition == FreeSurfaceBoundary) return;
  if (ModellingControls.TopographyBox) return;
  const float dx = fd.DeltaX;
  // A free surface lifts the test at the upper edge for plane waves and receiver lines, but not
  // for a point source. With ZMin 0 and DeltaX 0.5, a plane wave at depth 0.2 is refused without a
  // free surface and accepted with one.
  const bool freeSurface = fd.FreeSurface != 0;
  const bool receiverIsSource = fd.OutputType == ReceiverAsSourceOutput;
  // The distances are measured from the position that really acts as the source, here possibly the
  // start of the receiver line.
  const float sourceX = receiverIsSource ? fd.RecXStart : fd.SourceX;
  const float sourceZ = receiverIsSource ? fd.RecZStart : fd.SourceZ;
  const bool pointOnBoundary =
      fd.SourceType == PointSource && (NearHighEdge(sourceX, fd.XMax, dx) || NearLowEdge(sourceX, fd.XMin, dx) ||
                                       NearHighEdge(sourceZ, fd.ZMax, dx) || NearLowEdge(sourceZ, fd.ZMin, dx));
  const bool planeOnBoundary = fd.SourceType == PlaneWave && (NearHighEdge(sourceZ, fd.ZMax, dx) ||
                                                              (!freeSurface && NearLowEdge(sourceZ, fd.ZMin, dx)));
  if (pointOnBoundary || planeOnBoundary) Refuse("source located on absorbing boundary", passed);
  if (fd.OutputType != SingleLineOutput) return;
  const bool lineOnBoundary =
      NearHighEdge(fd.RecXStart, fd.XMax, dx) || NearHighEdge(fd.RecXEnd, fd.XMax, dx) ||
      NearLowEdge(fd.RecXStart, fd.XMin, dx) || NearLowEdge(fd.RecXEnd, fd.XMin, dx) ||
      NearHighEdge(fd.RecZStart, fd.ZMax, dx) || NearHighEdge(fd.RecZEnd, fd.ZMax, dx) ||
      (!freeSurface && (NearLowEdge(fd.RecZStart, fd.ZMin, dx) || NearLowEdge(fd.RecZEnd, fd.ZMin, dx)));
  if (lineOnBoundary) Refuse("receiver line located on absorbing boundary", passed);
}

}  // namespace

bool CheckFDParameters(TFDParameterRecord& fd, bool fullCheck) {
  // Ends the check even in the short form, since the increment is also the width of the margin
  // that the boundary tests use.
  if (fd.DeltaX <= 0) {
    platform::ShowError("space increment <= 0");
    return false;
  }
  if (!fullCheck) return true;
  bool passed = true;
  if (fd.DeltaT <= 0) Refuse("time increment <= 0", passed);
  CheckSourceAndReceiversInModel(fd, passed);
  CheckClearOfAbsorbingBoundaries(fd, passed);
  if (fd.ModelType < FirstSeismicModelType && ModelDistanceUnit() == "ft") {
    Refuse("distance dimension must be METER for electromagnetic FD-modelling", passed);
  }
  // A warning in place of a refusal: `passed` is left alone and the run goes on with the changed
  // signal type. The reset is written into the caller's record, which is why `fd` is not const.
  if (fd.ModelType == 0 && fd.SourceType == ExplodingReflector &&
      (fd.SignalType == RickerSignal || fd.SignalType == DigitizedSignalType)) {
    platform::ShowWarning("signal type not allowed - reset to Kuepper signal");
    fd.SignalType = KuepperSignal;
  }
  return passed;
}

// A missing start model name hides the other findings; once it is there, up to three errors are
// reported together.
bool CheckTomographyFiles(const TTomographyRecord& tomography) {
  if (tomography.StartModelName.Empty()) {
    platform::ShowError("no original modelname entered");
    return false;
  }
  bool passed = true;
  if (tomography.FinalModelName.Empty()) Refuse("no final modelname entered", passed);
  if (TomographyDataFileName.empty()) Refuse("no datafile choosen", passed);
  if (tomography.SpaceIncrement <= 0) Refuse("space increment <= 0", passed);
  return passed;
}

bool CheckRayFiles(const TRayTracingRecord& ray, bool severalShots, bool dataTravelTimesLoaded) {
  const ModellingControlState& controls = ModellingControls;
  if (ray.ModelName.empty()) {
    platform::ShowError("no original modelname entered");
    return false;
  }
  // Any one of the three conditions is enough to let an empty output name through; a name that was
  // entered is not looked at here.
  const bool needsNoOutputName = severalShots || controls.RayOutputType == "several shots" ||
                                 controls.RayTracingTypeIndex == WavefrontInversionTracing;
  if (ray.OutputName.empty() && !needsNoOutputName) {
    platform::ShowError("no outputfile for raytracing entered");
    return false;
  }
  bool passed = true;
  if (ray.DeltaX <= 0) Refuse("space increment <= 0", passed);
  if (controls.RayOutputType == "data traveltimes" && !dataTravelTimesLoaded)
    Refuse("no data traveltimes loaded", passed);
  return passed;
}

}  // namespace modelling
