#include "engines/gridpulse/ElasticMargin.h"

#include <algorithm>
#include <cmath>

namespace gridpulse {
namespace {

// The margin never exceeds this width (nodes), whatever the wavelength.
constexpr int32_t MaxElasticMarginWidth = 100;

// The longest period the signal carries (ms): that of its lowest frequency for the sweep.
double LongestSignalPeriod(const FDRunState& s) {
  if (s.SignalType == 7 && s.MinFrequency > 0.0f) return 1.0 / std::min(s.MinFrequency, s.MaxFrequency);
  return s.SignalPeriod;
}

// Calls visit(row, first, last) for each row of `grid` with the columns first..last of its
// margin in that row: the whole row above and below the model, beside it the columns left of 0
// and right of NX.
template <typename Visit>
void ForMarginRuns(const FDRunState& s, const HaloGrid& grid, Visit visit) {
  for (int32_t z = grid.FirstZ(); z <= grid.LastZ(); ++z) {
    if (z < 0 || z > s.NZ) {
      visit(z, grid.FirstX(), grid.LastX());
      continue;
    }
    visit(z, grid.FirstX(), -1);
    visit(z, s.NX + 1, grid.LastX());
  }
}

}  // namespace

int32_t ElasticMarginWidth(const FDRunState& s) {
  if (s.BoundaryType < 1 || s.BoundaryType > 3) return 0;
  const ElasticState& e = s.Elastic;
  float fastest = 0.0f;
  for (const std::vector<float>* edge : {&e.EdgePTop, &e.EdgePBottom, &e.EdgePLeft, &e.EdgePRight}) {
    for (float vp : *edge) fastest = std::max(fastest, vp);
  }
  const double wavelength = static_cast<double>(fastest) * LongestSignalPeriod(s) / static_cast<double>(s.DX);
  if (!(wavelength > MinElasticMarginWidth)) return MinElasticMarginWidth;
  return static_cast<int32_t>(std::ceil(std::min(wavelength, double{MaxElasticMarginWidth})));
}

void AddElasticMargin(FDRunState& s) {
  ElasticState& e = s.Elastic;
  const int32_t n = ElasticMarginWidth(s);
  e.Margin = {n, n, s.FreeSurface == 1 ? 0 : n, n};
  for (HaloGrid* grid : {&e.DispXNew, &e.DispXNow, &e.DispXOld, &e.DispZNew, &e.DispZNow, &e.DispZOld, &e.LameLambda,
                         &e.ShearModulus, &e.ElasticStepCoef}) {
    grid->Widen(e.Margin);
  }
  for (HaloGrid* material : {&e.LameLambda, &e.ShearModulus, &e.ElasticStepCoef}) material->CopyEdgesIntoHalo();
  e.MarginDamping.Allocate(s.NX, s.NZ, e.Margin);
  ScalarWaveState& range = s.Scalar;
  range.FirstColumn -= e.Margin.left, range.LastColumn += e.Margin.right;
  range.FirstRow -= e.Margin.top, range.LastRow += e.Margin.bottom;
  if (n == 0) return;
  const double width = n;
  ForMarginRuns(s, e.MarginDamping, [&](int32_t z, int32_t first, int32_t last) {
    for (int32_t x = first; x <= last; ++x) {
      // The distance into the margin as a share of its width, across a corner the two summed.
      const double across = std::max({-x, x - s.NX, 0}) / width, down = std::max({-z, z - s.NZ, 0}) / width;
      const double modulus = static_cast<double>(e.LameLambda(x, z)) + 2.0 * e.ShearModulus(x, z);
      const double vp = std::sqrt(std::max(modulus * e.ElasticStepCoef(x, z) / s.Scalar.StepFactor, 0.0));
      const double courant = vp * s.DT / s.DX;
      e.MarginDamping(x, z) = static_cast<float>(MarginDampingFactor * courant / width * (across * across + down * down));
    }
  });
}

void DampElasticMargin(FDRunState& s) {
  ElasticState& e = s.Elastic;
  ForMarginRuns(s, e.MarginDamping, [&](int32_t z, int32_t first, int32_t last) {
    const float* b = e.MarginDamping.Row(z);
    for (HaloGrid* level : {&e.DispXNew, &e.DispXNow, &e.DispZNew, &e.DispZNow}) {
      float* values = level->Row(z);
      for (int32_t x = first; x <= last; ++x) values[x] -= b[x] * values[x];
    }
  });
}

}  // namespace gridpulse
