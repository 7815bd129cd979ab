// Acoustic and SH runs against the analytic field of a point source, and their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engines/gridpulse/ScalarWaveRun.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using testing::TestModel;

constexpr float Velocity = 2000.0f;  // m/s, 2 m/ms
constexpr float Density = 2.0f;

// A square homogeneous model of n x n metres on a 1 m grid, a Ricker source of period 10 ms
// (20 nodes a wavelength) at (sx, sz) and a horizontal or vertical receiver line; DT 0.2 ms.
TestModel Homogeneous(int modelType, int n, float sx, float sz, float tmax) {
  TestModel m;
  m.ModelType = modelType, m.OutputType = 1;
  m.DX = 1.0f, m.NX = n, m.NZ = n;
  m.SourceX = sx, m.SourceZ = sz;
  m.TMax = tmax, m.DT = 0.2f, m.SignalPeriod = 10.0f, m.SignalType = 2, m.TimeScale = 1;
  m.BoundaryType = 1, m.FDScheme = 1;
  m.Permittivity = m.Permeability = [](int, int) { return Velocity; };
  m.Conductivity = [](int, int) { return Density; };
  return m;
}

using Traces = std::vector<std::vector<float>>;  // [receiver index][step 0..NT]

Traces RunModel(const TestModel& m) { return testing::RecordedLine(m, RunAcousticSHModelling); }

// The Ricker pulse of the run at step n (its shape only).
double Ricker(int n) {
  const double p = 10.0, dt = 0.2, steps = static_cast<int>(1.5 * p / dt);
  const double tau = (n - static_cast<int>(steps) / 2) * dt;
  const double a = M_PI * M_PI * tau * tau / (p * p);
  return (1.0 - 2.0 * a) * std::exp(-a);
}

// The two-dimensional Green's function of distance r (m) for v (m/ms), averaged over the
// step k (from (k - 1) dt to k dt): 1 / (2 pi v^2) * 1/sqrt(t^2 - T^2) after T = r / v.
double GreenStep(double r, double v, int k, double dt) {
  const double arrival = r / v;
  const double t1 = std::max((k - 1) * dt, arrival), t0 = k * dt;
  if (t0 <= arrival) return 0.0;
  return (std::acosh(t0 / arrival) - std::acosh(t1 / arrival)) / dt;
}

double NormalisedCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t n = 0; n < a.size(); ++n) ab += a[n] * b[n], aa += a[n] * a[n], bb += b[n] * b[n];
  return ab / std::sqrt(aa * bb);
}

TEST(ScalarWavePhysics, PointSourceFollowsTheGreensFunction) {
  for (int fdScheme : {0, 1}) {
    SCOPED_TRACE(fdScheme);
    TestModel m = Homogeneous(11, 180, 90.0f, 90.0f, 50.0f);
    m.FDScheme = fdScheme;
    m.RecXStart = 90.0f, m.RecXEnd = 160.0f, m.RecZStart = m.RecZEnd = 90.0f;
    const Traces t = RunModel(m);
    const int steps = 250, signalSteps = 75;
    for (int offset : {50, 60}) {
      std::vector<double> computed, expected;
      for (int n = 1; n <= steps; ++n) {
        computed.push_back(t[90 + offset][n]);
        double sum = 0;
        for (int k = 1; k <= std::min(n, signalSteps); ++k) sum += Ricker(k) * GreenStep(offset, 2.0, n - k + 1, 0.2);
        expected.push_back(sum);
      }
      EXPECT_GE(NormalisedCorrelation(computed, expected), 0.98) << offset;
    }
    // The lag between receivers 40 and 60 m out is their distance over v (10 ms, 50 steps)
    // within one node's travel time (2.5 steps).
    int bestLag = 0;
    double best = -1e30;
    for (int lag = 30; lag <= 70; ++lag) {
      double sum = 0;
      for (int n = 1; n + lag <= steps; ++n) sum += double(t[130][n]) * t[150][n + lag];
      if (sum > best) best = sum, bestLag = lag;
    }
    EXPECT_NEAR(bestLag, 50, 2.5);
  }
}

// The energy at receiver (40, 70), 10 m above the bottom edge, that differs from the field of
// a model large enough to have no edge echo within the window.
double EdgeEcho(int modelType, int boundaryType) {
  TestModel small = Homogeneous(modelType, 80, 40.0f, 40.0f, 40.0f);
  small.BoundaryType = boundaryType;
  small.RecXStart = small.RecXEnd = 40.0f, small.RecZStart = 40.0f, small.RecZEnd = 75.0f;
  TestModel large = Homogeneous(modelType, 200, 100.0f, 100.0f, 40.0f);
  large.BoundaryType = 0;
  large.RecXStart = large.RecXEnd = 100.0f, large.RecZStart = 100.0f, large.RecZEnd = 135.0f;
  return testing::DifferenceEnergy(RunModel(small)[70], RunModel(large)[130]);
}

TEST(ScalarWavePhysics, AbsorbingEdgesReturnLittle) {
  for (int modelType : {11, 12}) {
    const double reflecting = EdgeEcho(modelType, 0), absorbing = EdgeEcho(modelType, 1);
    EXPECT_GT(reflecting, 0.0) << modelType;
    EXPECT_LT(std::sqrt(absorbing), 0.1 * std::sqrt(reflecting)) << modelType;
  }
}

