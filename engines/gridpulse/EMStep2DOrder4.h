#pragma once
// Time loop of two-dimensional electromagnetic runs, fourth order in space and second order in
// time, on the staggered grid in the plane j = NY. Each step updates H from E (level 0 to level
// 1), then E from the new H, and calls the per-step routines of EMTimeLoop.h. Near the last
// rows and columns the stencils fall back to second order; the never-written first row and
// column of H act as zero fields.
//
// StepEMField2DOrder4B steps all six components; StepEMField2DOrder4A only Ey, Hx and Hz, with
// the same formulas, so both give bit-identical Ey, Hx and Hz.
#include <climits>
#include <cstdint>

#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void StepEMField2DOrder4A(FDRunState& state);
void StepEMField2DOrder4B(FDRunState& state);

// The phases of one fourth-order step in the plane j = NY. Two-level: reads level 0, writes
// level 1 (new H read from level 1). In place: everything on level 0, which gives the same
// values as long as the magnetic phase is complete before the electric one starts.
class Order4Plane {
 public:
  struct Block {
    int32_t iFirst, iLast, kFirst, kLast;
  };
  Order4Plane(FDRunState& state, bool inPlace);

  // The blocks where every component of the phase takes the fourth-order stencil.
  Block MagneticInterior() const { return {2, nx_ - 2, 2, nz_ - 2}; }
  Block ElectricInterior() const { return {1, nx_ - 2, 1, nz_ - 2}; }

  // A whole phase: the interior block, then the rows and columns outside it.
  void UpdateMagnetic(bool allComponents);
  void UpdateElectric(bool allComponents);
  // The rows and columns outside the interior block only, in the rows kFrom..kTo (all rows by
  // default). Within a phase every value reads only the other field, so bands of rows may be
  // updated by different threads, each through its own Order4Plane.
  void UpdateMagneticEdges(bool allComponents, int32_t kFrom = 0, int32_t kTo = INT32_MAX);
  void UpdateElectricEdges(bool allComponents, int32_t kFrom = 0, int32_t kTo = INT32_MAX);
  // True when a value written since the last call is no longer finite.
  bool TakeNonFinite() {
    const bool was = nonFinite_;
    nonFinite_ = false;
    return was;
  }

 private:
  float BackwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  float BackwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  // The last row and column take the backward difference.
  float ForwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  float ForwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  float SpacingX(bool fourth) const { return fourth ? idx24_ : idx_; }
  float SpacingZ(bool fourth) const { return fourth ? idz24_ : idz_; }

  void Put(float& target, float value) {
    target = value;
    nonFinite_ = nonFinite_ || value - value != 0.0f;
  }
  void UpdateHx(int32_t i, int32_t k);
  void UpdateHz(int32_t i, int32_t k);
  void UpdateHy(int32_t i, int32_t k);
  void UpdateEy(int32_t i, int32_t k);
  void UpdateEx(int32_t i, int32_t k);
  void UpdateEz(int32_t i, int32_t k);

  FDRunState& s_;
  int32_t nx_, nz_, j_;
  int level_;  // the level written, and read for the new H
  float idx_, idz_, idx24_, idz24_;
  bool nonFinite_ = false;
};

}  // namespace gridpulse
