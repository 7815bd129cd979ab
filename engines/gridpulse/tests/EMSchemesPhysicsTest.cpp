// The second-order and three-dimensional schemes against the physics of small homogeneous
// models at 20 cells a wavelength: travel times, agreement of the two orders, and energy kept
// without losses. The runs take the program's time loop (bit-identical to the plain routines).
#include <gtest/gtest.h>

#include <cmath>

#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/tests/EMReceiverTraces.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

constexpr double LightSpeed = 0.299792458;       // m/ns
constexpr double OneCell = 0.05 * 2.0 / LightSpeed;  // travel time of one 5 cm cell at permittivity 4, ns

// A homogeneous model of relative permittivity 4 on a 5 cm grid stepped at 0.1 ns, with a
// Ricker point source of 150 MHz (1 m, 20 cells a wavelength) exciting Ey, recorded along x
// through the source.
TestModel Homogeneous(int fdScheme, int nx, int ny, int nz) {
  TestModel m;
  m.FDScheme = fdScheme, m.NX = nx, m.NY = ny, m.NZ = nz;
  m.BoundaryType = 2, m.SignalType = 2, m.SignalPeriod = 6.6667f;
  m.OutputType = 1, m.Output = {0, 1, 0, 0, 0, 0}, m.XZScale = 1, m.TimeScale = 1;
  m.SourceX = 0.25f, m.SourceY = ny * 0.025f, m.SourceZ = nz * 0.025f;
  m.RecXStart = 0.0f, m.RecXEnd = nx * 0.05f, m.RecZStart = m.RecZEnd = m.SourceZ;
  return m;
}

// Step and size of the largest magnitude.
std::pair<int, double> Peak(const std::vector<double>& trace) {
  int at = 0;
  for (int t = 0; t < static_cast<int>(trace.size()); ++t) {
    if (std::fabs(trace[t]) > std::fabs(trace[at])) at = t;
  }
  return {at, std::fabs(trace[at])};
}

TEST(SchemePhysics, ThreeDimensionalTravelTimeAndBothOrdersAgree) {
  std::vector<std::vector<double>> far;
  for (int fdScheme : {10, 11}) {
    SCOPED_TRACE(fdScheme);
    TestModel model = Homogeneous(fdScheme, 44, 8, 8);
    model.TMax = 22.0f;
    const auto traces = testing::EyReceiverTraces(model, {15, 35});
    EXPECT_NEAR(testing::CorrelationLag(traces[0], traces[1]) * 0.1, 20 * 0.05 * 2.0 / LightSpeed, OneCell);
    far.push_back(traces[1]);
  }
  const auto [at2, size2] = Peak(far[0]);
  const auto [at4, size4] = Peak(far[1]);
  EXPECT_NEAR(at2 * 0.1, at4 * 0.1, OneCell);
  EXPECT_NEAR(size2 / size4, 1.0, 0.05);
}

TEST(SchemePhysics, TwoDimensionalOrdersAgree) {
  std::vector<std::vector<double>> far;
  for (int fdScheme : {0, 1}) {
    TestModel model = Homogeneous(fdScheme, 80, 0, 40);
    model.TMax = 30.0f;
    far.push_back(testing::EyReceiverTraces(model, {45})[0]);
  }
  const auto [at2, size2] = Peak(far[0]);
  const auto [at4, size4] = Peak(far[1]);
  EXPECT_NEAR(at2 * 0.1, at4 * 0.1, OneCell);
  EXPECT_NEAR(size2 / size4, 1.0, 0.05);
}

// Sum of eps E^2 + mu H(n - 1/2) H(n + 1/2) over every position the coefficients cover, in units
// of DT (eps = DT / Cb and mu = DT / Db without losses).
double Energy(FDRunState& s, const std::vector<std::vector<float>>& before) {
  const NodeArray* coefficient[7] = {nullptr, &s.CbEx, &s.CbEy, &s.CbEz, &s.DbHx, &s.DbHy, &s.DbHz};
  double energy = 0;
  for (int c = 1; c <= 6; ++c) {
    const NodeArray& now = Component(s, c)[0];
    if (!now.Exists()) continue;
    const std::vector<float>& factor = coefficient[c]->Values();
    for (std::size_t n = 0; n < factor.size(); ++n) {
      if (factor[n] == 0.0f) continue;
      const double other = c <= 3 ? before[c][n] : now.Values()[n];
      energy += double(before[c][n]) * other / factor[n];
    }
  }
  return energy;
}

TEST(SchemePhysics, LosslessEnergyStaysAfterTheSourceStops) {
  const struct {
    int fdScheme;
    int nx, ny, nz;
    std::array<int, 6> source;
  } cases[] = {{10, 12, 12, 12, {0, 1, 0, 0, 0, 0}},
               {11, 12, 12, 12, {0, 1, 0, 0, 0, 0}},
               {0, 60, 0, 60, {0, 1, 0, 0, 0, 0}},   // Ey, Hx, Hz only
               {0, 60, 0, 60, {1, 1, 0, 0, 0, 0}}};  // all six
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fdScheme) + (c.source[0] == 1 ? " all six" : ""));
    TestModel model = Homogeneous(c.fdScheme, c.nx, c.ny, c.nz);
    model.BoundaryType = 0, model.OutputType = 0, model.Output = {0, 0, 0, 0, 0, 0}, model.Source = c.source;
    model.SourceX = c.ny > 0 ? 0.35f : 0.7f, model.SourceY = c.ny * 0.02f, model.SourceZ = c.ny > 0 ? 0.3f : 1.1f;
    TempFolder folder;
    std::ostringstream console;
    FDRunState s;
    testing::PrepareRun(s, folder, model, console);
    const auto step = [&](int steps) {
      s.NT = steps;
      RunElectromagneticTimeLoop(s);
    };
    step(s.SignalSteps);
    s.SignalSteps = 0;  // the source has stopped
    std::vector<double> energies;
    for (int chunk = 0; chunk < 20; ++chunk) {
      step(999);
      std::vector<std::vector<float>> before(7);
      for (int comp = 1; comp <= 6; ++comp) {
        if (Component(s, comp)[0].Exists()) before[comp] = Component(s, comp)[0].Values();
      }
      step(1);
      energies.push_back(Energy(s, before));
    }
    ASSERT_GT(energies[0], 0.0);
    for (double e : energies) EXPECT_NEAR(e / energies[0], 1.0, 0.05);
  }
}

}  // namespace
}  // namespace gridpulse
