// The time stepping against the physics of small homogeneous models: travel times, energy
// conservation without losses, and the damping of the absorbing margins.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/tests/EMReceiverTraces.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

constexpr double LightSpeed = 0.299792458;  // m/ns

// A homogeneous model of relative permittivity 4 on a 5 cm grid, stepped at 0.1 ns, with a
// Ricker point source and Ey recorded along the receiver row.
TestModel Homogeneous(int nx, int nz, float periodNs, int boundaryType) {
  TestModel model;
  model.NX = nx, model.NZ = nz, model.BoundaryType = boundaryType;
  model.SignalType = 2, model.SignalPeriod = periodNs;
  model.OutputType = 1, model.Output = {0, 1, 0, 0, 0, 0};
  model.XZScale = 1, model.TimeScale = 1;
  return model;
}

TEST(Physics, TravelTimeBetweenReceiversOnALineThroughTheSource) {
  // 20 cells a wavelength: 1 m at 150 MHz in relative permittivity 4.
  TestModel model = Homogeneous(120, 60, 6.6667f, 2);
  model.SourceX = 1.0f, model.SourceZ = 1.5f;
  model.RecXStart = 0.0f, model.RecXEnd = 6.0f, model.RecZStart = model.RecZEnd = 1.5f;
  model.TMax = 40.0f;
  const auto traces = testing::EyReceiverTraces(model, {40, 90});
  const int bestLag = testing::CorrelationLag(traces[0], traces[1]);
  const double expected = 50 * 0.05 * 2.0 / LightSpeed;  // ns
  const double oneCell = 0.05 * 2.0 / LightSpeed;
  EXPECT_NEAR(bestLag * 0.1, expected, oneCell);
}

// Sum of eps E^2 + mu H(n - 1/2) H(n + 1/2) over the plane, in units of DT (eps = DT / Cb and
// mu = DT / Db without losses).
double Energy(const FDRunState& s, const std::vector<float>& ey, const std::vector<float>& hx,
              const std::vector<float>& hz) {
  double energy = 0;
  for (int k = 0; k <= s.NZ; ++k) {
    for (int i = 0; i <= s.NX; ++i) {
      const std::size_t n = s.Ey[0].Index(i, 0, k);
      energy += double(ey[n]) * ey[n] / s.CbEy(i, 0, k);
      if (k >= 1) energy += double(hx[n]) * s.Hx[0].Values()[n] / s.DbHx(i, 0, k);
      if (i >= 1) energy += double(hz[n]) * s.Hz[0].Values()[n] / s.DbHz(i, 0, k);
    }
  }
  return energy;
}

TEST(Physics, LosslessEnergyStaysAfterTheSourceStops) {
  std::vector<float> finalFields[2];
  for (int routine = 0; routine < 2; ++routine) {
    TestModel model = Homogeneous(40, 40, 6.6667f, 0);
    model.SourceX = 0.7f, model.SourceZ = 1.1f;
    if (routine == 1) model.Output = {0, 1, 0, 0, 1, 0};  // Hy output: all six components
    TempFolder folder;
    std::ostringstream console;
    FDRunState s;
    model.OutputType = 3, model.TMax = 2100.0f;  // receiver traces for every step run below
    testing::PrepareRun(s, folder, model, console);
    ASSERT_EQ(s.TEOnly, routine == 0 ? 1 : 0);
    const auto step = [&](int steps) {
      s.NT = steps;
      routine == 0 ? StepEMField2DOrder4A(s) : StepEMField2DOrder4B(s);
    };
    step(s.SignalSteps);
    s.SignalSteps = 0;  // the source has stopped
    std::vector<double> energies;
    for (int chunk = 0; chunk < 20; ++chunk) {
      step(999);
      const std::vector<float> ey = s.Ey[0].Values(), hx = s.Hx[0].Values(), hz = s.Hz[0].Values();
      step(1);
      energies.push_back(Energy(s, ey, hx, hz));
    }
    for (double e : energies) EXPECT_NEAR(e / energies[0], 1.0, 0.05);
    finalFields[routine] = s.Ey[0].Values();
    finalFields[routine].insert(finalFields[routine].end(), s.Hx[0].Values().begin(), s.Hx[0].Values().end());
    finalFields[routine].insert(finalFields[routine].end(), s.Hz[0].Values().begin(), s.Hz[0].Values().end());
  }
  EXPECT_TRUE(finalFields[0] == finalFields[1]);  // bit-identical Ey, Hx, Hz
}

double LargestMagnitude(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

TEST(Physics, AbsorbingMarginsSwallowTheEdgeEcho) {
  // 30 cells a wavelength (100 MHz); the receiver lies 30 cells inside the right edge.
  const auto run = [](int nx, int nz, int shift, int boundaryType) {
    TestModel model = Homogeneous(nx, nz, 10.0f, boundaryType);
    model.SourceX = (30 + shift) * 0.05f, model.SourceZ = (30 + shift) * 0.05f;
    model.RecXStart = 0.0f, model.RecXEnd = nx * 0.05f, model.RecZStart = model.RecZEnd = model.SourceZ;
    model.TMax = 45.0f;
    return testing::EyReceiverTraces(model, {50 + shift})[0];
  };
  const std::vector<double> reference = run(280, 260, 100, 0);  // its echoes come after the window
  const double direct = LargestMagnitude(reference);
  for (int boundaryType : {4, 0}) {
    std::vector<double> echo = run(80, 60, 0, boundaryType);
    ASSERT_EQ(echo.size(), reference.size());
    for (std::size_t t = 0; t < echo.size(); ++t) echo[t] -= reference[t];
    if (boundaryType == 4) {
      EXPECT_LT(LargestMagnitude(echo), 0.01 * direct);
    } else {
      EXPECT_GT(LargestMagnitude(echo), 0.5 * direct);
    }
  }
}

}  // namespace
}  // namespace gridpulse
