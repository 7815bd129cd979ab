// The set-up, field update, source and receiver line of acoustic and SH runs on small grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engines/gridpulse/ElasticSetup.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/ScalarWaveRun.h"
#include "engines/gridpulse/ScalarWaveSetup.h"
#include "engines/gridpulse/ScalarWaveSources.h"
#include "engines/gridpulse/ScalarWaveUpdate.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// A 6 x 14 node acoustic model (v 2000 m/s, density 2) on a 1 m grid, DT 0.2 ms.
TestModel SmallModel() {
  TestModel m;
  m.ModelType = 11, m.DX = 1.0f, m.NX = 6, m.NZ = 14;
  m.SourceX = 3.0f, m.SourceZ = 3.0f;
  m.RecXStart = 0.0f, m.RecZStart = 0.0f, m.RecXEnd = 3.0f, m.RecZEnd = 3.0f;
  m.TMax = 4.0f, m.DT = 0.2f, m.SignalPeriod = 1.0f, m.SignalType = 2, m.TimeScale = 1;
  m.Permittivity = [](int, int) { return 2000.0f; };
  m.Permeability = [](int, int) { return 1000.0f; };
  m.Conductivity = [](int, int) { return 2.0f; };
  return m;
}

struct PreparedRun : testing::PreparedRun {
  explicit PreparedRun(const TestModel& m) : testing::PreparedRun(m, SetUpScalarWaveRun) {}
};

void FillRandomly(HaloGrid& grid, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  for (float& v : grid.Values()) v = value(random);
}

// The flux coefficient of an acoustic run (1 / density) varies with the density alone, that of
// an SH run (the shear modulus) with the velocity too; a change in column 0 counts as well.
TEST(ScalarWaveSetup, SurfaceIndexAndFluxCoefVaries) {
  for (int modelType : {11, 12}) {
    TestModel m = SmallModel();
    m.ModelType = modelType;
    // Column 0: three air nodes on top; column 1: one zero-velocity node at depth 5.
    const auto velocity = [](int i, int k) { return (i == 0 && k < 3) || (i == 1 && k == 5) ? 0.0f : 1500.0f + 100.0f * k; };
    m.Permittivity = m.Permeability = velocity;
    PreparedRun run(m);
    EXPECT_EQ(run.s.SurfaceIndex, (std::vector<int32_t>{3, 6, 0, 0, 0, 0, 0})) << modelType;
    EXPECT_EQ(run.s.Scalar.FluxCoefVaries, modelType == 12) << modelType;

    m.Permittivity = m.Permeability = [](int, int) { return 2000.0f; };
    EXPECT_FALSE(PreparedRun(m).s.Scalar.FluxCoefVaries) << modelType;
    m.Conductivity = [](int i, int k) { return i == 0 && k == 7 ? 2.5f : 2.0f; };
    EXPECT_TRUE(PreparedRun(m).s.Scalar.FluxCoefVaries) << modelType;
  }
}

TEST(ScalarWaveSetup, CoefficientsAndTheirHalo) {
  TestModel m = SmallModel();
  m.Conductivity = [](int i, int) { return 1.0f + i; };
  for (int modelType : {11, 12}) {
    m.ModelType = modelType;
    PreparedRun run(m);
    const ScalarWaveState& w = run.s.Scalar;
    const float c = (1.0f / 1.0f) * (0.2f * 0.2f) * 0.5f;
    EXPECT_FLOAT_EQ(w.StepFactor, c);
    const float v = modelType == 11 ? 2.0f : 1.0f, rho = 4.0f;  // column 3
    EXPECT_FLOAT_EQ(w.FluxCoef(3, 5), modelType == 11 ? 1.0f / rho : rho * v * v);
    EXPECT_FLOAT_EQ(w.StepCoef(3, 5), modelType == 11 ? v * v * rho * c : c / rho);
    // The halo takes the nearest edge node's values.
    EXPECT_EQ(w.FluxCoef(-1, 4), w.FluxCoef(0, 4));
    EXPECT_EQ(w.FluxCoef(7, 4), w.FluxCoef(6, 4));
    EXPECT_EQ(w.FluxCoef(2, -1), w.FluxCoef(2, 0));
    EXPECT_EQ(w.StepCoef(-1, 15), w.StepCoef(0, 14));
    for (float value : w.WaveOld.Values()) ASSERT_EQ(value, 0.0f);
  }
}

