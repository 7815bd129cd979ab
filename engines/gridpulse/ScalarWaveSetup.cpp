/*
 * Prepares the grids of a scalar run from the raster files. Velocity and density are read into
 * grids that later serve another purpose, which saves memory but makes the order strict: the
 * surface and edge velocities must be taken before those grids are overwritten or cleared. The
 * step factor must be known before the coefficients are formed, and the check for varying
 * coefficients comes after them.
 */
#include "engines/gridpulse/ScalarWaveSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engines/gridpulse/ConservativeFourthOrder.h"
#include "engines/gridpulse/RasterReader.h"
#include "engines/gridpulse/RunParameters.h"

namespace gridpulse {
namespace {

void FillCoefficients(FDRunState& s, int32_t x, int32_t z, float density, float v) {
  ScalarWaveState& w = s.Scalar;
  const float c = w.StepFactor;
  // The two model types place velocity and density differently, but StepCoef * FluxCoef /
  // StepFactor is v squared in both.
  if (s.ModelType == 12) {
    w.StepCoef(x, z) = (1.0f / density) * c;
    w.FluxCoef(x, z) = (density * v) * v;
  } else {
    w.FluxCoef(x, z) = 1.0f / density;
    w.StepCoef(x, z) = ((v * v) * density) * c;
  }
}

}  // namespace

void SetSurfaceIndex(FDRunState& s, int32_t x, const HaloGrid& rawVelocity) {
  s.SurfaceIndex[x] = 0;
  for (int32_t z = 0; z <= s.NZ; ++z) {
    // The deepest air node decides, even below solid ones: air at nodes 0 to 4 and at 9 gives a
    // surface of 10. Without air it stays 0.
    if (rawVelocity(x, z) <= AirVelocity) s.SurfaceIndex[x] = z + 1;
  }
}

void PlaceScalarSource(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  const int32_t n = s.AbsorbWidth;
  // SourceZIndex must have been derived beforehand; a source outside the model moves to its
  // nearest edge node.
  w.SourceRow = std::min(std::max(s.SourceZIndex, n), s.NZ - n);
  w.SourceColumn = std::clamp(n + NearestInt((s.SourceX - s.XMin) * (1.0f / s.DX)), n, s.NX - n);
}

void ReadScalarMaterials(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  const bool reflector = s.SourceType == 2;
  for (HaloGrid* grid : {&w.WaveNew, &w.WaveNow, &w.WaveOld, &w.FluxCoef, &w.StepCoef}) grid->Allocate(s.NX, s.NZ);
  if (reflector) w.ReflectorSource.Allocate(s.NX, s.NZ);
  w.EdgeVelocityTop.assign(static_cast<std::size_t>(s.NX) + 1, 0.0f);
  w.EdgeVelocityBottom = w.EdgeVelocityTop;
  w.EdgeVelocityLeft.assign(static_cast<std::size_t>(s.NZ) + 1, 0.0f);
  w.EdgeVelocityRight = w.EdgeVelocityLeft;
  s.SurfaceIndex.assign(static_cast<std::size_t>(s.NX) + 1, 0);

  RasterReader velocities(s.ModelType == 12 ? s.RasterPathS : s.RasterPathP, 4);
  RasterReader densities(s.RasterPathD, 8);
  std::optional<RasterReader> reflectors;
  if (reflector) reflectors.emplace(s.RasterPathQ, 5);

  // The velocity raster is read into WaveOld, which is cleared before the first step.
  HaloGrid& velocity = w.WaveOld;
  // The density shares its grid with the flux coefficient, which replaces it node by node in the
  // second pass.
  HaloGrid& density = w.FluxCoef;
  for (int32_t x = 0; x <= s.NX; ++x) {
    velocities.ReadColumn(s.NZ, [&](int32_t z, float v) { velocity(x, z) = v; });
    // A density of 0 or below would make the coefficients infinite.
    densities.ReadColumn(s.NZ, [&](int32_t z, float rho) { density(x, z) = rho; }, true);
    if (reflectors) reflectors->ReadColumn(s.NZ, [&](int32_t z, float q) { w.ReflectorSource(x, z) = q; });
    // Needs the raw raster velocity, as AirVelocity is compared before the unit change below.
    SetSurfaceIndex(s, x, velocity);
  }

  for (int32_t x = 0; x <= s.NX; ++x) {
    for (int32_t z = 0; z <= s.NZ; ++z) {
      const float v = MetresPerSecondToPerMillisecond * velocity(x, z);
      velocity(x, z) = v;
      if (reflector) {
        const float q = w.ReflectorSource(x, z);
        w.ReflectorSource(x, z) = v == 0.0f ? 0.0f : ((q - q * q) * v) * std::sqrt(v);
      }
      // Density is passed by value, so overwriting FluxCoef at this node cannot change it midway.
      FillCoefficients(s, x, z, density(x, z), v);
      // Node (0, 0) is converted first, so every later node is compared with a finished
      // coefficient.
      if (w.FluxCoef(x, z) != w.FluxCoef(0, 0)) w.FluxCoefVaries = true;
    }
    // The edge velocities are kept apart because WaveOld, which holds the velocity here, is zeroed
    // at the end.
    w.EdgeVelocityTop[x] = velocity(x, 0);
    w.EdgeVelocityBottom[x] = velocity(x, s.NZ);
  }
  for (int32_t z = 0; z <= s.NZ; ++z) {
    w.EdgeVelocityLeft[z] = velocity(0, z);
    w.EdgeVelocityRight[z] = velocity(s.NX, z);
  }
  // The halo can be filled once all nodes are converted; earlier it would copy densities.
  w.FluxCoef.CopyEdgesIntoHalo();
  w.StepCoef.CopyEdgesIntoHalo();
  std::fill(w.WaveOld.Values().begin(), w.WaveOld.Values().end(), 0.0f);
}

void SetScalarUpdateRange(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  if (s.BoundaryType == 4) {
    w.FirstColumn = w.FirstRow = 0;
    w.LastColumn = s.NX;
    w.LastRow = s.NZ;
    return;
  }
  // A free surface has row 0 updated with the interior; otherwise the outermost nodes are left out
  // of the range.
  w.FirstRow = s.FreeSurface == 1 ? 0 : 1;
  w.FirstColumn = 1;
  w.LastColumn = s.NX - 1;
  w.LastRow = s.NZ - 1;
}

void SetUpScalarWaveRun(FDRunState& s) {
  s.NY = 0;
  s.DTCopy = s.DT;
  s.DXCopy = s.DX;
  PlaceScalarSource(s);
  // Half the squared ratio of time step to spacing: DT = 0.5 and DX = 5 give 0.005.
  s.Scalar.StepFactor = (1.0f / (s.DX * s.DX)) * (s.DT * s.DT) * 0.5f;
  ReadScalarMaterials(s);
  SetScalarUpdateRange(s);
  // Needs FluxCoefVaries from the material pass; second-order schemes and uniform coefficients
  // skip it.
  if (s.SchemeOrder != 2 && s.Scalar.FluxCoefVaries) SetStaggeredFluxCoefficients(s);
}

}  // namespace gridpulse
