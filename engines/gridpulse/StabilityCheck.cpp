/*
 * Compares the time step with the limit of the scheme before a run and stops a run whose field has
 * grown too far. The limits only lead to a printed warning; the two stop functions throw RunError.
 * For seismic runs the caller supplies the squared velocity of each node, which may come from
 * StencilSquaredVelocity, and the later bound on the field rests on the InjectedTotal gathered by
 * the source injection.
 */
#include "engines/gridpulse/StabilityCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/RunError.h"

namespace gridpulse {
namespace {

// "node (x, z), x <metres> m, z <metres> m"
std::string NodeText(const FDRunState& s, int32_t x, int32_t z) {
  std::ostringstream text;
  // DX serves both axes, as the cells are square: with XMin 100 and DX 5, column 3 lies at 115 m.
  text << "node (" << x << ", " << z << "), x " << s.XMin + static_cast<float>(x) * s.DX << " m, z "
       << s.ZMin + static_cast<float>(z) * s.DX << " m";
  return text.str();
}

}  // namespace

double StableTimeStepLimit(const FDRunState& s) {
  double smallestProduct = std::numeric_limits<double>::infinity();
  const std::vector<float>& eps = s.Eps.Values();
  const std::vector<float>& mu = s.Mu.Values();
  for (std::size_t n = 0; n < eps.size(); ++n) {
    // Both factors come from the same node; combining the smallest eps with the smallest mu of
    // different nodes would give a speed found nowhere in the model.
    smallestProduct = std::min(smallestProduct, static_cast<double>(eps[n]) * static_cast<double>(mu[n]));
  }
  const double fastest = 1.0 / std::sqrt(smallestProduct);
  const double stencil = s.SchemeOrder == 4 ? 9.0 / 8.0 + 1.0 / 24.0 : 1.0;
  // With DX 0.1 m, a speed of 3e8 m/s, two dimensions and fourth order the limit is 0.1 / (3e8 *
  // 1.414 * 1.167), about 2.02e-10 s.
  return static_cast<double>(s.DX) / (fastest * std::sqrt(static_cast<double>(s.SchemeDims)) * stencil);
}

void WarnAboutUnstableTimeStep(FDRunState& s, double limit) {
  if (static_cast<double>(s.DT) <= limit) return;
  std::ostringstream text;
  text << "WARNING: the time step " << s.DT * s.TimeUnitFactor << " exceeds the stability limit "
       << limit * s.TimeUnitFactor << " of the scheme - the field will grow without bound";
  PrintLine(s, {text.str()});
}

void WarnAboutUnstableTimeStep(FDRunState& s) { WarnAboutUnstableTimeStep(s, StableTimeStepLimit(s)); }

void WarnAboutUnstableSeismicTimeStep(FDRunState& s, double stencil,
                                      const std::function<double(int32_t x, int32_t z)>& squaredVelocity) {
  double fastest = 0.0;
  // Negative squares count as 0, which keeps the root defined. With DX 5 m, a largest velocity of
  // 2.5 m/ms and stencil 1 the limit is 5 / (2.5 * 1.414), about 1.41 ms.
  for (int32_t z = 0; z <= s.NZ; ++z)
    for (int32_t x = 0; x <= s.NX; ++x) fastest = std::max(fastest, std::sqrt(std::max(squaredVelocity(x, z), 0.0)));
  if (fastest == 0.0) return;
  WarnAboutUnstableTimeStep(s, static_cast<double>(s.DX) / (fastest * std::sqrt(2.0) * stencil));
}

double StencilSquaredVelocity(const FDRunState& s, double stencilWeight) {
  // Inverts weight = 8 C v^2: a weight of 0.5 with C = 0.01 gives 0.5 / 0.08 = 6.25, a velocity of
  // 2.5 m/ms.
  return stencilWeight / (8.0 * static_cast<double>(s.Scalar.StepFactor));
}

void StopUnboundedSeismicField(const FDRunState& s, std::initializer_list<const HaloGrid*> fields) {
  if (s.TimeStep % FieldBoundInterval != 0 && s.TimeStep != s.NT) return;
  // The bound follows the input so far: a total of 0.5 allows values up to 500. While nothing has
  // been injected it is 0, and only a zero field passes.
  const float bound = static_cast<float>(FieldBoundFactor * s.Scalar.InjectedTotal);
  // One pass without branches over the grids (their halo holds copies of nodes or zeros); a
  // value beyond the bound, or not a number, fails the comparison.
  unsigned beyond = 0;
  for (const HaloGrid* field : fields) {
    for (float v : field->Values()) beyond |= !(std::fabs(v) <= bound);
  }
  if (beyond == 0) return;
  // The slower search runs only after a failed pass. It names the first node beyond the bound, in
  // the order of the fields, then by rows and columns.
  for (const HaloGrid* field : fields) {
    for (int32_t z = field->FirstZ(); z <= field->LastZ(); ++z) {
      for (int32_t x = field->FirstX(); x <= field->LastX(); ++x) {
        if (std::fabs((*field)(x, z)) <= bound) continue;
        std::ostringstream text;
        text << "the field at " << NodeText(s, x, z) << ", has grown beyond " << FieldBoundFactor
             << " times what the source put in after time step " << s.TimeStep
             << " - the run is stopped (time step too large for the velocities and densities there?)";
        throw RunError(text.str());
      }
    }
  }
}

// WriteSnapshots calls this when a value copied from level 1 to level 0 is infinite or not a
// number.
void StopNonFiniteRun(const FDRunState& s) {
  throw RunError("the field is no longer finite after time step " + std::to_string(s.TimeStep) +
                 " - the run is stopped (time step too large for the grid spacing?)");
}

}  // namespace gridpulse