// The ranges of the interior update: the absorbing edges of elastic runs lie on the outer edge
// of their margin, 10 nodes beyond the model here (on the top without a free surface only).
TEST(ScalarWaveSetup, UpdateRanges) {
  struct Case {
    int modelType, freeSurface, boundaryType, firstColumn, lastColumn, firstRow, lastRow;
  } cases[] = {{11, 0, 1, 1, 5, 1, 13},  {11, 1, 1, 1, 5, 0, 13},  {11, 0, 4, 0, 6, 0, 14}, {11, 1, 0, 1, 5, 0, 13},
               {10, 0, 1, -9, 15, -9, 23}, {10, 1, 3, -9, 15, 0, 23}, {10, 0, 4, 0, 6, 0, 14}, {10, 1, 0, 1, 5, 0, 13}};
  for (const Case& c : cases) {
    TestModel m = SmallModel();
    m.ModelType = c.modelType, m.FreeSurface = c.freeSurface, m.BoundaryType = c.boundaryType;
    const testing::PreparedRun run(m, c.modelType == 10 ? SetUpElasticRun : SetUpScalarWaveRun);
    const ScalarWaveState& w = run.s.Scalar;
    EXPECT_EQ(std::vector<int>({w.FirstColumn, w.LastColumn, w.FirstRow, w.LastRow}),
              std::vector<int>({c.firstColumn, c.lastColumn, c.firstRow, c.lastRow}))
        << c.modelType << " " << c.freeSurface << " " << c.boundaryType;
  }
}

TEST(ScalarWaveSetup, SourceNodeStaysOnTheGrid) {
  TestModel m = SmallModel();
  m.SourceX = -4.0f, m.SourceZ = 40.0f;
  PreparedRun run(m);
  EXPECT_EQ(run.s.Scalar.SourceColumn, 0);
  EXPECT_EQ(run.s.Scalar.SourceRow, 14);
}

// The new level after one interior update from random levels.
std::vector<float> UpdatedOnce(TestModel m, int fdScheme) {
  m.FDScheme = fdScheme;
  PreparedRun run(m);
  FillRandomly(run.s.Scalar.WaveNow, 1);
  FillRandomly(run.s.Scalar.WaveOld, 2);
  UpdateScalarInterior(run.s);
  return run.s.Scalar.WaveNew.Values();
}

// The frame of second-order nodes is one node wide over a uniform density and two over a varying
// one, whose fourth-order stencil reaches three nodes.
TEST(ScalarWaveUpdate, FourthOrderNodesOnlyInsideAFrame) {
  const struct {
    bool densityVaries;
    int nx;
    bool fourthOrderNodes;
  } cases[] = {{false, 3, false}, {false, 4, true}, {true, 5, false}, {true, 6, true}};
  for (const auto& c : cases) {
    TestModel m = SmallModel();
    m.NX = c.nx;
    if (c.densityVaries) m.Conductivity = [](int i, int k) { return 2.0f + 0.1f * i + 0.05f * k; };
    EXPECT_EQ(UpdatedOnce(m, 1) != UpdatedOnce(m, 0), c.fourthOrderNodes) << c.densityVaries << " " << c.nx;
  }
}

TEST(ScalarWaveUpdate, UniformFieldStaysUniformInsideWithMirrors) {
  // A constant field has no curvature: with every halo mirrored each node keeps 2P - O.
  for (int fdScheme : {0, 1}) {
    TestModel m = SmallModel();
    m.BoundaryType = 4, m.FDScheme = fdScheme;
    m.Conductivity = [](int i, int k) { return 1.0f + 0.1f * i + 0.05f * k; };
    PreparedRun run(m);
    ScalarWaveState& w = run.s.Scalar;
    std::fill(w.WaveNow.Values().begin(), w.WaveNow.Values().end(), 1.0f);
    MirrorScalarHalo(run.s);
    UpdateScalarInterior(run.s);
    for (int z = 0; z <= 14; ++z)
      for (int x = 0; x <= 6; ++x) ASSERT_NEAR(w.WaveNew(x, z), 2.0f, 1e-5f) << fdScheme << " " << x << " " << z;
  }
}

