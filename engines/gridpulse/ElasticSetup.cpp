/*
 * Turns the velocity and density rasters into the moduli and step coefficient that the update
 * reads, using field grids as scratch space to save memory. The order matters: the step factor is
 * needed by the material pass, the edge velocities are copied out before the scratch grids are
 * cleared, and the margin is added last, around the finished model.
 */
#include "engines/gridpulse/ElasticSetup.h"

#include <algorithm>

#include "engines/gridpulse/ElasticMargin.h"
#include "engines/gridpulse/RasterReader.h"
#include "engines/gridpulse/ScalarWaveSetup.h"

namespace gridpulse {

void ReadElasticMaterials(FDRunState& s) {
  ElasticState& e = s.Elastic;
  for (HaloGrid* grid : {&e.DispXNew, &e.DispXNow, &e.DispXOld, &e.DispZNew, &e.DispZNow, &e.DispZOld, &e.LameLambda,
                         &e.ShearModulus, &e.ElasticStepCoef}) {
    grid->Allocate(s.NX, s.NZ);
  }
  s.SurfaceIndex.assign(static_cast<std::size_t>(s.NX) + 1, 0);

  RasterReader pVelocities(s.RasterPathP, 4), sVelocities(s.RasterPathS, 4), densities(s.RasterPathD, 8);
  // The velocity rasters are read into the previous levels, which are cleared before the first step.
  HaloGrid& vp = e.DispZOld;
  HaloGrid& vs = e.DispXOld;
  for (int32_t x = 0; x <= s.NX; ++x) {
    pVelocities.ReadColumn(s.NZ, [&](int32_t z, float v) { vp(x, z) = v; });
    sVelocities.ReadColumn(s.NZ, [&](int32_t z, float v) { vs(x, z) = v; });
    // A density of 0 or below would make the step coefficient infinite.
    densities.ReadColumn(s.NZ, [&](int32_t z, float rho) { e.ElasticStepCoef(x, z) = rho; }, true);
    // Needs the P velocities of column x, so it follows their reading, and still sees them
    // unscaled.
    SetSurfaceIndex(s, x, vp);
  }

  const float c = s.Scalar.StepFactor;
  for (int32_t x = 0; x <= s.NX; ++x) {
    for (int32_t z = 0; z <= s.NZ; ++z) {
      // ElasticStepCoef holds the plain density until the end of this pass, so rho is taken before
      // the entry is overwritten.
      const float rho = e.ElasticStepCoef(x, z);
      const float p = MetresPerSecondToPerMillisecond * vp(x, z), q = MetresPerSecondToPerMillisecond * vs(x, z);
      vp(x, z) = p;
      vs(x, z) = q;
      e.ShearModulus(x, z) = (q * q) * rho;
      // From vp^2 rho = lambda + 2 mu: p = 2, q = 1 and rho = 2 give mu = 2 and lambda = 4, and 4
      // + 2 * 2 = 8 = p^2 rho.
      e.LameLambda(x, z) = ((p * p) - ((q * 2.0f) * q)) * rho;
      e.ElasticStepCoef(x, z) = (1.0f / rho) * c;
    }
  }
  const auto row = [&](const HaloGrid& v, int32_t z) {
    std::vector<float> values;
    for (int32_t x = 0; x <= s.NX; ++x) values.push_back(v(x, z));
    return values;
  };
  const auto column = [&](const HaloGrid& v, int32_t x) {
    std::vector<float> values;
    for (int32_t z = 0; z <= s.NZ; ++z) values.push_back(v(x, z));
    return values;
  };
  e.EdgePTop = row(vp, 0), e.EdgePBottom = row(vp, s.NZ), e.EdgeSTop = row(vs, 0), e.EdgeSBottom = row(vs, s.NZ);
  e.EdgePLeft = column(vp, 0), e.EdgePRight = column(vp, s.NX);
  e.EdgeSLeft = column(vs, 0), e.EdgeSRight = column(vs, s.NX);
  // The first step reads these grids as the displacement before it; velocities left here would act
  // as motion.
  for (HaloGrid* level : {&vp, &vs}) std::fill(level->Values().begin(), level->Values().end(), 0.0f);
}

void SetUpElasticRun(FDRunState& s) {
  s.NY = 0;
  s.DTCopy = s.DT;
  s.DXCopy = s.DX;
  PlaceScalarSource(s);
  s.Scalar.StepFactor = ((1.0f / (s.DX * s.DX)) * (s.DT * s.DT)) * 0.5f;
  ReadElasticMaterials(s);
  SetScalarUpdateRange(s);
  AddElasticMargin(s);
}

}  // namespace gridpulse
