/*
 * Fills the 3D run from its files: the start and class rasters become slowness and change limits
 * per node, and each data line becomes a ray in grid coordinates. Node 1 lies at the axis minimum,
 * and points are accepted by the node they round to. The class lists and the grid size have to be
 * in the run before either function is called.
 */
#include "modelling/Tomography3DInputs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modelling/ModellingState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int32_t Tomography3DLineNumbers = 8;

// The grid coordinate of `value` on an axis starting at `min`, and whether its node lies in 1..n.
bool Tomography3DAxisCoordinate(double value, double min, float d, int32_t n, double& coordinate) {
  // With min 1 and d 0.5 the value 3 becomes (3 - 1 + 0.5) / 0.5 = 5, exactly on node 5. Points up
  // to about half a cell outside the outer nodes still round to them.
  coordinate = (value - min + d) / d;
  const double node = std::nearbyint(coordinate);
  return node >= 1 && node <= n;
}

bool Tomography3DGridPoint(const Tomography3DRun& run, const double* xyz, Tomography3DPoint& point) {
  return Tomography3DAxisCoordinate(xyz[0], run.XMin, run.D, run.Nx, point.X) &&
         Tomography3DAxisCoordinate(xyz[1], run.YMin, run.D, run.Ny, point.Y) &&
         Tomography3DAxisCoordinate(xyz[2], run.ZMin, run.D, run.Nz, point.Z);
}

}  // namespace

bool ReadTomography3DRasters(Tomography3DRun& run, const TomographyInputFiles& files) {
  return ReadTomographyStartValues(run.Parameters, run.ModelClassChange, run.ModelClassCount, files, run.Ny, run.Nx,
                                   run.Nz, [&run](int32_t j, int32_t i, int32_t k, float slowness, float changeLimit) {
                                     const std::size_t cell = run.Slowness.Index(i, j, k);
                                     run.StartSlowness[cell] = slowness;
                                     run.Slowness[cell] = slowness;
                                     run.ChangeLimit[cell] = changeLimit;
                                   });
}

bool ParseTomography3DLine(const Tomography3DRun& run, const std::string& line, Tomography3DRay& ray,
                           std::string& errorText) {
  errorText.clear();
  if (line.empty()) {
    errorText = "blank line found";
    return false;
  }
  double values[Tomography3DLineNumbers] = {};
  std::size_t at = 0;
  bool allZero = true;
  for (double& value : values) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return false;
    // The last number may end with the line, where find_first_of gives npos. Text after the eighth
    // number is not looked at.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    const std::optional<double> number = shell::TextToFloat(line.substr(at, end - at));
    if (!number) return false;
    value = *number;
    allZero = allZero && value == 0;
    at = end;
  }
  if (allZero) {
    errorText = "blank line found";
    return false;
  }
  // Compared as a double before the cast, so a huge class number cannot overflow and falls back to
  // class 1.
  const double index = std::nearbyint(values[1]);
  const bool listed = run.DataClassCount > 0 && index >= 1 && index <= run.DataClassCount;
  const float sigma = run.DataClassSigma[listed ? static_cast<std::size_t>(index) : 1];
  ray.Variance = sigma * sigma;
  if (values[0] < 0) {
    errorText = "traveltime <= 0";
    return false;
  }
  ray.Time = static_cast<float>(values[0]);
  // Done before the grid test, since XMin is reduced by the same offset.
  values[2] -= TomographyDataXOffset;
  values[5] -= TomographyDataXOffset;
  if (!Tomography3DGridPoint(run, values + 2, ray.Source)) {
    errorText = "source outside model";
    return false;
  }
  if (!Tomography3DGridPoint(run, values + 5, ray.Receiver)) {
    errorText = "receiver outside model";
    return false;
  }
  return true;
}

}  // namespace modelling