// A source in the centre of a square homogeneous model, run long enough for many echoes from
// every edge: the field stays symmetric in x and z about the source. Reflecting edges stay at
// rest; the mirrors of boundary type 4 let every edge node move and never fill the halo corners.
TEST(ScalarWaveUpdate, CentredSourceStaysSymmetricBetweenItsEdges) {
  for (int modelType : {11, 12})
    for (int fdScheme : {0, 1})
      for (int boundaryType : {0, 4}) {
        SCOPED_TRACE(std::to_string(modelType) + " " + std::to_string(fdScheme) + " " + std::to_string(boundaryType));
        TestModel m = SmallModel();
        m.ModelType = modelType, m.FDScheme = fdScheme, m.BoundaryType = boundaryType;
        m.NX = m.NZ = 12, m.SourceX = m.SourceZ = 6.0f, m.SignalPeriod = 2.0f, m.TMax = 20.0f;
        const testing::PreparedRun run(m, RunAcousticSHModelling);
        const HaloGrid& p = run.s.Scalar.WaveNow;
        float peak = 0;
        for (float v : p.Values()) peak = std::max(peak, std::fabs(v));
        ASSERT_GT(peak, 0.0f);
        for (int z = 0; z <= 12; ++z)
          for (int x = 0; x <= 12; ++x) {
            ASSERT_NEAR(p(x, z), p(12 - x, z), 1e-5f * peak) << x << " " << z;
            ASSERT_NEAR(p(x, z), p(x, 12 - z), 1e-5f * peak) << x << " " << z;
            ASSERT_NEAR(p(x, z), p(z, x), 1e-5f * peak) << x << " " << z;
          }
        float quietestEdge = peak, loudestEdge = 0;
        for (int k = 0; k <= 12; ++k) {
          for (float v : {p(k, 0), p(k, 12), p(0, k), p(12, k)}) {
            quietestEdge = std::min(quietestEdge, std::fabs(v));
            loudestEdge = std::max(loudestEdge, std::fabs(v));
          }
        }
        if (boundaryType == 0) {
          EXPECT_EQ(loudestEdge, 0.0f);
        } else {
          EXPECT_GT(quietestEdge, 0.0f);
          for (auto [x, z] : {std::pair{-1, -1}, {13, -1}, {-1, 13}, {13, 13}}) EXPECT_EQ(p(x, z), 0.0f) << x << " " << z;
        }
      }
}

TEST(ScalarWaveUpdate, ZeroEdgeVelocityTakesTheNeighbourStep) {
  TestModel m = SmallModel();
  m.BoundaryType = 1;
  m.Permittivity = [](int i, int) { return i == 0 ? 0.0f : 2000.0f; };
  PreparedRun run(m);
  ScalarWaveState& w = run.s.Scalar;
  FillRandomly(w.WaveNow, 3);
  FillRandomly(w.WaveOld, 4);
  AbsorbScalarEdges(run.s);
  for (int z = 0; z <= 14; ++z) {
    EXPECT_FLOAT_EQ(w.WaveNew(0, z), (w.WaveNow(0, z) + w.WaveNow(1, z)) - w.WaveOld(1, z));
  }
  const float r = 0.2f * 2.0f;
  const float expected = ((w.WaveNow(6, 5) + w.WaveNow(5, 5)) - w.WaveOld(5, 5)) -
                         ((w.WaveNow(6, 5) - w.WaveNow(5, 5)) - (w.WaveOld(5, 5) - w.WaveOld(4, 5))) * r;
  EXPECT_FLOAT_EQ(w.WaveNew(6, 5), expected);
}

