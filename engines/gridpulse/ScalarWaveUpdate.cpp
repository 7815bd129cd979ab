/*
 * Advances the scalar field by one time step on three levels, old, now and new. MirrorScalarHalo
 * must run before UpdateScalarInterior, because edge nodes read the halo of WaveNow and the
 * rotation overwrites it with that of WaveNew. ScalarFrameWidth decides which nodes get the
 * second-order formula and which a fourth-order one, and the stability factor follows the same
 * choice. RotateScalarLevels comes last, since the update and the absorbing edges still need both
 * earlier levels.
 */
#include "engines/gridpulse/ScalarWaveUpdate.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/ConservativeFourthOrder.h"

namespace gridpulse {
namespace {

constexpr float OneTwelfth = 0.0833f;

// Leapfrog step: twice the current value less the old one, plus the net flux from the four
// neighbours. B of a node belongs to its links to the right and downwards; the links to the left
// and above use the B of those neighbours. The weights add up to zero, so a constant field gives
// no flux whatever B is.
float SecondOrderNode(const ScalarWaveState& w, int32_t i, int32_t j) {
  const HaloGrid& p = w.WaveNow;
  const HaloGrid& b = w.FluxCoef;
  const float h = 2.0f * p(i, j) - w.WaveOld(i, j);
  const float bc = b(i, j);
  const float t2 = p(i, j - 1) * b(i, j - 1) +
                   ((((p(i, j + 1) + p(i + 1, j)) * bc) - ((2.0f * bc + b(i, j - 1)) + b(i - 1, j)) * p(i, j)) +
                    p(i - 1, j) * b(i - 1, j));
  return (2.0f * w.StepCoef(i, j)) * t2 + h;
}

// The fourth-order update of a uniform flux coefficient: B times the fourth-order Laplacian.
float FourthOrderNode(const ScalarWaveState& w, int32_t i, int32_t j) {
  const HaloGrid& p = w.WaveNow;
  const float pc = p(i, j);
  const float h = 2.0f * pc - w.WaveOld(i, j);
  // The weights 16, -1, -30, 16, -1 add up to zero. The reach of two nodes is why a frame of at
  // least one node is needed: the halo is filled only one node deep.
  const float lx = (((16.0f * p(i + 1, j) - p(i + 2, j)) - 30.0f * pc) + 16.0f * p(i - 1, j)) - p(i - 2, j);
  const float lz = (((16.0f * p(i, j + 1) - p(i, j + 2)) - 30.0f * pc) + 16.0f * p(i, j - 1)) - p(i, j - 2);
  return ((OneTwelfth * w.FluxCoef(i, j)) * (lz + lx)) * (2.0f * w.StepCoef(i, j)) + h;
}

}  // namespace

int32_t ScalarFrameWidth(const FDRunState& s) {
  if (s.SchemeOrder == 2) return 0;
  return s.Scalar.FluxCoefVaries ? 2 : 1;
}

double ScalarStencilFactor(const FDRunState& s) {
  switch (ScalarFrameWidth(s)) {
    case 0: return 1.0;
    // For the shortest wave, with signs alternating from node to node, the fourth-order weights
    // give 64/12 = 16/3 against 4 for the second-order ones. The ratio 4/3 shortens the stable
    // step by its square root, about 1.155.
    case 1: return std::sqrt(4.0 / 3.0);
    default: return ConservativeFourthOrderStencil;
  }
}

// Repeats the centre coefficient of SecondOrderNode, so the two must change together. With A =
// 0.25 and B = 1 everywhere the weight is 0.5 * 4 = 2, just at the limit.
float ScalarStencilWeight(const ScalarWaveState& w, int32_t x, int32_t z) {
  const HaloGrid& b = w.FluxCoef;
  return (2.0f * w.StepCoef(x, z)) * ((2.0f * b(x, z) + b(x, z - 1)) + b(x - 1, z));
}

void MirrorScalarHalo(FDRunState& s) {
  HaloGrid& p = s.Scalar.WaveNow;
  // Equal values on both sides of row 0 make the centred vertical gradient vanish there. The halo
  // corners stay unfilled, as the node formulas here read along rows and columns only.
  for (int32_t i = 0; i <= s.NX; ++i) p(i, -1) = p(i, 1);
  if (s.BoundaryType != 4) return;
  for (int32_t i = 0; i <= s.NX; ++i) p(i, s.NZ + 1) = p(i, s.NZ - 1);
  for (int32_t j = 0; j <= s.NZ; ++j) p(-1, j) = p(1, j);
  for (int32_t j = 0; j <= s.NZ; ++j) p(s.NX + 1, j) = p(s.NX - 1, j);
}

void UpdateScalarInterior(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  const int32_t frame = ScalarFrameWidth(s);
  // The fourth-order nodes inside the frame.
  const int32_t firstColumn = w.FirstColumn + frame, lastColumn = w.LastColumn - frame;
  const int32_t firstRow = w.FirstRow + frame, lastRow = w.LastRow - frame;
  // The two limits keep a narrow range from being left or computed twice. Columns 1..3 with frame
  // 2 give firstColumn 3 and lastColumn 1; the left part is then 1..2 and the right part 3..3.
  const int32_t leftFrameEnd = std::min(firstColumn - 1, w.LastColumn);
  const int32_t rightFrameStart = std::max(lastColumn + 1, leftFrameEnd + 1);
  for (int32_t j = w.FirstRow; j <= w.LastRow; ++j) {
    // In a range too low for inner rows, firstRow exceeds lastRow and every row takes this branch.
    if (frame == 0 || j < firstRow || j > lastRow) {
      for (int32_t i = w.FirstColumn; i <= w.LastColumn; ++i) w.WaveNew(i, j) = SecondOrderNode(w, i, j);
      continue;
    }
    for (int32_t i = w.FirstColumn; i <= leftFrameEnd; ++i) w.WaveNew(i, j) = SecondOrderNode(w, i, j);
    for (int32_t i = rightFrameStart; i <= w.LastColumn; ++i) w.WaveNew(i, j) = SecondOrderNode(w, i, j);
    if (frame == 1) {
      for (int32_t i = firstColumn; i <= lastColumn; ++i) w.WaveNew(i, j) = FourthOrderNode(w, i, j);
    }
  }
  // The loop above has left the inner nodes of a frame of 2 untouched; they are filled here.
  if (frame == 2) UpdateConservativeRows(s, firstRow, lastRow, firstColumn, lastColumn);
}

void AbsorbScalarEdges(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  const HaloGrid& p = w.WaveNow;
  const HaloGrid& o = w.WaveOld;
  HaloGrid& n = w.WaveNew;
  const float inverse = 1.0f / s.DXCopy;
  const auto ratio = [&](float v) { return (s.DTCopy * v) * inverse; };
  const int32_t nx = s.NX, nz = s.NZ;
  if (s.FreeSurface != 1) {
    for (int32_t i = w.FirstColumn; i <= w.LastColumn; ++i) {
      // With a ratio of 1 this reduces to 2 p(i, 1) - o(i, 2). A wave moving up one node per step
      // has o(i, 2) = p(i, 1), so the edge takes p(i, 1) and nothing is reflected. The other three
      // edges use the same form, mirrored where needed.
      n(i, 0) = ((p(i, 0) + p(i, 1)) - o(i, 1)) + ((p(i, 1) - p(i, 0)) - (o(i, 2) - o(i, 1))) * ratio(w.EdgeVelocityTop[i]);
    }
  }
  for (int32_t i = w.FirstColumn; i <= w.LastColumn; ++i) {
    n(i, nz) = ((p(i, nz) + p(i, nz - 1)) - o(i, nz - 1)) -
               ((p(i, nz) - p(i, nz - 1)) - (o(i, nz - 1) - o(i, nz - 2))) * ratio(w.EdgeVelocityBottom[i]);
  }
  // The side loops run over all rows and come after the top and bottom ones, so the corner nodes
  // hold the side condition.
  for (int32_t j = 0; j <= nz; ++j) {
    n(0, j) = ((p(1, j) + p(0, j)) - o(1, j)) + ((p(1, j) - p(0, j)) - (o(2, j) - o(1, j))) * ratio(w.EdgeVelocityLeft[j]);
  }
  for (int32_t j = 0; j <= nz; ++j) {
    n(nx, j) = ((p(nx - 1, j) + p(nx, j)) - o(nx - 1, j)) -
               ((p(nx, j) - p(nx - 1, j)) - (o(nx - 1, j) - o(nx - 2, j))) * ratio(w.EdgeVelocityRight[j]);
  }
}

void RotateScalarLevels(FDRunState& s) {
  ScalarWaveState& w = s.Scalar;
  // The old level must take the current one before that is overwritten; in the reverse order both
  // would hold the new level.
  w.WaveOld.Values() = w.WaveNow.Values();
  w.WaveNow.Values() = w.WaveNew.Values();
}

}  // namespace gridpulse