// A plane Ricker wave of 40 ms (40 nodes a wavelength at 1 m/ms) from 100 m depth straight down
// at a flat interface at 180 m in a column of 8 m with mirrored edges (boundary type 4): the
// reflection coefficient at the receiver 40 m above the interface, the peak-to-peak amplitude of
// the reflected pulse over that of the incident one (the signal's tails leave a small offset
// between them), signed by their correlation 80 ms apart (the way to the interface and back).
// The echoes of the model's top and bottom come after the window. Also whether the run was
// warned about.
struct Reflection {
  double coefficient;
  bool warned;
};

Reflection MeasuredReflection(int modelType, int fdScheme, float dx, float density2, float velocity2) {
  TestModel m = Homogeneous(modelType, 0, 4.0f, 100.0f, 210.0f);
  m.DX = dx, m.NX = static_cast<int>(8.0f / dx), m.NZ = static_cast<int>(300.0f / dx);
  m.FDScheme = fdScheme, m.BoundaryType = 4, m.SourceType = 1, m.SignalPeriod = 40.0f;
  m.DT = dx < 1.0f ? 0.1f : 0.2f;
  m.RecXStart = m.RecXEnd = 4.0f, m.RecZStart = 0.0f, m.RecZEnd = 300.0f;
  const int interface = static_cast<int>(180.0f / dx);
  m.Permittivity = m.Permeability = [=](int, int k) { return k >= interface ? velocity2 : 1000.0f; };
  m.Conductivity = [=](int, int k) { return k >= interface ? density2 : Density; };
  const testing::PreparedRun run(m, RunAcousticSHModelling);
  const TraceBuffer& trace = run.s.ReceiverTraceBuffer[1];
  const int receiver = static_cast<int>(140.0f / dx);
  const int split = static_cast<int>(110.0f / m.DT), delay = static_cast<int>(80.0f / m.DT);
  double correlation = 0;
  std::pair<double, double> incident{0, 0}, reflected{0, 0};  // least and largest value
  for (int n = 1; n <= run.s.NT; ++n) {
    const double v = trace(receiver, n);
    auto& range = n <= split ? incident : reflected;
    range = {std::min(range.first, v), std::max(range.second, v)};
    if (n <= split && n + delay <= run.s.NT) correlation += v * trace(receiver, n + delay);
  }
  const double sign = correlation < 0 ? -1.0 : 1.0;
  return {sign * (reflected.second - reflected.first) / (incident.second - incident.first),
          run.console.str().find("WARNING") != std::string::npos};
}

// Normal incidence on a step of the flux coefficient: SH over a layer of the same density and
// twice the shear velocity (the plane-wave coefficient (1 - 2) / (1 + 2)) in both orders, and
// acoustic over a layer ten times as dense (pressure (10 - 1) / (10 + 1)) in fourth order and in
// second order on a grid twice as fine. Each within 2 % and without a warning.
TEST(ScalarWavePhysics, NormalIncidenceReflectsThePlaneWaveCoefficient) {
  const struct {
    int modelType, fdScheme;
    float dx, density2, velocity2;
    double expected;
  } cases[] = {{12, 1, 1.0f, Density, 2000.0f, -1.0 / 3.0},
               {12, 0, 1.0f, Density, 2000.0f, -1.0 / 3.0},
               {11, 1, 1.0f, 10.0f * Density, 1000.0f, 9.0 / 11.0},
               {11, 0, 0.5f, 10.0f * Density, 1000.0f, 9.0 / 11.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.modelType) + " scheme " + std::to_string(c.fdScheme));
    const Reflection r = MeasuredReflection(c.modelType, c.fdScheme, c.dx, c.density2, c.velocity2);
    EXPECT_NEAR(r.coefficient, c.expected, 0.02 * std::fabs(c.expected));
    EXPECT_FALSE(r.warned);
  }
}

TEST(ScalarWavePhysics, PlaneWaveRisesWithTheShearVelocityAndDoublesAtTheFreeSurface) {
  // SH, 1000 m/s (1 m/ms), a Ricker plane wave of 20 ms at 80 m depth, receivers down x = 150.
  TestModel m = Homogeneous(12, 300, 150.0f, 80.0f, 110.0f);
  m.NZ = 100, m.FreeSurface = 1, m.SourceType = 1;
  m.SignalPeriod = 20.0f, m.DT = 0.4f;
  m.Permeability = [](int, int) { return 1000.0f; };
  m.RecXStart = m.RecXEnd = 150.0f, m.RecZStart = 0.0f, m.RecZEnd = 60.0f;
  const Traces t = RunModel(m);
  // The rising wave alone: before its echo from the surface comes back down.
  const auto deep = testing::Peak(t[60], 1, 200), shallow = testing::Peak(t[20], 1, 230);
  const double velocity = 40.0 / ((shallow.first - deep.first) * 0.4);  // m/ms
  EXPECT_NEAR(velocity, 1.0, 0.05);
  const auto surface = testing::Peak(t[0], 1, 275);
  EXPECT_NEAR(surface.second / shallow.second, 2.0, 0.1);
}

}  // namespace
}  // namespace gridpulse
