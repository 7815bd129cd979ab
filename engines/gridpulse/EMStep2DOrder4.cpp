/*
 * Advances a two-dimensional run with a complete magnetic phase followed by a complete electric
 * phase in each time step. Each phase first covers an interior block, then visits the remaining
 * rows and columns, so that every node in a component's range is updated once. The blocks only
 * split the traversal: each update method decides from its own indexes whether the four-point
 * stencil fits, and passes that choice to both the difference and its spacing factor. The time
 * loop calls the two phases through a lambda, with one flag that turns Hy, Ex and Ez on or off.
 */
#include "engines/gridpulse/EMStep2DOrder4.h"

#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/EMUpdateFormulas.h"

namespace gridpulse {
namespace {

// The phases of one fourth-order step in the plane j = NY: each reads level 0 and writes level
// 1 (the electric phase reads the new H from level 1).
class Order4Plane {
 public:
  // Bounds are inclusive on both ends, and a block whose first index exceeds its last is empty.
  // With NX = 3 the magnetic interior spans columns 2..1 and holds no node.
  struct Block {
    int32_t iFirst, iLast, kFirst, kLast;
  };
  explicit Order4Plane(FDRunState& state);

  void UpdateMagnetic(bool allComponents);
  void UpdateElectric(bool allComponents);

 private:
  // The blocks where every component of the phase takes the fourth-order stencil.
  Block MagneticInterior() const { return {2, nx_ - 2, 2, nz_ - 2}; }
  // This is the intersection of the fourth-order conditions of Ey, Ex and Ez. Ex alone would allow
  // column nx - 1 and Ez alone row nz - 1; those nodes are reached in the edge pass and still take
  // the fourth-order stencil there.
  Block ElectricInterior() const { return {1, nx_ - 2, 1, nz_ - 2}; }
  // The rows and columns outside the interior block.
  void UpdateMagneticEdges(bool allComponents);
  void UpdateElectricEdges(bool allComponents);

  float BackwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  float BackwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  // The last row and column take the backward difference.
  float ForwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  float ForwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const;
  // For a field rising by 1 per node, D4 gives 0 - 27 + 54 - 3 = 24 where the two-point difference
  // gives 1. The flag that selects the stencil must therefore select the factor too.
  float SpacingX(bool fourth) const { return fourth ? idx24_ : idx_; }
  float SpacingZ(bool fourth) const { return fourth ? idz24_ : idz_; }

  void UpdateHx(int32_t i, int32_t k);
  void UpdateHz(int32_t i, int32_t k);
  void UpdateHy(int32_t i, int32_t k);
  void UpdateEy(int32_t i, int32_t k);
  void UpdateEx(int32_t i, int32_t k);
  void UpdateEz(int32_t i, int32_t k);