TEST(ScalarWaveSources, Amplitudes) {
  TestModel m = SmallModel();
  m.DX = 2.0f;
  PreparedRun run(m);
  FDRunState& s = run.s;
  s.SignalType = 2;
  EXPECT_FLOAT_EQ(ScalarSourceAmplitude(s, s.SignalSteps / 2), 2048.0f);
  for (int type : {1, 6}) {
    s.SignalType = type;
    for (int n : {1, 2, 3}) {
      const float shape = std::sin((1.0f / s.SignalPeriod) * ((TwoPi * n) * s.DTCopy));
      EXPECT_NEAR(ScalarSourceAmplitude(s, n), 800.0f * Pi * shape, 1e-3f * std::fabs(800.0f * Pi * shape));
    }
  }
  s.SignalType = 3;
  s.DigitizedSignal = {0.0f, 0.5f, -0.25f};
  const float factor = 200.0f * 2.0f * 2.0f / (0.2f * 0.2f);
  EXPECT_NEAR(ScalarSourceAmplitude(s, 1), factor * 0.5f, factor * 1e-5f);
  EXPECT_NEAR(ScalarSourceAmplitude(s, 2), factor * -0.25f, factor * 1e-5f);
  // Type 5 ramps up over the first third and falls from 9/20 of its value after two thirds.
  s.SignalType = 5, s.SignalSteps = 30;
  const auto full = [&](int n) {
    const float a = (TwoPi * n * s.DTCopy) / s.SignalPeriod;
    return 800.0f * Pi * (std::sin(a) - 0.167f * std::sin(2.0f * a));
  };
  const float full5 = full(5), full15 = full(15), full21 = full(21);
  EXPECT_NEAR(ScalarSourceAmplitude(s, 5), 0.5f * full5, 1e-3f * 800.0f * Pi);
  EXPECT_NEAR(ScalarSourceAmplitude(s, 15), full15, 1e-3f * 800.0f * Pi);
  EXPECT_NEAR(ScalarSourceAmplitude(s, 21), 0.45f * full21, 1e-3f * 800.0f * Pi);
}

TEST(ScalarWaveSources, InjectionBelowTopographyAndAlongAPlaneWave) {
  TestModel m = SmallModel();
  m.SourceType = 0, m.SourceZ = 3.0f;
  m.Permittivity = [](int i, int k) { return i == 3 && k < 12 ? 0.0f : 2000.0f; };
  {
    PreparedRun run(m);
    run.s.TimeStep = run.s.SignalSteps / 2;
    const float amount = 0.5f * ScalarSourceAmplitude(run.s, run.s.TimeStep);
    InjectScalarSource(run.s);
    EXPECT_FLOAT_EQ(run.s.Scalar.WaveNew(3, 12), amount * 0.5f);  // S / (2 rho), rho 2
    float total = 0;
    for (float v : run.s.Scalar.WaveNew.Values()) total += std::fabs(v);
    EXPECT_FLOAT_EQ(total, std::fabs(amount * 0.5f));
  }
  m.SourceType = 1, m.SourceZ = 0.0f;
  PreparedRun run(m);
  run.s.TimeStep = run.s.SignalSteps / 2;
  const float amount = ScalarSourceAmplitude(run.s, run.s.TimeStep) * 0.5f;
  InjectScalarSource(run.s);
  for (int x = 0; x <= 6; ++x) EXPECT_FLOAT_EQ(run.s.Scalar.WaveNew(x, x == 3 ? 12 : 0), amount) << x;
  run.s.TimeStep = run.s.SignalSteps + 1;
  InjectScalarSource(run.s);  // the source is off after SignalSteps
  EXPECT_FLOAT_EQ(run.s.Scalar.WaveNew(0, 0), amount);
}

TEST(ScalarWaveRecording, DiagonalLineSamplesRowsZeroOneTwoTwo) {
  PreparedRun run(SmallModel());  // receivers from (0, 0) to (3, 3)
  std::vector<std::array<int, 3>> receivers;
  WalkReceiverLine(run.s, [&](int32_t row, int32_t ix, int32_t iz) { receivers.push_back({row, ix, iz}); });
  EXPECT_EQ(receivers, (std::vector<std::array<int, 3>>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 2}}));
  EXPECT_FLOAT_EQ(run.s.LineSlope, 0.75f);
}

}  // namespace
}  // namespace gridpulse
