/*
 * Extends the model's materials outward into its margins and grades the conductivity there by
 * distance from the edge. FillAbsorbingRanges walks the z margins, then x, then y; the later
 * passes copy from nodes that earlier ones filled, so corners are graded in more than one
 * direction. MarginFiller holds the rule for a single node. PrintAbsorbingWidth settles the
 * widths, so it has to run before the arrays are sized.
 */
#include "engines/gridpulse/AbsorbingRanges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/gridpulse/Console.h"

namespace gridpulse {
namespace {

bool LinearProfile(int32_t boundaryType) { return boundaryType == 1 || boundaryType == 3; }
bool ExponentialProfile(int32_t boundaryType) { return boundaryType == 2 || boundaryType == 4; }

class MarginFiller {
 public:
  // Both divisions are integer ones: a linear width of 120 gives 2, an exponential width of 30
  // gives 1. An exponential width below 20 gives 0, which makes sigmaMax 0.
  explicit MarginFiller(FDRunState& s)
      : s_(s), n_(s.AbsorbWidth), ny_(s.AbsorbWidthY),
        g_(static_cast<float>(LinearProfile(s.BoundaryType) ? std::max(s.AbsorbWidth / 50, 1) : s.AbsorbWidth / 20)),
        inverseWidth_(1.0f / static_cast<float>(s.AbsorbWidth)) {}

  // Margin node (i, j, k) from source node (si, sj, sk) at distance d, in model indexes.
  void Fill(int32_t i, int32_t j, int32_t k, int32_t si, int32_t sj, int32_t sk, int32_t d) {
    // Model index -n_ lands on array index 0, so margin nodes on the low sides have negative model
    // indexes.
    const std::size_t node = s_.Eps.Index(i + n_, j + ny_, k + n_);
    const std::size_t source = s_.Eps.Index(si + n_, sj + ny_, sk + n_);
    std::vector<float>& eps = s_.Eps.Values();
    std::vector<float>& sigma = s_.Sigma.Values();
    if (s_.SourceType == 2) {
      s_.ReflectorStrength.Values()[node] = s_.ReflectorStrength.Values()[source];
      s_.ReflectorPhase.Values()[node] = s_.ReflectorPhase.Values()[source];
    }
    const float sigma0 = sigma[source];
    const float sigmaMax = (eps[source] * (s_.AngularFrequency * g_)) * VacuumPermittivity;
    float value = sigma0;
    // An edge that already conducts at least sigmaMax keeps its conductivity unchanged through the
    // margin.
    if (sigmaMax > sigma0) {
      const float distance = static_cast<float>(d);
      if (LinearProfile(s_.BoundaryType)) {
        value = inverseWidth_ * ((sigmaMax - sigma0) * distance) + sigma0;
      } else {
        float c = sigma0;
        // The logarithm needs a positive start. The replacement is also stored at the source node,
        // so later nodes filled from it start at the same value.
        if (!(sigma0 > 0.0f)) {
          c = 0.001f * sigmaMax;
          sigma[source] = c;
        }
        // Equals c * (sigmaMax / c)^(d / width): from c = 0.001 sigmaMax, half the width gives
        // about 0.032 sigmaMax and the full width gives sigmaMax.
        value = std::exp(inverseWidth_ * (distance * std::log((1.0f / c) * sigmaMax))) * c;
      }
    }
    sigma[node] = value;
    eps[node] = eps[source];
    s_.Mu.Values()[node] = s_.Mu.Values()[source];
  }

 private:
  FDRunState& s_;
  int32_t n_, ny_;
  float g_, inverseWidth_;
};

}  // namespace

void PrintAbsorbingWidth(FDRunState& s) {
  if (LinearProfile(s.BoundaryType)) {
    PrintLine(s, {"absorbing linear range of", std::to_string(s.AbsorbWidth), "points"});
  } else if (ExponentialProfile(s.BoundaryType)) {
    PrintLine(s, {"absorbing exponential range of", std::to_string(s.AbsorbWidth), "points"});
  } else {
    s.AbsorbWidth = 0;
    s.AbsorbWidthY = 0;
  }
}

void FillAbsorbingRanges(FDRunState& s) {
  PrintLine(s, {"set absorbing range"});
  const int32_t n = s.AbsorbWidth, ny = s.AbsorbWidthY;
  if (n == 0 && ny == 0) return;
  MarginFiller margin(s);
  const int32_t nx = s.NX, nyModel = s.NY, nz = s.NZ;
  for (int32_t k = -1; k >= -n; --k)
    for (int32_t j = 0; j <= nyModel; ++j)
      for (int32_t i = 0; i <= nx; ++i) margin.Fill(i, j, k, i, j, 0, -k);
  for (int32_t k = nz + 1; k <= nz + n; ++k)
    for (int32_t j = 0; j <= nyModel; ++j)
      for (int32_t i = 0; i <= nx; ++i) margin.Fill(i, j, k, i, j, nz, k - nz);
  // Here k includes the z margins, whose nodes at i = 0 must already be filled.
  for (int32_t k = -n; k <= nz + n; ++k)
    for (int32_t j = 0; j <= nyModel; ++j)
      for (int32_t i = -1; i >= -n; --i) margin.Fill(i, j, k, 0, j, k, -i);
  for (int32_t k = -n; k <= nz + n; ++k)
    for (int32_t j = 0; j <= nyModel; ++j)
      for (int32_t i = nx + 1; i <= nx + n; ++i) margin.Fill(i, j, k, nx, j, k, i - nx);
  if (ny <= 0) return;
  for (int32_t k = -n; k <= nz + n; ++k)
    for (int32_t i = -n; i <= nx + n; ++i)
      for (int32_t j = -1; j >= -ny; --j) margin.Fill(i, j, k, i, 0, k, -j);
  for (int32_t k = -n; k <= nz + n; ++k)
    for (int32_t i = -n; i <= nx + n; ++i)
      for (int32_t j = nyModel + 1; j <= nyModel + ny; ++j) margin.Fill(i, j, k, i, nyModel, k, j - nyModel);
}

}  // namespace gridpulse