  FDRunState& s_;
  int32_t nx_, nz_, j_;
  float idx_, idz_, idx24_, idz24_;
};

// Visits (i, k) of `range` that lie outside `interior`, row by row.
template <typename Visit>
void ForEachOutside(const Order4Plane::Block& range, const Order4Plane::Block& interior, Visit visit) {
  for (int32_t k = range.kFirst; k <= range.kLast; ++k) {
    // The column test keeps an empty interior from causing a jump backwards. With NX = 2 the
    // magnetic interior is 2..0, and the skip below would send i from 2 to 1 again and again
    // without end.
    const bool rowCrossesInterior = k >= interior.kFirst && k <= interior.kLast && interior.iFirst <= interior.iLast;
    for (int32_t i = range.iFirst; i <= range.iLast; ++i) {
      // Jumps over the interior in one move: for columns 0..10 and interior 2..8 the visits are 0,
      // 1, 9, 10. The test is for equality, so a range has to start at or before the interior's
      // first column.
      if (rowCrossesInterior && i == interior.iFirst) i = interior.iLast + 1;
      if (i > range.iLast) break;
      visit(i, k);
    }
  }
}

}  // namespace

Order4Plane::Order4Plane(FDRunState& s)
    : s_(s), nx_(s.NX), nz_(s.NZ), j_(s.NY), idx_(s.InvDX), idz_(s.InvDZ), idx24_(s.InvDX24), idz24_(s.InvDZ24) {}

// Reads only level 0 and writes only level 1, so the interior and the edges could be visited in
// any order without changing a value.
void Order4Plane::UpdateMagnetic(bool allComponents) {
  const Block interior = MagneticInterior();
  for (int32_t k = interior.kFirst; k <= interior.kLast; ++k) {
    for (int32_t i = interior.iFirst; i <= interior.iLast; ++i) {
      UpdateHx(i, k);
      UpdateHz(i, k);
      if (allComponents) UpdateHy(i, k);
    }
  }
  UpdateMagneticEdges(allComponents);
}

void Order4Plane::UpdateMagneticEdges(bool allComponents) {
  const Block interior = MagneticInterior();
  // Each range starts at 1 along the axes its component differences backwards, because the
  // two-point form reads index - 1. Hx differences along z only and so includes column 0.
  ForEachOutside({0, nx_, 1, nz_}, interior, [this](int32_t i, int32_t k) { UpdateHx(i, k); });
  ForEachOutside({1, nx_, 0, nz_}, interior, [this](int32_t i, int32_t k) { UpdateHz(i, k); });
  if (allComponents) ForEachOutside({1, nx_, 1, nz_}, interior, [this](int32_t i, int32_t k) { UpdateHy(i, k); });
}

// Needs the whole magnetic phase, edges included, to be finished: a fourth-order Ey(i, k) reads Hx
// at row k + 2 and Hz at column i + 2, which a shared sweep would not have written yet.
void Order4Plane::UpdateElectric(bool allComponents) {
  const Block interior = ElectricInterior();
  for (int32_t k = interior.kFirst; k <= interior.kLast; ++k) {
    for (int32_t i = interior.iFirst; i <= interior.iLast; ++i) {
      UpdateEy(i, k);
      if (allComponents) {
        UpdateEx(i, k);
        UpdateEz(i, k);
      }
    }
  }
  UpdateElectricEdges(allComponents);
}

void Order4Plane::UpdateElectricEdges(bool allComponents) {
  const Block interior = ElectricInterior();
  ForEachOutside({0, nx_, 0, nz_}, interior, [this](int32_t i, int32_t k) { UpdateEy(i, k); });
  if (allComponents) {
    ForEachOutside({1, nx_, 0, nz_}, interior, [this](int32_t i, int32_t k) { UpdateEx(i, k); });
    ForEachOutside({0, nx_, 1, nz_}, interior, [this](int32_t i, int32_t k) { UpdateEz(i, k); });
  }
}

// Both forms are centred between rows k - 1 and k; the wide one also needs rows k - 2 and k + 1 to
// exist, which the caller's flag has to guarantee.
float Order4Plane::BackwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
  return fourth ? D4(f(i, j_, k - 2), f(i, j_, k - 1), f(i, j_, k), f(i, j_, k + 1)) : f(i, j_, k) - f(i, j_, k - 1);
}
float Order4Plane::BackwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
  return fourth ? D4(f(i - 2, j_, k), f(i - 1, j_, k), f(i, j_, k), f(i + 1, j_, k)) : f(i, j_, k) - f(i - 1, j_, k);
}
float Order4Plane::ForwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
  if (fourth) return D4(f(i, j_, k - 1), f(i, j_, k), f(i, j_, k + 1), f(i, j_, k + 2));
  // Row nz has no successor, so it reuses the difference that row nz - 1 takes, f(nz) - f(nz - 1).
  return k == nz_ ? f(i, j_, nz_) - f(i, j_, nz_ - 1) : f(i, j_, k + 1) - f(i, j_, k);
}
float Order4Plane::ForwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
  if (fourth) return D4(f(i - 1, j_, k), f(i, j_, k), f(i + 1, j_, k), f(i + 2, j_, k));
  return i == nx_ ? f(nx_, j_, k) - f(nx_ - 1, j_, k) : f(i + 1, j_, k) - f(i, j_, k);
}

