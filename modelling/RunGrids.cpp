/*
 * Turns the visible part of the model into the bounds and interval counts of a finite-difference,
 * tomography or ray grid. The three functions follow one order: bounds first, then the increment
 * test, then the counts that divide by it. A refused increment therefore leaves new bounds beside
 * old counts in the record. The x and z extents come from the window, while the y extent comes
 * from the record and counts only when the matching 3D box is checked.
 */
#include "modelling/RunGrids.h"

#include <string>

#include "modelling/ModellingState.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

constexpr std::size_t MaxStartModelNameLength = 20;
constexpr std::size_t MaxFinalModelNameLength = 16;
constexpr std::size_t MaxRayNameLength = 40;

// The number of grid intervals of `extent` at `increment`, rounded.
int32_t Intervals(double extent, double increment) { return shell::RoundHalfEven(extent / increment); }

// The shown window has no positive width or height: reported; true then.
bool RefusedEmptyWindow(const ShownModelWindow& shown) {
  // Both extents must be positive; equal or swapped bounds would give zero or negative interval
  // counts.
  if (shown.XMax - shown.XMin > 0 && shown.ZMax - shown.ZMin > 0) return false;
  platform::ShowError("error for xz-coordinates");
  return true;
}

// The tracing type of the ray method box's item: "network" for an item beyond the others.
int32_t TracingTypeOfItem(int32_t item) {
  // FD-Vidale and wavefront inversion keep their item number; any other number falls back to the
  // network method, so an index outside the list cannot reach the record.
  return item == FDVidaleTracing || item == WavefrontInversionTracing ? item : NetworkTracing;
}

int32_t DiscretizationOf(const std::string& scanning) {
  if (scanning == "med.") return 2;
  if (scanning == "high") return 1;
  return 4;
}

}  // namespace

// Shows no message: with an increment of 0 or less it returns early, leaving DeltaZ, NX and NZ at
// their former values. Callers that need valid counts must test DeltaX themselves.
void UpdateFDRasterFromModel(TFDParameterRecord& fd, const TModelRecord& model, const ShownModelWindow& shown) {
  fd.ModelType = model.ModelType;
  fd.XMin = static_cast<float>(shown.XMin);
  fd.XMax = static_cast<float>(shown.XMax);
  fd.ZMin = static_cast<float>(shown.ZMin);
  fd.ZMax = static_cast<float>(shown.ZMax);
  // Cleared before the early return, so a count from an earlier 3D run does not survive.
  fd.NY = 0;
  if (fd.DeltaX <= 0) return;
  fd.DeltaZ = fd.DeltaX;
  // The counts are intervals, not nodes: 0 to 100 at 0.5 gives 200. One bound is widened to double
  // first, so the subtraction is not rounded to float.
  fd.NX = Intervals(double(fd.XMax) - fd.XMin, fd.DeltaX);
  fd.NZ = Intervals(double(fd.ZMax) - fd.ZMin, fd.DeltaX);
  if (ModellingControls.FD3DCheckBox) {
    FD3DYRange = fd.YMax - fd.YMin;
    fd.NY = Intervals(double(fd.YMax) - fd.YMin, fd.DeltaX);
  }
}

// A name that is too long does not stop the filling of the grid, it only makes the result false.
// The caller must heed the result, because the record then holds a shortened name.
bool SetTomographyGrid(TTomographyRecord& tomography, const TModelRecord& model, const ShownModelWindow& shown) {
  const ModellingControlState& controls = ModellingControls;
  bool passed = true;
  if (controls.FileNameEdit.size() > MaxStartModelNameLength) {
    platform::ShowError("length of filename of the start model must not exceed 20 characters");
    passed = false;
  }
  if (controls.FinalModelEdit.size() > MaxFinalModelNameLength) {
    platform::ShowError("length of filename of the final model must not exceed 16 characters");
    passed = false;
  }
  tomography.XMin = static_cast<float>(shown.XMin);
  tomography.XMax = static_cast<float>(shown.XMax);
  tomography.ZMin = static_cast<float>(shown.ZMin);
  tomography.ZMax = static_cast<float>(shown.ZMax);
  const double increment = tomography.SpaceIncrement;
  if (increment <= 0) {
    platform::ShowError("space increment <= 0");
    return false;
  }
  // Comes after the bounds are stored but before any count, name or model type is.
  if (RefusedEmptyWindow(shown)) return false;
  tomography.NX = Intervals(shown.XMax - shown.XMin, increment);
  tomography.NZ = Intervals(shown.ZMax - shown.ZMin, increment);
  tomography.NY = controls.Tomo3DCheckBox ? Intervals(double(tomography.YMax) - tomography.YMin, increment) : 0;
  tomography.StartModelName = controls.FileNameEdit;  // both cut to 20 characters
  tomography.FinalModelName = controls.FinalModelEdit;
  tomography.ModelType = model.ModelType;
  return passed;
}

// Unlike the tomography grid, names that are too long are cut here without a message, so the only
// refusals are the increment and the empty window.
bool CheckRayParameters(TRayTracingRecord& ray, const TModelRecord& model, const ShownModelWindow& shown) {
  const ModellingControlState& controls = ModellingControls;
  ray.XMin = shown.XMin;
  ray.XMax = shown.XMax;
  ray.ZMin = shown.ZMin;
  ray.ZMax = shown.ZMax;
  if (ray.DeltaX <= 0) {
    platform::ShowError("space increment <= 0");
    return false;
  }
  if (RefusedEmptyWindow(shown)) return false;
  ray.NX = Intervals(ray.XMax - ray.XMin, ray.DeltaX);
  ray.NZ = Intervals(ray.ZMax - ray.ZMin, ray.DeltaX);
  ray.NY = controls.Ray3DCheckBox ? Intervals(ray.YMax - ray.YMin, ray.DeltaX) : 0;
  ray.Interfaces = model.Topography != 0 || controls.RaySourceZType != "value" || controls.RayRecZType != "value";
  ray.OutputName = controls.RayFileNameEdit.substr(0, MaxRayNameLength);
  ray.ModelName = controls.FileNameEdit.substr(0, MaxRayNameLength);
  ray.ModelType = model.ModelType;
  ray.Podvin = controls.PodvinCheckBox;
  ray.TracingType = TracingTypeOfItem(controls.RayTracingTypeIndex);
  // Overwrites any source position in the record with the upper left corner of the shown window;
  // for other output types the position is kept.
  if (controls.RayOutputType == "exploding reflector") {
    ray.SourceX = ray.XMin;
    ray.SourceZ = ray.ZMin;
  }
  ray.Discretization = DiscretizationOf(controls.RayScanning);
  return true;
}

}  // namespace modelling
