#pragma once
// A small tomography run for the tests of the ray, update and file routines: a grid of Nx by Nz
// nodes of spacing d from (0, 0), every cell of slowness 1 with a change limit of 50 %.
#include <gtest/gtest.h>

#include <cstdint>

#include "modelling/TomographyRun.h"

namespace modelling::testing {

inline TomographyRun MakeTomographyRun(int32_t nx, int32_t nz, float d, int32_t modelType = 0) {
  TTomographyRecord p{};
  p.NX = nx - 1;
  p.NZ = nz - 1;
  p.SpaceIncrement = d;
  p.ModelType = modelType;
  p.ModelChangeA = 1.0F;
  p.ModelChangeB = 0.5F;
  p.MaxBeamWidth = 10;
  TomographyRun run;
  EXPECT_TRUE(CreateTomographyRun(run, p));
  run.StartSlowness.Fill(1.0F);
  run.Slowness.Fill(1.0F);
  run.BestSlowness.Fill(1.0F);
  run.ChangeLimit.Fill(50.0F);
  run.Iteration = 1;
  return run;
}

// A ray of the run from source (sx, sz) to receiver (rx, rz), in grid coordinates.
inline void SetRay(TomographyRun& run, float sx, float sz, float rx, float rz, float time = 0, float variance = 1) {
  run.Ray = {};
  run.Ray.Sx = sx;
  run.Ray.Sz = sz;
  run.Ray.Rx = rx;
  run.Ray.Rz = rz;
  run.Ray.Time = time;
  run.Ray.Variance = variance;
}

}  // namespace modelling::testing