void Order4Plane::UpdateHx(int32_t i, int32_t k) {
  // The k bounds keep rows k - 2..k + 1 inside 0..nz: with NZ = 10, rows 2..9 qualify and rows 1
  // and 10 fall back. The i bound is not needed by this z stencil, but it decides which columns
  // use second order, so changing it changes the results.
  const bool fourth = k >= 2 && k <= nz_ - 1 && i <= nx_ - 2;
  s_.Hx[1](i, j_, k) = (BackwardZ(s_.Ey[0], i, k, fourth) * s_.DbHx(i, j_, k)) * SpacingZ(fourth) + s_.Hx[0](i, j_, k);
}
void Order4Plane::UpdateHz(int32_t i, int32_t k) {
  const bool fourth = i >= 2 && i <= nx_ - 1 && k <= nz_ - 2;
  s_.Hz[1](i, j_, k) = s_.Hz[0](i, j_, k) - (BackwardX(s_.Ey[0], i, k, fourth) * s_.DbHz(i, j_, k)) * SpacingX(fourth);
}
void Order4Plane::UpdateHy(int32_t i, int32_t k) {
  // One flag serves both differences, so a node too close to an edge on one axis drops to second
  // order on both: at i = 1, k = 5 the z difference is also the two-point one.
  const bool fourth = i >= 2 && i <= nx_ - 1 && k >= 2 && k <= nz_ - 1;
  s_.Hy[1](i, j_, k) = MagneticUpdate(BackwardX(s_.Ez[0], i, k, fourth), SpacingX(fourth), BackwardZ(s_.Ex[0], i, k, fourth),
                                      SpacingZ(fourth), s_.DbHy(i, j_, k), s_.Hy[0](i, j_, k));
}
void Order4Plane::UpdateEy(int32_t i, int32_t k) {
  // The forward stencil spans i - 1..i + 2 and k - 1..k + 2. With NX = 10, columns 1..8 qualify;
  // column 0 lacks a left neighbour and columns 9 and 10 lack the second one to the right.
  const bool fourth = i >= 1 && i <= nx_ - 2 && k >= 1 && k <= nz_ - 2;
  s_.Ey[1](i, j_, k) = ElectricUpdate(ForwardZ(s_.Hx[1], i, k, fourth), SpacingZ(fourth), ForwardX(s_.Hz[1], i, k, fourth),
                                      SpacingX(fourth), s_.CbEy(i, j_, k), s_.CaEy(i, j_, k), s_.Ey[0](i, j_, k));
}
void Order4Plane::UpdateEx(int32_t i, int32_t k) {
  const bool fourth = i >= 1 && i <= nx_ - 1 && k >= 1 && k <= nz_ - 2;
  s_.Ex[1](i, j_, k) =
      s_.CaEx(i, j_, k) * s_.Ex[0](i, j_, k) - (ForwardZ(s_.Hy[1], i, k, fourth) * s_.CbEx(i, j_, k)) * SpacingZ(fourth);
}
void Order4Plane::UpdateEz(int32_t i, int32_t k) {
  const bool fourth = i >= 1 && i <= nx_ - 2 && k >= 1 && k <= nz_ - 1;
  s_.Ez[1](i, j_, k) =
      (ForwardX(s_.Hy[1], i, k, fourth) * s_.CbEz(i, j_, k)) * SpacingX(fourth) + s_.CaEz(i, j_, k) * s_.Ez[0](i, j_, k);
}

void StepEMField2DOrder4A(FDRunState& s) {
  Order4Plane plane(s);
  // With the flag false, Hy, Ex and Ez are neither read nor written, so their arrays need not
  // exist. Ey, Hx and Hz depend only on each other and on their coefficients.
  RunEMTimeLoop(s, [&] {
    plane.UpdateMagnetic(false);
    plane.UpdateElectric(false);
  });
}

void StepEMField2DOrder4B(FDRunState& s) {
  Order4Plane plane(s);
  RunEMTimeLoop(s, [&] {
    plane.UpdateMagnetic(true);
    plane.UpdateElectric(true);
  });
}

}  // namespace gridpulse
