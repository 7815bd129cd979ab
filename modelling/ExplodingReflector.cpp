/*
 * Turns the material values of a raster column into reflection strengths and phases at the
 * interfaces between neighbouring nodes. Both outputs are cleared first, so whatever is skipped
 * later stays 0. Below model type 10 the column's complex wave numbers are worked out first, then
 * neighbours are combined into a complex coefficient that is split into magnitude and angle; the
 * other types compare real impedances. The length of strength sets the node count, so the input
 * spans must be at least as long.
 */
#include "modelling/ExplodingReflector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace modelling {
namespace {

constexpr double VacuumPermittivity = 8.854187817e-12;  // As/Vm
constexpr double AngularPerMegahertz = 6283185.307179586;
constexpr double PermittivityTimesPermeability = 5.56325027971928e-18;  // eps0 mu0 per 1e6^2
constexpr double ConductivityAsMetal = 5;  // S/m; above it a layer reflects like a metal (100 S/m)

// The complex wave number beta - i alpha of one node.
struct WaveNumber {
  double Beta = 0;
  double Alpha = 0;
};

WaveNumber ElectromagneticWaveNumber(double epsilon, double mue, double sigma, double frequency) {
  if (sigma > ConductivityAsMetal) sigma = 100;
  const double a = epsilon * VacuumPermittivity * frequency * AngularPerMegahertz;
  // Zero permittivity or frequency would divide by 0; with g = 0 both parts of the wave number
  // come out as 0.
  const double g = a > 0 ? sigma / a : 0.0;
  const double b = std::sqrt(g * g + 1);
  const double c = epsilon * mue * PermittivityTimesPermeability;
  // In MHz, unlike a: a scale shared by all wave numbers cancels in the reflection ratio.
  const double omega = frequency * 2 * std::numbers::pi;
  return {omega * std::sqrt(c * (b + 1)), omega * std::sqrt(c * (b - 1))};
}

// The angle of g + ih in 0 .. 2 pi.
double FullAngle(double g, double h) {
  if (g == 0) return h >= 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  // atan covers only -pi/2 .. pi/2, so the signs pick the quadrant: g = -1, h = 1 gives -pi/4 + pi
  // = 3 pi/4.
  double angle = std::atan(h / g);
  if (g < 0)
    angle += std::numbers::pi;
  else if (h < 0)
    angle += 2 * std::numbers::pi;
  return angle;
}

}  // namespace

void ExplodingReflectorColumn(int32_t modelType, double frequencyMHz, std::span<const float> c1,
                              std::span<const float> c2, std::span<const float> c3, std::span<float> strength,
                              std::span<float> phase) {
  std::fill(strength.begin(), strength.end(), 0.0F);
  std::fill(phase.begin(), phase.end(), 0.0F);
  const std::size_t nodes = strength.size();
  if (nodes < 2) return;
  if (modelType < 10) {
    std::vector<WaveNumber> k(nodes);
    for (std::size_t iz = 0; iz < nodes; ++iz) k[iz] = ElectromagneticWaveNumber(c1[iz], c2[iz], c3[iz], frequencyMHz);
    for (std::size_t iz = 0; iz + 1 < nodes; ++iz) {
      const double muUpper = c2[iz];
      const double muLower = c2[iz + 1];
      const double a = muLower * k[iz].Beta;
      const double b = -muLower * k[iz].Alpha;
      const double c = muUpper * k[iz + 1].Beta;
      const double d = -muUpper * k[iz + 1].Alpha;
      // The ratio n / d is expanded with the conjugate of d, giving (g + ih) / o. Lossless nodes
      // of permeability 1 and permittivity 4 over 16 have a : c = 2 : 4, hence strength 12 / 36 =
      // 1/3 and phase pi.
      const double nRe = a - c, nIm = b - d;
      const double dRe = a + c, dIm = b + d;
      const double o = dRe * dRe + dIm * dIm;
      const double g = nRe * dRe + nIm * dIm;
      const double h = nIm * dRe - nRe * dIm;
      // An upper wave number of 0 yields 0 here, where the bare ratio would give magnitude 1.
      const double s = o > 0 && !(a == 0 && b == 0) ? std::sqrt(g * g + h * h) / o : 0.0;
      if (s != 0) {
        strength[iz] = static_cast<float>(s);
        phase[iz] = static_cast<float>(FullAngle(g, h));
      }
    }
    return;
  }
  const std::span<const float> velocity = modelType == 12 ? c2 : c1;
  for (std::size_t iz = 0; iz + 1 < nodes; ++iz) {
    // The sign stays in the strength: 2000 over 3000 at density 2 gives (6000 - 4000) / 10000 =
    // 0.2, the reverse -0.2.
    const double upper = static_cast<double>(velocity[iz]) * c3[iz];
    const double lower = static_cast<double>(velocity[iz + 1]) * c3[iz + 1];
    const double sum = lower + upper;
    const double difference = lower - upper;
    if (sum != 0 && difference != 0) strength[iz] = static_cast<float>(difference / sum);
  }
}

}  // namespace modelling
